// The three calendar prints on a recording canvas: list, student calendar,
// teacher calendar, and the guards against pages that hold nothing.

#include "core/print/kalenderdruck.h"
#include "core/print/recordingcanvas.h"
#include "core/util/fehler.h"
#include "core/util/kobtools.h"

#include <QLocale>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <map>

using namespace kob;
using namespace Qt::Literals::StringLiterals;
using Aufruf = RecordingCanvas::Aufruf;

namespace {

// Consecutive days from start: Monday to Friday are school days, Saturday is
// free, Sunday is free and a holiday.
std::vector<TDtm> tage(const QDate &start, int anzahl)
{
    std::vector<TDtm> t;
    for (int i = 0; i < anzahl; ++i) {
        const QDate d = start.addDays(i);
        TDtm tag;
        tag.Datum = DatumWert(d);
        tag.Wochentag = quint16(d.dayOfWeek() - 1);
        tag.Unterricht = tag.Wochentag < 5 ? 1 : 0;
        tag.Feiertag = tag.Wochentag == 6 ? 1 : 0;
        t.push_back(tag);
    }
    return t;
}

AppSettingsRecord einstellungen(int linien = 1, bool farbe = false)
{
    AppSettingsRecord e;
    e.Linienstaerke = linien;
    e.Farbe = farbe;
    return e;
}

std::vector<Aufruf> texte(const RecordingCanvas &c, const QString &text)
{
    std::vector<Aufruf> r;
    for (const Aufruf &a : c.texte())
        if (a.text == text)
            r.push_back(a);
    return r;
}

std::vector<Aufruf> beginnendMit(const RecordingCanvas &c, const QString &anfang, int seite = -2)
{
    std::vector<Aufruf> r;
    for (const Aufruf &a : c.texte())
        if (a.text.startsWith(anfang) && (seite == -2 || a.seite == seite))
            r.push_back(a);
    return r;
}

const QDate montag(2009, 9, 7);

// The reasons of the given days of the list t.
KalenderGruende gruende(const std::vector<TDtm> &t, const std::map<int, QString> &jeTag)
{
    KalenderGruende g;
    for (const auto &[i, grund] : jeTag)
        g.gruende[DatumAusWert(t[size_t(i)].Datum)] = grund;
    return g;
}

// What a recorded line covers: a pen of w pixels covers w pixels across it,
// from half a pen before it.
Rechteck strich(const Aufruf &l)
{
    const int vor = l.stift / 2;
    return {std::min(l.x, l.x2) - vor, std::min(l.y, l.y2) - vor,
            std::max(l.x, l.x2) - vor + l.stift, std::max(l.y, l.y2) - vor + l.stift};
}

// The cell a recorded text fills: from its corner, as wide as it is written
// (or to its limit when cut) and as high as its font.
Rechteck zelle(const Aufruf &t)
{
    return {t.x, t.y, RecordingCanvas::textEnde(t), t.y + t.schriftHoehe};
}

bool ueberlappen(const Rechteck &a, const Rechteck &b)
{
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

QString beschreibung(const Aufruf &t, const Aufruf &l)
{
    return u"„%1“ (page %2, %3,%4, height %5) meets the line %6,%7 – %8,%9"_s.arg(t.text)
        .arg(t.seite)
        .arg(t.x)
        .arg(t.y)
        .arg(t.schriftHoehe)
        .arg(l.x)
        .arg(l.y)
        .arg(l.x2)
        .arg(l.y2);
}

// Every text that leaves its cell: one that a line of its page crosses. A
// line of text stands on its rule, which runs through its descenders, so a
// horizontal line may pass through the lowest fifth of a text's cell.
QStringList ausDerZelle(const RecordingCanvas &c)
{
    QStringList fehler;
    for (const Aufruf &t : c.texte())
        for (const Aufruf &l : c.linien()) {
            Rechteck belegt = zelle(t);
            if (l.y == l.y2)
                belegt.unten -= t.schriftHoehe / 5;
            if (l.seite == t.seite && ueberlappen(belegt, strich(l)))
                fehler << beschreibung(t, l);
        }
    return fehler;
}

// The lines that touch a text's cell at all.
QStringList beruehrt(const RecordingCanvas &c, const Aufruf &t)
{
    QStringList fehler;
    for (const Aufruf &l : c.linien())
        if (l.seite == t.seite && ueberlappen(zelle(t), strich(l)))
            fehler << beschreibung(t, l);
    return fehler;
}

// The texts of c that the same print without reasons does not draw.
std::vector<Aufruf> nurIn(const RecordingCanvas &c, const RecordingCanvas &ohne)
{
    std::vector<Aufruf> r;
    const auto gleich = [](const Aufruf &a, const Aufruf &b) {
        return a.seite == b.seite && a.x == b.x && a.y == b.y && a.text == b.text;
    };
    const std::vector<Aufruf> vorher = ohne.texte();
    for (const Aufruf &a : c.texte())
        if (std::none_of(vorher.begin(), vorher.end(), [&](const Aufruf &b) { return gleich(a, b); }))
            r.push_back(a);
    return r;
}

// The vertical lines nearest left and right of a point on its page.
std::pair<int, int> spalteUm(const RecordingCanvas &c, int seite, int x, int y)
{
    int links = std::numeric_limits<int>::min(), rechts = std::numeric_limits<int>::max();
    for (const Aufruf &l : c.linien())
        if (l.seite == seite && l.x == l.x2 && std::min(l.y, l.y2) <= y
            && y <= std::max(l.y, l.y2)) {
            if (l.x <= x)
                links = std::max(links, l.x);
            else
                rechts = std::min(rechts, l.x);
        }
    return {links, rechts};
}

// The printed lines of a reason read as one text again: a line ending in
// the hyphen of a split word joins the next without it.
QString zusammengesetzt(const std::vector<Aufruf> &zeilen)
{
    QString text;
    for (const Aufruf &z : zeilen) {
        if (!text.isEmpty() && !text.endsWith(u'-'))
            text += u' ';
        else if (text.endsWith(u'-'))
            text.chop(1);
        text += z.text;
    }
    return text;
}

} // namespace

class TestDruckKalender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void gruendeInDerListe();
    void gruendeImSchuelerkalender();
    void gruendeImLehrerkalender_data();
    void gruendeImLehrerkalender();
    void gruendeBleibenInIhrerZelle_data();
    void gruendeBleibenInIhrerZelle();

