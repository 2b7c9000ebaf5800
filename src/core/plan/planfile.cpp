#include "planfile.h"

#include "dateizugriff.h"
#include "plandokument.h"
#include "settings/appsettings.h"
#include "util/globals.h"
#include "util/kobtools.h"

#include <QDir>
#include <QFileInfo>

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
// The reader searches UTF-16 views, which compare without converting the tag
// at every search.
struct TextElement {
    int spalte;
    QLatin1String auf;
    QLatin1String zu;
    QStringView lesenAuf;
    QStringView lesenZu;
};
const TextElement textElemente[] = {
    {SpLehrstoff, QLatin1String("<LS>"), QLatin1String("</LS>"), u"<LS>", u"</LS>"},
    {SpKernstoff, QLatin1String("<LZ>"), QLatin1String("</LZ>"), u"<LZ>", u"</LZ>"},
    {SpErweitert, QLatin1String("<LZV>"), QLatin1String("</LZV>"), u"<LZV>", u"</LZV>"},
    {SpKompetenzen, QLatin1String("<LKO>"), QLatin1String("</LKO>"), u"<LKO>", u"</LKO>"},
};

PlanDateiErgebnis ergebnis(PlanDateiErgebnis::Status status, const QString &meldung)
{
    PlanDateiErgebnis e;
    e.status = status;
    e.meldung = meldung;
    return e;
}

PlanDateiErgebnis fehler(const QString &meldung)
{
    return ergebnis(PlanDateiErgebnis::Status::Fehler, meldung);
}

// ---- Writing ---------------------------------------------------------------

// Appends text as file bytes: the three markup characters as entities, every
// other Latin-1 character as its byte, anything else as a character reference.
// A lone CR or LF (the cell's CR LF pairs are split off before) is written as
// a reference too, because the reader drops raw line breaks.
void anhaengen(QByteArray &ziel, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&': ziel += "&amp;"; continue;
        case '<': ziel += "&lt;"; continue;
        case '>': ziel += "&gt;"; continue;
        case '\r': ziel += "&#13;"; continue;
        case '\n': ziel += "&#10;"; continue;
        default: break;
        }
        if (c.unicode() <= 0xFF) {
            ziel += char(c.unicode());
            continue;
        }
        char32_t zeichen = 0xFFFD; // a lone surrogate is no character
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            zeichen = QChar::surrogateToUcs4(c, text[++i]);
        else if (!c.isSurrogate())
            zeichen = c.unicode();
        ziel += "&#" + QByteArray::number(quint32(zeichen)) + ';';
    }
}

void element(QByteArray &ziel, const char *auf, QStringView text, const char *zu)
{
    ziel += auf;
    anhaengen(ziel, text);
    ziel += zu;
}

// One element per line of the cell; an empty cell writes nothing.
void zeilenElemente(QByteArray &ziel, const QString &zelle, QLatin1String auf, QLatin1String zu)
{
    if (zelle.isEmpty())
        return;
    const QStringView text(zelle);
    ziel += auf;
    qsizetype anfang = 0;
    for (qsizetype bruch; (bruch = text.indexOf(crlf(), anfang)) >= 0; anfang = bruch + 2) {
        anhaengen(ziel, text.sliced(anfang, bruch - anfang));
        ziel += zu;
        ziel += auf;
    }
    anhaengen(ziel, text.sliced(anfang));
    ziel += zu;
}

QString datumZiffern(const QString &zelle, int aktuellesJahr)
{
    return zelle.isEmpty() ? QString() : XMLDatum(GridDatumLesen(zelle, aktuellesJahr));
}

void zeileSchreiben(QByteArray &ziel, const PlanDokument &plan, int r, int aktuellesJahr)
{
    element(ziel, "<ZEILE><DATE>", datumZiffern(plan.zelle(r, SpDatum), aktuellesJahr), "</DATE>");
    element(ziel, "<STD>", plan.zelle(r, SpStd), "</STD>");
    element(ziel, "<WOCHE>", plan.zelle(r, SpWo), "</WOCHE>");
    element(ziel, "<KS>", plan.zelle(r, SpKS), "</KS>");
    ziel += "<TEXT>";
    for (const TextElement &t : textElemente)
        zeilenElemente(ziel, plan.zelle(r, t.spalte), t.auf, t.zu);
    ziel += "</TEXT></ZEILE>\r\n";
}

// ---- Reading ---------------------------------------------------------------

