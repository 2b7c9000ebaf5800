// The simple and the full plan print on a recording canvas, checked to the
// pixel: page model, header values, rows, week rules, page breaks, copies.

#include "core/plan/plandokument.h"
#include "core/print/plandruck.h"
#include "core/print/recordingcanvas.h"
#include "core/util/fehler.h"

#include "jpegtestbild.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;
using Aufruf = RecordingCanvas::Aufruf;

namespace {

// One plan row as the tests fill it. The material defaults to "Text", so a row prints something
// unless a test clears it, and every other column starts empty.
struct Zeile {
    QString wo;
    QString lehrstoff = u"Text"_s;
    QString datum;
    QString ks;
    QString kern;
    QString erweitert;
    QString kompetenzen;
};

// Builds a row from a week, material and date only, leaving the tick, core, extended and
// competence columns empty.
Zeile w(const QString &wo, const QString &lehrstoff = u"Text"_s, const QString &datum = {})
{
    Zeile z;
    z.wo = wo;
    z.lehrstoff = lehrstoff;
    z.datum = datum;
    return z;
}

// Resets the plan and writes every column of every row, empty ones included, so refilling the same
// plan leaves no cell from an earlier fill behind. The file name set here is what appears in the
// print job's title.
void fuelle(PlanDokument &plan, const std::vector<Zeile> &zeilen)
{
    plan.NeuerPlan();
    plan.setDateiName(u"C:/Plaene/Mathe.xml"_s);
    // Rows are written from index 1, so the count is one more than the number of rows given.
    plan.setZeilenZahl(int(zeilen.size()) + 1);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int r = int(i) + 1;
        const Zeile &z = zeilen[i];
        plan.setZelle(r, SpDatum, z.datum);
        plan.setZelle(r, SpWo, z.wo);
        plan.setZelle(r, SpKS, z.ks);
        plan.setZelle(r, SpLehrstoff, z.lehrstoff);
        plan.setZelle(r, SpKernstoff, z.kern);
        plan.setZelle(r, SpErweitert, z.erweitert);
        plan.setZelle(r, SpKompetenzen, z.kompetenzen);
    }
}

// Makes anzahl rows whose material is "Zeile 1", "Zeile 2" and so on, numbered from 1, with no
// week or date, so no week number or rule is printed for them.
std::vector<Zeile> einzeilig(int anzahl)
{
    std::vector<Zeile> z;
    z.resize(size_t(anzahl));
    for (int i = 0; i < anzahl; ++i)
        z[size_t(i)].lehrstoff = u"Zeile %1"_s.arg(i + 1);
    return z;
}

// Settings with the given line width and a three-line address. Logo, compression and colour stay
// as the record leaves them, and tests switch them on where needed.
AppSettingsRecord einstellungen(int linien = 1)
{
    AppSettingsRecord e;
    e.Linienstaerke = linien;
    e.Schule = u"Schule"_s;
    e.Strasse = u"Weg 1"_s;
    e.Ort = u"Ort"_s;
    return e;
}

// 600 dpi with a printable area of 4760 x 6800: a = 30, lh = 100.
RecordingCanvas seite600() { return RecordingCanvas(600, 600, 4760, 6800); }
// 300 dpi, 2350 units wide: a = 0, lh = 50, 52 slots first, 60 later.
RecordingCanvas seite300() { return RecordingCanvas(300, 300, 2350, 3400); }

// Returns the nummer-th match, counted from zero, as a pointer to one static copy. Each call
// overwrites what the previous one returned, so callers finish with one result before asking for
// the next. A null pointer means there are fewer than nummer + 1 matches.
const Aufruf *text(const RecordingCanvas &c, const QString &t, int nummer = 0)
{
    static Aufruf gefunden;
    for (const Aufruf &a : c.texte())
        if (a.text == t && nummer-- == 0) {
            gefunden = a;
            return &gefunden;
        }
    return nullptr;
}

// Rules between a+120 and a+2180: week rules and row rules.
std::vector<Aufruf> zeilenRegeln(const RecordingCanvas &c, int links, int rechts)
{
    // Keeps horizontal lines (y == y2) that span exactly links to rechts in device pixels. The
    // frame and the vertical column lines have other end points, so they drop out.
    std::vector<Aufruf> r;
    for (const Aufruf &l : c.linien())
        if (l.x == links && l.x2 == rechts && l.y == l.y2)
            r.push_back(l);
    return r;
}

// Keeps only calls that put text, lines or pictures on the page, in recorded order. This lets two
// prints be compared by what they draw rather than by every other kind of recorded call.
std::vector<Aufruf> zeichnungen(const RecordingCanvas &c)
{
    std::vector<Aufruf> z;
    for (const Aufruf &a : c.aufrufe())
        if (a.art == RecordingCanvas::Art::Text || a.art == RecordingCanvas::Art::LinieZu
            || a.art == RecordingCanvas::Art::Bild)
            z.push_back(a);
    return z;
}

// Renders one call as a single string. Subtracting seitenVersatz from its page lets pages of a
// later copy compare equal to the same pages of the first.
QString beschreibe(const Aufruf &a, int seitenVersatz)
{
    return u"%1 %2 %3,%4-%5,%6 %7 h%8 f%9 k%10 p%11"_s.arg(int(a.art))
        .arg(a.seite - seitenVersatz)
        .arg(a.x)
        .arg(a.y)
        .arg(a.x2)
        .arg(a.y2)
        .arg(a.text)
        .arg(a.schriftHoehe)
        .arg(a.fett)
        .arg(a.kursiv)
        .arg(a.stift);
}

} // namespace

// Each private slot is a test case. A slot ending in _data supplies rows to the slot of the same
// name. The groups cover the simple print (Drucken), the full print (VollstaendigDrucken) and the
// copy count.
class TestDruckPlan : public QObject {
    Q_OBJECT
private slots:
    void seiteMit600Dpi();
    void folgeseite();
    void komprimiert();
    void stiftbreiten_data();
    void stiftbreiten();
    void logo_data();
    void logo();
    void adresseOhneLogodatei();
    void kaputtesLogoBeendetAuftrag();
    void kopfwerte_data();
    void kopfwerte();
    void haken();
    void texteImKasten_data();
    void texteImKasten();

