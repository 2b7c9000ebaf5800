// The plan file's reader. It finds the tags in the file's bytes without their
// line breaks and decodes only the values between them (see ImportKodierung),
// handing each row's slices to a target (see planlesen.h).
#include "core/plan/planfile.h"
#include "core/plan/planlesen.h"

#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/util/kobtools.h"
#include "core/plan/zeichensatz.h"

#include <QDate>

#include <algorithm>
#include <optional>

namespace kob {

using namespace Qt::Literals::StringLiterals;

QString KeineKobDateiMeldung() { return u"Dies ist keine gültige KOB Datei"_s; }
QString KeineKobDateiTitel() { return u"Meldung"_s; }

namespace {

// ---- Values ------------------------------------------------------------------

// A character reference's number ("65" or "x41"), strictly digits only.
std::optional<char32_t> zeichenNummer(QStringView nummer)
{
    char32_t basis = 10;
    if (nummer.startsWith(u'x') || nummer.startsWith(u'X')) {
        basis = 16;
        nummer = nummer.sliced(1);
    }
    if (nummer.isEmpty())
        return std::nullopt;
    char32_t wert = 0;
    for (QChar c : nummer) {
        const char16_t z = c.unicode();
        char32_t ziffer = basis;
        if (z >= u'0' && z <= u'9')
            ziffer = z - u'0';
        else if (z >= u'a' && z <= u'f')
            ziffer = z - u'a' + 10;
        else if (z >= u'A' && z <= u'F')
            ziffer = z - u'A' + 10;
        if (ziffer >= basis)
            return std::nullopt;
        wert = wert * basis + ziffer;
        if (wert > 0x10FFFF)
            return std::nullopt;
    }
    if (wert == 0 || (wert >= 0xD800 && wert <= 0xDFFF))
        return std::nullopt;
    return wert;
}

std::optional<QString> entitaet(QStringView name)
{
    if (name == u"amp") return u"&"_s;
    if (name == u"lt") return u"<"_s;
    if (name == u"gt") return u">"_s;
    if (name == u"quot") return u"\""_s;
    if (name == u"apos") return u"'"_s;
    // Not QString::fromUcs4, which takes a leading U+FEFF for a byte-order
    // mark and drops it.
    if (name.size() > 1 && name.front() == u'#') {
        if (const auto zeichen = zeichenNummer(name.sliced(1)))
            return QStringView(QChar::fromUcs4(*zeichen)).toString();
    }
    return std::nullopt;
}

// Decodes entities and character references; an "&" that starts none of them
// is kept as it is, as files written without escaping have it.
QString entschluesseln(QStringView text)
{
    constexpr qsizetype laengsterName = 12;
    qsizetype i = text.indexOf(u'&');
    if (i < 0)
        return text.toString();
    QString ergebnis;
    ergebnis.reserve(text.size());
    ergebnis += text.first(i);
    while (i < text.size()) {
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0) {
            ergebnis += text.sliced(i);
            break;
        }
        ergebnis += text.sliced(i, amp - i);
        const qsizetype grenze = std::min(text.size(), amp + 2 + laengsterName);
        const qsizetype semikolon = text.sliced(0, grenze).indexOf(u';', amp + 1);
        const auto ersatz = semikolon > amp
            ? entitaet(text.sliced(amp + 1, semikolon - amp - 1)) : std::nullopt;
        if (ersatz) {
            ergebnis += *ersatz;
            i = semikolon + 1;
        } else {
            ergebnis += u'&';
            i = amp + 1;
        }
    }
    return ergebnis;
}
} // namespace

QString PlanWert(QString text, bool mehrzeilig)
{
    if (text.contains(u'&'))
        text = entschluesseln(text);
    if (!HatXmlFremdes(text))
        return text;
    int ersetzt = 0;
    return SteuerzeichenErsetzen(text, mehrzeilig, ersetzt);
}

