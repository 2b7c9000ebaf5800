// The page model, the frame kinds, the line split, the week-number reading,
// the tick picture and the logo decoder.

#include "core/print/ganzzahl.h"
#include "core/print/haekchen.h"
#include "core/print/jpegbild.h"
#include "core/print/rahmendrucken.h"
#include "core/print/recordingcanvas.h"
#include "core/print/seitenmodell.h"
#include "core/print/textteilen.h"
#include "core/util/fehler.h"

#include "jpegtestbild.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;
using Art = RecordingCanvas::Art;

class TestDruckSeite : public QObject {
    Q_OBJECT
private slots:
    void runden_data();
    void runden();
    void seitenmodell_data();
    void seitenmodell();
    void unbrauchbareAufloesung();

    void rahmen();
    void planKopf();
    void folgeKopf();
    void spaltenLinienUndUnterschrift();
    void kalenderKoepfe();
    void leereArten_data();
    void leereArten();

    void textTeilen_data();
    void textTeilen();
    void textTeilenZeilenweise();

    void ganzzahl_data();
    void ganzzahl();
    void ganzzahlFehler();

    void haekchen();
    void jpeg_data();
    void jpeg();
    void kaputtesJpeg_data();
    void kaputtesJpeg();
    void abgeschnittenesJpeg_data();
    void abgeschnittenesJpeg();
    void fehlendeDatei();
    void riesigesJpeg();
    void verfaelschteJpegs();
};

void TestDruckSeite::runden_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.6") << -2.6 << -3;
    QTest::newRow("37.5") << 37.5 << 38;
}

void TestDruckSeite::runden()
{
    QFETCH(double, wert);
    QFETCH(int, erwartet);
    QCOMPARE(Runden(wert), erwartet);
}

void TestDruckSeite::seitenmodell_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("breite");
    QTest::addColumn<bool>("komprimiert");
    QTest::addColumn<double>("fx");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("px100");
    QTest::addColumn<int>("py50");
    QTest::addColumn<int>("rahmenLinks"); // px(a + 120)

    QTest::newRow("300 dpi, 2350 units") << 300 << 2350 << false << 1.0 << 0 << 2320 << 100 << 50 << 120;
    QTest::newRow("300 dpi, 2000 units") << 300 << 2000 << false << 1.0 << -350 << 1970 << 100 << 50 << -230;
    QTest::newRow("600 dpi A4") << 600 << 4760 << false << 0.5 << 30 << 4700 << 200 << 100 << 300;
    QTest::newRow("300 dpi compressed") << 300 << 2480 << true << 2.0 << 250 << 2450 << 50 << 25 << 185;
    QTest::newRow("600 dpi compressed") << 600 << 4760 << true << 1.0 << 250 << 4700 << 100 << 50 << 370;
}

void TestDruckSeite::seitenmodell()
{
    QFETCH(int, dpi);
    QFETCH(int, breite);
    QFETCH(bool, komprimiert);
    RecordingCanvas c(dpi, dpi, breite, 6800);
    Seitenmodell m = Seitenmodell::vonCanvas(c);
    m.planLayout(komprimiert);
    QTEST(m.fx, "fx");
    QTEST(m.fy, "fx");
    QTEST(m.a, "a");
    QTEST(m.R, "R");
    QCOMPARE(m.H, 6800);
    QTEST(m.px(100), "px100");
    QTEST(m.py(50), "py50");
    QTEST(m.px(m.a + 120), "rahmenLinks");
}

void TestDruckSeite::unbrauchbareAufloesung()
{
    RecordingCanvas c(0, 300, 100, 100);
    QVERIFY_THROWS_EXCEPTION(Fehler, Seitenmodell::vonCanvas(c));
}