    void kopfMitSchuleUndSchuljahr_data();
    void kopfMitSchuleUndSchuljahr();
    void langerSchulnameEndetVorDemTitel_data();
    void langerSchulnameEndetVorDemTitel();
    void listeFarben();
    void listeFarbflag_data();
    void listeFarbflag();
    void listeSchultagAmFeiertag();
    void listeSeiten_data();
    void listeSeiten();
    void listeStifte_data();
    void listeStifte();
    void listeWochentagAusserhalb();
    void listeLeer();
    void listeSeiteZuNiedrig();

    void schuelerBeginnMittwoch();
    void schuelerBeginnWochenende_data();
    void schuelerBeginnWochenende();
    void schuelerEndeMittwoch();
    void schuelerSchulfrei();
    void schuelerBaenderJeSeite_data();
    void schuelerBaenderJeSeite();
    void schuelerSamstagsunterricht();
    void schuelerSeiteZuNiedrig();
    void schuelerStifte();
    void schuelerBaenderImRahmen_data();
    void schuelerBaenderImRahmen();
    void kopien_data();
    void kopien();

    void lehrerDreiWochen();
    void lehrerBeginnDonnerstag();
    void lehrerBeginnSonntag();
    void lehrerFeiertag();
    void lehrerRaster();
    void wochentagAusserhalbInWochen();
};

enum class Art { Liste, Schueler, Lehrer };

void drucke(KalenderDruck &d, Art art)
{
    switch (art) {
    case Art::Liste: d.Drucken(); break;
    case Art::Schueler: d.SchuelerKalenderDrucken(); break;
    case Art::Lehrer: d.LehrerKalenderDrucken(); break;
    }
}

void TestDruckKalender::kopfMitSchuleUndSchuljahr_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("schuljahr");
    QTest::addColumn<int>("y"); // of the title, which the heading shares
    QTest::newRow("list, autumn") << int(Art::Liste) << montag << 90 << u"Schuljahr 2009/10"_s
                                  << 320;
    // The school year of the first day, also when the course runs past August.
    QTest::newRow("list, from July") << int(Art::Liste) << QDate(2010, 7, 5) << 70
                                     << u"Schuljahr 2009/10"_s << 320;
    QTest::newRow("student calendar") << int(Art::Schueler) << QDate(2026, 9, 14) << 120
                                      << u"Schuljahr 2026/27"_s << 280;
    QTest::newRow("teacher calendar") << int(Art::Lehrer) << QDate(1999, 9, 13) << 20
                                      << u"Schuljahr 1999/00"_s << 280;
}

// Every page names the school at the left of the title and the school year
// at the right edge, at the title's height.
void TestDruckKalender::kopfMitSchuleUndSchuljahr()
{
    QFETCH(int, art);
    QFETCH(QDate, start);
    QFETCH(int, anzahl);
    QFETCH(QString, schuljahr);
    QFETCH(int, y);
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    AppSettingsRecord e = einstellungen();
    e.Schule = u"BS Musterstadt"_s;
    const auto t = tage(start, anzahl);
    KalenderDruck d(t, c, e);
    drucke(d, Art(art));
    QVERIFY(c.seiten() > 1);
    const auto schulen = texte(c, e.Schule);
    const auto jahre = texte(c, schuljahr);
    QCOMPARE(int(schulen.size()), c.seiten());
    QCOMPARE(int(jahre.size()), c.seiten());
    const auto titel = texte(c, u"LEHRGANGSKALENDER"_s);
    for (int seite = 0; seite < c.seiten(); ++seite) {
        QCOMPARE(schulen[size_t(seite)].seite, seite);
        QCOMPARE(schulen[size_t(seite)].y, y);
        QVERIFY(RecordingCanvas::textEnde(schulen[size_t(seite)]) < titel[size_t(seite)].x);
        QCOMPARE(jahre[size_t(seite)].y, y);
        QVERIFY(jahre[size_t(seite)].x > RecordingCanvas::textEnde(titel[size_t(seite)]));
        QCOMPARE(RecordingCanvas::textEnde(jahre[size_t(seite)]), 4760 - 60 - 40);
    }
}