namespace {

// Appends the value without a copy of its own when there is nothing to decode
// or replace, as in almost every line of a plan.
void wertAnhaengen(QString &ziel, const ImportKodierung &kodierung, QByteArrayView bytes)
{
    const qsizetype alt = ziel.size();
    kodierung.anhaengen(ziel, bytes);
    const QStringView text = QStringView(ziel).sliced(alt);
    if (!text.contains(u'&') && !HatXmlFremdes(text))
        return;
    QString roh = text.toString();
    ziel.truncate(alt);
    ziel += PlanWert(std::move(roh), true);
}

// ---- Markup ------------------------------------------------------------------

// One piece of markup at a "<": an element's tag (with white space before
// its ">", or as an empty element "<LS/>"), a comment, a CDATA section, a
// processing instruction or another declaration; Text when the "<" starts
// none of them, as a raw "<" in a cell of an old file does. Looks no further
// than the next "<", so scanning a row stays linear in its length.
struct MarkeLesen {
    enum class Art { Text, Element, Kommentar, Cdata, Anweisung, Deklaration };
    Art art = Art::Text;
    QByteArrayView name;
    bool schliesst = false;
    bool leer = false;
    bool attribute = false; // anything but white space between the name and ">"
    qsizetype laenge = 1;   // bytes up to and including ">" (1 for Text)
};

bool istNamenZeichen(char z, bool erstes)
{
    const bool buchstabe = (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || z == '_' || z == ':';
    return buchstabe || (!erstes && ((z >= '0' && z <= '9') || z == '-' || z == '.'));
}

bool istLeerraum(char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; }

// Markup that is no element: a comment, CDATA, a processing instruction or
// a declaration; Text for an element's tag or a plain "<".
MarkeLesen::Art andereMarke(QByteArrayView rest)
{
    if (rest.size() < 2 || (rest[1] != '!' && rest[1] != '?'))
        return MarkeLesen::Art::Text;
    if (rest.startsWith("<!--"))
        return MarkeLesen::Art::Kommentar;
    if (rest.startsWith("<![CDATA["))
        return MarkeLesen::Art::Cdata;
    if (rest.startsWith("<?"))
        return MarkeLesen::Art::Anweisung;
    if (rest.size() > 2 && rest.startsWith("<!") && istNamenZeichen(rest[2], true))
        return MarkeLesen::Art::Deklaration;
    return MarkeLesen::Art::Text;
}

// From i, the white space after the name: where the tag's ">" stands, noting
// an empty element or attributes on the way; negative when no tag ends there.
qsizetype tagEnde(QByteArrayView rest, qsizetype i, MarkeLesen &m)
{
    const qsizetype nachName = i;
    while (i < rest.size() && istLeerraum(rest[i]))
        ++i;
    if (!m.schliesst && i + 1 < rest.size() && rest[i] == '/' && rest[i + 1] == '>') {
        m.leer = true;
        return i + 1;
    }
    if (i >= rest.size() || rest[i] == '>')
        return i < rest.size() ? i : -1;
    // Something between the name and ">": attributes, when a ">" follows
    // before the next "<"; else no tag at all.
    if (i == nachName)
        return -1;
    while (i < rest.size() && rest[i] != '>' && rest[i] != '<')
        ++i;
    if (i >= rest.size() || rest[i] != '>')
        return -1;
    m.attribute = true;
    return i;
}

MarkeLesen markeLesen(QByteArrayView text, qsizetype pos)
{
    const QByteArrayView rest = text.sliced(pos);
    MarkeLesen m;
    m.art = andereMarke(rest);
    if (m.art != MarkeLesen::Art::Text)
        return m;
    qsizetype i = 1;
    if (i < rest.size() && rest[i] == '/') {
        m.schliesst = true;
        ++i;
    }
    const qsizetype nameAnfang = i;
    if (i >= rest.size() || !istNamenZeichen(rest[i], true))
        return {};
    while (i < rest.size() && istNamenZeichen(rest[i], false))
        ++i;
    m.name = rest.sliced(nameAnfang, i - nameAnfang);
    const qsizetype ende = tagEnde(rest, i, m);
    if (ende < 0)
        return {};
    m.art = MarkeLesen::Art::Element;
    m.laenge = ende + 1;
    return m;
}

// The elements of a row: 0..4 DATE, STD, WOCHE, KS, TEXT; 5..8 the lines
// LS, LZ, LZV, LKO inside TEXT; 9 KB, a linked competence area; -1 for any
// other name.
int elementNummer(QByteArrayView name)
{
    static constexpr QByteArrayView namen[] = {"DATE", "STD", "WOCHE", "KS",  "TEXT",
                                                "LS",   "LZ",  "LZV",   "LKO", "KB"};
    for (int i = 0; i < int(std::size(namen)); ++i)
        if (name == namen[i])
            return i;
    return -1;
}

constexpr int TextNummer = 4;    // the element number of TEXT
constexpr int BereichNummer = 9; // the element number of KB

bool istZeilenelement(int nummer) { return nummer > TextNummer && nummer < BereichNummer; }
bool istZeilenelement(QByteArrayView name) { return istZeilenelement(elementNummer(name)); }

// The header's fields in the order of KopfTeile::Feld; -1 for any other name.
int kopfNummer(QByteArrayView name)
{
    static constexpr QByteArrayView namen[] = {
        "SCHULE", "STRASSE",    "ORT",      "SCHULJAHR",    "LEHRGANG", "KLASSE",
        "GRUPPE", "GEGENSTAND", "LEHRBUCH", "LEHRPLAN", "LPGEGENSTAND", "LPSTUFE"};
    static_assert(std::size(namen) == KopfTeile::Anzahl);
    for (int i = 0; i < int(std::size(namen)); ++i)
        if (name == namen[i])
            return i;
    return -1;
}

// A name the plan file has somewhere.
bool bekannt(QByteArrayView name)
{
    return elementNummer(name) >= 0 || kopfNummer(name) >= 0 || name == "ZEILE" || name == "KOPF"
        || name == "KOBPLANUNG";
}

QString latin1(QByteArrayView name) { return QString::fromLatin1(name); }

// Markup that is no element, as a finding names it.
QString markenBefund(MarkeLesen::Art art)
{
    switch (art) {
    case MarkeLesen::Art::Kommentar: return u"Kommentar „<!--“"_s;
    case MarkeLesen::Art::Cdata: return u"CDATA-Abschnitt „<![CDATA[“"_s;
    case MarkeLesen::Art::Anweisung: return u"Verarbeitungsanweisung „<?“"_s;
    case MarkeLesen::Art::Deklaration: return u"Deklaration „<!“"_s;
    case MarkeLesen::Art::Text:
    case MarkeLesen::Art::Element: break;
    }
    return {};
}

// An element where none of its kind belongs: before the first row, between
// two rows, or beside the header.
QString aussenBefund(const MarkeLesen &m)
{
    if (!bekannt(m.name))
        return u"unbekanntes Element „%1“"_s.arg(latin1(m.name));
    if (m.attribute)
        return u"Attribut im Element „%1“"_s.arg(latin1(m.name));
    if (m.schliesst)
        return u"Endtag „</%1>“ ohne Anfang"_s.arg(latin1(m.name));
    if (m.leer)
        return u"leeres Element „%1“"_s.arg(latin1(m.name));
    if (elementNummer(m.name) >= 0)
        return u"Element „%1“ außerhalb einer Zeile"_s.arg(latin1(m.name));
    return u"Element „%1“ an falscher Stelle"_s.arg(latin1(m.name));
}

// Where the text of an element ends that holds text up to its own end tag:
// a line element in TEXT, a field of the header.
struct TextEnde {
    enum Art { Geschlossen, OhneEnde, Abgeschnitten };
    qsizetype ende = 0;   // where its text ends
    qsizetype weiter = 0; // where the markup goes on after it
    Art art = Geschlossen;
    QByteArrayView vor;   // OhneEnde: the end tag that came before its own
};

// Where text that runs to the end of the bytes ends: before a tag cut in
// half there.
qsizetype schnitt(QByteArrayView text, qsizetype ab)
{
    const qsizetype lt = text.lastIndexOf('<');
    return lt >= ab && text.indexOf('>', lt) < 0 ? lt : text.size();
}

// From ab, just after "<name>": the text runs to the element's own end tag,
// whatever looks like a tag before it. When the end tag of the element
// around it (istHuelle) comes first, or none comes at all, the element has
// no end: its text runs to the next element that may follow it there
// (istNachbar), else to that end tag (OhneEnde) or to the cut end of the
// bytes (Abgeschnitten).
template <typename Huelle, typename Nachbar>
TextEnde textEnde(QByteArrayView text, qsizetype ab, QByteArrayView name, Huelle istHuelle,
                  Nachbar istNachbar)
{
    TextEnde e;
    e.art = TextEnde::Abgeschnitten;
    qsizetype grenze = -1;
    for (qsizetype lt = text.indexOf('<', ab); lt >= 0; lt = text.indexOf('<', lt + 1)) {
        const MarkeLesen m = markeLesen(text, lt);
        if (m.art != MarkeLesen::Art::Element || !m.schliesst || m.attribute)
            continue;
        if (m.name == name)
            return {lt, lt + m.laenge, TextEnde::Geschlossen, {}};
        if (istHuelle(m.name)) {
            grenze = lt;
            e.art = TextEnde::OhneEnde;
            e.vor = m.name;
            break;
        }
    }
    if (grenze < 0)
        grenze = schnitt(text, ab);
    e.ende = e.weiter = grenze;
    for (qsizetype lt = text.indexOf('<', ab); lt >= 0 && lt < grenze;
         lt = text.indexOf('<', lt + 1)) {
        const MarkeLesen m = markeLesen(text, lt);
        if (m.art == MarkeLesen::Art::Element && !m.schliesst && !m.attribute
            && istNachbar(m.name)) {
            e.ende = e.weiter = lt;
            break;
        }
    }
    return e;
}

// The text of a line element that begins at ab; the element around it is
// TEXT, the elements beside it are the other lines.
TextEnde zeilenEnde(QByteArrayView zeile, qsizetype ab, QByteArrayView name)
{
    return textEnde(
        zeile, ab, name, [](QByteArrayView n) { return n == "TEXT"; },
        [](QByteArrayView n) { return istZeilenelement(n); });
}

// The text of a header field that begins at ab.
TextEnde feldEnde(QByteArrayView kopf, qsizetype ab, QByteArrayView name)
{
    return textEnde(
        kopf, ab, name, [](QByteArrayView n) { return n == "KOPF" || n == "KOBPLANUNG"; },
        [](QByteArrayView n) { return kopfNummer(n) >= 0; });
}

// What a row holds that the format does not have, for the message that the
// row was not read in full: an unknown element, an end tag that closes
// another element, elements inside each other where the format has none,
// a line element without its end tag before "</TEXT>", attributes,
// comments, CDATA, processing instructions, text outside the elements. The
// text of a line element is not looked into: it is the cell's. Empty when
// the row is as the format has it; an element left open at the end is a cut
// file, which the reader reports on its own.
class ZeilenPruefung {
public:
    QString befund(QByteArrayView zeile)
    {
        qsizetype pos = 0;
        while (pos < zeile.size()) {
            const qsizetype lt = zeile.indexOf('<', pos);
            const QByteArrayView zwischen = zeile.sliced(pos, (lt < 0 ? zeile.size() : lt) - pos);
            if (!zwischen.trimmed().isEmpty() && tiefe_ == 0)
                return u"Text außerhalb der Elemente"_s;
            if (!zwischen.trimmed().isEmpty() && inText())
                textInText_ = true;
            if (lt < 0)
                break;
            const MarkeLesen m = markeLesen(zeile, lt);
            pos = lt + m.laenge;
            if (QString b = markeBefund(m); !b.isEmpty())
                return b;
            if (!zeileBeginnt(m))
                continue;
            const TextEnde ende = zeilenEnde(zeile, pos, m.name);
            if (ende.art == TextEnde::OhneEnde)
                return u"Element „%1“ ohne Ende vor „</%2>“"_s.arg(latin1(m.name), latin1(ende.vor));
            pos = ende.weiter;
        }
        if (zeilenelementeInText_ && textInText_)
            return u"Text neben den Zeilenelementen in „TEXT“"_s;
        return {};
    }

private:
    bool inText() const { return tiefe_ == 1 && offen_[0] == "TEXT"; }

    // A line element opened in TEXT, its text to follow.
    static bool zeileBeginnt(const MarkeLesen &m)
    {
        return m.art == MarkeLesen::Art::Element && !m.schliesst && !m.leer
            && istZeilenelement(m.name);
    }

    QString markeBefund(const MarkeLesen &m)
    {
        if (m.art != MarkeLesen::Art::Element)
            return markenBefund(m.art);
        const int nummer = elementNummer(m.name);
        if (nummer < 0)
            return u"unbekanntes Element „%1“"_s.arg(latin1(m.name));
        if (m.attribute)
            return u"Attribut im Element „%1“"_s.arg(latin1(m.name));
        return m.schliesst ? endtagBefund(m) : anfangBefund(m, nummer);
    }

    QString endtagBefund(const MarkeLesen &m)
    {
        if (tiefe_ == 0)
            return u"Endtag „</%1>“ ohne Anfang"_s.arg(latin1(m.name));
        if (offen_[tiefe_ - 1] != m.name)
            return u"Endtag „</%1>“ schließt nicht „<%2>“"_s.arg(latin1(m.name),
                                                                 latin1(offen_[tiefe_ - 1]));
        --tiefe_;
        return {};
    }

    // A line element's end tag is found with its text, so only the row's
    // own elements stay open here.
    QString anfangBefund(const MarkeLesen &m, int nummer)
    {
        const bool zeilenelement = istZeilenelement(nummer);
        if (zeilenelement ? !inText() : tiefe_ != 0)
            return tiefe_ > 0
                ? u"Element „%1“ in „%2“"_s.arg(latin1(m.name), latin1(offen_[tiefe_ - 1]))
                : u"Element „%1“ außerhalb von „TEXT“"_s.arg(latin1(m.name));
        if (zeilenelement) {
            zeilenelementeInText_ = true;
            return {};
        }
        // A row links to any number of areas.
        if (nummer != BereichNummer && gesehen_[size_t(nummer)])
            return u"Element „%1“ doppelt"_s.arg(latin1(m.name));
        if (nummer != BereichNummer)
            gesehen_[size_t(nummer)] = true;
        if (!m.leer)
            offen_[tiefe_++] = m.name;
        return {};
    }

    std::array<bool, 5> gesehen_{};
    QByteArrayView offen_[1];
    int tiefe_ = 0;
    bool zeilenelementeInText_ = false;
    bool textInText_ = false;
};

QString zeilenBefund(QByteArrayView zeile) { return ZeilenPruefung().befund(zeile); }

} // namespace

// ---- The parts of a row ------------------------------------------------------

// The tags of a row lie a few bytes apart: a plain loop finds them faster
// than a search call for each.
ZeilenTeile::ZeilenTeile(QByteArrayView zeile)
{
    for (qsizetype pos = 0; pos < zeile.size();)
        pos = zeile[pos] == '<' ? tag(zeile, pos) : pos + 1;
    vollstaendig_ = alleGeschlossen();
    if (!vollstaendig_)
        abgeschnittenesEndeLesen(zeile);
}

QStringList ZeilenTeile::kompetenzbereiche(const ImportKodierung &kodierung) const
{
    QStringList ids;
    ids.reserve(bereiche_.size());
    for (QByteArrayView id : bereiche_)
        ids += PlanWert(kodierung.text(id));
    return ids;
}

QString ZeilenTeile::textZelle(int i, const ImportKodierung &kodierung) const
{
    if (textGegliedert())
        return zeilen(i, kodierung);
    return i == 0 ? PlanWert(kodierung.text(inhalt(Text)), true) : QString();
}

// The lines of text element i, joined by CR LF.
QString ZeilenTeile::zeilen(int i, const ImportKodierung &kodierung) const
{
    const Zeilen &roh = zeilen_[size_t(i)];
    qsizetype laenge = 0;
    for (QByteArrayView z : roh)
        laenge += z.size() + 2;
    QString ergebnis;
    ergebnis.reserve(laenge);
    for (qsizetype k = 0; k < roh.size(); ++k) {
        if (k > 0)
            ergebnis += u"\r\n";
        wertAnhaengen(ergebnis, kodierung, roh[k]);
    }
    return ergebnis;
}

bool ZeilenTeile::alleGeschlossen() const
{
    for (int e = 0; e < Anzahl; ++e)
        if (anfang_[e] >= 0 && !fertig_[e])
            return false;
    return !zeileOffen_ && bereichAnfang_ < 0;
}

// A row cut off inside an element (a truncated file, a stray "<ZEILE>" or
// "</ZEILE>" in a cell): the text up to the cut still counts, so that as
// little as possible is lost. Only an element whose text runs to the cut
// without another tag is taken; a tag cut in half at the end is dropped.
void ZeilenTeile::abgeschnittenesEndeLesen(QByteArrayView zeile)
{
    qsizetype ende = zeile.lastIndexOf('<');
    if (ende < 0 || zeile.indexOf('>', ende) >= 0)
        ende = zeile.size();
    const auto bisZumSchnitt = [&](qsizetype anfang) {
        return zeile.sliced(anfang, std::max(anfang, ende) - anfang);
    };
    for (int e : {Std, Woche, Ks}) {
        if (anfang_[e] >= 0 && !fertig_[e] && !bisZumSchnitt(anfang_[e]).contains('<')) {
            inhalt_[e] = bisZumSchnitt(anfang_[e]);
            fertig_[e] = true;
        }
    }
    if (bereichAnfang_ >= 0 && !bisZumSchnitt(bereichAnfang_).contains('<'))
        bereiche_.append(bisZumSchnitt(bereichAnfang_));
    if (anfang_[Text] < 0 || fertig_[Text])
        return;
    inhalt_[Text] = bisZumSchnitt(anfang_[Text]);
    fertig_[Text] = true;
}

// A known tag at a position: its element (0..4 row elements, 5..8 text
// elements), whether it closes, and its length; element -1 for anything else.
struct ZeilenTeile::Tag {
    int element = -1;
    QByteArrayView name;
    bool schliesst = false;
    bool leer = false; // an empty element such as "<LS/>"
    qsizetype laenge = 0;
};

ZeilenTeile::Tag ZeilenTeile::erkennen(QByteArrayView zeile, qsizetype pos)
{
    const MarkeLesen m = markeLesen(zeile, pos);
    Tag t;
    if (m.art != MarkeLesen::Art::Element || m.attribute)
        return t;
    t.element = elementNummer(m.name);
    t.name = m.name;
    t.schliesst = m.schliesst;
    t.leer = m.leer;
    t.laenge = m.laenge;
    return t;
}

// Where the scan goes on after the tag at pos.
qsizetype ZeilenTeile::tag(QByteArrayView zeile, qsizetype pos)
{
    const Tag t = erkennen(zeile, pos);
    if (t.element < 0)
        return pos + 1;
    if (t.element == BereichNummer)
        return bereichTag(zeile, pos, t);
    if (t.element >= Anzahl)
        return zeilenTag(zeile, pos, t);
    const size_t e = size_t(t.element);
    if (fertig_[e])
        return pos + t.laenge;
    if (t.leer && anfang_[e] < 0) {
        anfang_[e] = pos + t.laenge;
        inhalt_[e] = zeile.sliced(pos + t.laenge, 0);
        fertig_[e] = true;
    } else if (!t.schliesst && anfang_[e] < 0) {
        anfang_[e] = pos + t.laenge;
    } else if (t.schliesst && anfang_[e] >= 0) {
        inhalt_[e] = zeile.sliced(anfang_[e], pos - anfang_[e]);
        fertig_[e] = true;
    }
    return pos + t.laenge;
}

// Text elements count only between the opening and the closing TEXT tag;
// their text is taken whole, and the scan goes on after it.
qsizetype ZeilenTeile::zeilenTag(QByteArrayView zeile, qsizetype pos, const Tag &t)
{
    const qsizetype anfang = pos + t.laenge;
    if (anfang_[Text] < 0 || fertig_[Text] || t.schliesst)
        return anfang;
    Zeilen &zeilen = zeilen_[size_t(t.element - Anzahl)];
    gegliedert_ = true;
    if (t.leer) {
        zeilen.append(zeile.sliced(anfang, 0));
        return anfang;
    }
    const TextEnde ende = zeilenEnde(zeile, anfang, t.name);
    zeilen.append(zeile.sliced(anfang, ende.ende - anfang));
    zeileOffen_ = zeileOffen_ || ende.art != TextEnde::Geschlossen;
    return ende.weiter;
}

// KB elements, one for each area the row links to.
qsizetype ZeilenTeile::bereichTag(QByteArrayView zeile, qsizetype pos, const Tag &t)
{
    const qsizetype anfang = pos + t.laenge;
    if (t.leer && bereichAnfang_ < 0) {
        bereiche_.append(zeile.sliced(anfang, 0));
    } else if (!t.schliesst && bereichAnfang_ < 0) {
        bereichAnfang_ = anfang;
    } else if (t.schliesst && bereichAnfang_ >= 0) {
        bereiche_.append(zeile.sliced(bereichAnfang_, pos - bereichAnfang_));
        bereichAnfang_ = -1;
    }
    return anfang;
}

// ---- Short values and the header --------------------------------------------

template <typename Lesen>
QString KurzeWerte::wert(WieVorher &vorher, QByteArrayView roh, Lesen lesen)
{
    if (!vorher.gelesen || roh != vorher.roh) {
        vorher.text = lesen(roh);
        vorher.roh = roh;
        vorher.gelesen = true;
    }
    return vorher.text;
}

QString KurzeWerte::datum(const ZeilenTeile &teile, const ImportKodierung &k)
{
    return wert(datum_, teile.inhalt(ZeilenTeile::Datum), [&](QByteArrayView roh) {
        const QString datum = PlanWert(k.text(roh));
        return datum.isEmpty() ? QString() : GridDatum(XMLDatumLesen(datum), jahr_);
    });
}

QString KurzeWerte::stunden(const ZeilenTeile &teile, const ImportKodierung &k)
{
    return wert(std_, teile.inhalt(ZeilenTeile::Std),
                [&](QByteArrayView roh) { return PlanWert(k.text(roh)); });
}

QString KurzeWerte::woche(const ZeilenTeile &teile, const ImportKodierung &k)
{
    return wert(woche_, teile.inhalt(ZeilenTeile::Woche),
                [&](QByteArrayView roh) { return PlanWert(k.text(roh)); });
}

QString KurzeWerte::ks(const ZeilenTeile &teile, const ImportKodierung &k)
{
    return wert(ks_, teile.inhalt(ZeilenTeile::Ks),
                [&](QByteArrayView roh) { return PlanWert(k.text(roh)); });
}

KopfTeile::KopfTeile(QByteArrayView vorZeilen, qsizetype planAnfang, bool zeileFolgt)
{
    constexpr QByteArrayView planAuf{"<KOBPLANUNG>"};
    const QByteArrayView kopf = vorZeilen.sliced(planAnfang + planAuf.size());
    const qsizetype kopfZu = kopf.indexOf("</KOPF>");
    kopfEnde_ = kopfZu >= 0 ? kopfZu : kopf.contains("<KOPF") ? kopf.size() : -1;
    vorDemPlan(vorZeilen.first(planAnfang));
    lesen(kopf, zeileFolgt);
}

// Before "<KOBPLANUNG>" stand only the declarations and the style sheet.
void KopfTeile::vorDemPlan(QByteArrayView prolog)
{
    for (qsizetype lt = prolog.indexOf('<'); lt >= 0; lt = prolog.indexOf('<', lt + 1)) {
        const MarkeLesen m = markeLesen(prolog, lt);
        if (m.art == MarkeLesen::Art::Element) {
            befund_ = u"Element „%1“ vor „<KOBPLANUNG>“"_s.arg(latin1(m.name));
            return;
        }
    }
}

namespace {

// An element in KOPF that is none of its fields.
QString kopfBefund(const MarkeLesen &m)
{
    if (!bekannt(m.name))
        return u"unbekanntes Element „%1“"_s.arg(latin1(m.name));
    if (m.attribute)
        return u"Attribut im Element „%1“"_s.arg(latin1(m.name));
    if (m.schliesst)
        return u"Endtag „</%1>“ schließt nicht „<KOPF>“"_s.arg(latin1(m.name));
    return u"Element „%1“ in „KOPF“"_s.arg(latin1(m.name));
}

} // namespace

// One pass over the header; the fields are read wherever they stand before
// the first row, in KOPF or beside it, the first of each counting.
void KopfTeile::lesen(QByteArrayView kopf, bool zeileFolgt)
{
    bool imKopf = false;
    bool kopfGesehen = false;
    const auto textBefund = [&](qsizetype stelle) {
        return stelle <= kopfEnde_ ? u"Text außerhalb der Elemente"_s
                                   : u"Text vor der ersten Zeile"_s;
    };
    qsizetype pos = 0;
    while (pos < kopf.size()) {
        const qsizetype lt = kopf.indexOf('<', pos);
        const QByteArrayView zwischen = kopf.sliced(pos, (lt < 0 ? kopf.size() : lt) - pos);
        if (!zwischen.trimmed().isEmpty())
            merken(pos, textBefund(pos));
        if (lt < 0)
            break;
        const MarkeLesen m = markeLesen(kopf, lt);
        pos = lt + m.laenge;
        if (m.art != MarkeLesen::Art::Element) {
            merken(lt, m.art == MarkeLesen::Art::Text ? textBefund(lt) : markenBefund(m.art));
            continue;
        }
        if (m.name == "KOBPLANUNG" && m.schliesst && !m.attribute) {
            if (imKopf)
                merken(lt, kopfBefund(m));
            return;
        }
        const int nummer = kopfNummer(m.name);
        if (nummer >= 0 && !m.schliesst && !m.attribute) {
            pos = feld(kopf, lt, nummer, zeileFolgt);
        } else if (m.name == "KOPF" && !m.attribute && !m.schliesst && !kopfGesehen) {
            kopfGesehen = true;
            imKopf = !m.leer;
        } else if (m.name == "KOPF" && !m.attribute && m.schliesst && imKopf) {
            imKopf = false;
        } else {
            merken(lt, imKopf ? kopfBefund(m) : aussenBefund(m));
        }
    }
    if (imKopf && zeileFolgt)
        merken(kopf.size(), u"Element „KOPF“ ohne Ende vor der ersten Zeile"_s);
}

// The field whose tag stands at lt; where the header goes on after it.
qsizetype KopfTeile::feld(QByteArrayView kopf, qsizetype lt, int nummer, bool zeileFolgt)
{
    const MarkeLesen m = markeLesen(kopf, lt);
    const qsizetype anfang = lt + m.laenge;
    const bool erstes = !gesehen_[size_t(nummer)];
    gesehen_[size_t(nummer)] = true;
    if (!erstes)
        merken(lt, u"Element „%1“ doppelt"_s.arg(latin1(m.name)));
    const TextEnde ende = m.leer ? TextEnde{anfang, anfang, TextEnde::Geschlossen, {}}
                                 : feldEnde(kopf, anfang, m.name);
    if (erstes && ende.art == TextEnde::Geschlossen)
        inhalt_[size_t(nummer)] = kopf.sliced(anfang, ende.ende - anfang);
    if (ende.art == TextEnde::OhneEnde)
        merken(lt, u"Element „%1“ ohne Ende vor „</%2>“"_s.arg(latin1(m.name), latin1(ende.vor)));
    else if (ende.art == TextEnde::Abgeschnitten && zeileFolgt)
        merken(lt, u"Element „%1“ ohne Ende vor der ersten Zeile"_s.arg(latin1(m.name)));
    return ende.weiter;
}

void KopfTeile::merken(qsizetype stelle, const QString &was)
{
    if (!befund_.isEmpty() || was.isEmpty())
        return;
    befund_ = was;
    befundZeile_ = stelle <= kopfEnde_ ? 0 : 1;
}

std::array<KopfWert, 6> KopfWerte(const ImportKodierung &k, const KopfTeile &kopf)
{
    const auto text = [&](KopfTeile::Feld f) { return PlanWert(k.text(kopf.inhalt(f))); };
    return {KopfWert{KfSchuljahr, text(KopfTeile::Schuljahr)},
            KopfWert{KfLehrgang, text(KopfTeile::Lehrgang)},
            KopfWert{KfKlasse, text(KopfTeile::Klasse)},
            KopfWert{KfGruppe, text(KopfTeile::Gruppe)},
            KopfWert{KfGegenstand, text(KopfTeile::Gegenstand)},
            KopfWert{KfLehrbuch, text(KopfTeile::Lehrbuch)}};
}

LehrplanVerweis KopfVerweis(const ImportKodierung &k, const KopfTeile &kopf)
{
    const auto text = [&](KopfTeile::Feld f) { return PlanWert(k.text(kopf.inhalt(f))); };
    return {text(KopfTeile::Lehrplan), text(KopfTeile::LpGegenstand), text(KopfTeile::LpStufe)};
}

namespace {

// ---- Rows --------------------------------------------------------------------

// Walks the ZEILE elements once from front to back. A row ends at its closing
// tag, or, when that is missing, at the next row or the end of the text. A
// row's tags may have blanks before their ">"; with anything else in them
// ("<ZEILE a="x">") they are no row's tags, and the gap they stand in is
// named for it.
class ZeilenLeser {
public:
    // ab: where the plan begins.
    ZeilenLeser(QByteArrayView text, const ImportKodierung &kodierung, qsizetype ab)
        : text_(text), kodierung_(kodierung), auf_(finde(false, ab))
    {
    }