    void wochennummernUndWochenregeln();
    void gleicheWocheAmAnfang();
    void wochenregelAmSeitenanfang();
    void unterschrift_data();
    void unterschrift();
    void zeileLaeuftAufNaechsteSeite();
    void langeZelleInLinearerZeit_data();
    void langeZelleInLinearerZeit();
    void leereTextzelle();
    void integerFehler();
    void unlesbareWocheDerZeileSelbst();
    void farbe();

    void allesFuenfZeilenUndRegel();
    void allesLeererLehrstoff();
    void allesDickeUndDuenneRegeln();
    void allesKursivUeberSeitenumbruch();
    void allesEnde();
    void keineLeereSeite_data();
    void keineLeereSeite();

    void zweiKopien_data();
    void zweiKopien();
    void keineKopie();
};

// Checks the page model at 600 dpi with a single dated row. The job title is built from the file
// name that fuelle sets, and exactly one job is begun and ended for one page with nothing drawn
// outside it.
void TestDruckPlan::seiteMit600Dpi()
{
    PlanDokument plan;
    fuelle(plan, {w(u"1"_s, u"Text"_s, u"1.9.09"_s)});
    auto c = seite600();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);

    QCOMPARE(d.seite().fx, 0.5);
    QCOMPARE(d.seite().a, 30);
    QCOMPARE(d.seite().R, 4700);
    QCOMPARE(d.zeilenHoehe(), 100);
    // 52 is the number of row slots on a first page. The value is read after printing, so it
    // belongs to the last page that was set up.
    QCOMPARE(d.ZeilenJeSeite, 52);
    QCOMPARE(c.titel(), u"KOB - C:/Plaene/Mathe.xml"_s);
    QCOMPARE(c.jobs(), 1);
    QCOMPARE(c.beendeteJobs(), 1);
    QCOMPARE(c.seiten(), 1);
    QCOMPARE(c.ausserhalbGezeichnet(), 0);

    // The first slot is at 1280; the text starts at a+570.
    const Aufruf *t = text(c, u"Text"_s);
    QVERIFY(t);
    // a + 570 is 600 units, which appears as 1200 device pixels at 600 dpi.
    QCOMPARE(t->x, 1200);
    QCOMPARE(t->y, 1280);
    QCOMPARE(t->schriftName, u"Arial"_s);
    QCOMPARE(t->schriftHoehe, 100);
    // Centred on a+215: 6 characters of 50 pixels, half of 150 units.
    const Aufruf *datum = text(c, u"1.9.09"_s);
    QVERIFY(datum);
    // a + 215 is 245 units, or 490 pixels. Subtracting half of the 300-pixel text width gives 340.
    QCOMPARE(datum->x, 340);
    QCOMPARE(datum->y, 1280);
}

// 53 rows overflow the 52 slots of the first page by one row, forcing a continuation page.
void TestDruckPlan::folgeseite()
{
    PlanDokument plan;
    fuelle(plan, einzeilig(53));
    auto c = seite600();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    QCOMPARE(c.seiten(), 2);
    // After the print the slot count is 60: the continuation page was the last page set up, and it
    // has room for more rows.
    QCOMPARE(d.ZeilenJeSeite, 60);

    const Aufruf *letzte = text(c, u"Zeile 52"_s);
    QCOMPARE(letzte->seite, 0);
    QCOMPARE(letzte->y, 1280 + 51 * 100); // ends at 6480, above the frame at 6500
    const Aufruf *naechste = text(c, u"Zeile 53"_s);
    QCOMPARE(naechste->seite, 1);
    // The first slot of a continuation page is 800 pixels higher than on the first page (480
    // against 1280), because its header is shorter.
    QCOMPARE(naechste->y, 480);
    // The continuation header and the first page's column lines (kind 7, reserve 0).
    const Aufruf *kopf = text(c, u"Datum"_s, 1);
    QCOMPARE(kopf->seite, 1);
    QCOMPARE(kopf->y, 260);
    int spaltenLinien = 0;
    // Counts the vertical lines on the first page that run from the header's bottom at 1000 down
    // to the frame at 6500. There must be five of them.
    for (const Aufruf &l : c.linien())
        if (l.seite == 0 && l.x == l.x2 && l.y == 1000 && l.y2 == 6500)
            ++spaltenLinien;
    QCOMPARE(spaltenLinien, 5);
}

// The compressed layout on a 2480 x 3508 canvas at 300 dpi uses scale 2.0, margin 250 and a row
// height of 25. That gives (3508 - 400) / 25 = 3108 / 25 = 124 slots per page.
void TestDruckPlan::komprimiert()
{
    PlanDokument plan;
    fuelle(plan, {w(QString())});
    RecordingCanvas c(300, 300, 2480, 3508);
    auto e = einstellungen();
    e.Komprimiert = true;
    PlanDruck d(plan, c, e);
    d.Drucken(1);
    QCOMPARE(d.seite().fx, 2.0);
    QCOMPARE(d.seite().a, 250);
    QCOMPARE(d.seite().R, 2450);
    QCOMPARE(d.seite().H, 3508);
    QCOMPARE(d.zeilenHoehe(), 25);
    QCOMPARE(d.ZeilenJeSeite, (3508 - 400) / 25);
    // The first recorded line is the frame's first side, pulled in to x 185 by the compressed
    // margin.
    const Aufruf rahmen = c.linien().front();
    QCOMPARE(rahmen.x, 185);
    QCOMPARE(rahmen.y, 50);
    QCOMPARE(rahmen.x2, 2450);
    QCOMPARE(text(c, u"Text"_s)->x, 410);
    QCOMPARE(text(c, u"Text"_s)->y, 320);
}