// Kind 0 is one closed path; the right edge is R in pixels.
void TestDruckSeite::rahmen()
{
    RecordingCanvas c(600, 600, 4760, 6800);
    c.beginnen();
    RahmenDrucken(c, 0, 30, 6800, 4700, 0, 0.5, 0.5);
    const auto l = c.linien();
    QCOMPARE(l.size(), size_t(4));
    const int pkt[5][2] = {{300, 200}, {4700, 200}, {4700, 6500}, {300, 6500}, {300, 200}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(l[size_t(i)].x, pkt[i][0]);
        QCOMPARE(l[size_t(i)].y, pkt[i][1]);
        QCOMPARE(l[size_t(i)].x2, pkt[i + 1][0]);
        QCOMPARE(l[size_t(i)].y2, pkt[i + 1][1]);
    }
}

void TestDruckSeite::planKopf()
{
    RecordingCanvas c(300, 300, 2350, 3400);
    c.beginnen();
    c.setSchriftHoehe(99);
    c.setKursiv(true);
    RahmenDrucken(c, 1, 0, 3400, 2320, 0, 1.0, 1.0);
    const auto l = c.linien();
    QCOMPARE(l.size(), size_t(10));
    // Rule 1 reaches R; rules 2 and 3 run upwards; rule 10 is the group box.
    QCOMPARE(l[0].x, 120);
    QCOMPARE(l[0].y, 300);
    QCOMPARE(l[0].x2, 2320);
    QCOMPARE(l[1].y, 300);
    QCOMPARE(l[1].y2, 100);
    QCOMPARE(l[5].y, 600);
    QCOMPARE(l[9].x, 1400);
    QCOMPARE(l[9].y2, 400);

    const auto t = c.texte();
    QCOMPARE(t.size(), size_t(14));
    QCOMPARE(t[0].text, QStringLiteral("KOBPLANUNG"));
    QCOMPARE(t[0].x, 980);
    QCOMPARE(t[0].y, 180);
    QCOMPARE(t[0].schriftHoehe, 70);
    QVERIFY(t[0].fett);
    QVERIFY(!t[0].kursiv);
    QCOMPARE(t[1].text, QStringLiteral("Unterrichtsgegenstand:"));
    QCOMPARE(t[1].schriftHoehe, 40);
    QVERIFY(!t[1].fett);
    QCOMPARE(t[13].text, QStringLiteral("Bem."));
    QCOMPARE(t[13].x, 2200);
    QCOMPARE(t[13].y, 520);
    QCOMPARE(t[13].schriftHoehe, 50);
    // The font is left at py(50) regular whatever it was before.
    QCOMPARE(c.schriftHoehe(), 50);
    QCOMPARE(c.aufrufe().back().fett, false);
    QCOMPARE(c.aufrufe().back().kursiv, false);
}

void TestDruckSeite::folgeKopf()
{
    RecordingCanvas c(600, 600, 4760, 6800);
    c.beginnen();
    RahmenDrucken(c, 2, 30, 6800, 4700, 0, 0.5, 0.5);
    const auto t = c.texte();
    QCOMPARE(t.size(), size_t(6));
    QCOMPARE(t[0].text, QStringLiteral("Datum"));
    QCOMPARE(t[0].x, 360);
    QCOMPARE(t[0].y, 260);
    QCOMPARE(t[4].x, 2060);
    const auto l = c.linien();
    QCOMPARE(l.size(), size_t(1));
    QCOMPARE(l[0].y, 420);
    QCOMPARE(l[0].x2, 4700);
}

void TestDruckSeite::spaltenLinienUndUnterschrift()
{
    RecordingCanvas c(300, 300, 2350, 3400);
    c.beginnen();
    RahmenDrucken(c, 7, 0, 3400, 2320, 150, 1.0, 1.0);
    RahmenDrucken(c, 8, 0, 3400, 2320, 0, 1.0, 1.0);
    RahmenDrucken(c, 9, 0, 3400, 2320, 0, 1.0, 1.0);
    const auto l = c.linien();
    QCOMPARE(l.size(), size_t(11));
    const int xs[] = {310, 390, 470, 550, 2180};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(l[size_t(i)].x, xs[i]);
        QCOMPARE(l[size_t(i)].y, 500);
        // Kind 7 with reserve 150 ends at the signature rule.
        QCOMPARE(l[size_t(i)].y2, 3400 - 300);
        QCOMPARE(l[size_t(i + 5)].y, 100);
        QCOMPARE(l[size_t(i + 5)].y2, 3400 - 150);
    }
    QCOMPARE(l[10].y, 3100);
    QCOMPARE(l[10].x, 120);
    QCOMPARE(l[10].x2, 2320);
    const auto t = c.texte();
    QCOMPARE(t.size(), size_t(1));
    QCOMPARE(t[0].text, QStringLiteral("Unterschrift des Lehrers"));
    QCOMPARE(t[0].x, 1600);
    QCOMPARE(t[0].y, 3400 - 205);
}

