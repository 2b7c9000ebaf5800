// Line counting, trimming and file sizes.
#include "core/util/kobtools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestKobTools : public QObject {
    Q_OBJECT

private slots:
    void zeilenZahl_data();
    void zeilenZahl();
    void rechtsTrimmen_data();
    void rechtsTrimmen();
    void dateiGroesse();
    void wochentagKurz();
};

void TestKobTools::zeilenZahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("leer") << "" << 1;
    QTest::newRow("eine Zeile") << "abc" << 1;
    QTest::newRow("zwei Zeilen") << "abc\r\ndef" << 2;
    QTest::newRow("Zeile und CR LF") << "abc\r\n" << 2;
    QTest::newRow("CR LF und Zeile") << "\r\nabc" << 2;
    QTest::newRow("nur Zeilenenden") << "\r\n\r\n\r\n" << 4;
    QTest::newRow("einzelnes LF zaehlt nicht") << "a\nb\rc" << 1;
    QTest::newRow("CR vor CR LF") << "a\r\r\nb" << 2;
    QTest::newRow("LF vor CR LF") << "a\n\r\nb" << 2;
}

void TestKobTools::zeilenZahl()
{
    QFETCH(QString, text);
    QFETCH(int, erwartet);
    QCOMPARE(ZeilenZahl(text), erwartet);
}

void TestKobTools::rechtsTrimmen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Leerzeilen am Ende") << "Text\r\n\r\n  \r\n" << "Text";
    QTest::newRow("Tab und Steuerzeichen") << "a b\t\x01\x1f " << "a b";
    QTest::newRow("vorne bleibt") << "  \r\na" << "  \r\na";
    QTest::newRow("nur Leeres") << " \t\r\n" << "";
    QTest::newRow("geschuetztes Leerzeichen bleibt") << "a\u00a0" << "a\u00a0";
    QTest::newRow("leer") << "" << "";
}

void TestKobTools::rechtsTrimmen()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(RechtsTrimmen(text), erwartet);
}

void TestKobTools::dateiGroesse()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto schreibe = [&](const QString &name, const QByteArray &inhalt) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreibe(u"KOB.XSL"_s, QByteArray(2300, 'x'));
    schreibe(u".versteckt"_s, "12345");
    schreibe(u"leer"_s, {});
    schreibe(u"nurlesen"_s, "abc");
    QFile(dir.filePath(u"nurlesen"_s)).setPermissions(QFileDevice::ReadOwner);

    QCOMPARE(DateiGroesse(dir.filePath(u"KOB.XSL"_s)), qint64(2300));
    QCOMPARE(DateiGroesse(dir.filePath(u".versteckt"_s)), qint64(5));
    QCOMPARE(DateiGroesse(dir.filePath(u"nurlesen"_s)), qint64(3));
    QCOMPARE(DateiGroesse(dir.filePath(u"leer"_s)), qint64(0));
    QCOMPARE(DateiGroesse(dir.filePath(u"fehlt"_s)), qint64(0));
    QCOMPARE(DateiGroesse(dir.path()), qint64(0)); // a folder is no file
    QCOMPARE(DateiGroesse(QString()), qint64(0));
}

void TestKobTools::wochentagKurz()
{
    // Index 0 to 6 follow the calendar's weekdays, Monday first.
    const std::array<QString, 8> erwartet = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s,
                                             u"Fr"_s, u"Sa"_s, u"So"_s, u"xx"_s};
    QCOMPARE(WochentagKurz, erwartet);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKobTools)
#include "tst_kobtools.moc"