// The rows follow one rule: the thick pen is 2 x linien x dpi / 300 and the thin pen is linien x
// dpi / 300. For example, 600 dpi at width 2 gives 8 and 4.
void TestDruckPlan::stiftbreiten_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("linien");
    QTest::addColumn<int>("dick");
    QTest::addColumn<int>("duenn");
    QTest::newRow("300 dpi thin") << 300 << 1 << 2 << 1;
    QTest::newRow("300 dpi medium") << 300 << 2 << 4 << 2;
    QTest::newRow("300 dpi thick") << 300 << 3 << 6 << 3;
    QTest::newRow("600 dpi medium") << 600 << 2 << 8 << 4;
}

void TestDruckPlan::stiftbreiten()
{
    QFETCH(int, dpi);
    QFETCH(int, linien);
    PlanDokument plan;
    fuelle(plan, {w(u"1"_s), w(u"2"_s)});
    // The canvas is 8 by 11 inches at the given resolution, so the same layout is checked at both
    // dpi values.
    RecordingCanvas c(dpi, dpi, dpi * 8, dpi * 11);
    PlanDruck d(plan, c, einstellungen(linien));
    d.Drucken(1);
    const auto l = c.linien();
    // The first four recorded lines are the four sides of the frame.
    for (int i = 0; i < 4; ++i)
        QTEST(l[size_t(i)].stift, "dick"); // frame
    QTEST(l[4].stift, "duenn");            // first rule of the header
    // Weeks 1 and 2 give exactly one week rule. Its ends are converted with the print's own page
    // model, so the same query works at either resolution.
    const auto wochenRegel = zeilenRegeln(c, d.seite().px(d.seite().a + 120),
                                          d.seite().px(d.seite().a + 2180));
    QCOMPARE(wochenRegel.size(), size_t(1));
    QTEST(wochenRegel[0].stift, "duenn");
    // The last line recorded is the rule under the signature.
    QTEST(l.back().stift, "duenn"); // signature rule
}

void TestDruckPlan::logo_data()
{
    QTest::addColumn<QSize>("bild");
    QTest::addColumn<QRect>("kasten"); // where the picture is drawn, in device pixels
    // The expected area is compared through QRect corners, so x2 and y2 of the drawn picture are
    // checked as the points themselves.
    QTest::newRow("passt in den Kasten") << QSize(400, 200) << QRect(QPoint(330, 105), QPoint(710, 295));
    // A banner of 2000 x 100 pixels would run far past the logo box: it is
    // made as wide as the box allows, proportions kept, centred on the box.
    QTest::newRow("breites Banner") << QSize(2000, 100) << QRect(QPoint(125, 180), QPoint(915, 219));
}

// Writes a JPEG of the row's size into a temporary directory and prints two copies. Each copy must
// draw the picture once, in the same box and with the original width. With a logo drawn, the
// address text is left out.
void TestDruckPlan::logo()
{
    QFETCH(QSize, bild);
    QFETCH(QRect, kasten);
    QTemporaryDir dir;
    const QString datei = dir.filePath(u"logo.jpg"_s);
    QVERIFY(kobtest::schreibe(datei, kobtest::jpegBild(bild.width(), bild.height())));
    PlanDokument plan;
    fuelle(plan, {Zeile()});
    auto c = seite300();
    auto e = einstellungen();
    e.DruckeLogo = true;
    e.LogoName = datei;
    PlanDruck d(plan, c, e);
    d.Drucken(2);
    const auto b = c.bilder();
    QCOMPARE(b.size(), size_t(2)); // one a copy, the same picture
    for (const auto &gemalt : b) {
        QCOMPARE(QRect(QPoint(gemalt.x, gemalt.y), QPoint(gemalt.x2, gemalt.y2)), kasten);
        QCOMPARE(gemalt.bildBreite, bild.width());
    }
    QVERIFY(!text(c, u"Schule"_s));
}

// A logo is requested but its file does not exist. The print then draws no picture and falls back
// to the three address lines.
void TestDruckPlan::adresseOhneLogodatei()
{
    QTemporaryDir dir;
    PlanDokument plan;
    fuelle(plan, {Zeile()});
    auto c = seite300();
    auto e = einstellungen();
    e.DruckeLogo = true;
    e.LogoName = dir.filePath(u"fehlt.jpg"_s);
    PlanDruck d(plan, c, e);
    d.Drucken(1);
    QVERIFY(c.bilder().empty());
    // Centred on a+520: "Schule" is 150 pixels wide, "Weg 1" 125 (half 62.5 -> 62).
    QCOMPARE(text(c, u"Schule"_s)->x, 445);
    // The address lines are 50 pixels apart: 132, 182 and 232.
    QCOMPARE(text(c, u"Schule"_s)->y, 132);
    QCOMPARE(text(c, u"Weg 1"_s)->x, 458);
    QCOMPARE(text(c, u"Weg 1"_s)->y, 182);
    QCOMPARE(text(c, u"Ort"_s)->y, 232);
}

// The logo file holds bytes that are not a picture. Drucken throws Fehler, but the job it began is
// still ended, so the canvas is not left inside a job.
void TestDruckPlan::kaputtesLogoBeendetAuftrag()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(u"logo.jpg"_s);
    QVERIFY(kobtest::schreibe(datei, QByteArray("kein Bild")));
    PlanDokument plan;
    fuelle(plan, {Zeile()});
    auto c = seite300();
    auto e = einstellungen();
    e.DruckeLogo = true;
    e.LogoName = datei;
    PlanDruck d(plan, c, e);
    QVERIFY_THROWS_EXCEPTION(Fehler, d.Drucken(1));
    QCOMPARE(c.jobs(), 1);
    QCOMPARE(c.beendeteJobs(), 1);
    QVERIFY(!c.imJob());
}