void TestDruckKalender::langerSchulnameEndetVorDemTitel_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("list") << int(Art::Liste);
    QTest::newRow("student calendar") << int(Art::Schueler);
    QTest::newRow("teacher calendar") << int(Art::Lehrer);
}

void TestDruckKalender::langerSchulnameEndetVorDemTitel()
{
    QFETCH(int, art);
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    AppSettingsRecord e = einstellungen();
    e.Schule = u"Landesberufsschule für Elektrotechnik und Mechatronik Musterstadt"_s;
    const auto t = tage(montag, 7);
    KalenderDruck d(t, c, e);
    drucke(d, Art(art));
    const auto schule = texte(c, e.Schule);
    QCOMPARE(schule.size(), size_t(1));
    QVERIFY(schule[0].x2 > 0); // cut
    QVERIFY(schule[0].x2 < texte(c, u"LEHRGANGSKALENDER"_s).at(0).x);
}

void TestDruckKalender::listeFarben()
{
    const auto t = tage(QDate(2009, 9, 5), 4); // Saturday to Tuesday
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    KalenderDruck d(t, c, einstellungen(1, true));
    d.Drucken();
    QCOMPARE(c.titel(), u"KOB - Kalender"_s);
    const Farbe gruen{0, 128, 0}, rot{255, 0, 0}, schwarz{0, 0, 0};
    QCOMPARE(texte(c, u"05.09.09"_s)[0].farbe, gruen);
    QCOMPARE(texte(c, u"Sa"_s)[0].farbe, gruen);
    QCOMPARE(texte(c, u"06.09.09"_s)[0].farbe, rot);
    QCOMPARE(texte(c, u"07.09.09"_s)[0].farbe, schwarz);
    QCOMPARE(texte(c, u"1"_s)[0].y, texte(c, u"07.09.09"_s)[0].y);
    QCOMPARE(texte(c, u"2"_s)[0].y, texte(c, u"08.09.09"_s)[0].y);
    QCOMPARE(texte(c, u"2"_s)[0].farbe, schwarz);
    QVERIFY(texte(c, u"3"_s).empty());
    // Columns and rows: number at 140, date at 260, weekday at 560.
    const Aufruf mo = texte(c, u"Mo"_s)[0];
    QCOMPARE(mo.x, 560);
    QCOMPARE(mo.y, 240 + 2 * 50);
    QCOMPARE(texte(c, u"1"_s)[0].x, 140);
    QCOMPARE(texte(c, u"07.09.09"_s)[0].x, 260);
}

void TestDruckKalender::listeFarbflag_data()
{
    QTest::addColumn<int>("farben");
    QTest::addColumn<bool>("farbe");
    QTest::addColumn<bool>("farbig");
    QTest::newRow("monochrome, setting off") << 2 << false << false;
    QTest::newRow("monochrome, setting on") << 2 << true << true;
    QTest::newRow("colour printer, setting off") << -1 << false << true;
    QTest::newRow("16 colours") << 16 << false << true;
}

void TestDruckKalender::listeFarbflag()
{
    QFETCH(int, farben);
    QFETCH(bool, farbe);
    QFETCH(bool, farbig);
    const auto t = tage(QDate(2009, 9, 5), 4);
    RecordingCanvas c(300, 300, 2400, 3400, farben);
    KalenderDruck d(t, c, einstellungen(1, farbe));
    d.Drucken();
    QCOMPARE(!c.nur(RecordingCanvas::Art::SchriftFarbe).empty(), farbig);
}

void TestDruckKalender::listeSchultagAmFeiertag()
{
    auto t = tage(montag, 1);
    t[0].Feiertag = 1;
    RecordingCanvas c(300, 300, 2400, 3400, -1);
    KalenderDruck d(t, c, einstellungen());
    d.Drucken();
    QCOMPARE(texte(c, u"1"_s)[0].farbe, (Farbe{255, 0, 0}));
}

// 600 dpi, 6800 high: lh = 100, N = 58, so 59 rows a page.
void TestDruckKalender::listeSeiten_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("seiten");
    QTest::newRow("N + 1") << 59 << 1;
    QTest::newRow("N + 2") << 60 << 2;
}

void TestDruckKalender::listeSeiten()
{
    QFETCH(int, anzahl);
    QFETCH(int, seiten);
    // Only school days, so the numbers run 1 ... anzahl.
    std::vector<TDtm> t = tage(montag, anzahl);
    for (auto &tag : t)
        tag.Unterricht = 1;
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.Drucken();
    QCOMPARE(c.seiten(), seiten);
    QCOMPARE(beginnendMit(c, u"LEHRGANGSKALENDER"_s).size(), size_t(seiten));
    const auto letzte = texte(c, QString::number(anzahl));
    QCOMPARE(letzte.size(), size_t(1));
    QCOMPARE(letzte[0].seite, seiten - 1);
    QCOMPARE(letzte[0].y, seiten == 1 ? 480 + 58 * 100 : 480);
}

void TestDruckKalender::listeStifte_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("linien");
    QTest::addColumn<int>("dick");
    QTest::addColumn<int>("duenn");
    QTest::newRow("600 dpi medium") << 600 << 2 << 8 << 4;
    QTest::newRow("300 dpi thin") << 300 << 1 << 2 << 1;
}