    struct Zeile {
        QByteArrayView inhalt;
        // Closed by its own "</ZEILE>", with nothing but blanks up to the next
        // row or the end of the plan. Otherwise the file was cut off, or a cell
        // holds one of the plan's own tags, and some of its text was skipped.
        bool sauberBeendet = false;
        // What stands between this row and the next instead of white space.
        QString lueckenBefund;
    };

    // Where the current row opens; negative when no row is left.
    qsizetype offen() const { return auf_.pos; }

    // The current row; moves on to the next one.
    Zeile naechste()
    {
        const qsizetype anfang = auf_.pos + auf_.laenge;
        const Marke naechsteAuf = suche(naechsteAuf_, false, anfang);
        const Marke zu = suche(zu_, true, anfang);
        const qsizetype grenze = naechsteAuf.pos >= 0 ? naechsteAuf.pos : text_.size();
        const bool geschlossen = zu.pos >= 0 && zu.pos < grenze;
        const qsizetype ende = geschlossen ? zu.pos : grenze;
        Zeile z{text_.sliced(anfang, ende - anfang), false, {}};
        nachLetzter_ = geschlossen ? zu.pos + zu.laenge : grenze;
        z.sauberBeendet = geschlossen && nurLeerraumBis(naechsteAuf.pos);
        if (geschlossen && !z.sauberBeendet)
            z.lueckenBefund = lueckenBefund(naechsteAuf.pos);
        auf_ = naechsteAuf;
        return z;
    }