// Only the class and room positions differ between the simple and the full header. The other
// header values are checked at fixed places in both.
void TestDruckPlan::kopfwerte_data()
{
    QTest::addColumn<bool>("alles");
    QTest::addColumn<int>("xKlasse");
    QTest::addColumn<int>("xRaum");
    QTest::newRow("simple") << false << 1200 << 1980;
    QTest::newRow("full") << true << 1150 << 1960;
}

// Sets all seven header fields and prints either way. The subject is bold at height 70, while the
// other values are regular at 50.
void TestDruckPlan::kopfwerte()
{
    QFETCH(bool, alles);
    PlanDokument plan;
    fuelle(plan, {Zeile()});
    plan.setKopf(KfSchuljahr, u"2009/10"_s);
    plan.setKopf(KfLehrgang, u"2"_s);
    plan.setKopf(KfKlasse, u"1a"_s);
    plan.setKopf(KfGegenstand, u"Mathe"_s);
    plan.setKopf(KfLehrbuch, u"Buch"_s);
    plan.setKopf(KfGruppe, u"G1"_s);
    plan.setKopf(KfRaum, u"R12"_s);
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    // The conditional picks which print to run. Both take the copy count and draw on the same
    // canvas.
    alles ? d.VollstaendigDrucken(1) : d.Drucken(1);
    QCOMPARE(text(c, u"2009/10"_s)->x, 360);
    QCOMPARE(text(c, u"2"_s)->x, 850);
    QTEST(text(c, u"1a"_s)->x, "xKlasse");
    QTEST(text(c, u"R12"_s)->x, "xRaum");
    QCOMPARE(text(c, u"R12"_s)->y, 320);
    QCOMPARE(text(c, u"Buch"_s)->x, 400);
    QCOMPARE(text(c, u"Buch"_s)->y, 420);
    QCOMPARE(text(c, u"G1"_s)->x, 1650);
    // Subject: box centre (2320 - 1800) / 2 + 1800 = 2060, half of 175 pixels is 87.
    const Aufruf *fach = text(c, u"Mathe"_s);
    QCOMPARE(fach->x, 2060 - 87);
    QCOMPARE(fach->y, 200);
    QCOMPARE(fach->schriftHoehe, 70);
    QVERIFY(fach->fett);
    QCOMPARE(text(c, u"Buch"_s)->schriftHoehe, 50);
    QVERIFY(!text(c, u"Buch"_s)->fett);
}

// 300 dpi, a = 0, R = 2320; the recording canvas's text is half its height
// wide per character. Every text stays inside its box, 5 units inside its
// rules: a little too wide it is set smaller (not below two thirds), far too
// wide it is cut off at the box.
void TestDruckPlan::texteImKasten_data()
{
    QTest::addColumn<int>("kopfFeld"); // -1: the cell of column spalte in row 1
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<bool>("alles");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("rechts");
    QTest::addColumn<bool>("geschnitten");
    // Each row gives the content and the print to use, the left and right bounds in device pixels
    // the text must stay within, and whether it must come out cut at the box.
    QTest::newRow("class of 8 characters") << int(KfKlasse) << 0 << u"3aEHK-2b"_s << false
                                           << 1200 << 1395 << false;
    QTest::newRow("class, full print") << int(KfKlasse) << 0 << u"3aEHK-2b-Abendklasse"_s << true
                                       << 1150 << 1395 << true;
    QTest::newRow("long subject") << int(KfGegenstand) << 0
                                  << u"Rechnungswesen und Steuern"_s << false << 1805 << 2315
                                  << false;
    QTest::newRow("subject far too long") << int(KfGegenstand) << 0 << QString(40, u'G') << true
                                          << 1805 << 2315 << true;
    QTest::newRow("textbook to the frame") << int(KfLehrbuch) << 0 << QString(120, u'B') << false
                                           << 400 << 2315 << true;
    QTest::newRow("room") << int(KfRaum) << 0 << u"Werkstatt 12 Nord"_s << false << 1980 << 2315
                          << false;
    QTest::newRow("course") << int(KfLehrgang) << 0 << u"12/2009"_s << false << 850 << 915
                            << true;
    QTest::newRow("date") << -1 << int(SpDatum) << u"01.09.2009"_s << false << 125 << 305
                          << false;
    QTest::newRow("lessons") << -1 << int(SpStd) << u"10 Std"_s << false << 315 << 385 << true;
    QTest::newRow("line of capitals") << -1 << int(SpLehrstoff) << QString(100, u'M') << false
                                      << 570 << 2175 << true;
    QTest::newRow("line a little too long") << -1 << int(SpLehrstoff) << QString(66, u'x')
                                            << false << 570 << 2175 << false;
    QTest::newRow("competence, bold and small") << -1 << int(SpKompetenzen) << QString(90, u'k')
                                                << true << 570 << 2175 << false;
    QTest::newRow("extended goal cut") << -1 << int(SpErweitert) << QString(200, u'e') << true
                                       << 620 << 2175 << true;
}

// Puts the content either into a header field or into the given column of row 1. Row 2's "danach"
// then shows whether the font was put back afterwards.
void TestDruckPlan::texteImKasten()
{
    QFETCH(int, kopfFeld);
    QFETCH(int, spalte);
    QFETCH(QString, inhalt);
    QFETCH(bool, alles);
    QFETCH(int, links);
    QFETCH(int, rechts);
    QFETCH(bool, geschnitten);
    PlanDokument plan;
    fuelle(plan, {Zeile(), w(QString(), u"danach"_s)});
    if (kopfFeld >= 0)
        plan.setKopf(KopfFeld(kopfFeld), inhalt);
    else
        plan.setZelle(1, spalte, inhalt);
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    alles ? d.VollstaendigDrucken(1) : d.Drucken(1);

    std::vector<Aufruf> treffer;
    for (const Aufruf &a : c.texte())
        if (a.text == inhalt)
            treffer.push_back(a);
    QCOMPARE(treffer.size(), size_t(1)); // once, never wrapped
    const Aufruf &t = treffer[0];
    QVERIFY2(t.x >= links, qPrintable(QString::number(t.x)));
    QVERIFY2(RecordingCanvas::textEnde(t) <= rechts,
             qPrintable(QString::number(RecordingCanvas::textEnde(t))));
    // The recording canvas's x2 is taken as the cut flag: it is positive when the text was drawn
    // clipped.
    QCOMPARE(t.x2 > 0, geschnitten);
    // The normal height is 70 for the subject, 40 for the core-and-later columns and 50 otherwise.
    // For 50, two thirds allows a minimum of 34 (3 x 34 = 102 >= 100), and 33 would fail.
    const int normal = kopfFeld == KfGegenstand ? 70 : spalte >= SpKernstoff ? 40 : 50;
    // Every row expects the text to be set smaller than normal, including the rows that are also
    // cut.
    QVERIFY(t.schriftHoehe < normal);
    // Not below two thirds, the subject not below half.
    QVERIFY(kopfFeld == KfGegenstand ? 2 * t.schriftHoehe >= normal
                                     : 3 * t.schriftHoehe >= 2 * normal);
    // The font is back at its height for what follows.
    QCOMPARE(text(c, u"danach"_s)->schriftHoehe, 50);
}

