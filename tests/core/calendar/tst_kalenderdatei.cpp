// The calendar file: record layout, the one reader with its short last
// record, writing through a temporary file, and the ways of creating it.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "core/calendar/kalenderkommandozeile.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"
#include "core/util/kobtools.h"

#include <QScopeGuard>
#include "kalendereinstellungen.h"
#include "testdateien.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray inhalt(const QString &pfad) { return dateiInhalt(pfad); }

void schreibe(const QString &pfad, const QByteArray &daten) { dateiSchreiben(pfad, daten); }

// Monday 7 September 2009, a school day.
const QByteArray montag = QByteArray::fromHex("00000000e08fe340" "0000" "0100" "0000");

} // namespace

class TestKalenderDatei : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void satzAufbau();
    void hinundZurueck();
    void kurzerLetzterSatz_data();
    void kurzerLetzterSatz();
    void fehlendeDateiIstFehler();
    void schreibenOhneOrdnerScheitert();
    void schreibenLegtOrdnerAn();
    void standardPfadErkennen();
    void speichernLegtStandardOrdnerAn();
    void endeVorAnfangBehaeltAltenKalender();
    void speichernSchreibtErstellteTage();
    void nurEinKalenderWirdErsetzt_data();
    void nurEinKalenderWirdErsetzt();
    void kommandozeileFalscheEingaben_data();
    void kommandozeileFalscheEingaben();
    void kommandozeileSchreibt();
    void kommandozeileUnbeschreibbarerPfad();
    void beispielKalender();

private:
    QTemporaryDir tmp_;
};

void TestKalenderDatei::initTestCase()
{
    // The command line reads the stored calendar rules: an empty store of the
    // test's own, never the user's settings.
    setzeEinstellungsDatei(tmp_.filePath(u"KOB.conf"_s));
}

void TestKalenderDatei::satzAufbau()
{
    TDtm tag;
    tag.Datum = DatumWert({2009, 9, 7});
    tag.Wochentag = 0;
    tag.Unterricht = 1;
    QCOMPARE(KalenderBytes({tag}), montag);

    TDtm sonntag{DatumWert({2009, 9, 13}), 6, 0, 1};
    QCOMPARE(KalenderBytes({sonntag}).mid(8), QByteArray::fromHex("0600" "0000" "0100"));
}

void TestKalenderDatei::hinundZurueck()
{
    const auto tage = KalenderErstellen({2009, 9, 7}, {2010, 7, 3}, kalenderStandard());
    const QByteArray daten = KalenderBytes(tage);
    QCOMPARE(daten.size(), qsizetype(tage.size()) * 14);
    QCOMPARE(KalenderAusBytes(daten), tage);
    QVERIFY(KalenderAusBytes({}).empty());
}

void TestKalenderDatei::kurzerLetzterSatz_data()
{
    QTest::addColumn<int>("rest");
    QTest::addColumn<int>("tage");
    QTest::addColumn<int>("wochentag");
    QTest::addColumn<int>("unterricht");
    QTest::newRow("13 bytes: holiday missing") << 13 << 2 << 6 << 1;
    QTest::newRow("10 bytes: date and weekday") << 10 << 2 << 6 << 0;
    QTest::newRow("9 bytes: weekday cut") << 9 << 2 << 0 << 0;
    QTest::newRow("8 bytes: date only") << 8 << 2 << 0 << 0;
    QTest::newRow("7 bytes: no date, no day") << 7 << 1 << -1 << -1;
}

void TestKalenderDatei::kurzerLetzterSatz()
{
    QFETCH(int, rest);
    QFETCH(int, tage);
    QFETCH(int, wochentag);
    QFETCH(int, unterricht);
    // The second record would be Sunday 13 September with lessons and the flag.
    const TDtm zweiter{DatumWert({2009, 9, 13}), 6, 1, 1};
    const QByteArray daten = montag + KalenderBytes({zweiter}).left(rest);

    const auto gelesen = KalenderAusBytes(daten);
    QCOMPARE(int(gelesen.size()), tage);
    QCOMPARE(gelesen[0], KalenderAusBytes(montag)[0]);
    if (tage == 2) {
        QCOMPARE(gelesen[1].Datum, zweiter.Datum);
        QCOMPARE(int(gelesen[1].Wochentag), wochentag);
        QCOMPARE(int(gelesen[1].Unterricht), unterricht);
        QCOMPARE(int(gelesen[1].Feiertag), 0);
    }
}

void TestKalenderDatei::fehlendeDateiIstFehler()
{
    QVERIFY(!KalenderLesen(tmp_.filePath(u"fehlt.str"_s)).ok());
}

void TestKalenderDatei::schreibenOhneOrdnerScheitert()
{
    const QString pfad = tmp_.filePath(u"gibtsnicht/Kalender.str"_s);
    QVERIFY(!KalenderSchreiben(pfad, {}, false).ok());
    QVERIFY(!QFileInfo::exists(QFileInfo(pfad).absolutePath()));
}