void TestDruckKalender::listeStifte()
{
    QFETCH(int, dpi);
    QFETCH(int, linien);
    RecordingCanvas c(dpi, dpi, dpi * 8, dpi * 11, 2);
    const auto t = tage(montag, 3);
    KalenderDruck d(t, c, einstellungen(linien));
    d.Drucken();
    const auto l = c.linien();
    QCOMPARE(l.size(), size_t(4 + 4 + 3));
    QTEST(l[0].stift, "dick");
    QTEST(l[4].stift, "duenn");
    QTEST(l.back().stift, "duenn");
    QCOMPARE(l.back().x2, c.breite() - 30 * dpi / 300);
}

void TestDruckKalender::listeWochentagAusserhalb()
{
    auto t = tage(montag, 3);
    t[1].Wochentag = 7;
    t[2].Wochentag = 40000;
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    KalenderDruck d(t, c, einstellungen());
    d.Drucken();
    QCOMPARE(beginnendMit(c, u"Mo"_s).size(), size_t(1));
    QVERIFY(texte(c, u"xx"_s).empty());
    // The dates are still listed.
    QCOMPARE(texte(c, u"09.09.09"_s).size(), size_t(1));
}

void TestDruckKalender::listeLeer()
{
    const std::vector<TDtm> t;
    RecordingCanvas c(300, 300, 2400, 400, 2); // too low, but there is nothing to print
    KalenderDruck d(t, c, einstellungen());
    d.Drucken();
    QCOMPARE(c.jobs(), 1);
    QCOMPARE(c.beendeteJobs(), 1);
    QCOMPARE(c.seiten(), 1);
    QVERIFY(c.texte().empty());
    QVERIFY(c.linien().empty());
}

void TestDruckKalender::listeSeiteZuNiedrig()
{
    const auto t = tage(montag, 3);
    RecordingCanvas c(300, 300, 2400, 400, 2); // N = (400 - 500) div 50 < 0
    KalenderDruck d(t, c, einstellungen());
    try {
        d.Drucken();
        QFAIL("printed a page without rows");
    } catch (const Fehler &f) {
        QVERIFY(f.meldung().contains(u"zu niedrig"_s));
    }
    QCOMPARE(c.jobs(), 0);
}

// 600 dpi, 4760 wide: R = 4700 and a = 2350 - 2350 = 0; lh = 100.
void TestDruckKalender::schuelerBeginnMittwoch()
{
    const auto t = tage(QDate(2009, 9, 9), 12); // Wednesday to the Sunday after next
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    QCOMPARE(c.titel(), u"KOB - Schueler - Kalender"_s);
    QCOMPARE(c.seiten(), 1);
    const Aufruf mi = texte(c, u"09. Sept."_s)[0];
    QCOMPARE(mi.x, 4700 - 2000);
    QCOMPARE(mi.y, 690);
    QCOMPARE(texte(c, u"11. Sept."_s)[0].x, 4700 - 600);
    const Aufruf mo = texte(c, u"14. Sept."_s)[0];
    QCOMPARE(mo.x, 4700 - 3400);
    QCOMPARE(mo.y, 690 + 4 * 100);
    const auto lgw = beginnendMit(c, u"LGW "_s);
    QCOMPARE(lgw.size(), size_t(2));
    QCOMPARE(lgw[0].text, u"LGW 1"_s);
    QCOMPARE(lgw[0].x, 500);
    QCOMPARE(lgw[0].y, 640 + 2 * 100);
    QCOMPARE(lgw[1].text, u"LGW 2"_s);
    QCOMPARE(lgw[1].y, 640 + 6 * 100);
    // Nine dates: Wednesday to Friday, then Monday to Friday... of 12 days.
    int daten = 0;
    for (const Aufruf &a : c.texte())
        if (a.text.contains(u"Sept."_s))
            ++daten;
    QCOMPARE(daten, 3 + 5);
}

void TestDruckKalender::schuelerBeginnWochenende_data()
{
    QTest::addColumn<QDate>("start");
    QTest::newRow("Saturday") << QDate(2009, 9, 5);
    QTest::newRow("Sunday") << QDate(2009, 9, 6);
}

void TestDruckKalender::schuelerBeginnWochenende()
{
    QFETCH(QDate, start);
    const auto t = tage(start, start.daysTo(QDate(2009, 9, 11)) + 1);
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    const auto lgw = beginnendMit(c, u"LGW "_s);
    QCOMPARE(lgw.size(), size_t(2));
    // The first band is drawn in full without dates.
    QCOMPARE(texte(c, u"07. Sept."_s)[0].y, 690 + 4 * 100);
    QCOMPARE(texte(c, u"05. Sept."_s).size(), size_t(0));
    QCOMPARE(lgw[1].text, u"LGW 2"_s);
}

void TestDruckKalender::schuelerEndeMittwoch()
{
    const auto t = tage(montag, 10); // to Wednesday of the second week
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    QCOMPARE(c.seiten(), 1);
    QCOMPARE(beginnendMit(c, u"LGW "_s).size(), size_t(2));
    QCOMPARE(texte(c, u"16. Sept."_s)[0].x, 4700 - 2000);
    // The last band is drawn in full: its closing rule at row 7.
    const auto l = c.linien();
    QCOMPARE(l.back().y, 780 + 7 * 100);
    QCOMPARE(l.back().x, 240);
}