// A tick column of "1" draws the tick picture and "x" draws nothing, so only row 1 has a picture.
// Its 60 x 60 bitmap fills a 120 x 120 box that starts at the first slot's top, 1280.
void TestDruckPlan::haken()
{
    PlanDokument plan;
    fuelle(plan, {Zeile(), Zeile()});
    plan.setZelle(1, SpKS, u"1"_s);
    plan.setZelle(2, SpKS, u"x"_s);
    auto c = seite600();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    const auto b = c.bilder();
    QCOMPARE(b.size(), size_t(1));
    QCOMPARE(b[0].x, 1020);
    QCOMPARE(b[0].x2, 1140);
    QCOMPARE(b[0].y, 1280);
    QCOMPARE(b[0].y2, 1400);
    QCOMPARE(b[0].bildBreite, 60);
    QCOMPARE(b[0].bildHoehe, 60);
}

// Five rows in weeks 1, 1, 2, 2, 3. A week number prints only on the first row of its week, and
// each week change takes a slot of its own for the rule.
void TestDruckPlan::wochennummernUndWochenregeln()
{
    PlanDokument plan;
    fuelle(plan, {w(u"1"_s), w(u"1"_s), w(u"2"_s), w(u"2"_s), w(u"3"_s)});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    // Slots: row 1, row 2, rule, row 3, row 4, rule, row 5.
    const auto y = [](int slot) { return slot * 50 + 640; };
    QStringList wochen;
    QList<int> hoehen;
    for (const Aufruf &t : c.texte())
        if (t.text == u"1"_s || t.text == u"2"_s || t.text == u"3"_s) {
            wochen << t.text;
            hoehen << t.y;
            // A single character is 25 pixels wide (half the height of 50), and centring subtracts
            // half of that rounded down, 12.
            QCOMPARE(t.x, 430 - 12);
        }
    QCOMPARE(wochen, QStringList({u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(hoehen, QList<int>({y(0), y(3), y(6)}));
    const auto regeln = zeilenRegeln(c, 120, 2180);
    QCOMPARE(regeln.size(), size_t(2));
    // A rule is drawn across the middle of its slot: the slot's top plus half the row height of
    // 50.
    QCOMPARE(regeln[0].y, y(2) + 25);
    QCOMPARE(regeln[1].y, y(5) + 25);
    // Seven slots are used: five rows plus two rules.
    QCOMPARE(d.SeitenZeile, 7);
}

// The last week ruled starts at 1, so a plan beginning in week 3 gets a rule
// after its first row, and then only before week 4.
void TestDruckPlan::gleicheWocheAmAnfang()
{
    PlanDokument plan;
    fuelle(plan, {w(u"3"_s), w(u"3"_s), w(u"3"_s), w(u"4"_s)});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    const auto regeln = zeilenRegeln(c, 120, 2180);
    QCOMPARE(regeln.size(), size_t(2));
    // The rule after row 1 takes slot 1, rows 2 and 3 take slots 2 and 3, and the rule before week
    // 4 takes slot 4.
    QCOMPARE(regeln[0].y, 1 * 50 + 640 + 25);
    QCOMPARE(regeln[1].y, 4 * 50 + 640 + 25);
}

// With 52 first-page slots at 300 dpi, the week change between row 52 and row 53 falls on the page
// break. No rule is drawn, and row 53 starts the continuation page at 240 with its week number.
void TestDruckPlan::wochenregelAmSeitenanfang()
{
    auto zeilen = einzeilig(53);
    zeilen[51].wo = u"1"_s;
    zeilen[52].wo = u"2"_s;
    PlanDokument plan;
    fuelle(plan, zeilen);
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    QVERIFY(zeilenRegeln(c, 120, 2180).empty());
    QCOMPARE(text(c, u"Zeile 53"_s)->seite, 1);
    QCOMPARE(text(c, u"Zeile 53"_s)->y, 240);
    QCOMPARE(text(c, u"2"_s)->y, 240);
}

// At 600 dpi the first page has 52 slots. 49 rows leave three slots, and the signature fits. With
// 50 or 52 rows it moves to a page of its own, whose column lines start at the continuation
// header's 200 instead of 1000.
void TestDruckPlan::unterschrift_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<int>("spaltenOben");
    QTest::newRow("three slots left") << 49 << 1 << 1000;
    QTest::newRow("two slots left") << 50 << 2 << 200;
    QTest::newRow("page just full") << 52 << 2 << 200;
}

// The signature line is placed 410 pixels above the page bottom. The column lines of the last page
// end 600 above it, and that page still carries the column header.
void TestDruckPlan::unterschrift()
{
    QFETCH(int, zeilen);
    QFETCH(int, seiten);
    QFETCH(int, spaltenOben);
    PlanDokument plan;
    fuelle(plan, einzeilig(zeilen));
    auto c = seite600();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    QCOMPARE(c.seiten(), seiten);
    const Aufruf *u = text(c, u"Unterschrift des Lehrers"_s);
    QVERIFY(u);
    QCOMPARE(u->seite, seiten - 1);
    QCOMPARE(u->y, 6800 - 410);
    // The last page's column lines stop at the signature rule.
    int gefunden = 0;
    for (const Aufruf &l : c.linien())
        if (l.seite == seiten - 1 && l.x == l.x2 && l.y2 == 6800 - 600) {
            QCOMPARE(l.y, spaltenOben);
            ++gefunden;
        }
    QCOMPARE(gefunden, 5);
    QCOMPARE(c.texteAufSeite(seiten - 1).contains(u"Lehrstoff, Lernziele und Kompetenzen"_s),
             true);
}

void TestDruckPlan::keineLeereSeite_data()
{
    QTest::addColumn<bool>("alles");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("stoff");
    QTest::newRow("full, 300 dpi, one line") << true << 300 << u"Zeile"_s;
    QTest::newRow("full, 300 dpi, three lines") << true << 300 << u"Zeile\r\nZeile b\r\nZeile c"_s;
    QTest::newRow("full, 600 dpi, two lines") << true << 600 << u"Zeile\r\nZeile b"_s;
    QTest::newRow("simple, 300 dpi, one line") << false << 300 << u"Zeile"_s;
    QTest::newRow("simple, 600 dpi, two lines") << false << 600 << u"Zeile\r\nZeile b"_s;
}

// Whatever the number of rows, above all the one whose last line fills the
// page's last slot: every page carries material (or, in the simple print,
// the signature that needs a page of its own), and the last page is closed by
// its column lines.
void TestDruckPlan::keineLeereSeite()
{
    QFETCH(bool, alles);
    QFETCH(int, dpi);
    QFETCH(QString, stoff);
    // Sweeping 1 to 140 rows puts the last row on every slot of several pages. Rows come in weeks
    // of three, each dated, so week rules also land at every position.
    for (int n = 1; n <= 140; ++n) {
        std::vector<Zeile> zeilen = einzeilig(n);
        for (int i = 0; i < n; ++i)
            zeilen[size_t(i)] = w(QString::number(i / 3 + 1), stoff, u"D%1"_s.arg(i + 1));
        PlanDokument plan;
        fuelle(plan, zeilen);
        // The canvas is the 2350 x 3400 page at 300 dpi scaled to the row's resolution.
        RecordingCanvas c(dpi, dpi, dpi * 2350 / 300, dpi * 3400 / 300);
        PlanDruck d(plan, c, einstellungen());
        alles ? d.VollstaendigDrucken(1) : d.Drucken(1);
        // A page counts as used if it carries a material line or the signature.
        std::vector<bool> belegt(size_t(c.seiten()), false);
        for (const Aufruf &t : c.texte())
            if (t.text.startsWith(u"Zeile"_s) || t.text == u"Unterschrift des Lehrers"_s)
                belegt[size_t(t.seite)] = true;
        for (int seite = 0; seite < c.seiten(); ++seite)
            QVERIFY2(belegt[size_t(seite)],
                     qPrintable(u"%1 rows: page %2 of %3 is empty"_s.arg(n).arg(seite + 1).arg(
                         c.seiten())));
        // The simple print closes above the signature, on the last page.
        const int unten = c.hoehe() - (alles ? 150 : 300) * dpi / 300;
        // The right frame side is also vertical and ends at the same bottom, so it is left out of
        // the five column lines.
        const int rechterRahmen = c.breite() - 30 * dpi / 300;
        int schluss = 0;
        for (const Aufruf &l : c.linien())
            if (l.seite == c.seiten() - 1 && l.x == l.x2 && l.x != rechterRahmen && l.y2 == unten)
                ++schluss;
        QVERIFY2(schluss == 5, qPrintable(u"%1 rows: last page not closed"_s.arg(n)));
    }
}

// Row 52 has three lines and its first line fits in the last slot (1280 + 51 x 100 = 6380). The
// other two lines continue on the next page from 480, under a repeated header, while the date
// stays with the first line.
void TestDruckPlan::zeileLaeuftAufNaechsteSeite()
{
    auto zeilen = einzeilig(52);
    zeilen[51] = w(QString(), u"Eins\r\nZwei\r\nDrei"_s, u"X"_s);
    PlanDokument plan;
    fuelle(plan, zeilen);
    auto c = seite600();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    QCOMPARE(text(c, u"X"_s)->seite, 0);
    QCOMPARE(text(c, u"Eins"_s)->seite, 0);
    QCOMPARE(text(c, u"Eins"_s)->y, 6380);
    QCOMPARE(text(c, u"Zwei"_s)->seite, 1);
    QCOMPARE(text(c, u"Zwei"_s)->y, 480);
    QCOMPARE(text(c, u"Drei"_s)->y, 580);
    QCOMPARE(text(c, u"Datum"_s, 1)->seite, 1);
}

// A cell of 100,000 lines prints in well under a second when its lines are
// taken one after another; splitting off the rest of the text line by line
// copies it again for every line and takes minutes. The bound is generous,
// so a loaded machine does not fail it.
void TestDruckPlan::langeZelleInLinearerZeit_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<bool>("alles");
    QTest::newRow("Lehrstoff, einfacher Druck") << int(SpLehrstoff) << false;
    QTest::newRow("Lehrstoff, voller Druck") << int(SpLehrstoff) << true;
    QTest::newRow("Lernziele/Kernstoff") << int(SpKernstoff) << true;
    QTest::newRow("Lernziele vertieft/erweitert") << int(SpErweitert) << true;
    QTest::newRow("Kompetenzen") << int(SpKompetenzen) << true;
}

void TestDruckPlan::langeZelleInLinearerZeit()
{
    QFETCH(int, spalte);
    QFETCH(bool, alles);
    // Each line is numbered with six zero-padded digits, so the first and last lines are distinct
    // and all lines share the prefix "Zeile ".
    constexpr int zeilen = 100000;
    QStringList teile;
    teile.reserve(zeilen);
    for (int i = 1; i <= zeilen; ++i)
        teile.append(u"Zeile %1 einer sehr langen Zelle, die ..."_s.arg(i, 6, 10, QChar(u'0')));
    PlanDokument plan;
    fuelle(plan, {Zeile()});
    // The lines are joined with CR LF, which is what the print splits a cell on.
    plan.setZelle(1, spalte, teile.join(u"\r\n"));
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    QElapsedTimer uhr;
    uhr.start();
    alles ? d.VollstaendigDrucken(1) : d.Drucken(1);
    const qint64 ms = uhr.elapsed();
    QVERIFY2(ms < 10000, qPrintable(u"%1 ms for %2 lines"_s.arg(ms).arg(zeilen)));
    int gedruckt = 0;
    for (const Aufruf &t : c.texte())
        gedruckt += t.text.startsWith(u"Zeile "_s) ? 1 : 0;
    // No other text in this plan starts with "Zeile ", so the count shows that each line was
    // printed once.
    QCOMPARE(gedruckt, zeilen);
    QVERIFY(text(c, teile.first()));
    QVERIFY(text(c, teile.last()));
}

// Fifty-two rows with empty material each print a single space at the material column's left edge
// and still take a slot. The row after them therefore opens the second page at 240.
void TestDruckPlan::leereTextzelle()
{
    std::vector<Zeile> zeilen(52);
    for (auto &z : zeilen)
        z.lehrstoff.clear();
    zeilen.push_back(w(QString(), u"danach"_s));
    PlanDokument plan;
    fuelle(plan, zeilen);
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(1);
    int leer = 0;
    for (const Aufruf &t : c.texte())
        if (t.text == u" "_s) {
            QCOMPARE(t.x, 570);
            ++leer;
        }
    QCOMPARE(leer, 52);
    QCOMPARE(text(c, u"danach"_s)->seite, 1);
    QCOMPARE(text(c, u"danach"_s)->y, 240);
}

// A week cell of "2x" makes both prints throw Fehler with the integer message. Each print uses a
// fresh canvas, and each must end its job.
void TestDruckPlan::integerFehler()
{
    PlanDokument plan;
    fuelle(plan, {w(u"1"_s), w(u"2x"_s)});
    for (bool alles : {false, true}) {
        auto c = seite300();
        PlanDruck d(plan, c, einstellungen());
        try {
            alles ? d.VollstaendigDrucken(1) : d.Drucken(1);
            QFAIL("printed past a bad week number");
        } catch (const Fehler &f) {
            QCOMPARE(f.meldung(), u"'2x' ist kein gültiger Integerwert"_s);
        }
        QCOMPARE(c.beendeteJobs(), 1);
        QVERIFY(!c.imJob());
    }
}

// The first print throws while looking ahead at row 3's week. The same PlanDruck is then reused
// after the exception, on a cleared canvas.
void TestDruckPlan::unlesbareWocheDerZeileSelbst()
{
    PlanDokument plan;
    fuelle(plan, {w(u"1"_s), w(u"1"_s), w(u"x"_s)});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    // Row 2 looks ahead at "x" and stops the print; a bad week in the last
    // row is never looked at as a next row.
    QVERIFY_THROWS_EXCEPTION(Fehler, d.Drucken(1));
    fuelle(plan, {w(u"1"_s), w(u"x"_s, u"Ende"_s)});
    plan.setZelle(1, SpWo, u"x"_s);
    plan.setZelle(2, SpWo, QString());
    c.leeren();
    // Row 1 carries the unreadable week and row 2 has none. This print succeeds, and the bad week
    // is never drawn.
    d.Drucken(1);
    QVERIFY(!text(c, u"x"_s));
    QVERIFY(text(c, u"Ende"_s));
}

// Without the colour setting no font-colour call is recorded. With it, every text carries the
// colour taken from Textfarbe.
void TestDruckPlan::farbe()
{
    PlanDokument plan;
    fuelle(plan, {Zeile()});
    auto c = seite300();
    auto e = einstellungen();
    PlanDruck ohne(plan, c, e);
    ohne.Drucken(1);
    QVERIFY(c.nur(RecordingCanvas::Art::SchriftFarbe).empty());
    e.Farbe = true;
    e.Textfarbe = 0x00ff8000; // blue 255, green 128, red 0
    c.leeren();
    PlanDruck mit(plan, c, e);
    mit.Drucken(1);
    // The colour is given as red, green, blue, matching the components in Textfarbe's comment.
    const Farbe erwartet{0, 128, 255};
    for (const Aufruf &t : c.texte())
        QCOMPARE(t.farbe, erwartet);
}

// In the full print a row's columns follow one another. The material takes slots 0 and 1, the core
// goal slot 2 (indented to 620, regular, 40), the competences slots 3 and 4 (bold, 40), and the
// row rule slot 5.
void TestDruckPlan::allesFuenfZeilenUndRegel()
{
    PlanDokument plan;
    Zeile z;
    z.lehrstoff = u"L1\r\nL2"_s;
    z.kern = u"K1"_s;
    z.kompetenzen = u"C1\r\nC2"_s;
    fuelle(plan, {z});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.VollstaendigDrucken(1);
    const auto y = [](int slot) { return slot * 50 + 640; };
    QCOMPARE(text(c, u"L2"_s)->y, y(1));
    QCOMPARE(text(c, u"L2"_s)->x, 570);
    const Aufruf *k = text(c, u"K1"_s);
    QCOMPARE(k->y, y(2));
    QCOMPARE(k->x, 620);
    QCOMPARE(k->schriftHoehe, 40);
    QVERIFY(!k->fett && !k->kursiv);
    const Aufruf *c2 = text(c, u"C2"_s);
    QCOMPARE(c2->y, y(4));
    QCOMPARE(c2->x, 570);
    QVERIFY(c2->fett);
    QCOMPARE(c2->schriftHoehe, 40);
    const auto regeln = zeilenRegeln(c, 120, 2180);
    QCOMPARE(regeln.size(), size_t(1));
    QCOMPARE(regeln[0].y, y(5) + 25);
    QCOMPARE(d.SeitenZeile, 6);
    // No signature in the full print; the font ends at py(50) regular.
    QVERIFY(!text(c, u"Unterschrift des Lehrers"_s));
    // After the print the canvas's current font height is back to 50.
    QCOMPARE(c.schriftHoehe(), 50);
}

// Empty material still prints a space in slot 0, so the extended goal follows in slot 1 (690) in
// italics.
void TestDruckPlan::allesLeererLehrstoff()
{
    PlanDokument plan;
    Zeile z;
    z.lehrstoff.clear();
    z.erweitert = u"E1"_s;
    fuelle(plan, {z});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.VollstaendigDrucken(1);
    QCOMPARE(text(c, u" "_s)->y, 640);
    QCOMPARE(text(c, u"E1"_s)->y, 690);
    QVERIFY(text(c, u"E1"_s)->kursiv);
    QVERIFY(!text(c, u"E1"_s)->fett);
}

// Weeks 1, 1, 2 give three row rules. The rule inside a week uses the thin pen, the rule at the
// week change uses the thick one, and the rule after the last row keeps the thick width.
void TestDruckPlan::allesDickeUndDuenneRegeln()
{
    PlanDokument plan;
    fuelle(plan, {w(u"1"_s), w(u"1"_s), w(u"2"_s)});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen(1));
    d.VollstaendigDrucken(1);
    const auto regeln = zeilenRegeln(c, 120, 2180);
    QCOMPARE(regeln.size(), size_t(3));
    QCOMPARE(regeln[0].stift, 1);
    QCOMPARE(regeln[1].stift, 2);
    QCOMPARE(regeln[2].stift, 2); // last row: the width last set
    // The column lines of the last page take the pen in effect, thick here,
    // and run down to the frame's bottom rule.
    const auto l = c.linien();
    QCOMPARE(l.back().x, 2180);
    QCOMPARE(l.back().y2, 3400 - 150);
    QCOMPARE(l.back().stift, 2);
}