void TestDruckSeite::kalenderKoepfe()
{
    RecordingCanvas c(600, 600, 4760, 6800);
    c.beginnen();
    RahmenDrucken(c, 3, 999, 6800, 4700, 0, 0.5, 0.5); // independent of a
    auto t = c.texte();
    QCOMPARE(t.size(), size_t(1));
    QCOMPARE(t[0].text, QStringLiteral("LEHRGANGSKALENDER"));
    QCOMPARE(t[0].x, 1800);
    QCOMPARE(t[0].y, 320);
    auto l = c.linien();
    QCOMPARE(l.size(), size_t(4));
    QCOMPARE(l[0].x, 240);
    QCOMPARE(l[0].x2, 4700);
    QCOMPARE(l[3].x, 1300);
    QCOMPARE(l[3].y2, 6500);

    c.leeren();
    c.beginnen();
    RahmenDrucken(c, 4, 10, 6800, 4700, 0, 0.5, 0.5);
    t = c.texte();
    QCOMPARE(t.size(), size_t(6));
    QCOMPARE(t[0].x, 2020);
    QCOMPARE(t[0].y, 280);
    QCOMPARE(t[1].text, QStringLiteral("Mo"));
    QCOMPARE(t[1].x, 4700 - 3300);
    QCOMPARE(t[5].text, QStringLiteral("Fr"));
    QCOMPARE(t[5].x, 4700 - 500);
    QCOMPARE(t[5].y, 500);
    l = c.linien();
    QCOMPARE(l.size(), size_t(7));
    QCOMPARE(l[0].x, 260);
    QCOMPARE(l[1].y, 680);
    QCOMPARE(l[2].x, 4700 - 800);
    QCOMPARE(l[6].x, 4700 - 3600);
    QCOMPARE(l[6].y, 440);
    QCOMPARE(l[6].y2, 6500);
}

void TestDruckSeite::leereArten_data()
{
    QTest::addColumn<int>("art");
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
}

void TestDruckSeite::leereArten()
{
    QFETCH(int, art);
    RecordingCanvas c(300, 300, 2350, 3400);
    c.beginnen();
    const size_t vorher = c.aufrufe().size();
    RahmenDrucken(c, art, 0, 3400, 2320, 0, 1.0, 1.0);
    QCOMPARE(c.aufrufe().size(), vorher);
}

void TestDruckSeite::textTeilen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("one line") << "abc" << "abc" << "" << true;
    QTest::newRow("two lines") << "ab\r\ncd" << "ab" << "cd" << true;
    QTest::newRow("trailing separator") << "ab\r\n" << "ab" << "" << true;
    QTest::newRow("separator alone") << "\r\n" << "" << "" << true;
    QTest::newRow("double separator") << "a\r\n\r\nb" << "a" << "\r\nb" << true;
    QTest::newRow("lone LF is no separator") << "a\nb" << "a\nb" << "" << true;
    QTest::newRow("empty") << "" << "" << "" << false;
}

void TestDruckSeite::textTeilen()
{
    QFETCH(QString, text);
    ExText rec;
    rec.Rest = QStringLiteral("alt");
    TextTeilen(QStringLiteral("\r\n"), text, rec);
    QTEST(rec.Anfang, "anfang");
    QTEST(rec.Rest, "rest");
    QTEST(rec.Vorhanden, "vorhanden");
}