void TestDruckKalender::schuelerSchulfrei()
{
    auto t = tage(montag, 7);
    t[4].Unterricht = 0; // Friday
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    const auto frei = texte(c, u"Schulfrei"_s);
    QCOMPARE(frei.size(), size_t(1));
    QCOMPARE(frei[0].x, 4700 - 620);
    QCOMPARE(frei[0].y, 690 + 100);
}

// 300 dpi: lh = 50; the band from row r closes with its rule at 390 + (r + 3) * 50,
// which must not lie below the frame's bottom rule at H - 150.
void TestDruckKalender::schuelerBaenderJeSeite_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("baender");
    QTest::newRow("N = 60") << 3500 << 15;
    QTest::newRow("N = 61, a 16th band would cross the frame") << 3550 << 15;
    QTest::newRow("16th band one pixel too low") << 3689 << 15;
    QTest::newRow("16th band closes on the frame's rule") << 3690 << 16;
}

void TestDruckKalender::schuelerBaenderJeSeite()
{
    QFETCH(int, hoehe);
    QFETCH(int, baender);
    const auto t = tage(montag, 7 * 20);
    RecordingCanvas c(300, 300, 2400, hoehe, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    QCOMPARE(c.seiten(), 2);
    QCOMPARE(int(beginnendMit(c, u"LGW "_s, 0).size()), baender);
    const auto zweite = beginnendMit(c, u"LGW "_s, 1);
    QCOMPARE(zweite[0].text, u"LGW %1"_s.arg(baender + 1));
    QCOMPARE(zweite.back().text, u"LGW 20"_s);
}

void TestDruckKalender::schuelerSamstagsunterricht()
{
    auto t = tage(montag, 7);
    t[5].Unterricht = 1;
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    QVERIFY(texte(c, u"12. Sept."_s).empty());
    QCOMPARE(beginnendMit(c, u"LGW "_s).size(), size_t(1));
}

void TestDruckKalender::schuelerSeiteZuNiedrig()
{
    const auto t = tage(montag, 7);
    RecordingCanvas c(300, 300, 2400, 540, 2); // N = 0
    KalenderDruck d(t, c, einstellungen());
    QVERIFY_THROWS_EXCEPTION(Fehler, d.SchuelerKalenderDrucken());
    QCOMPARE(c.jobs(), 0);
}

void TestDruckKalender::schuelerStifte()
{
    const auto t = tage(montag, 7);
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    KalenderDruck d(t, c, einstellungen(1));
    d.SchuelerKalenderDrucken();
    const auto l = c.linien();
    // Frame (4) and week header (2 rules + 5 column lines): all thick.
    for (size_t i = 0; i < 11; ++i)
        QCOMPARE(l[i].stift, 2);
    // The band: three thin rules in the day columns, then the thick closing rule.
    QCOMPARE(l.size(), size_t(15));
    QCOMPARE(l[11].stift, 1);
    QCOMPARE(l[11].x, 2370 - 1800);
    QCOMPARE(l[13].stift, 1);
    QCOMPARE(l[14].stift, 2);
    QCOMPARE(l[14].x, 2370 - 2350 + 120);
}

// Real page sizes at 600 dpi with 5 mm margins, courses from three weeks to
// 300 days: every band lies inside the frame, and every week is printed once.
void TestDruckKalender::schuelerBaenderImRahmen_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("tage");
    QTest::newRow("A4, 3 weeks") << 4724 << 6779 << 19;
    QTest::newRow("A4, 300 days") << 4724 << 6779 << 300;
    QTest::newRow("Letter, 3 weeks") << 4863 << 6363 << 19;
    QTest::newRow("Letter, 300 days") << 4863 << 6363 << 300;
}

void TestDruckKalender::schuelerBaenderImRahmen()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, tage);
    const auto t = ::tage(montag, tage);
    RecordingCanvas c(600, 600, breite, hoehe, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    const int rahmenUnten = hoehe - 300;
    for (const Aufruf &l : c.linien())
        QVERIFY2(l.y <= rahmenUnten && l.y2 <= rahmenUnten,
                 qPrintable(u"rule at %1 below the frame at %2"_s.arg(l.y2).arg(rahmenUnten)));
    for (const Aufruf &a : c.texte())
        QVERIFY2(a.y + a.schriftHoehe <= rahmenUnten, qPrintable(a.text));
    const auto lgw = beginnendMit(c, u"LGW "_s);
    const int wochen = (tage + 6) / 7;
    QCOMPARE(int(lgw.size()), wochen);
    for (int i = 0; i < wochen; ++i)
        QCOMPARE(lgw[size_t(i)].text, u"LGW %1"_s.arg(i + 1));
}

// Copies are drawn by the print itself, each starting on a fresh sheet, so
// that they reach a PDF file too.
void TestDruckKalender::kopien_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("list") << 0;
    QTest::newRow("student calendar") << 1;
    QTest::newRow("teacher calendar") << 2;
}