// Fifty material lines and three extended lines make 53 lines against 52 slots. E3 goes to the
// next page's first slot and must keep the italic 40-high font across the break.
void TestDruckPlan::allesKursivUeberSeitenumbruch()
{
    PlanDokument plan;
    Zeile z;
    QStringList viele;
    for (int i = 1; i <= 50; ++i)
        viele << u"L%1"_s.arg(i);
    z.lehrstoff = viele.join(u"\r\n"_s);
    z.erweitert = u"E1\r\nE2\r\nE3"_s;
    fuelle(plan, {z});
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.VollstaendigDrucken(1);
    QCOMPARE(text(c, u"E2"_s)->seite, 0);
    const Aufruf *e3 = text(c, u"E3"_s);
    QCOMPARE(e3->seite, 1);
    QCOMPARE(e3->y, 240);
    QVERIFY(e3->kursiv);
    QCOMPARE(e3->schriftHoehe, 40);
}

// The full print ends the columns at the frame's bottom (3400 - 150) on its only page, starting
// from 500.
void TestDruckPlan::allesEnde()
{
    PlanDokument plan;
    fuelle(plan, einzeilig(3));
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.VollstaendigDrucken(1);
    int spalten = 0;
    for (const Aufruf &l : c.linien())
        if (l.x == l.x2 && l.y == 500) {
            QCOMPARE(l.y2, 3400 - 150);
            ++spalten;
        }
    QCOMPARE(spalten, 5);
}