    // The first thing in the gap after the row just read: an element that is
    // no row ("<rEILE>", a damaged "<ZEILE>"), other markup, or text.
    QString lueckenBefund(qsizetype naechsteAuf) const
    {
        qsizetype bis = naechsteAuf >= 0 ? naechsteAuf : text_.indexOf(planEnde, nachLetzter_);
        if (bis < 0)
            bis = text_.size();
        const QByteArrayView luecke = text_.sliced(nachLetzter_, bis - nachLetzter_);
        for (qsizetype lt = luecke.indexOf('<'); lt >= 0; lt = luecke.indexOf('<', lt + 1)) {
            const MarkeLesen m = markeLesen(luecke, lt);
            if (m.art == MarkeLesen::Art::Element)
                return aussenBefund(m);
        }
        return u"Text zwischen den Zeilen"_s;
    }

    // Whether "</KOBPLANUNG>" follows the rows read: else the file was cut off.
    bool planEndeFolgt() const { return text_.indexOf(planEnde, nachLetzter_) >= 0; }

private:
    static constexpr QByteArrayView planEnde{"</KOBPLANUNG>"};
    static constexpr qsizetype keine = -2;

    // A row's tag: where it stands and how long it is.
    struct Marke {
        qsizetype pos = -1;
        qsizetype laenge = 0;
    };

