// The German reasons of failed file operations: the table from error numbers,
// the way back from the texts Qt gives, and real failures on this machine.
#include "core/util/sicherspeichern.h"
#include "core/util/systemgrund.h"

#include "schreibfehler.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestSystemGrund : public QObject {
    Q_OBJECT

private slots:
    void gruende_data();
    void gruende();
    void unbekannterText();
    void fehlendeDatei_data();
    void fehlendeDatei();
    void ordnerStattDatei();
    void datentraegerVoll();
    void dateiZuGrossBeimAbschliessen();
    void keineBerechtigung();

private:
    QTemporaryDir dir_;
};

// Every reason comes from the error number; the text Qt built from the same
// number (in whatever language the machine speaks) leads back to it.
void TestSystemGrund::gruende_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("grund");
    QTest::newRow("disk full") << ENOSPC << u"kein Platz mehr auf dem Datenträger"_s;
    QTest::newRow("no permission") << EACCES << u"keine Berechtigung"_s;
    QTest::newRow("operation not permitted") << EPERM << u"keine Berechtigung"_s;
    QTest::newRow("missing") << ENOENT << u"die Datei oder der Ordner ist nicht vorhanden"_s;
    QTest::newRow("folder in the path missing") << ENOTDIR
                                                << u"ein Ordner im Pfad ist nicht vorhanden"_s;
    QTest::newRow("is a folder") << EISDIR << u"das ist ein Ordner, keine Datei"_s;
    QTest::newRow("read-only file system") << EROFS << u"das Dateisystem ist schreibgeschützt"_s;
    QTest::newRow("file too large") << EFBIG << u"die Datei ist zu groß"_s;
    QTest::newRow("quota") << EDQUOT << u"der zugeteilte Speicherplatz ist erschöpft"_s;
    QTest::newRow("in use") << ETXTBSY << u"die Datei ist in Benutzung"_s;
}

void TestSystemGrund::gruende()
{
    QFETCH(int, nummer);
    QFETCH(QString, grund);
    QCOMPARE(SystemGrund(nummer), grund);
    QCOMPARE(SystemGrund(FehlernummerAusText(qt_error_string(nummer))), grund);
}

void TestSystemGrund::unbekannterText()
{
    QCOMPARE(SystemGrund(4711), u"Systemfehler 4711"_s);
    QCOMPARE(FehlernummerAusText(u"Unknown error"_s), 0);
    QCOMPARE(FehlernummerAusText(QString()), 0);
    QCOMPARE(FehlernummerAusText(u"file to open is a directory"_s), EISDIR);
}

void TestSystemGrund::fehlendeDatei_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("modus");
    QTest::newRow("read a missing file") << u"fehlt.xml"_s << int(QIODevice::ReadOnly);
    QTest::newRow("write into a missing folder") << u"fehlt/plan.xml"_s
                                                 << int(QIODevice::WriteOnly);
}

void TestSystemGrund::fehlendeDatei()
{
    QFETCH(QString, name);
    QFETCH(int, modus);
    QFile datei(dir_.filePath(name));
    QVERIFY(!datei.open(QIODevice::OpenMode(modus)));
    QCOMPARE(DateiGrund(datei), u"die Datei oder der Ordner ist nicht vorhanden"_s);
}

void TestSystemGrund::ordnerStattDatei()
{
    QFile datei(dir_.path());
    QVERIFY(!datei.open(QIODevice::ReadOnly));
    QCOMPARE(DateiGrund(datei), u"das ist ein Ordner, keine Datei"_s);
}

void TestSystemGrund::datentraegerVoll()
{
    QFile voll(u"/dev/full"_s);
    if (!voll.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        QSKIP("no /dev/full on this machine");
    QCOMPARE(voll.write(QByteArray(4096, 'x')), -1);
    QCOMPARE(DateiGrund(voll), u"kein Platz mehr auf dem Datenträger"_s);
}

// A write cut short at the end (here by a file size limit, as by a disk that
// fills) is cancelled; cancelling and closing wipe Qt's error text, the
// reason stays.
void TestSystemGrund::dateiZuGrossBeimAbschliessen()
{
    const QString name = dir_.filePath(u"gross.xml"_s);
    QSaveFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(QByteArray(8000, 'x')), 8000);
    bool ok = true;
    {
        Dateigroessengrenze grenze(4096);
        if (!grenze.wirksam())
            QSKIP("no file size limit on this platform");
        ok = SicherAbschliessen(datei);
    }
    QVERIFY(!ok);
    QVERIFY(!QFile::exists(name));
    QCOMPARE(DateiGrund(datei), u"die Datei ist zu groß"_s);
}

void TestSystemGrund::keineBerechtigung()
{
    QTemporaryDir ordner;
    SchreibgeschuetzterOrdner schutz(ordner.path());
    if (!schutz.wirksam())
        QSKIP("the folder cannot be made read-only for this process");
    QSaveFile datei(ordner.filePath(u"plan.xml"_s));
    QVERIFY(!datei.open(QIODevice::WriteOnly));
    QCOMPARE(DateiGrund(datei), u"keine Berechtigung"_s);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestSystemGrund)
#include "tst_systemgrund.moc"
