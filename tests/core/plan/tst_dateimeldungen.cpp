// The messages of failed reads and writes of the user's files: German from
// start to end, the reason included, the file name in German quotes.
#include "core/plan/dateizugriff.h"

#include "schreibfehler.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestDateiMeldungen : public QObject {
    Q_OBJECT

private slots:
    void lesen_data();
    void lesen();
    void schreibenZuGross_data();
    void schreibenZuGross();
    void schreibenInFehlendenOrdner();

private:
    QTemporaryDir dir_;
};

void TestDateiMeldungen::lesen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grund");
    QTest::newRow("missing") << u"fehlt.xml"_s << u"die Datei oder der Ordner ist nicht vorhanden"_s;
    QTest::newRow("a folder") << QString() << u"das ist ein Ordner, keine Datei"_s;
}

void TestDateiMeldungen::lesen()
{
    QFETCH(QString, name);
    QFETCH(QString, grund);
    const QString pfad = name.isEmpty() ? dir_.path() : dir_.filePath(name);
    QByteArray daten;
    QCOMPARE(DateiLesen(pfad, daten),
             u"Die Datei „%1“ kann nicht geöffnet werden: %2."_s.arg(pfad, grund));
}

// Small data fail while the file is finished, large data while they are
// written: both as on a disk that fills up part-way.
void TestDateiMeldungen::schreibenZuGross_data()
{
    QTest::addColumn<int>("groesse");
    QTest::newRow("fails on finishing") << 8000;
    QTest::newRow("fails while writing") << 1000 * 1000;
}

void TestDateiMeldungen::schreibenZuGross()
{
    QFETCH(int, groesse);
    const QString pfad = dir_.filePath(u"gross.xml"_s);
    QString meldung;
    {
        Dateigroessengrenze grenze(4096);
        if (!grenze.wirksam())
            QSKIP("no file size limit on this platform");
        meldung = DateiSchreiben(pfad, QByteArray(groesse, 'x'));
    }
    QCOMPARE(meldung,
             u"Die Datei „%1“ kann nicht geschrieben werden: die Datei ist zu groß."_s.arg(pfad));
    QVERIFY(!QFile::exists(pfad));
}

void TestDateiMeldungen::schreibenInFehlendenOrdner()
{
    const QString pfad = dir_.filePath(u"fehlt/plan.xml"_s);
    QCOMPARE(DateiSchreiben(pfad, "x"),
             u"Die Datei „%1“ kann nicht geschrieben werden: die Datei oder der Ordner ist "
             "nicht vorhanden."_s.arg(pfad));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestDateiMeldungen)
#include "tst_dateimeldungen.moc"
