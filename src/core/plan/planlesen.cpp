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
    if (name.size() > 1 && name.front() == u'#') {
        if (const auto zeichen = zeichenNummer(name.sliced(1)))
            return QString::fromUcs4(&*zeichen, 1);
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

// The content of the first element in the range; null when the opening or
// its closing text is missing.
QByteArrayView inhalt(QByteArrayView bereich, QByteArrayView auf, QByteArrayView zu)
{
    const qsizetype a = bereich.indexOf(auf);
    if (a < 0)
        return {};
    const qsizetype b = bereich.indexOf(zu, a + auf.size());
    if (b < 0)
        return {};
    return bereich.sliced(a + auf.size(), b - a - auf.size());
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
// LS, LZ, LZV, LKO inside TEXT; -1 for any other name.
int elementNummer(QByteArrayView name)
{
    static constexpr QByteArrayView namen[] = {"DATE", "STD", "WOCHE", "KS", "TEXT",
                                                "LS",   "LZ",  "LZV",   "LKO"};
    for (int i = 0; i < int(std::size(namen)); ++i)
        if (name == namen[i])
            return i;
    return -1;
}

QString latin1(QByteArrayView name) { return QString::fromLatin1(name); }

// What a row holds that the format does not have, for the message that the
// row was not read in full: an unknown element, an end tag that closes
// another element, elements inside each other where the format has none,
// attributes, comments, CDATA, processing instructions, text outside the
// elements. Empty when the row is as the format has it; an element left open
// at the end is a cut file, which the reader reports on its own.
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
        }
        if (zeilenelementeInText_ && textInText_)
            return u"Text neben den Zeilenelementen in „TEXT“"_s;
        return {};
    }

private:
    static constexpr int text = 4; // the element number of TEXT

    bool inText() const { return tiefe_ == 1 && offen_[0] == "TEXT"; }

    QString markeBefund(const MarkeLesen &m)
    {
        switch (m.art) {
        case MarkeLesen::Art::Text: return {};
        case MarkeLesen::Art::Kommentar: return u"Kommentar „<!--“"_s;
        case MarkeLesen::Art::Cdata: return u"CDATA-Abschnitt „<![CDATA[“"_s;
        case MarkeLesen::Art::Anweisung: return u"Verarbeitungsanweisung „<?“"_s;
        case MarkeLesen::Art::Deklaration: return u"Deklaration „<!“"_s;
        case MarkeLesen::Art::Element: break;
        }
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

    QString anfangBefund(const MarkeLesen &m, int nummer)
    {
        const bool zeilenelement = nummer > text;
        if (zeilenelement ? !inText() : tiefe_ != 0)
            return tiefe_ > 0
                ? u"Element „%1“ in „%2“"_s.arg(latin1(m.name), latin1(offen_[tiefe_ - 1]))
                : u"Element „%1“ außerhalb von „TEXT“"_s.arg(latin1(m.name));
        if (!zeilenelement) {
            if (gesehen_[size_t(nummer)])
                return u"Element „%1“ doppelt"_s.arg(latin1(m.name));
            gesehen_[size_t(nummer)] = true;
        } else {
            zeilenelementeInText_ = true;
        }
        if (!m.leer)
            offen_[tiefe_++] = m.name;
        return {};
    }

    std::array<bool, 5> gesehen_{};
    QByteArrayView offen_[2];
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
    for (qsizetype pos = 0; pos < zeile.size(); ++pos)
        if (zeile[pos] == '<')
            tag(zeile, pos);
    vollstaendig_ = alleGeschlossen();
    if (!vollstaendig_)
        abgeschnittenesEndeLesen(zeile);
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
    return std::all_of(zeilenAnfang_.begin(), zeilenAnfang_.end(),
                       [](qsizetype a) { return a < 0; });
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
    if (anfang_[Text] < 0 || fertig_[Text])
        return;
    inhalt_[Text] = bisZumSchnitt(anfang_[Text]);
    fertig_[Text] = true;
    for (size_t i = 0; i < 4; ++i) {
        if (zeilenAnfang_[i] >= 0 && !bisZumSchnitt(zeilenAnfang_[i]).contains('<'))
            zeilen_[i].append(bisZumSchnitt(zeilenAnfang_[i]));
    }
}

// A known tag at a position: its element (0..4 row elements, 5..8 text
// elements), whether it closes, and its length; element -1 for anything else.
struct ZeilenTeile::Tag {
    int element = -1;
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
    t.schliesst = m.schliesst;
    t.leer = m.leer;
    t.laenge = m.laenge;
    return t;
}

void ZeilenTeile::tag(QByteArrayView zeile, qsizetype pos)
{
    const Tag t = erkennen(zeile, pos);
    if (t.element < 0)
        return;
    if (t.element >= Anzahl) {
        zeilenTag(zeile, pos, t);
        return;
    }
    const size_t e = size_t(t.element);
    if (fertig_[e])
        return;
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
}