void TestKalenderDatei::schreibenLegtOrdnerAn()
{
    const QString pfad = tmp_.filePath(u"neu/tiefer/Kalender.str"_s);
    const auto tage = KalenderAusBytes(montag);
    QVERIFY(KalenderSchreiben(pfad, tage, true).ok());
    QCOMPARE(inhalt(pfad), montag);
    QCOMPARE(KalenderLesen(pfad).wert, tage);
}

void TestKalenderDatei::standardPfadErkennen()
{
    QVERIFY(IstStandardKalenderPfad(StandardKalenderPfad()));
    QVERIFY(!IstStandardKalenderPfad(tmp_.filePath(u"Kalender.str"_s)));
    QVERIFY(!IstStandardKalenderPfad(QString()));
}

void TestKalenderDatei::speichernLegtStandardOrdnerAn()
{
#ifdef Q_OS_WIN
    QSKIP("the default folder is APPDATA itself on Windows");
#else
    // Point the user's data folder at a fresh place, as on a first start.
    QTemporaryDir daten;
    const QByteArray vorher = qgetenv("XDG_DATA_HOME");
    const auto zurueck = qScopeGuard([&] { qputenv("XDG_DATA_HOME", vorher); });
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    const QString pfad = StandardKalenderPfad();
    QVERIFY(pfad.startsWith(daten.path()));
    QVERIFY(!QFileInfo::exists(QFileInfo(pfad).absolutePath()));

    QVERIFY(KalenderErstellenUndSpeichern({2009, 9, 7}, {2009, 9, 7}, kalenderStandard(pfad)).ok());
    QCOMPARE(inhalt(pfad), montag);

    // A folder the user chose is not invented.
    const QString eigener = tmp_.filePath(u"eigener/Kalender.str"_s);
    QVERIFY(!KalenderErstellenUndSpeichern({2009, 9, 7}, {2009, 9, 7}, kalenderStandard(eigener)).ok());
    QVERIFY(!QFileInfo::exists(eigener));
#endif
}

void TestKalenderDatei::endeVorAnfangBehaeltAltenKalender()
{
    const QString pfad = tmp_.filePath(u"alt.str"_s);
    schreibe(pfad, montag);
    const Ergebnis e = KalenderErstellenUndSpeichern({2009, 9, 8}, {2009, 9, 7}, kalenderStandard(pfad));
    QVERIFY2(!e.ok(), "an end before the start was accepted");
    QVERIFY(e.meldung.contains(u"vor seinem Anfang"_s));
    QCOMPARE(inhalt(pfad), montag);
}

void TestKalenderDatei::speichernSchreibtErstellteTage()
{
    const QString pfad = tmp_.filePath(u"neu.str"_s);
    schreibe(pfad, montag + montag); // an earlier calendar
    const QDate von(2009, 9, 7), bis(2010, 7, 3);
    QVERIFY(KalenderErstellenUndSpeichern(von, bis, kalenderStandard(pfad)).ok());
    QCOMPARE(inhalt(pfad), KalenderBytes(KalenderErstellen(von, bis, kalenderStandard())));
}

// Creating a calendar replaces an earlier calendar (a whole number of 14-byte
// records of binary values) and nothing else: not a plan, not a text, not a
// file of another size, not a folder, not through a link. Nothing is changed.
void TestKalenderDatei::nurEinKalenderWirdErsetzt_data()
{
    QTest::addColumn<QByteArray>("vorher"); // the file at the path; "/" makes a folder
    QTest::addColumn<bool>("verweis");      // reached through a symbolic link
    QTest::addColumn<QString>("meldung");   // part of the refusal; empty: replaced
    const QByteArray plan = "<?xml version=\"1.0\"?>\r\n<KOBPLANUNG><KOPF></KOPF></KOBPLANUNG>\r\n";
    const QString keinKalender = u"ist kein KOB-Kalender"_s;
    QTest::newRow("ein Kalender") << montag + montag << false << QString();
    QTest::newRow("eine leere Datei") << QByteArray() << false << QString();
    QTest::newRow("ein Kalender über einen Verweis") << montag << true << QString();
    QTest::newRow("ein Plan") << plan << false << u"ist ein KOB-Plan"_s;
    QTest::newRow("ein Plan über einen Verweis") << plan << true << u"ist ein KOB-Plan"_s;
    QTest::newRow("Text von 14 Bytes") << QByteArray("Liebe Kollegin") << false << keinKalender;
    QTest::newRow("Text von 28 Bytes") << QByteArray(28, 'x') << false << keinKalender;
    QTest::newRow("ein Satz und ein Byte") << montag + '\0' << false << keinKalender;
    QTest::newRow("ein halber Satz") << montag.left(7) << false << keinKalender;
    QTest::newRow("ein Ordner") << QByteArray("/") << false << u"ist ein Ordner"_s;
}