// The reader ignores line breaks: the writer never puts one inside an element.
QString arbeitsText(const QByteArray &daten)
{
    QByteArray ohneBrueche(daten.size(), Qt::Uninitialized);
    const auto ende = std::remove_copy_if(daten.cbegin(), daten.cend(), ohneBrueche.begin(),
                                          [](char b) { return b == '\r' || b == '\n'; });
    ohneBrueche.truncate(ende - ohneBrueche.begin());
    return QString::fromLatin1(ohneBrueche);
}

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
    QString ergebnis;
    ergebnis.reserve(text.size());
    qsizetype i = 0;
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
QStringView inhalt(QStringView bereich, QStringView auf, QStringView zu)
{
    const qsizetype a = bereich.indexOf(auf);
    if (a < 0)
        return {};
    const qsizetype b = bereich.indexOf(zu, a + auf.size());
    if (b < 0)
        return {};
    return bereich.sliced(a + auf.size(), b - a - auf.size());
}

QString elementText(QStringView bereich, QStringView auf, QStringView zu)
{
    return entschluesseln(inhalt(bereich, auf, zu));
}

void kopfLesen(PlanDokument &plan, QStringView kopf)
{
    plan.setKopf(KfSchuljahr, elementText(kopf, u"<SCHULJAHR>", u"</SCHULJAHR>"));
    plan.setKopf(KfLehrgang, elementText(kopf, u"<LEHRGANG>", u"</LEHRGANG>"));
    plan.setKopf(KfKlasse, elementText(kopf, u"<KLASSE>", u"</KLASSE>"));
    plan.setKopf(KfGruppe, elementText(kopf, u"<GRUPPE>", u"</GRUPPE>"));
    plan.setKopf(KfGegenstand, elementText(kopf, u"<GEGENSTAND>", u"</GEGENSTAND>"));
    plan.setKopf(KfLehrbuch, elementText(kopf, u"<LEHRBUCH>", u"</LEHRBUCH>"));
    plan.setKopf(KfRaum, QString());
}

// The parts of one row, found in a single pass over its tags. For each element
// the first opening tag and the first closing tag after it delimit the
// content, exactly as searching for the two texts from the row's start did;
// the four text elements count only inside the TEXT element, and each of them
// may occur once per line of its cell.
class ZeilenTeile {
public:
    enum Element { Datum, Std, Woche, Ks, Text, Anzahl };

    explicit ZeilenTeile(QStringView zeile)
    {
        for (qsizetype pos = zeile.indexOf(u'<'); pos >= 0; pos = zeile.indexOf(u'<', pos + 1))
            tag(zeile, pos);
    }

    QStringView inhalt(Element e) const { return fertig_[e] ? inhalt_[e] : QStringView(); }
    bool textGegliedert() const { return fertig_[Text] && gegliedert_; }
    // The lines of text element i (0 LS, 1 LZ, 2 LZV, 3 LKO), joined by CR LF.
    QString zeilen(int i) const
    {
        QString ergebnis;
        for (qsizetype k = 0; k < zeilen_[i].size(); ++k) {
            if (k > 0)
                ergebnis += crlf();
            ergebnis += entschluesseln(zeilen_[i][k]);
        }
        return ergebnis;
    }

private:
    // A known tag at pos: its element (0..4 row elements, 5..8 text elements),
    // whether it closes, and its length; element -1 for anything else.
    struct Tag {
        int element = -1;
        bool schliesst = false;
        qsizetype laenge = 0;
    };

    static Tag erkennen(QStringView zeile, qsizetype pos)
    {
        static constexpr QStringView namen[] = {u"DATE", u"STD", u"WOCHE", u"KS", u"TEXT",
                                                 u"LS",   u"LZ",  u"LZV",   u"LKO"};
        Tag t;
        qsizetype anfang = pos + 1;
        if (anfang < zeile.size() && zeile[anfang] == u'/') {
            t.schliesst = true;
            ++anfang;
        }
        const qsizetype ende = zeile.indexOf(u'>', anfang);
        if (ende < 0 || ende - anfang > 5)
            return {};
        const QStringView name = zeile.sliced(anfang, ende - anfang);
        for (int i = 0; i < int(std::size(namen)); ++i)
            if (name == namen[i]) {
                t.element = i;
                t.laenge = ende + 1 - pos;
                return t;
            }
        return {};
    }

