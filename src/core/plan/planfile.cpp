#include "planfile.h"

#include "dateizugriff.h"
#include "plandokument.h"
#include "settings/appsettings.h"
#include "util/kobtools.h"
#include "zeichensatz.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>


namespace kob {

using namespace Qt::Literals::StringLiterals;

const char XSLText[] =
    R"xsl(<?xml version="1.0"?>)xsl"
    R"xsl(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">)xsl"
    R"xsl(<xsl:template match="/"><html><head><title>Kobplanung</title></head>)xsl"
    R"xsl(<body style="font-family: Monospace; font-size: 11pt;">)xsl"
    R"xsl(<xsl:apply-templates select="KOBPLANUNG/KOPF"/><table border="1" width="700px">)xsl"
    R"xsl(<tr><td style="width:90px;">Datum</td><td style="width:20px;">Std</td>)xsl"
    R"xsl(<td style="width:14px;">Wo</td><td style="width:14px;">KS</td>)xsl"
    R"xsl(<td>Lehrstoff, Lernziele und Kompetenzen</td></tr>)xsl"
    R"xsl(<xsl:apply-templates select="KOBPLANUNG/ZEILE"/>)xsl"
    R"xsl(<tr><td colspan="5" style="text-align: right;"><br/><br/>Unterschrift des Lehrers</td></tr>)xsl"
    R"xsl(</table></body></html></xsl:template>)xsl"
    R"xsl(<xsl:template match="KOPF"><table border="1" width="700px"><tr>)xsl"
    R"xsl(<td colspan="2" style="text-align: center;"><xsl:value-of select="SCHULE"/><br/>)xsl"
    R"xsl(<xsl:value-of select="STRASSE"/><br/><xsl:value-of select="ORT"/></td>)xsl"
    R"xsl(<td colspan="3" style="text-align: center;"><h2>KOBPLANUNG</h2></td></tr>)xsl"
    R"xsl(<tr><td>Schuljahr: <xsl:value-of select="SCHULJAHR"/></td>)xsl"
    R"xsl(<td>Lehrgang: <xsl:value-of select="LEHRGANG"/></td>)xsl"
    R"xsl(<td>Klasse: <xsl:value-of select="KLASSE"/></td>)xsl"
    R"xsl(<td>Gruppe: <xsl:value-of select="GRUPPE"/></td>)xsl"
    R"xsl(<td>Gegenstand: <xsl:value-of select="GEGENSTAND"/></td></tr>)xsl"
    R"xsl(<tr><td colspan="5">Lehrbuch: <xsl:value-of select="LEHRBUCH"/></td></tr>)xsl"
    R"xsl(</table></xsl:template>)xsl"
    R"xsl(<xsl:template match="ZEILE"><tr>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><xsl:value-of select="DATE"/></td>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><xsl:value-of select="STD"/></td>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><xsl:value-of select="WOCHE"/></td>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><input type="checkbox" name="K">)xsl"
    R"xsl(<xsl:if test="KS='1'"><xsl:attribute name="checked">yes</xsl:attribute></xsl:if>)xsl"
    R"xsl(</input></td><td><xsl:apply-templates select="TEXT"/></td></tr></xsl:template>)xsl"
    R"xsl(<xsl:template match="TEXT"><xsl:for-each select="LS"><xsl:value-of select="."/><br/>)xsl"
    R"xsl(</xsl:for-each><xsl:for-each select="LZ">)xsl"
    R"xsl(<font style="padding-left: 20px; font-size: 9pt;"><xsl:value-of select="."/></font><br/>)xsl"
    R"xsl(</xsl:for-each><xsl:for-each select="LZV">)xsl"
    R"xsl(<font style="padding-left: 20px; font-style: italic; font-size: 9pt;">)xsl"
    R"xsl(<xsl:value-of select="."/></font><br/></xsl:for-each><xsl:for-each select="LKO">)xsl"
    R"xsl(<font style="font-weight: bolder; font-size: 9pt;"><xsl:value-of select="."/></font><br/>)xsl"
    R"xsl(</xsl:for-each></xsl:template>)xsl"
    R"xsl(</xsl:stylesheet>)xsl";