void TestKalenderDatei::nurEinKalenderWirdErsetzt()
{
    QFETCH(QByteArray, vorher);
    QFETCH(bool, verweis);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"Kalender.str"_s);
    if (vorher == "/")
        QVERIFY(QDir().mkdir(datei));
    else
        schreibe(datei, vorher);
    const QString pfad = verweis ? ordner.filePath(u"Verweis.str"_s) : datei;
    if (verweis)
        QVERIFY(QFile::link(datei, pfad));

    const QDate von(2009, 9, 7), bis(2009, 11, 13);
    const Ergebnis e = KalenderErstellenUndSpeichern(von, bis, kalenderStandard(pfad));
    if (meldung.isEmpty()) {
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(inhalt(datei), KalenderBytes(KalenderErstellen(von, bis, kalenderStandard())));
        return;
    }
    QVERIFY(!e.ok());
    QVERIFY2(e.meldung.contains(meldung), qPrintable(e.meldung));
    QVERIFY2(e.meldung.contains(u"Es wurde nichts geschrieben."_s), qPrintable(e.meldung));
    if (vorher == "/")
        QVERIFY(QFileInfo(datei).isDir());
    else
        QCOMPARE(inhalt(datei), vorher);
    QCOMPARE(QDir(ordner.path()).count(), uint(verweis ? 4 : 3)); // no file left beside it
}

void TestKalenderDatei::kommandozeileFalscheEingaben_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("meldungEnthaelt");
    QTest::newRow("German form") << u"07.09.2009"_s << u"2009-11-27"_s << u"07.09.2009"_s;
    QTest::newRow("one-digit month") << u"2009-9-07"_s << u"2009-11-27"_s << u"2009-9-07"_s;
    QTest::newRow("no such day") << u"2009-09-07"_s << u"2010-02-30"_s << u"2010-02-30"_s;
    QTest::newRow("empty") << u"2009-09-07"_s << QString() << u"JJJJ-MM-TT"_s;
    QTest::newRow("trailing text") << u"2009-09-07x"_s << u"2009-11-27"_s << u"2009-09-07x"_s;
    QTest::newRow("end before start") << u"2009-11-27"_s << u"2009-09-07"_s
                                      << u"vor seinem Anfang"_s;
    QTest::newRow("longer than 300 days") << u"2009-09-07"_s << u"2010-07-05"_s
                                          << u"300 Tage"_s;
}

void TestKalenderDatei::kommandozeileFalscheEingaben()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, meldungEnthaelt);
    const QString pfad = tmp_.filePath(u"kz-alt.str"_s);
    schreibe(pfad, montag);

    QString ausgabe;
    QTextStream strom(&ausgabe);
    QCOMPARE(KalenderErstellenKommandozeile(von, bis, kalenderStandard(pfad), strom), 1);
    QVERIFY2(ausgabe.contains(meldungEnthaelt), qPrintable(ausgabe));
    QCOMPARE(inhalt(pfad), montag);
}

void TestKalenderDatei::kommandozeileSchreibt()
{
    const QString pfad = tmp_.filePath(u"kz.str"_s);
    AppSettingsRecord s = kalenderStandard(pfad);
    s.Samstag = false;
    QString ausgabe;
    QTextStream strom(&ausgabe);
    // 300 days is the longest course the dialog allows.
    QCOMPARE(KalenderErstellenKommandozeile(u"2009-09-07"_s, u"2010-07-04"_s,
                                            s, strom),
             0);
    QVERIFY(ausgabe.isEmpty());
    QCOMPARE(inhalt(pfad), KalenderBytes(KalenderErstellen({2009, 9, 7}, {2010, 7, 4}, s)));
    QCOMPARE(inhalt(pfad).size(), 301 * 14);
}

void TestKalenderDatei::kommandozeileUnbeschreibbarerPfad()
{
    const QString pfad = tmp_.filePath(u"fehlt/kz.str"_s);
    QString ausgabe;
    QTextStream strom(&ausgabe);
    QCOMPARE(KalenderErstellenKommandozeile(u"2009-09-07"_s, u"2009-11-27"_s, kalenderStandard(pfad),
                                            strom),
             2);
    QVERIFY2(ausgabe.contains(QDir::toNativeSeparators(pfad)), qPrintable(ausgabe));
    QVERIFY(!QFileInfo::exists(pfad));
}

void TestKalenderDatei::beispielKalender()
{
    // The sample calendar of the examples folder is the 2009 autumn course
    // with the default options.
    const QString pfad = QStringLiteral(KOB_FIXTURES "/../../examples/Kalender.str");
    QCOMPARE(inhalt(pfad),
             KalenderBytes(KalenderErstellen({2009, 9, 7}, {2009, 11, 27}, kalenderStandard())));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderDatei)
#include "tst_kalenderdatei.moc"