// The prints feed Rest back into the same record.
void TestDruckSeite::textTeilenZeilenweise()
{
    const auto zeilen = [](const QString &text) {
        QStringList l;
        ExText rec;
        TextTeilen(QStringLiteral("\r\n"), text, rec);
        while (rec.Vorhanden) {
            l << rec.Anfang;
            TextTeilen(QStringLiteral("\r\n"), rec.Rest, rec);
        }
        return l;
    };
    QCOMPARE(zeilen(QStringLiteral("a\r\n\r\nb")), QStringList({u"a"_s, QString(), u"b"_s}));
    QCOMPARE(zeilen(QStringLiteral("a\r\nb\r\n")), QStringList({u"a"_s, u"b"_s}));
    QCOMPARE(zeilen(QStringLiteral("\r\n")), QStringList({QString()}));
    QCOMPARE(zeilen(QString()), QStringList());
}

void TestDruckSeite::ganzzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("wert");
    QTest::newRow("plain") << "12" << true << 12;
    QTest::newRow("leading blanks") << "  7" << true << 7;
    QTest::newRow("plus") << "+3" << true << 3;
    QTest::newRow("minus") << "-3" << true << -3;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("trailing blank") << "3 " << false << 0;
    QTest::newRow("letters after digits") << "3a" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << " " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("blank after sign") << "- 3" << false << 0;
}

void TestDruckSeite::ganzzahl()
{
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    int wert = -99;
    QCOMPARE(GanzzahlLesen(text, wert), gueltig);
    if (gueltig)
        QTEST(wert, "wert");
}

void TestDruckSeite::ganzzahlFehler()
{
    try {
        StrToInt(QStringLiteral("3a"));
        QFAIL("no error");
    } catch (const Fehler &f) {
        QCOMPARE(f.meldung(), QStringLiteral("'3a' ist kein gültiger Integerwert"));
    }
    QCOMPARE(StrToInt(QStringLiteral(" -4")), -4);
}

void TestDruckSeite::haekchen()
{
    const Bild b = Haekchen();
    QCOMPARE(b.breite, 60);
    QCOMPARE(b.hoehe, 60);
    QCOMPARE(b.rgb.size(), size_t(60 * 60 * 3));
    int gruen = 0, grau = 0, weiss = 0;
    for (size_t i = 0; i < b.rgb.size(); i += 3) {
        const Farbe f{b.rgb[i], b.rgb[i + 1], b.rgb[i + 2]};
        if (f == Farbe{0, 102, 0})
            ++gruen;
        else if (f == Farbe{187, 187, 187})
            ++grau;
        else if (f == Farbe{255, 255, 255})
            ++weiss;
        else
            QFAIL("a colour outside the tick's three");
    }
    QVERIFY(gruen > 200);
    QVERIFY(grau > 50);
    QVERIFY(weiss > 60 * 60 / 2);
    // The corners stay white.
    QCOMPARE(int(b.rgb[0]), 255);
    QCOMPARE(int(b.rgb.back()), 255);
}

void TestDruckSeite::jpeg_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("grau");
    QTest::newRow("colour 400x200") << 400 << 200 << false;
    QTest::newRow("grey 33x17") << 33 << 17 << true;
}

void TestDruckSeite::jpeg()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(bool, grau);
    const Bild b = JpegDekodieren(kobtest::jpegBild(breite, hoehe, grau));
    QCOMPARE(b.breite, breite);
    QCOMPARE(b.hoehe, hoehe);
    QCOMPARE(b.rgb.size(), size_t(breite) * size_t(hoehe) * 3);
    // A pixel well inside the left half keeps its colour, roughly.
    const size_t i = (size_t(hoehe / 2) * size_t(breite) + size_t(breite / 4)) * 3;
    if (grau) {
        QVERIFY(qAbs(int(b.rgb[i]) - 40) < 12);
        QCOMPARE(b.rgb[i], b.rgb[i + 2]);
    } else {
        QVERIFY(b.rgb[i] > 230);
        QVERIFY(b.rgb[i + 2] < 25);
    }
}