const char DTDText[] =
    "<!ELEMENT KOPF (#PCDATA | SCHULE | STRASSE | ORT | SCHULJAHR | LEHRGANG | KLASSE"
    " | GRUPPE | GEGENSTAND | LEHRBUCH)*>"
    "<!ELEMENT SCHULE (#PCDATA)>"
    "<!ELEMENT STRASSE (#PCDATA)>"
    "<!ELEMENT ORT (#PCDATA)>"
    "<!ELEMENT SCHULJAHR (#PCDATA)>"
    "<!ELEMENT LEHRGANG (#PCDATA)>"
    "<!ELEMENT KLASSE (#PCDATA)>"
    "<!ELEMENT GRUPPE (#PCDATA)>"
    "<!ELEMENT GEGENSTAND (#PCDATA)>"
    "<!ELEMENT LEHRBUCH (#PCDATA)>"
    "<!ELEMENT ZEILE (#PCDATA | DATE | STD | WOCHE | KS | TEXT)*>"
    "<!ELEMENT DATE (#PCDATA)>"
    "<!ELEMENT STD (#PCDATA)>"
    "<!ELEMENT WOCHE (#PCDATA)>"
    "<!ELEMENT KS (#PCDATA)>"
    "<!ELEMENT TEXT (#PCDATA | LS | LZ | LZV | LKO)*>"
    "<!ELEMENT LS (#PCDATA)>"
    "<!ELEMENT LZ (#PCDATA)>"
    "<!ELEMENT LZV (#PCDATA)>"
    "<!ELEMENT LKO (#PCDATA)>";

QString KeineKobDateiMeldung() { return u"Dies ist keine gültige KOB Datei"_s; }
QString KeineKobDateiTitel() { return u"Meldung"_s; }
QString SpeichernUnterMeldung() { return u"Benutzen sie \"Speichern unter\" "_s; }

namespace {

// The four text columns and their elements, one element per line of a cell.
struct TextElement {
    int spalte;
    QLatin1String auf;
    QLatin1String zu;
};
const TextElement textElemente[] = {
    {SpLehrstoff, QLatin1String("<LS>"), QLatin1String("</LS>")},
    {SpKernstoff, QLatin1String("<LZ>"), QLatin1String("</LZ>")},
    {SpErweitert, QLatin1String("<LZV>"), QLatin1String("</LZV>")},
    {SpKompetenzen, QLatin1String("<LKO>"), QLatin1String("</LKO>")},
};


// ---- Writing ---------------------------------------------------------------

// Builds the file bytes: the three markup characters as entities, every other
// Latin-1 character as its byte, anything else as a character reference.
class PlanSchreiber {
public:
    // nurAscii: every character from 0x80 on as a reference, for a text whose
    // Latin-1 bytes would happen to read as UTF-8.
    explicit PlanSchreiber(bool nurAscii) : nurAscii_(nurAscii) {}

    QByteArray &ziel() { return ziel_; }
    int ersetzt() const { return ersetzt_; }

    // A one-line value: header fields, date, lessons, week, KS.
    void element(const char *auf, QStringView text, const char *zu)
    {
        ziel_ += auf;
        anhaengen(SteuerzeichenErsetzen(text, false, ersetzt_));
        ziel_ += zu;
    }