    // From the end of the row just read to the next row, or for the last one
    // to the end of the plan; a missing end is planEndeFolgt's to report.
    bool nurLeerraumBis(qsizetype naechsteAuf) const
    {
        qsizetype bis = naechsteAuf;
        if (bis < 0)
            bis = text_.indexOf(planEnde, nachLetzter_);
        if (bis < 0 || bis == nachLetzter_)
            return true;
        return kodierung_.text(text_.sliced(nachLetzter_, bis - nachLetzter_)).trimmed().isEmpty();
    }

    // The next opening or closing tag of a row at or after ab; pos keine
    // when there is none.
    Marke finde(bool schliesst, qsizetype ab) const
    {
        const QByteArrayView muster = schliesst ? QByteArrayView("</ZEILE") : QByteArrayView("<ZEILE");
        for (qsizetype i = text_.indexOf(muster, ab); i >= 0; i = text_.indexOf(muster, i + 1)) {
            const MarkeLesen m = markeLesen(text_, i);
            if (m.art == MarkeLesen::Art::Element && m.name == "ZEILE" && !m.attribute && !m.leer)
                return {i, m.laenge};
        }
        return {keine, 0};
    }

    // The same, remembered, so that the whole text is searched once however
    // many rows lack their tags.
    Marke suche(Marke &gemerkt, bool schliesst, qsizetype ab) const
    {
        if (gemerkt.pos == keine || gemerkt.pos >= ab)
            return gemerkt;
        gemerkt = finde(schliesst, ab);
        return gemerkt;
    }