void TestDruckKalender::kopien()
{
    QFETCH(int, art);
    const auto t = tage(montag, 120);
    const auto drucken = [&](RecordingCanvas &c, int kopien) {
        KalenderDruck d(t, c, einstellungen());
        if (art == 0)
            d.Drucken(kopien);
        else if (art == 1)
            d.SchuelerKalenderDrucken(kopien);
        else
            d.LehrerKalenderDrucken(kopien);
    };
    RecordingCanvas eine(600, 600, 4760, 6800, 2);
    drucken(eine, 1);
    RecordingCanvas zwei(600, 600, 4760, 6800, 2);
    drucken(zwei, 2);
    QCOMPARE(zwei.jobs(), 1);
    QCOMPARE(zwei.seiten(), 2 * eine.seiten());
    // Inside the job the second copy repeats the first exactly, after a new page.
    const auto imJob = [](const RecordingCanvas &c) {
        const QStringList p = c.protokoll(false);
        return p.mid(3, p.size() - 4); // title, font height, begin ... end
    };
    const QStringList erste = imJob(eine);
    const QStringList beide = imJob(zwei);
    QCOMPARE(beide.size(), 2 * erste.size() + 1);
    QCOMPARE(beide.mid(0, erste.size()), erste);
    QVERIFY(beide[erste.size()].startsWith(QString::number(int(RecordingCanvas::Art::NeueSeite))));
    QCOMPARE(beide.mid(erste.size() + 1), erste);
}

void TestDruckKalender::lehrerDreiWochen()
{
    const auto t = tage(montag, 19); // Monday to the Friday of the third week
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.LehrerKalenderDrucken();
    QCOMPARE(c.titel(), u"KOB - Lehrer - Kalender"_s);
    QCOMPARE(c.seiten(), 3);
    const auto lgw = beginnendMit(c, u"LGW "_s);
    QCOMPARE(lgw.size(), size_t(3));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lgw[size_t(i)].text, u"LGW %1"_s.arg(i + 1));
        QCOMPARE(lgw[size_t(i)].seite, i);
        QCOMPARE(lgw[size_t(i)].x, 520);
        QCOMPARE(lgw[size_t(i)].y, 640 + 100);
    }
}

void TestDruckKalender::lehrerBeginnDonnerstag()
{
    const auto t = tage(QDate(2009, 9, 10), 8); // Thursday to Thursday
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.LehrerKalenderDrucken();
    QCOMPARE(c.seiten(), 2);
    QCOMPARE(c.texteAufSeite(0).filter(u"Sept."_s).size(), 2);
    QCOMPARE(texte(c, u"14. Sept."_s)[0].seite, 1);
    QCOMPARE(texte(c, u"14. Sept."_s)[0].y, 690);
}

void TestDruckKalender::lehrerBeginnSonntag()
{
    const auto t = tage(QDate(2009, 9, 6), 6); // Sunday to Friday
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.LehrerKalenderDrucken();
    QCOMPARE(c.seiten(), 2);
    QVERIFY(c.texteAufSeite(0).filter(u"Sept."_s).isEmpty());
    QVERIFY(c.texteAufSeite(0).contains(u"LGW 1"_s));
    QCOMPARE(texte(c, u"07. Sept."_s)[0].seite, 1);
}

void TestDruckKalender::lehrerFeiertag()
{
    auto t = tage(montag, 5);
    t[2].Unterricht = 0;
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.LehrerKalenderDrucken();
    const auto frei = texte(c, u"Unterrichtsfrei"_s);
    QCOMPARE(frei.size(), size_t(1));
    QCOMPARE(frei[0].x, 4700 - 2120);
    // Too wide for Wednesday's column at full height here (15 characters of
    // 50 pixels): set smaller, centred on its line, and ended before the
    // column's line at R - 1500.
    QVERIFY(frei[0].schriftHoehe < 100);
    QCOMPARE(frei[0].y + frei[0].schriftHoehe / 2, 690 + 100 + 50);
    QCOMPARE(frei[0].x2, 0);
    QVERIFY(RecordingCanvas::textEnde(frei[0]) < 4700 - 1500);
    QCOMPARE(beginnendMit(c, u"12. Stunde"_s).size(), size_t(1));
}

void TestDruckKalender::lehrerRaster()
{
    const auto t = tage(montag, 5);
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    KalenderDruck d(t, c, einstellungen(1));
    d.LehrerKalenderDrucken();
    const int R = 2370, lh = 50;
    const auto stunde1 = texte(c, u"1. Stunde "_s);
    QCOMPARE(stunde1.size(), size_t(1));
    QCOMPARE(stunde1[0].x, 230);
    QCOMPARE(stunde1[0].y, 320 + 3 * lh);
    QCOMPARE(texte(c, u"12. Stunde "_s)[0].y, 320 + 36 * lh);
    QCOMPARE(texte(c, u"Notizen"_s)[0].x, 250);
    QCOMPARE(texte(c, u"Notizen"_s)[0].y, 320 + 39 * lh);
    // After frame and header: the thick rule under row 1, then per lesson three
    // thin rules in the day columns and a thick one across.
    const auto l = c.linien();
    QCOMPARE(l.size(), size_t(11 + 1 + 12 * 4));
    QCOMPARE(l[11].stift, 2);
    QCOMPARE(l[11].x, 120);
    QCOMPARE(l[11].y, 390 + lh);
    for (int k = 0; k < 12; ++k) {
        const size_t i = size_t(12 + 4 * k);
        QCOMPARE(l[i].stift, 1);
        QCOMPARE(l[i].x, R - 1800);
        QCOMPARE(l[i].y, 390 + (3 * k + 1) * lh);
        QCOMPARE(l[i + 3].stift, 2);
        QCOMPARE(l[i + 3].x, 120);
        QCOMPARE(l[i + 3].y, 390 + (3 * k + 4) * lh);
    }
}