    // One element per line of the cell; an empty cell writes nothing. A
    // vertical tab or form feed starts a new line, as it did where the text
    // was pasted from.
    void zeilenElemente(const QString &zelle, QLatin1String auf, QLatin1String zu)
    {
        if (zelle.isEmpty())
            return;
        const QString sauber = SteuerzeichenErsetzen(zelle, true, ersetzt_);
        const QStringView text(sauber);
        ziel_ += auf;
        qsizetype anfang = 0;
        for (qsizetype bruch; (bruch = text.indexOf(crlf(), anfang)) >= 0; anfang = bruch + 2) {
            anhaengen(text.sliced(anfang, bruch - anfang));
            ziel_ += zu;
            ziel_ += auf;
        }
        anhaengen(text.sliced(anfang));
        ziel_ += zu;
    }

private:
    // A lone CR or LF (the cell's CR LF pairs are split off before) is written
    // as a reference, because the reader drops raw line breaks; so are the
    // C1 controls 0x80-0x9F, whose bytes the reader takes as Windows-1252.
    void anhaengen(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            switch (c.unicode()) {
            case '&': ziel_ += "&amp;"; continue;
            case '<': ziel_ += "&lt;"; continue;
            case '>': ziel_ += "&gt;"; continue;
            case '\r': ziel_ += "&#13;"; continue;
            case '\n': ziel_ += "&#10;"; continue;
            default: break;
            }
            const char16_t z = c.unicode();
            if (z < 0x80 || (z >= 0xA0 && z <= 0xFF && !nurAscii_)) {
                ziel_ += char(z);
                continue;
            }
            char32_t zeichen = 0xFFFD; // a lone surrogate is no character
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                zeichen = QChar::surrogateToUcs4(c, text[++i]);
            else if (!c.isSurrogate())
                zeichen = z;
            ziel_ += "&#" + QByteArray::number(quint32(zeichen)) + ';';
        }
    }

    QByteArray ziel_;
    int ersetzt_ = 0;
    bool nurAscii_;
};

QString datumZiffern(const QString &zelle, int aktuellesJahr)
{
    return zelle.isEmpty() ? QString() : XMLDatum(GridDatumLesen(zelle, aktuellesJahr));
}

void zeileSchreiben(PlanSchreiber &s, const PlanDokument &plan, int r, int aktuellesJahr)
{
    s.element("<ZEILE><DATE>", datumZiffern(plan.zelle(r, SpDatum), aktuellesJahr), "</DATE>");
    s.element("<STD>", plan.zelle(r, SpStd), "</STD>");
    s.element("<WOCHE>", plan.zelle(r, SpWo), "</WOCHE>");
    s.element("<KS>", plan.zelle(r, SpKS), "</KS>");
    s.ziel() += "<TEXT>";
    for (const TextElement &t : textElemente)
        s.zeilenElemente(plan.zelle(r, t.spalte), t.auf, t.zu);
    s.ziel() += "</TEXT></ZEILE>\r\n";
}

void planSchreiben(PlanSchreiber &s, const PlanDokument &plan, const SchulAdresse &adresse,
                   int aktuellesJahr)
{
    s.ziel().reserve(1024 + 256 * plan.zeilenZahl());
    s.ziel() += R"(<?xml version="1.0" encoding="ISO-8859-1"?><!DOCTYPE kob SYSTEM "KOB.DTD">)"
                R"(<?xml-stylesheet type="text/xsl" href="KOB.XSL"?>)";
    s.element("<KOBPLANUNG><KOPF><SCHULE>", adresse.schule, "</SCHULE>");
    s.element("<STRASSE>", adresse.strasse, "</STRASSE>");
    s.element("<ORT>", adresse.ort, "</ORT>");
    s.element("<SCHULJAHR>", plan.kopf(KfSchuljahr), "</SCHULJAHR>");
    s.element("<LEHRGANG>", plan.kopf(KfLehrgang), "</LEHRGANG>");
    s.element("<KLASSE>", plan.kopf(KfKlasse), "</KLASSE>");
    s.element("<GRUPPE>", plan.kopf(KfGruppe), "</GRUPPE>");
    s.element("<GEGENSTAND>", plan.kopf(KfGegenstand), "</GEGENSTAND>");
    s.element("<LEHRBUCH>", plan.kopf(KfLehrbuch), "</LEHRBUCH></KOPF>");
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        zeileSchreiben(s, plan, r, aktuellesJahr);
    s.ziel() += "</KOBPLANUNG>\r\n";
}

// ---- Reading ---------------------------------------------------------------
// The reader finds the tags in the file's bytes without their line breaks and
// decodes only the values between them (see ImportKodierung).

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