// Text elements count only between the opening and the closing TEXT tag.
void ZeilenTeile::zeilenTag(QByteArrayView zeile, qsizetype pos, const Tag &t)
{
    if (anfang_[Text] < 0 || fertig_[Text])
        return;
    const size_t i = size_t(t.element - Anzahl);
    if (t.leer) {
        gegliedert_ = true;
        if (zeilenAnfang_[i] < 0)
            zeilen_[i].append(zeile.sliced(pos + t.laenge, 0));
    } else if (!t.schliesst) {
        gegliedert_ = true;
        if (zeilenAnfang_[i] < 0)
            zeilenAnfang_[i] = pos + t.laenge;
    } else if (zeilenAnfang_[i] >= 0) {
        zeilen_[i].append(zeile.sliced(zeilenAnfang_[i], pos - zeilenAnfang_[i]));
        zeilenAnfang_[i] = -1;
    }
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

std::array<KopfWert, 6> KopfWerte(const ImportKodierung &k, QByteArrayView kopf)
{
    const auto text = [&](QByteArrayView auf, QByteArrayView zu) {
        return PlanWert(k.text(inhalt(kopf, auf, zu)));
    };
    return {KopfWert{KfSchuljahr, text("<SCHULJAHR>", "</SCHULJAHR>")},
            KopfWert{KfLehrgang, text("<LEHRGANG>", "</LEHRGANG>")},
            KopfWert{KfKlasse, text("<KLASSE>", "</KLASSE>")},
            KopfWert{KfGruppe, text("<GRUPPE>", "</GRUPPE>")},
            KopfWert{KfGegenstand, text("<GEGENSTAND>", "</GEGENSTAND>")},
            KopfWert{KfLehrbuch, text("<LEHRBUCH>", "</LEHRBUCH>")}};
}

namespace {

// ---- Rows --------------------------------------------------------------------

// Walks the ZEILE elements once from front to back. A row ends at its closing
// text, or, when that is missing, at the next row or the end of the text.
class ZeilenLeser {
public:
    ZeilenLeser(QByteArrayView text, const ImportKodierung &kodierung)
        : text_(text), kodierung_(kodierung), auf_(text.indexOf(oeffnen))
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
    qsizetype offen() const { return auf_; }

    // The current row; moves on to the next one.
    Zeile naechste()
    {
        const qsizetype anfang = auf_ + oeffnen.size();
        const qsizetype naechsteAuf = suche(naechsteAuf_, oeffnen, anfang);
        const qsizetype zu = suche(zu_, schliessen, anfang);
        const qsizetype grenze = naechsteAuf >= 0 ? naechsteAuf : text_.size();
        const bool geschlossen = zu >= 0 && zu < grenze;
        const qsizetype ende = geschlossen ? zu : grenze;
        Zeile z{text_.sliced(anfang, ende - anfang), false, {}};
        nachLetzter_ = geschlossen ? zu + schliessen.size() : grenze;
        z.sauberBeendet = geschlossen && nurLeerraumBis(naechsteAuf);
        if (geschlossen && !z.sauberBeendet)
            z.lueckenBefund = lueckenBefund(naechsteAuf);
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
            if (m.art != MarkeLesen::Art::Element)
                continue;
            if (m.name == "KOBPLANUNG" || m.name == "ZEILE")
                return u"Endtag „</%1>“ ohne Anfang"_s.arg(QString::fromLatin1(m.name));
            if (elementNummer(m.name) < 0)
                return u"unbekanntes Element „%1“"_s.arg(QString::fromLatin1(m.name));
            return u"Element „%1“ außerhalb einer Zeile"_s.arg(QString::fromLatin1(m.name));
        }
        return u"Text zwischen den Zeilen"_s;
    }

    // Whether "</KOBPLANUNG>" follows the rows read: else the file was cut off.
    bool planEndeFolgt() const { return text_.indexOf(planEnde, nachLetzter_) >= 0; }

private:
    static constexpr QByteArrayView oeffnen{"<ZEILE>"};
    static constexpr QByteArrayView schliessen{"</ZEILE>"};
    static constexpr QByteArrayView planEnde{"</KOBPLANUNG>"};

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

    // The next occurrence at or after ab; remembered, so that the whole text
    // is searched once however many rows lack their tags.
    qsizetype suche(qsizetype &gemerkt, QByteArrayView teil, qsizetype ab) const
    {
        if (gemerkt == keine || gemerkt >= ab)
            return gemerkt;
        gemerkt = text_.indexOf(teil, ab);
        if (gemerkt < 0)
            gemerkt = keine;
        return gemerkt;
    }
    static constexpr qsizetype keine = -2;

    QByteArrayView text_;
    const ImportKodierung &kodierung_;
    qsizetype auf_;
    qsizetype nachLetzter_ = 0;
    qsizetype naechsteAuf_ = -1;
    qsizetype zu_ = -1;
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

// The first row found damaged, and what was found there.
struct Befund {
    int zeile = 0;
    QString was;

    void merken(int r, const QString &text)
    {
        if (zeile == 0 && !text.isEmpty()) {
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
    if (befund.zeile == 0 || (ersteLuecke > 0 && ersteLuecke < befund.zeile))
        return allgemein.arg(ersteLuecke);
    return u"Zeile %1: %2\n\nDie Datei ist ab Zeile %1 beschädigt. Der Plan wurde nicht "
           u"vollständig gelesen; Text ab dieser Zeile kann fehlen oder anders gelesen sein."_s
        .arg(befund.zeile)
        .arg(befund.was);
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
    if (d.ersteLuecke > 0 || d.befund.zeile > 0)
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

    void anfangen(const ImportKodierung &k, QByteArrayView kopf, int zeilen) override
    {
        k_ = &k;
        plan_.GitterEinrichten();
        plan_.zeilenReservieren(zeilen + 1);
        for (const KopfWert &w : KopfWerte(k, kopf))
            plan_.setKopf(w.feld, w.text);
        plan_.setKopf(KfRaum, QString());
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
    if (!bytes.contains("<KOBPLANUNG>"))
        return Ergebnis::fehler(KeineKobDateiMeldung(), Ergebnis::Status::KeineKobDatei);
    const ImportKodierung kodierung = ImportKodierung::ausErklaerung(bytes);
    ZeilenLeser zeilen(bytes, kodierung);
    ziel.anfangen(kodierung, zeilen.offen() < 0 ? bytes : bytes.first(zeilen.offen()),
                  int(bytes.count("<ZEILE>")));
    Durchgang d;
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