// A damaged weekday past Sunday ends the week like a Saturday would; nothing
// is read outside the day columns and every print comes to an end.
void TestDruckKalender::wochentagAusserhalbInWochen()
{
    auto t = tage(montag, 14);
    t[2].Wochentag = 9;
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    KalenderDruck d(t, c, einstellungen());
    d.SchuelerKalenderDrucken();
    QCOMPARE(c.beendeteJobs(), 1);
    QVERIFY(texte(c, u"09. Sept."_s).empty());
    RecordingCanvas l(300, 300, 2400, 3400, 2);
    KalenderDruck dl(t, l, einstellungen());
    dl.LehrerKalenderDrucken();
    QCOMPARE(l.beendeteJobs(), 1);
    QVERIFY(texte(l, u"09. Sept."_s).empty());
}

void TestDruckKalender::gruendeInDerListe()
{
    auto t = tage(montag, 7);
    t[1].Unterricht = 0; // Tuesday
    const KalenderGruende g = gruende(t, {{1, u"Landespatron hl. Leopold"_s},
                                          {2, u"kein freier Tag"_s}, // a school day: not printed
                                          {5, u"Samstag nach schulfreiem Freitag"_s}});
    RecordingCanvas ohne(300, 300, 2400, 3400, 2);
    KalenderDruck(t, ohne, einstellungen()).Drucken();
    RecordingCanvas c(300, 300, 2400, 3400, 2);
    KalenderDruck d(t, c, einstellungen());
    d.setGruende(g);
    d.Drucken();
    const auto leopold = texte(c, u"Landespatron hl. Leopold"_s);
    QCOMPARE(leopold.size(), size_t(1));
    QCOMPARE(leopold[0].x, 760);
    QCOMPARE(leopold[0].y, texte(c, u"08.09.09"_s)[0].y);
    QCOMPARE(leopold[0].x2, 0); // whole: the line has room for it
    QCOMPARE(leopold[0].schriftHoehe, 50);
    QCOMPARE(texte(c, u"Samstag nach schulfreiem Freitag"_s)[0].y, texte(c, u"12.09.09"_s)[0].y);
    QVERIFY(texte(c, u"kein freier Tag"_s).empty());
    // Everything else as without reasons.
    QCOMPARE(c.texte().size(), ohne.texte().size() + 2);
}

void TestDruckKalender::gruendeImSchuelerkalender()
{
    auto t = tage(montag, 7);
    t[4].Unterricht = 0; // Friday
    t[0].Unterricht = 0; // Monday, without a reason
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.setGruende(gruende(t, {{4, u"Herbstferien"_s}}));
    d.SchuelerKalenderDrucken();
    QCOMPARE(texte(c, u"Schulfrei"_s).size(), size_t(2));
    const auto grund = texte(c, u"Herbstferien"_s);
    QCOMPARE(grund.size(), size_t(1));
    // Whole, centred in Friday's column (from the line at R - 800 to the frame
    // at R = 4700), in the band's third row (between the rules at 880 and 980)
    // at the row's height less a thick pen.
    QCOMPARE(grund[0].x2, 0);
    QCOMPARE(grund[0].x + RecordingCanvas::textEnde(grund[0]), 3900 + 4700);
    QCOMPARE(grund[0].schriftHoehe, 100 - 4);
    QCOMPARE(grund[0].y, 880 + 2);
}

// „Feiertag Heilige Drei Könige“ is too wide for a line of a day's column
// (13 characters at 600 dpi): it takes the three rows of the first lesson.
void TestDruckKalender::gruendeImLehrerkalender_data()
{
    QTest::addColumn<int>("tag"); // Monday 0 to Friday 4
    QTest::addColumn<int>("x");   // of the note
    QTest::addColumn<int>("mitte"); // of the day's column
    QTest::newRow("Monday") << 0 << 4700 - 3520 << 4700 - 3250;
    QTest::newRow("Wednesday") << 2 << 4700 - 2120 << 4700 - 1850;
    QTest::newRow("Friday, ended by the frame") << 4 << 4700 - 720 << 4700 - 400;
}

void TestDruckKalender::gruendeImLehrerkalender()
{
    QFETCH(int, tag);
    QFETCH(int, x);
    QFETCH(int, mitte);
    auto t = tage(montag, 5);
    t[size_t(tag)].Unterricht = 0;
    RecordingCanvas ohne(600, 600, 4760, 6800, 2);
    KalenderDruck(t, ohne, einstellungen()).LehrerKalenderDrucken();
    RecordingCanvas c(600, 600, 4760, 6800, 2);
    KalenderDruck d(t, c, einstellungen());
    d.setGruende(gruende(t, {{tag, u"Feiertag Heilige Drei Könige"_s}}));
    d.LehrerKalenderDrucken();
    const auto frei = texte(c, u"Unterrichtsfrei"_s);
    QCOMPARE(frei.size(), size_t(1));
    QCOMPARE(frei[0].x, x);
    const auto grund = nurIn(c, ohne);
    QCOMPARE(grund.size(), size_t(3));
    const QStringList zeilen{u"Feiertag"_s, u"Heilige Drei"_s, u"Könige"_s};
    for (int k = 0; k < 3; ++k) {
        const Aufruf &z = grund[size_t(k)];
        QCOMPARE(z.text, zeilen[k]);
        QCOMPARE(z.x + RecordingCanvas::textEnde(z), 2 * mitte);
        // Rows 2 to 4 lie between the rules at 780 + j * 100, j = 1 ... 4.
        QCOMPARE(z.y, 880 + k * 100 + 2);
        QCOMPARE(z.schriftHoehe, 100 - 4);
        QVERIFY2(beruehrt(c, z).isEmpty(), qPrintable(beruehrt(c, z).join(u'\n')));
    }
}