void TestDruckSeite::kaputtesJpeg_data()
{
    QTest::addColumn<QByteArray>("daten");
    const QByteArray gut = kobtest::jpegBild(40, 20);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("das ist kein Bild");
    QTest::newRow("header only") << gut.left(20);
    QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void TestDruckSeite::kaputtesJpeg()
{
    QFETCH(QByteArray, daten);
    try {
        JpegDekodieren(daten);
        QFAIL("decoded garbage");
    } catch (const Fehler &f) {
        QVERIFY2(f.meldung().contains(QStringLiteral("JPEG-Bild")), qPrintable(f.meldung()));
    }
}

// libjpeg only warns about a file cut short and fills the rest with grey: such
// a logo must stop the print like one that cannot be decoded at all.
void TestDruckSeite::abgeschnittenesJpeg_data()
{
    QTest::addColumn<QByteArray>("daten");
    const QByteArray gut = kobtest::jpegBild(240, 160);
    QTest::newRow("cut in the picture data") << gut.left(gut.size() * 3 / 4);
    QTest::newRow("end marker missing") << gut.left(gut.size() - 2);
}

void TestDruckSeite::abgeschnittenesJpeg()
{
    QFETCH(QByteArray, daten);
    try {
        JpegDekodieren(daten);
        QFAIL("decoded a picture cut short");
    } catch (const Fehler &f) {
        QCOMPARE(f.meldung(), u"Das Bild kann nicht als JPEG-Bild gelesen werden: das Bild endet "
                              "vorzeitig, die Datei ist unvollständig."_s);
    }
}

void TestDruckSeite::fehlendeDatei()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("fehlt.jpg"));
    try {
        JpegDateiLesen(name);
        QFAIL("read a missing file");
    } catch (const Fehler &f) {
        QVERIFY(f.meldung().contains(name));
    }
    QVERIFY(kobtest::schreibe(name, kobtest::jpegBild(8, 8)));
    QCOMPARE(JpegDateiLesen(name).breite, 8);
}

// A header that announces a picture of 65000 x 65000 pixels is refused
// before anything that size is allocated.
void TestDruckSeite::riesigesJpeg()
{
    QByteArray daten = kobtest::jpegBild(16, 16);
    const qsizetype sof = daten.indexOf(QByteArray("\xff\xc0", 2));
    QVERIFY(sof > 0);
    for (int i : {5, 7}) { // height, then width, big-endian
        daten[sof + i] = char(0xfd);
        daten[sof + i + 1] = char(0xe8);
    }
    try {
        JpegDekodieren(daten);
        QFAIL("decoded a giant picture");
    } catch (const Fehler &f) {
        QVERIFY2(f.meldung().contains(u"Bildgröße"_s), qPrintable(f.meldung()));
    }
}

// Damaged files either decode to a picture of the announced size or give a
// Fehler; they never end the process or read outside the data.
void TestDruckSeite::verfaelschteJpegs()
{
    const QByteArray gut = kobtest::jpegBild(48, 32);
    QRandomGenerator zufall(4711);
    int fehler = 0, bilder = 0;
    for (int runde = 0; runde < 400; ++runde) {
        QByteArray daten = gut;
        if (runde % 4 == 0)
            daten.truncate(zufall.bounded(daten.size()));
        const int stellen = 1 + zufall.bounded(6);
        for (int k = 0; k < stellen && !daten.isEmpty(); ++k)
            daten[zufall.bounded(daten.size())] = char(zufall.bounded(256));
        try {
            const Bild b = JpegDekodieren(daten);
            QCOMPARE(b.rgb.size(), size_t(b.breite) * size_t(b.hoehe) * 3);
            ++bilder;
        } catch (const Fehler &) {
            ++fehler;
        }
    }
    QVERIFY(fehler > 0);
    QVERIFY(bilder > 0);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestDruckSeite)
#include "tst_druckseite.moc"