// A value as the plan holds it: entities decoded, and the control characters
// that the writer may not write replaced as it replaces them, so that a plan
// comes back from its file as it was read.
QString wert(QString text, bool mehrzeilig = false)
{
    if (text.contains(u'&'))
        text = entschluesseln(text);
    if (!HatXmlFremdes(text))
        return text;
    int ersetzt = 0;
    return SteuerzeichenErsetzen(text, mehrzeilig, ersetzt);
}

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
    ziel += wert(std::move(roh), true);
}

QString elementText(const ImportKodierung &kodierung, QByteArrayView bereich, QByteArrayView auf,
                    QByteArrayView zu)
{
    return wert(kodierung.text(inhalt(bereich, auf, zu)));
}

void kopfLesen(PlanDokument &plan, const ImportKodierung &k, QByteArrayView kopf)
{
    plan.setKopf(KfSchuljahr, elementText(k, kopf, "<SCHULJAHR>", "</SCHULJAHR>"));
    plan.setKopf(KfLehrgang, elementText(k, kopf, "<LEHRGANG>", "</LEHRGANG>"));
    plan.setKopf(KfKlasse, elementText(k, kopf, "<KLASSE>", "</KLASSE>"));
    plan.setKopf(KfGruppe, elementText(k, kopf, "<GRUPPE>", "</GRUPPE>"));
    plan.setKopf(KfGegenstand, elementText(k, kopf, "<GEGENSTAND>", "</GEGENSTAND>"));
    plan.setKopf(KfLehrbuch, elementText(k, kopf, "<LEHRBUCH>", "</LEHRBUCH>"));
    plan.setKopf(KfRaum, QString());
}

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

