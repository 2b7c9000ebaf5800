// The plan file's writer: the plan as the bytes of its file, the file saved
// atomically, and its companion files.
#include "core/plan/planfile.h"

#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"
#include "core/plan/zeichensatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    R"xsl(<xsl:if test="LEHRPLAN | LPGEGENSTAND | LPSTUFE"><tr><td colspan="5">)xsl"
    R"xsl(Lehrplan: <xsl:value-of select="LEHRPLAN"/>)xsl"
    R"xsl(<xsl:if test="LPGEGENSTAND">, Gegenstand <xsl:value-of select="LPGEGENSTAND"/></xsl:if>)xsl"
    R"xsl(<xsl:if test="LPSTUFE">, Schulstufe <xsl:value-of select="LPSTUFE"/></xsl:if>)xsl"
    R"xsl(</td></tr></xsl:if>)xsl"
    R"xsl(</table></xsl:template>)xsl"
    R"xsl(<xsl:template match="ZEILE"><tr>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><xsl:value-of select="DATE"/></td>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><xsl:value-of select="STD"/></td>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><xsl:value-of select="WOCHE"/></td>)xsl"
    R"xsl(<td style="text-align: center; vertical-align:top;"><input type="checkbox" name="K">)xsl"
    R"xsl(<xsl:if test="KS='1'"><xsl:attribute name="checked">yes</xsl:attribute></xsl:if>)xsl"
    R"xsl(</input></td><td><xsl:apply-templates select="TEXT"/>)xsl"
    R"xsl(<xsl:if test="KB"><font style="font-size: 9pt;">Kompetenzbereiche: )xsl"
    R"xsl(<xsl:for-each select="KB"><xsl:if test="position() &gt; 1">, </xsl:if>)xsl"
    R"xsl(<xsl:value-of select="."/></xsl:for-each></font><br/></xsl:if>)xsl"
    R"xsl(</td></tr></xsl:template>)xsl"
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
    " | GRUPPE | GEGENSTAND | LEHRBUCH | LEHRPLAN | LPGEGENSTAND | LPSTUFE)*>"
    "<!ELEMENT SCHULE (#PCDATA)>"
    "<!ELEMENT STRASSE (#PCDATA)>"
    "<!ELEMENT ORT (#PCDATA)>"
    "<!ELEMENT SCHULJAHR (#PCDATA)>"
    "<!ELEMENT LEHRGANG (#PCDATA)>"
    "<!ELEMENT KLASSE (#PCDATA)>"
    "<!ELEMENT GRUPPE (#PCDATA)>"
    "<!ELEMENT GEGENSTAND (#PCDATA)>"
    "<!ELEMENT LEHRBUCH (#PCDATA)>"
    "<!ELEMENT LEHRPLAN (#PCDATA)>"
    "<!ELEMENT LPGEGENSTAND (#PCDATA)>"
    "<!ELEMENT LPSTUFE (#PCDATA)>"
    "<!ELEMENT ZEILE (#PCDATA | DATE | STD | WOCHE | KS | TEXT | KB)*>"
    "<!ELEMENT DATE (#PCDATA)>"
    "<!ELEMENT STD (#PCDATA)>"
    "<!ELEMENT WOCHE (#PCDATA)>"
    "<!ELEMENT KS (#PCDATA)>"
    "<!ELEMENT TEXT (#PCDATA | LS | LZ | LZV | LKO)*>"
    "<!ELEMENT LS (#PCDATA)>"
    "<!ELEMENT LZ (#PCDATA)>"
    "<!ELEMENT LZV (#PCDATA)>"
    "<!ELEMENT LKO (#PCDATA)>"
    "<!ELEMENT KB (#PCDATA)>";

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
    s.ziel() += "</TEXT>";
    for (const QString &id : plan.kompetenzbereiche(r))
        s.element("<KB>", id, "</KB>");
    s.ziel() += "</ZEILE>\r\n";
}

// Each part of the link only when it is set, so a plan without one is
// written as before there were links.
void verweisSchreiben(PlanSchreiber &s, const LehrplanVerweis &v)
{
    if (!v.datei.isEmpty())
        s.element("<LEHRPLAN>", v.datei, "</LEHRPLAN>");
    if (!v.gegenstand.isEmpty())
        s.element("<LPGEGENSTAND>", v.gegenstand, "</LPGEGENSTAND>");
    if (!v.stufe.isEmpty())
        s.element("<LPSTUFE>", v.stufe, "</LPSTUFE>");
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
    s.element("<LEHRBUCH>", plan.kopf(KfLehrbuch), "</LEHRBUCH>");
    verweisSchreiben(s, plan.lehrplanVerweis());
    s.ziel() += "</KOPF>";
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        zeileSchreiben(s, plan, r, aktuellesJahr);
    s.ziel() += "</KOBPLANUNG>\r\n";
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

} // namespace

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
    // The plan is this file from now on, not before it was written.
    plan.setDateiName(name);
    plan.setNieGespeichert(false);
    plan.setGeaendert(false);
    Ergebnis e = einstellungen.XSL ? BegleitdateienSchreiben(name) : Ergebnis{};
    e.ersetzt = ersetzt;
    return e;
}

} // namespace kob