    QByteArrayView text_;
    const ImportKodierung &kodierung_;
    Marke auf_;
    qsizetype nachLetzter_ = 0;
    Marke naechsteAuf_;
    Marke zu_;
};

// Said after every read that stopped early.
QString abgebrochenHinweis(int gelesen)
{
    if (gelesen == 0)
        return u"Der Plan wurde nicht gelesen: es fehlen alle seine Zeilen."_s;
    if (gelesen == 1)
        return u"Der Plan wurde nicht vollständig gelesen: es fehlt alles nach der ersten Zeile."_s;
    return u"Der Plan wurde nicht vollständig gelesen: es fehlt alles nach den ersten %1 "
           u"Zeilen."_s.arg(gelesen);
}

Ergebnis unvollstaendig(const QString &meldung)
{
    return Ergebnis::fehler(meldung, Ergebnis::Status::Unvollstaendig);
}

// The first place found damaged (0 the header, else a row), and what was
// found there.
struct Befund {
    int zeile = -1;
    QString was;

    bool gefunden() const { return zeile >= 0; }
    void merken(int r, const QString &text)
    {
        if (!gefunden() && !text.isEmpty()) {
            zeile = r;
            was = text;
        }
    }
};

QString beschaedigtMeldung(int ersteLuecke, const Befund &befund)
{
    const QString allgemein =
        u"Die Datei ist ab Zeile %1 beschädigt: sie ist abgeschnitten, ein Element ist nicht "
        u"abgeschlossen, oder eine Zelle enthält eine Markierung des Plans wie „</ZEILE>“. "
        u"Der Plan wurde nicht vollständig gelesen; Text ab dieser Zeile kann fehlen."_s;
    if (!befund.gefunden() || (ersteLuecke > 0 && ersteLuecke < befund.zeile))
        return allgemein.arg(ersteLuecke);
    if (befund.zeile == 0)
        return u"Kopf: %1\n\nDer Kopf der Datei ist beschädigt. Der Plan wurde nicht vollständig "
               u"gelesen; Text im Kopf und in den Zeilen kann fehlen oder anders gelesen sein."_s
            .arg(befund.was);
    return u"Zeile %1: %2\n\nDie Datei ist ab Zeile %1 beschädigt. Der Plan wurde nicht "
           u"vollständig gelesen; Text ab dieser Zeile kann fehlen oder anders gelesen sein."_s
        .arg(QString::number(befund.zeile), befund.was);
}

// What the encoding could not read, said after the rest.
QString kodierungHinweis(const ImportKodierung &k)
{
    if (!k.unbekannt().isEmpty())
        return u"Die Zeichenkodierung „%1“ der Datei wird nicht unterstützt; sie wurde als "
               u"Windows-1252 gelesen."_s.arg(k.unbekannt());
    if (k.ersetzt() == 1)
        return u"1 Byte der Datei ist kein gültiges UTF-8 und wurde durch „\uFFFD“ ersetzt."_s;
    if (k.ersetzt() > 1)
        return u"%1 Bytefolgen der Datei sind kein gültiges UTF-8 und wurden durch „\uFFFD“ "
               u"ersetzt."_s.arg(k.ersetzt());
    return {};
}

// What a walk over the rows found.
struct Durchgang {
    int gelesen = 0;     // rows handed to the target
    int ersteLuecke = 0; // the first row whose text may be missing in part
    Befund befund;
};

// Hands every row to the target; throws Fehler from the target.
void zeilenDurchgehen(ZeilenLeser &zeilen, ZeilenZiel &ziel, Durchgang &d)
{
    for (int r = 1; zeilen.offen() >= 0; ++r) {
        const ZeilenLeser::Zeile zeile = zeilen.naechste();
        d.befund.merken(r, zeilenBefund(zeile.inhalt));
        d.befund.merken(r + 1, zeile.lueckenBefund);
        const ZeilenTeile teile(zeile.inhalt);
        ziel.zeile(r, teile);
        d.gelesen = r;
        // Something between two rows is named by its finding.
        const bool lueckeBenannt = !zeile.lueckenBefund.isEmpty();
        if ((!teile.vollstaendig() || (!zeile.sauberBeendet && !lueckeBenannt))
            && d.ersteLuecke == 0)
            d.ersteLuecke = r;
    }
}

// The status after all rows were read: damage first, then a cut end, then
// what the encoding could not read.
Ergebnis durchgangErgebnis(const Durchgang &d, const ZeilenLeser &zeilen,
                           const ImportKodierung &kodierung)
{
    const QString kodierungsText = kodierungHinweis(kodierung);
    const QString nachsatz = kodierungsText.isEmpty() ? QString() : u"\n\n"_s + kodierungsText;
    if (d.ersteLuecke > 0 || d.befund.gefunden())
        return unvollstaendig(beschaedigtMeldung(d.ersteLuecke, d.befund) + nachsatz);
    if (!zeilen.planEndeFolgt())
        return unvollstaendig(u"Die Datei ist abgeschnitten: das Ende des Plans "
                              u"(„</KOBPLANUNG>“) fehlt. "_s + abgebrochenHinweis(d.gelesen)
                              + nachsatz);
    if (!kodierungsText.isEmpty())
        return unvollstaendig(kodierungsText);
    return {};
}

// ---- Into a plan document ----------------------------------------------------

class PlanZiel : public ZeilenZiel {
public:
    PlanZiel(PlanDokument &plan, int aktuellesJahr) : plan_(plan), kurz_(aktuellesJahr) {}