void TestDruckPlan::zweiKopien_data()
{
    QTest::addColumn<bool>("alles");
    QTest::newRow("simple") << false;
    QTest::newRow("full") << true;
}

// Seventy rows in weeks of four, with a tick on every third row and a core goal on every fifth.
// Two copies must give twice the pages, and each copy must draw exactly what a single copy draws.
void TestDruckPlan::zweiKopien()
{
    QFETCH(bool, alles);
    auto zeilen = einzeilig(70);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i].wo = QString::number(i / 4 + 1);
        zeilen[i].ks = i % 3 ? QString() : u"1"_s;
        zeilen[i].kern = i % 5 ? QString() : u"Ziel"_s;
    }
    PlanDokument plan;
    fuelle(plan, zeilen);

    auto eine = seite300();
    PlanDruck d1(plan, eine, einstellungen());
    alles ? d1.VollstaendigDrucken(1) : d1.Drucken(1);
    auto zwei = seite300();
    PlanDruck d2(plan, zwei, einstellungen());
    alles ? d2.VollstaendigDrucken(2) : d2.Drucken(2);

    const int seiten = eine.seiten();
    QVERIFY(seiten >= 2);
    QCOMPARE(zwei.seiten(), 2 * seiten);
    QStringList erste, zweite, dritte;
    for (const Aufruf &a : zeichnungen(eine))
        erste << beschreibe(a, 0);
    for (const Aufruf &a : zeichnungen(zwei))
        (a.seite < seiten ? zweite : dritte) << beschreibe(a, a.seite < seiten ? 0 : seiten);
    QCOMPARE(zweite, erste);
    QCOMPARE(dritte, erste);
}

// A copy count of 0 still begins and ends one job but draws nothing.
void TestDruckPlan::keineKopie()
{
    PlanDokument plan;
    fuelle(plan, einzeilig(3));
    auto c = seite300();
    PlanDruck d(plan, c, einstellungen());
    d.Drucken(0);
    QCOMPARE(c.jobs(), 1);
    QCOMPARE(c.beendeteJobs(), 1);
    QVERIFY(zeichnungen(c).empty());
}

#include "testprogramm.h"
// Runs the test class without a GUI application.
KOB_TEST_GUILESS_MAIN(TestDruckPlan)
#include "tst_druckplan.moc"