MarkeLesen markeLesen(QByteArrayView text, qsizetype pos)
{
    MarkeLesen m;
    const QByteArrayView rest = text.sliced(pos);
    if (rest.startsWith("<!--")) {
        m.art = MarkeLesen::Art::Kommentar;
        return m;
    }
    if (rest.startsWith("<![CDATA[")) {
        m.art = MarkeLesen::Art::Cdata;
        return m;
    }
    if (rest.startsWith("<?")) {
        m.art = MarkeLesen::Art::Anweisung;
        return m;
    }
    if (rest.size() > 2 && rest.startsWith("<!") && istNamenZeichen(rest[2], true)) {
        m.art = MarkeLesen::Art::Deklaration;
        return m;
    }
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
    while (i < rest.size() && istLeerraum(rest[i]))
        ++i;
    if (!m.schliesst && i + 1 < rest.size() && rest[i] == '/' && rest[i + 1] == '>') {
        m.leer = true;
        ++i;
    } else if (i < rest.size() && rest[i] != '>') {
        // Something between the name and ">": attributes, when a ">" follows
        // before the next "<"; else no tag at all.
        if (i == nameAnfang + m.name.size())
            return {};
        qsizetype ende = i;
        while (ende < rest.size() && rest[ende] != '>' && rest[ende] != '<')
            ++ende;
        if (ende >= rest.size() || rest[ende] != '>')
            return {};
        m.attribute = true;
        i = ende;
    }
    if (i >= rest.size())
        return {};
    m.art = MarkeLesen::Art::Element;
    m.laenge = i + 1;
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

// What a row holds that the format does not have, for the message that the
// row was not read in full: an unknown element, an end tag that closes
// another element, elements inside each other where the format has none,
// attributes, comments, CDATA, processing instructions, text outside the
// elements. Empty when the row is as the format has it; an element left open
// at the end is a cut file, which the reader reports on its own.
QString zeilenBefund(QByteArrayView zeile)
{
    constexpr int text = 4;
    const auto zeichen = [](QByteArrayView name) { return QString::fromLatin1(name); };
    std::array<bool, 5> gesehen{};
    QByteArrayView offen[2];
    int tiefe = 0;
    bool zeilenelementeInText = false;
    bool textInText = false;
    qsizetype pos = 0;
    while (pos < zeile.size()) {
        const qsizetype lt = zeile.indexOf('<', pos);
        const QByteArrayView zwischen = zeile.sliced(pos, (lt < 0 ? zeile.size() : lt) - pos);
        if (!zwischen.trimmed().isEmpty()) {
            if (tiefe == 0)
                return u"Text außerhalb der Elemente"_s;
            if (tiefe == 1 && offen[0] == "TEXT")
                textInText = true;
        }
        if (lt < 0)
            break;
        const MarkeLesen m = markeLesen(zeile, lt);
        pos = lt + m.laenge;
        switch (m.art) {
        case MarkeLesen::Art::Text:
            continue;
        case MarkeLesen::Art::Kommentar:
            return u"Kommentar „<!--“"_s;
        case MarkeLesen::Art::Cdata:
            return u"CDATA-Abschnitt „<![CDATA[“"_s;
        case MarkeLesen::Art::Anweisung:
            return u"Verarbeitungsanweisung „<?“"_s;
        case MarkeLesen::Art::Deklaration:
            return u"Deklaration „<!“"_s;
        case MarkeLesen::Art::Element:
            break;
        }
        const int nummer = elementNummer(m.name);
        if (nummer < 0)
            return u"unbekanntes Element „%1“"_s.arg(zeichen(m.name));
        if (m.attribute)
            return u"Attribut im Element „%1“"_s.arg(zeichen(m.name));
        if (m.schliesst) {
            if (tiefe == 0)
                return u"Endtag „</%1>“ ohne Anfang"_s.arg(zeichen(m.name));
            if (offen[tiefe - 1] != m.name)
                return u"Endtag „</%1>“ schließt nicht „<%2>“"_s.arg(zeichen(m.name),
                                                                     zeichen(offen[tiefe - 1]));
            --tiefe;
            continue;
        }
        const bool zeilenelement = nummer > text;
        if (zeilenelement ? !(tiefe == 1 && offen[0] == "TEXT") : tiefe != 0)
            return tiefe > 0 ? u"Element „%1“ in „%2“"_s.arg(zeichen(m.name), zeichen(offen[tiefe - 1]))
                             : u"Element „%1“ außerhalb von „TEXT“"_s.arg(zeichen(m.name));
        if (!zeilenelement) {
            if (gesehen[size_t(nummer)])
                return u"Element „%1“ doppelt"_s.arg(zeichen(m.name));
            gesehen[size_t(nummer)] = true;
        } else {
            zeilenelementeInText = true;
        }
        if (!m.leer)
            offen[tiefe++] = m.name;
    }
    if (zeilenelementeInText && textInText)
        return u"Text neben den Zeilenelementen in „TEXT“"_s;
    return {};
}

// The parts of one row, found in a single pass over its tags. For each element
// the first opening tag and the first closing tag after it delimit the
// content, exactly as searching for the two texts from the row's start did;
// the four text elements count only inside the TEXT element, and each of them
// may occur once per line of its cell.
class ZeilenTeile {
public:
    enum Element { Datum, Std, Woche, Ks, Text, Anzahl };

    // The tags of a row lie a few bytes apart: a plain loop finds them faster
    // than a search call for each.
    explicit ZeilenTeile(QByteArrayView zeile)
    {
        for (qsizetype pos = 0; pos < zeile.size(); ++pos)
            if (zeile[pos] == '<')
                tag(zeile, pos);
        vollstaendig_ = alleGeschlossen();
        if (!vollstaendig_)
            abgeschnittenesEndeLesen(zeile);
    }

    QByteArrayView inhalt(Element e) const { return fertig_[e] ? inhalt_[e] : QByteArrayView(); }
    bool textGegliedert() const { return fertig_[Text] && gegliedert_; }
    // Every element opened in the row was closed again: nothing was cut off.
    bool vollstaendig() const { return vollstaendig_; }
    // The lines of text element i (0 LS, 1 LZ, 2 LZV, 3 LKO), joined by CR LF.
    QString zeilen(int i, const ImportKodierung &kodierung) const
    {
        qsizetype laenge = 0;
        for (QByteArrayView z : zeilen_[i])
            laenge += z.size() + 2;
        QString ergebnis;
        ergebnis.reserve(laenge);
        for (qsizetype k = 0; k < zeilen_[i].size(); ++k) {
            if (k > 0)
                ergebnis += u"\r\n";
            wertAnhaengen(ergebnis, kodierung, zeilen_[i][k]);
        }
        return ergebnis;
    }

private:
    bool alleGeschlossen() const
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
    void abgeschnittenesEndeLesen(QByteArrayView zeile)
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
        for (int i = 0; i < 4; ++i) {
            if (zeilenAnfang_[i] >= 0 && !bisZumSchnitt(zeilenAnfang_[i]).contains('<'))
                zeilen_[i].append(bisZumSchnitt(zeilenAnfang_[i]));
        }
    }

    // A known tag at pos: its element (0..4 row elements, 5..8 text elements),
    // whether it closes, and its length; element -1 for anything else.
    struct Tag {
        int element = -1;
        bool schliesst = false;
        bool leer = false; // an empty element such as "<LS/>"
        qsizetype laenge = 0;
    };

    static Tag erkennen(QByteArrayView zeile, qsizetype pos)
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

    void tag(QByteArrayView zeile, qsizetype pos)
    {
        const Tag t = erkennen(zeile, pos);
        if (t.element < 0)
            return;
        if (t.element < Anzahl) {
            if (fertig_[t.element])
                return;
            if (t.leer && anfang_[t.element] < 0) {
                anfang_[t.element] = pos + t.laenge;
                inhalt_[t.element] = zeile.sliced(pos + t.laenge, 0);
                fertig_[t.element] = true;
            } else if (!t.schliesst && anfang_[t.element] < 0) {
                anfang_[t.element] = pos + t.laenge;
            } else if (t.schliesst && anfang_[t.element] >= 0) {
                inhalt_[t.element] = zeile.sliced(anfang_[t.element], pos - anfang_[t.element]);
                fertig_[t.element] = true;
            }
            return;
        }
        // Text elements only between the opening and the closing TEXT tag.
        if (anfang_[Text] < 0 || fertig_[Text])
            return;
        const int i = t.element - Anzahl;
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

    std::array<qsizetype, Anzahl> anfang_{-1, -1, -1, -1, -1};
    std::array<QByteArrayView, Anzahl> inhalt_{};
    std::array<bool, Anzahl> fertig_{};
    std::array<qsizetype, 4> zeilenAnfang_{-1, -1, -1, -1};
    // Lines of a cell; a plan's cells rarely hold more than eight.
    std::array<QVarLengthArray<QByteArrayView, 8>, 4> zeilen_;
    bool gegliedert_ = false;
    bool vollstaendig_ = true;
};

// Date, lessons, week and tick mostly repeat from one row to the next: a value
// whose bytes are those of the row before shares that row's text instead of
// being decoded again, which also spares the plan a string of its own.
class WieVorher {
public:
    template <typename Lesen>
    QString wert(QByteArrayView roh, Lesen lesen)
    {
        if (!gelesen_ || roh != roh_) {
            text_ = lesen(roh);
            roh_ = roh;
            gelesen_ = true;
        }
        return text_;
    }

private:
    QByteArrayView roh_;
    QString text_;
    bool gelesen_ = false;
};

struct KurzeWerte {
    WieVorher datum, std, woche, ks;
};

// Reads one row from the content of its own ZEILE element; false when an
// element in it lacks its closing tag, so that its text may be missing.
// Throws Fehler when the date is no date; the row then stays with what it had.
bool zeileLesen(PlanDokument &plan, const ImportKodierung &k, KurzeWerte &vorher, int r,
                QByteArrayView zeile, int aktuellesJahr)
{
    plan.setZeilenZahl(r + 1);
    const ZeilenTeile teile(zeile);
    const auto text = [&](QByteArrayView roh) { return wert(k.text(roh)); };
    plan.setZelle(r, SpDatum, vorher.datum.wert(teile.inhalt(ZeilenTeile::Datum), [&](auto roh) {
        const QString datum = text(roh);
        return datum.isEmpty() ? QString() : GridDatum(XMLDatumLesen(datum), aktuellesJahr);
    }));
    plan.setZelle(r, SpStd, vorher.std.wert(teile.inhalt(ZeilenTeile::Std), text));
    plan.setZelle(r, SpWo, vorher.woche.wert(teile.inhalt(ZeilenTeile::Woche), text));
    plan.setZelle(r, SpKS, vorher.ks.wert(teile.inhalt(ZeilenTeile::Ks), text));
    if (teile.textGegliedert()) {
        for (int i = 0; i < 4; ++i)
            plan.setZelle(r, textElemente[i].spalte, teile.zeilen(i, k));
    } else {
        plan.setZelle(r, SpLehrstoff, wert(k.text(teile.inhalt(ZeilenTeile::Text)), true));
    }
    plan.ZeilenHoehe(r);
    return teile.vollstaendig();
}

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

// Whether the file holds exactly these bytes; a file of another size is
// never read.
bool gleicherInhalt(const QString &pfad, const QByteArray &soll)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || datei.size() != soll.size()
        || !datei.open(QIODevice::ReadOnly))
        return false;
    return datei.readAll() == soll;
}