    void tag(QStringView zeile, qsizetype pos)
    {
        const Tag t = erkennen(zeile, pos);
        if (t.element < 0)
            return;
        if (t.element < Anzahl) {
            if (fertig_[t.element])
                return;
            if (!t.schliesst && anfang_[t.element] < 0)
                anfang_[t.element] = pos + t.laenge;
            else if (t.schliesst && anfang_[t.element] >= 0) {
                inhalt_[t.element] = zeile.sliced(anfang_[t.element], pos - anfang_[t.element]);
                fertig_[t.element] = true;
            }
            return;
        }
        // Text elements only between the opening and the closing TEXT tag.
        if (anfang_[Text] < 0 || fertig_[Text])
            return;
        const int i = t.element - Anzahl;
        if (!t.schliesst) {
            gegliedert_ = true;
            if (zeilenAnfang_[i] < 0)
                zeilenAnfang_[i] = pos + t.laenge;
        } else if (zeilenAnfang_[i] >= 0) {
            zeilen_[i].append(zeile.sliced(zeilenAnfang_[i], pos - zeilenAnfang_[i]));
            zeilenAnfang_[i] = -1;
        }
    }

    std::array<qsizetype, Anzahl> anfang_{-1, -1, -1, -1, -1};
    std::array<QStringView, Anzahl> inhalt_{};
    std::array<bool, Anzahl> fertig_{};
    std::array<qsizetype, 4> zeilenAnfang_{-1, -1, -1, -1};
    std::array<QList<QStringView>, 4> zeilen_;
    bool gegliedert_ = false;
};

// Reads one row from the content of its own ZEILE element. Throws Fehler when
// the date is no date; the row then stays with what it had.
void zeileLesen(PlanDokument &plan, int r, QStringView zeile)
{
    plan.setZeilenZahl(r + 1);
    const ZeilenTeile teile(zeile);
    const QString datum = entschluesseln(teile.inhalt(ZeilenTeile::Datum));
    plan.setZelle(r, SpDatum, datum.isEmpty() ? QString() : GridDatum(XMLDatumLesen(datum)));
    plan.setZelle(r, SpStd, entschluesseln(teile.inhalt(ZeilenTeile::Std)));
    plan.setZelle(r, SpWo, entschluesseln(teile.inhalt(ZeilenTeile::Woche)));
    plan.setZelle(r, SpKS, entschluesseln(teile.inhalt(ZeilenTeile::Ks)));
    if (teile.textGegliedert()) {
        for (int i = 0; i < 4; ++i)
            plan.setZelle(r, textElemente[i].spalte, teile.zeilen(i));
    } else {
        plan.setZelle(r, SpLehrstoff, entschluesseln(teile.inhalt(ZeilenTeile::Text)));
    }
    plan.ZeilenHoehe(r);
}

// Walks the ZEILE elements once from front to back. A row ends at its closing
// text, or, when that is missing, at the next row or the end of the text.
class ZeilenLeser {
public:
    explicit ZeilenLeser(QStringView text) : text_(text), auf_(text.indexOf(oeffnen)) {}

    // Where the current row opens; negative when no row is left.
    qsizetype offen() const { return auf_; }

    // The content of the current row; moves on to the next one.
    QStringView naechste()
    {
        const qsizetype anfang = auf_ + oeffnen.size();
        const qsizetype naechsteAuf = suche(naechsteAuf_, oeffnen, anfang);
        const qsizetype zu = suche(zu_, schliessen, anfang);
        qsizetype ende = text_.size();
        if (naechsteAuf >= 0)
            ende = naechsteAuf;
        if (zu >= 0 && zu < ende)
            ende = zu;
        auf_ = naechsteAuf;
        return text_.sliced(anfang, ende - anfang);
    }

private:
    static constexpr QStringView oeffnen{u"<ZEILE>"};
    static constexpr QStringView schliessen{u"</ZEILE>"};

    // The next occurrence at or after ab; remembered, so that the whole text
    // is searched once however many rows lack their tags.
    qsizetype suche(qsizetype &gemerkt, QStringView teil, qsizetype ab) const
    {
        if (gemerkt == keine || gemerkt >= ab)
            return gemerkt;
        gemerkt = text_.indexOf(teil, ab);
        if (gemerkt < 0)
            gemerkt = keine;
        return gemerkt;
    }
    static constexpr qsizetype keine = -2;

    QStringView text_;
    qsizetype auf_;
    qsizetype naechsteAuf_ = -1;
    qsizetype zu_ = -1;
};

} // namespace