// Every print with reasons of every length, in Monday's column and in
// Friday's against the frame, at two resolutions: no text leaves its cell,
// no reason is cut, each stays in its day's column, set no smaller than two
// thirds of the font, and reads whole, or ends in „…“ where it is too long
// even then. The week calendars keep a reason's lines clear of every rule.
void TestDruckKalender::gruendeBleibenInIhrerZelle_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("ganz");
    const QString lang = u"Schulautonomer Tag wegen eines Wasserrohrbruchs im Turnsaal und der "
                         "Sanierung des Heizraums nach dem Hochwasser im Frühjahr des Jahres"_s;
    const QString wort = u"Donaudampfschifffahrtsgesellschaftskapitänsjubiläum"_s;
    const struct {
        Art art;
        const char *name;
        bool langGanz; // the overlong reason fits the list's line at its smallest
        bool wortGanz; // the long word fits, split, into the rows
    } drucke[] = {{Art::Liste, "list", false, true},
                  {Art::Schueler, "student calendar", false, false},
                  {Art::Lehrer, "teacher calendar", false, true}};
    for (const auto &d : drucke)
        for (int dpi : {300, 600})
            for (int tag : {0, 4}) {
                const auto zeile = [&](const char *was) -> QTestData & {
                    return QTest::addRow("%s, %d dpi, %s, %s", d.name, dpi,
                                         tag == 0 ? "Monday" : "Friday", was)
                           << int(d.art) << dpi << tag;
                };
                zeile("short") << u"Allerseelen"_s << true;
                zeile("a word wider than a day's column") << u"Semesterferien"_s << true;
                zeile("three words") << u"Landespatron hl. Josef"_s << true;
                zeile("four words") << u"Feiertag Heilige Drei Könige"_s << true;
                zeile("too long") << lang << d.langGanz;
                zeile("a word longer than three lines") << wort << d.wortGanz;
            }
}

void TestDruckKalender::gruendeBleibenInIhrerZelle()
{
    QFETCH(int, art);
    QFETCH(int, dpi);
    QFETCH(int, tag);
    QFETCH(QString, grund);
    QFETCH(bool, ganz);
    auto t = tage(montag, 7);
    t[size_t(tag)].Unterricht = 0;
    RecordingCanvas ohne(dpi, dpi, dpi * 4760 / 600, dpi * 6800 / 600, 2);
    KalenderDruck dOhne(t, ohne, einstellungen());
    drucke(dOhne, Art(art));
    RecordingCanvas c(dpi, dpi, dpi * 4760 / 600, dpi * 6800 / 600, 2);
    KalenderDruck d(t, c, einstellungen());
    d.setGruende(gruende(t, {{tag, grund}}));
    drucke(d, Art(art));

    const QStringList fehler = ausDerZelle(c);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    const auto zeilen = nurIn(c, ohne);
    QVERIFY(!zeilen.empty());
    const int lh = dpi / 6;
    const double tagDatum = t[size_t(tag)].Datum;
    const auto daten = texte(c, Art(art) == Art::Liste ? KalenderDruck::KurzesDatum(tagDatum)
                                                       : KalenderDruck::TagUndMonat(tagDatum));
    QCOMPARE(daten.size(), size_t(1));
    const Aufruf datum = daten[0];
    const auto spalte = spalteUm(c, datum.seite, datum.x, datum.y);
    for (const Aufruf &z : zeilen) {
        QCOMPARE(z.x2, 0);
        QVERIFY2(3 * z.schriftHoehe >= 2 * lh, qPrintable(z.text));
        if (Art(art) == Art::Liste) { // centred on the day's line
            QVERIFY(z.y >= datum.y && z.y + z.schriftHoehe <= datum.y + lh);
            QVERIFY(qAbs(2 * z.y + z.schriftHoehe - (2 * datum.y + lh)) <= 1);
            continue;
        }
        QVERIFY2(beruehrt(c, z).isEmpty(), qPrintable(beruehrt(c, z).join(u'\n')));
        QVERIFY(z.x > spalte.first && RecordingCanvas::textEnde(z) < spalte.second);
        QVERIFY(z.y > datum.y);
    }
    const QString gelesen = zusammengesetzt(zeilen);
    if (ganz) {
        QCOMPARE(gelesen, grund);
    } else {
        QVERIFY2(gelesen.endsWith(u"…"_s), qPrintable(gelesen));
        QVERIFY2(grund.startsWith(gelesen.chopped(1).trimmed()), qPrintable(gelesen));
    }
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestDruckKalender)
#include "tst_druckkalender.moc"