Ergebnis unvollstaendig(const QString &meldung)
{
    return Ergebnis::fehler(meldung, Ergebnis::Status::Unvollstaendig);
}

// Takes the bytes by value: the line breaks are dropped in place, without a
// copy when the caller hands its own bytes over.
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

// Takes the bytes by value: the line breaks are dropped in place, without a
// copy when the caller hands its own bytes over.
Ergebnis planLesen(PlanDokument &plan, QByteArray daten, int aktuellesJahr)
{
    // The reader ignores line breaks: the writer never puts one inside an
    // element. The file's declaration says its encoding.
    ZeilenbruecheEntfernen(daten);
    const QByteArrayView bytes(daten);
    if (!bytes.contains("<KOBPLANUNG>"))
        return Ergebnis::fehler(KeineKobDateiMeldung(), Ergebnis::Status::KeineKobDatei);
    const ImportKodierung kodierung = ImportKodierung::ausErklaerung(bytes);
    plan.GitterEinrichten();
    plan.zeilenReservieren(int(bytes.count("<ZEILE>")) + 1);
    ZeilenLeser zeilen(bytes, kodierung);
    kopfLesen(plan, kodierung, zeilen.offen() < 0 ? bytes : bytes.first(zeilen.offen()));
    KurzeWerte vorher;
    int r = 1;
    int ersteLuecke = 0; // the first row whose text may be missing in part
    Befund befund;
    try {
        for (; zeilen.offen() >= 0; ++r) {
            const ZeilenLeser::Zeile zeile = zeilen.naechste();
            befund.merken(r, zeilenBefund(zeile.inhalt));
            befund.merken(r + 1, zeile.lueckenBefund);
            // Something between two rows is named by its finding.
            const bool lueckeBenannt = !zeile.lueckenBefund.isEmpty();
            if (!zeileLesen(plan, kodierung, vorher, r, zeile.inhalt, aktuellesJahr)
                || (!zeile.sauberBeendet && !lueckeBenannt))
                ersteLuecke = ersteLuecke > 0 ? ersteLuecke : r;
        }
    } catch (const Fehler &f) {
        return Ergebnis::fehler(f.meldung() + u"\n\n"_s + abgebrochenHinweis(r - 1));
    }
    // A plan without rows stays without rows.
    if (r == 1)
        plan.setZeilenZahl(1);
    plan.setGeaendert(false);
    const QString kodierungsText = kodierungHinweis(kodierung);
    const QString nachsatz = kodierungsText.isEmpty() ? QString() : u"\n\n"_s + kodierungsText;
    if (ersteLuecke > 0 || befund.zeile > 0)
        return unvollstaendig(beschaedigtMeldung(ersteLuecke, befund) + nachsatz);
    if (!zeilen.planEndeFolgt())
        return unvollstaendig(u"Die Datei ist abgeschnitten: das Ende des Plans "
                              u"(„</KOBPLANUNG>“) fehlt. "_s + abgebrochenHinweis(r - 1) + nachsatz);
    if (!kodierungsText.isEmpty())
        return unvollstaendig(kodierungsText);
    return {};
}

} // namespace