PlanDateiErgebnis PlanLesen(PlanDokument &plan, const QByteArray &daten)
{
    const QString arbeit = arbeitsText(daten);
    if (!arbeit.contains(u"<KOBPLANUNG>"))
        return ergebnis(PlanDateiErgebnis::Status::KeineKobDatei, KeineKobDateiMeldung());
    plan.GitterEinrichten();
    ZeilenLeser zeilen(arbeit);
    const QStringView ganz(arbeit);
    kopfLesen(plan, zeilen.offen() < 0 ? ganz : ganz.first(zeilen.offen()));
    try {
        for (int r = 1; zeilen.offen() >= 0; ++r)
            zeileLesen(plan, r, zeilen.naechste());
    } catch (const Fehler &f) {
        return fehler(f.meldung());
    }
    plan.setGeaendert(false);
    plan.UndoZuruecksetzen();
    return {};
}

QByteArray PlanText(const PlanDokument &plan, const SchulAdresse &adresse, int aktuellesJahr)
{
    QByteArray ziel;
    ziel.reserve(1024 + 256 * plan.zeilenZahl());
    ziel += R"(<?xml version="1.0" encoding="ISO-8859-1"?><!DOCTYPE kob SYSTEM "KOB.DTD">)"
            R"(<?xml-stylesheet type="text/xsl" href="KOB.XSL"?>)";
    element(ziel, "<KOBPLANUNG><KOPF><SCHULE>", adresse.schule, "</SCHULE>");
    element(ziel, "<STRASSE>", adresse.strasse, "</STRASSE>");
    element(ziel, "<ORT>", adresse.ort, "</ORT>");
    element(ziel, "<SCHULJAHR>", plan.kopf(KfSchuljahr), "</SCHULJAHR>");
    element(ziel, "<LEHRGANG>", plan.kopf(KfLehrgang), "</LEHRGANG>");
    element(ziel, "<KLASSE>", plan.kopf(KfKlasse), "</KLASSE>");
    element(ziel, "<GRUPPE>", plan.kopf(KfGruppe), "</GRUPPE>");
    element(ziel, "<GEGENSTAND>", plan.kopf(KfGegenstand), "</GEGENSTAND>");
    element(ziel, "<LEHRBUCH>", plan.kopf(KfLehrbuch), "</LEHRBUCH></KOPF>");
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        zeileSchreiben(ziel, plan, r, aktuellesJahr);
    ziel += "</KOBPLANUNG>\r\n";
    return ziel;
}

PlanDateiErgebnis DateiEinlesen(PlanDokument &plan, const QString &name, bool neu)
{
    if (neu) {
        plan.NeuerPlan();
        CurrentFileName = name;
        return {};
    }
    QByteArray daten;
    if (const QString meldung = DateiLesen(name, daten); !meldung.isEmpty())
        return fehler(meldung);
    const PlanDateiErgebnis e = PlanLesen(plan, daten);
    if (e.ok())
        CurrentFileName = name;
    return e;
}

PlanDateiErgebnis BegleitdateienSchreiben(const QString &planName)
{
    const QDir ordner = QFileInfo(planName).dir();
    const QString xsl = ordner.filePath(u"KOB.XSL"_s);
    if (DateiGroesse(xsl) >= XSLMindestGroesse)
        return {};
    QString meldung = DateiSchreiben(xsl, QByteArray(XSLText) + "\r\n");
    if (meldung.isEmpty())
        meldung = DateiSchreiben(ordner.filePath(u"KOB.DTD"_s), QByteArray(DTDText) + "\r\n");
    if (meldung.isEmpty())
        return {};
    return ergebnis(PlanDateiErgebnis::Status::BegleitdateiFehler, meldung);
}

PlanDateiErgebnis DateiSpeichern(PlanDokument &plan, const QString &name,
                                 const AppSettingsRecord &einstellungen, int aktuellesJahr)
{
    CurrentFileName = name;
    // An unsaved plan is called "Temp" plus a number; it needs a real name first.
    if (name.startsWith("Temp"_L1))
        return ergebnis(PlanDateiErgebnis::Status::TempName, SpeichernUnterMeldung());
    QByteArray daten;
    try {
        daten = PlanText(plan, {einstellungen.Schule, einstellungen.Strasse, einstellungen.Ort},
                         aktuellesJahr);
    } catch (const Fehler &f) {
        return fehler(f.meldung());
    }
    const QString meldung = DateiSchreiben(name, daten);
    if (!meldung.isEmpty())
        return fehler(meldung);
    plan.setGeaendert(false);
    return einstellungen.XSL ? BegleitdateienSchreiben(name) : PlanDateiErgebnis{};
}

PlanDateiErgebnis DateiSpeichernals(PlanDokument &plan, const QString &name,
                                    const AppSettingsRecord &einstellungen, int aktuellesJahr)
{
    return DateiSpeichern(plan, name, einstellungen, aktuellesJahr);
}

} // namespace kob