    void anfangen(const ImportKodierung &k, const KopfTeile &kopf, int zeilen) override
    {
        k_ = &k;
        plan_.GitterEinrichten();
        plan_.zeilenReservieren(zeilen + 1);
        for (const KopfWert &w : KopfWerte(k, kopf))
            plan_.setKopf(w.feld, w.text);
        plan_.setKopf(KfRaum, QString());
        plan_.setLehrplanVerweis(KopfVerweis(k, kopf));
    }

    // The row stays with what it had when its date is no date.
    void zeile(int r, const ZeilenTeile &teile) override
    {
        plan_.setZeilenZahl(r + 1);
        plan_.setZelle(r, SpDatum, kurz_.datum(teile, *k_));
        plan_.setZelle(r, SpStd, kurz_.stunden(teile, *k_));
        plan_.setZelle(r, SpWo, kurz_.woche(teile, *k_));
        plan_.setZelle(r, SpKS, kurz_.ks(teile, *k_));
        for (int i = 0; i < 4; ++i)
            plan_.setZelle(r, TextSpalten[i], teile.textZelle(i, *k_));
        plan_.setKompetenzbereiche(r, teile.kompetenzbereiche(*k_));
        plan_.ZeilenHoehe(r);
    }

    // A plan without rows stays without rows.
    void beenden(int zeilen) override
    {
        if (zeilen == 0)
            plan_.setZeilenZahl(1);
        plan_.setGeaendert(false);
    }

private:
    PlanDokument &plan_;
    KurzeWerte kurz_;
    const ImportKodierung *k_ = nullptr;
};

} // namespace

Ergebnis PlanBytesLesen(QByteArray daten, ZeilenZiel &ziel)
{
    // The reader ignores line breaks: the writer never puts one inside an
    // element. The file's declaration says its encoding.
    ZeilenbruecheEntfernen(daten);
    const QByteArrayView bytes(daten);
    const qsizetype planAnfang = bytes.indexOf("<KOBPLANUNG>");
    if (planAnfang < 0)
        return Ergebnis::fehler(KeineKobDateiMeldung(), Ergebnis::Status::KeineKobDatei);
    const ImportKodierung kodierung = ImportKodierung::ausErklaerung(bytes);
    ZeilenLeser zeilen(bytes, kodierung, planAnfang);
    const bool zeileFolgt = zeilen.offen() >= 0;
    const KopfTeile kopf(zeileFolgt ? bytes.first(zeilen.offen()) : bytes, planAnfang, zeileFolgt);
    ziel.anfangen(kodierung, kopf, int(bytes.count("<ZEILE>")));
    Durchgang d;
    d.befund.merken(kopf.befundZeile(), kopf.befund());
    try {
        zeilenDurchgehen(zeilen, ziel, d);
    } catch (const Fehler &f) {
        return Ergebnis::fehler(f.meldung() + u"\n\n"_s + abgebrochenHinweis(d.gelesen));
    }
    ziel.beenden(d.gelesen);
    return durchgangErgebnis(d, zeilen, kodierung);
}

QString PlanNichtGelesen(const QString &dateiMeldung)
{
    return dateiMeldung + u"\n\nDer Plan wurde nicht gelesen."_s;
}

Ergebnis PlanLesen(PlanDokument &plan, const QByteArray &daten)
{
    return PlanLesen(plan, daten, QDate::currentDate().year());
}

Ergebnis PlanLesen(PlanDokument &plan, const QByteArray &daten, int aktuellesJahr)
{
    PlanZiel ziel(plan, aktuellesJahr);
    return PlanBytesLesen(daten, ziel);
}

namespace {

// The plan file into the plan; gelesen becomes the fingerprint of the bytes read.
Ergebnis planDateiLesen(PlanDokument &plan, const QString &name, int aktuellesJahr,
                        DateiAbdruck &gelesen)
{
    QByteArray daten;
    QDateTime geaendert;
    if (const QString meldung = DateiLesen(name, daten, geaendert); !meldung.isEmpty())
        return Ergebnis::fehler(PlanNichtGelesen(meldung));
    gelesen = DateiAbdruck::ausGelesenem(daten, geaendert);
    PlanZiel ziel(plan, aktuellesJahr);
    const Ergebnis e = PlanBytesLesen(std::move(daten), ziel);
    if (e.ok()) {
        plan.setDateiName(name);
        plan.setNieGespeichert(false);
    }
    return e;
}

} // namespace

Ergebnis DateiEinlesen(PlanDokument &plan, const QString &name, bool neu)
{
    return DateiEinlesen(plan, name, neu, QDate::currentDate().year());
}

Ergebnis DateiEinlesen(PlanDokument &plan, const QString &name, bool neu, int aktuellesJahr)
{
    if (neu) {
        plan.NeuerPlan();
        plan.setDateiName(name);
        plan.setNieGespeichert(true);
        return {};
    }
    DateiAbdruck gelesen;
    return planDateiLesen(plan, name, aktuellesJahr, gelesen);
}

Ergebnis DateiEinlesen(PlanDokument &plan, const QString &name, DateiAbdruck &gelesen)
{
    return planDateiLesen(plan, name, QDate::currentDate().year(), gelesen);
}

} // namespace kob