Ergebnis PlanLesen(PlanDokument &plan, const QByteArray &daten)
{
    return PlanLesen(plan, daten, QDate::currentDate().year());
}

Ergebnis PlanLesen(PlanDokument &plan, const QByteArray &daten, int aktuellesJahr)
{
    return planLesen(plan, daten, aktuellesJahr);
}

QByteArray PlanText(const PlanDokument &plan, const SchulAdresse &adresse, int aktuellesJahr)
{
    int ersetzt = 0;
    return PlanText(plan, adresse, aktuellesJahr, ersetzt);
}

QByteArray PlanText(const PlanDokument &plan, const SchulAdresse &adresse, int aktuellesJahr,
                    int &ersetzt)
{
    PlanSchreiber latin1(false);
    planSchreiben(latin1, plan, adresse, aktuellesJahr);
    ersetzt = latin1.ersetzt();
    // The reader takes valid UTF-8 for UTF-8; a plan whose Latin-1 bytes
    // happen to form it ("Ã" before "¤") is written in plain ASCII instead.
    if (!IstUtf8(latin1.ziel()))
        return latin1.ziel();
    PlanSchreiber ascii(true);
    planSchreiben(ascii, plan, adresse, aktuellesJahr);
    return ascii.ziel();
}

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
    QByteArray daten;
    if (const QString meldung = DateiLesen(name, daten); !meldung.isEmpty())
        return Ergebnis::fehler(meldung + u"\n\nDer Plan wurde nicht gelesen."_s);
    const Ergebnis e = planLesen(plan, std::move(daten), aktuellesJahr);
    if (e.ok()) {
        plan.setDateiName(name);
        plan.setNieGespeichert(false);
    }
    return e;
}

Ergebnis BegleitdateienSchreiben(const QString &planName)
{
    const QDir ordner = QFileInfo(planName).dir();
    for (const auto &[name, text] : {std::pair{"KOB.XSL", XSLText}, std::pair{"KOB.DTD", DTDText}}) {
        const QString pfad = ordner.filePath(QLatin1StringView(name));
        const QByteArray soll = QByteArray(text) + "\r\n";
        if (gleicherInhalt(pfad, soll))
            continue;
        if (const QString meldung = DateiSchreiben(pfad, soll); !meldung.isEmpty())
            return Ergebnis::fehler(meldung, Ergebnis::Status::BegleitdateiFehler);
    }
    return {};
}

Ergebnis DateiSpeichern(PlanDokument &plan, const QString &name,
                                 const AppSettingsRecord &einstellungen, int aktuellesJahr)
{
    // A new plan is only shown by a name; it needs a file's name first.
    if (plan.nieGespeichert() && name == plan.dateiName())
        return Ergebnis::fehler(SpeichernUnterMeldung(), Ergebnis::Status::TempName);
    plan.setDateiName(name);
    plan.setNieGespeichert(false);
    QByteArray daten;
    int ersetzt = 0;
    try {
        daten = PlanText(plan, {einstellungen.Schule, einstellungen.Strasse, einstellungen.Ort},
                         aktuellesJahr, ersetzt);
    } catch (const Fehler &f) {
        return Ergebnis::fehler(f.meldung());
    }
    const QString meldung = DateiSchreiben(name, daten);
    if (!meldung.isEmpty())
        return Ergebnis::fehler(meldung);
    plan.setGeaendert(false);
    Ergebnis e = einstellungen.XSL ? BegleitdateienSchreiben(name) : Ergebnis{};
    e.ersetzt = ersetzt;
    return e;
}

} // namespace kob
