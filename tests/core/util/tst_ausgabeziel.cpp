// Where an output may go: a new file or an earlier export, never the job's
// own input (by whatever name), another plan, a folder or a device, and not
// through a symbolic link onto one of them.

#include "core/util/ausgabeziel.h"
#include "testdateien.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestAusgabeziel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ziel_data();
    void ziel();

private:
    QString pfad(const QString &name) const { return ordner_->filePath(name); }
    std::unique_ptr<QTemporaryDir> ordner_;
};

// Every case finds the same folder: the job's plan, another plan with a byte
// order mark, an earlier export, a folder, links and a pipe.
void TestAusgabeziel::init()
{
    ordner_ = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner_->isValid());
    const QByteArray plan = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                            "<!DOCTYPE KOBPLANUNG SYSTEM \"KOB.DTD\">\r\n<KOBPLANUNG><KOPF>";
    dateiSchreiben(pfad(u"Kurs.xml"_s), plan + "</KOPF></KOBPLANUNG>\r\n");
    dateiSchreiben(pfad(u"Anderer.xml"_s), "\xEF\xBB\xBF \r\n" + plan);
    dateiSchreiben(pfad(u"Kurs.csv"_s), "\"<KOBPLANUNG> erklärt\";\"\"\r\n");
    QVERIFY(QDir(ordner_->path()).mkdir(u"Ordner"_s));
    QVERIFY(QDir(ordner_->path()).mkdir(u"unter"_s));
    QVERIFY(QFile::link(pfad(u"Kurs.xml"_s), pfad(u"Verweis.xml"_s)));
    QVERIFY(QFile::link(pfad(u"Ordner"_s), pfad(u"OrdnerVerweis"_s)));
    QVERIFY(QFile::link(u"/dev/null"_s, pfad(u"NullVerweis"_s)));
    QCOMPARE(::link(QFile::encodeName(pfad(u"Kurs.xml"_s)).constData(),
                    QFile::encodeName(pfad(u"Hart.xml"_s)).constData()), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(pfad(u"Rohr"_s)).constData(), 0600), 0);
}

void TestAusgabeziel::ziel_data()
{
    QTest::addColumn<QString>("ziel");    // in the folder, unless absolute
    QTest::addColumn<QString>("meldung"); // part of the refusal; empty: allowed
    const QString eingabe = u"ist zugleich die Eingabe"_s;
    const QString plan = u"ist ein KOB-Plan"_s;
    const QString geraet = u"ist keine gewöhnliche Datei"_s;
    QTest::newRow("a new file") << u"Kurs.ics"_s << QString();
    QTest::newRow("an earlier export naming the root") << u"Kurs.csv"_s << QString();
    QTest::newRow("the input") << u"Kurs.xml"_s << eingabe;
    QTest::newRow("the input by a longer path") << u"unter/../Kurs.xml"_s << eingabe;
    QTest::newRow("the input through a link") << u"Verweis.xml"_s << eingabe;
    QTest::newRow("the input by a hard link") << u"Hart.xml"_s << eingabe;
    QTest::newRow("another plan behind a byte order mark") << u"Anderer.xml"_s << plan;
    QTest::newRow("a folder") << u"Ordner"_s << u"ist ein Ordner"_s;
    QTest::newRow("a link onto a folder") << u"OrdnerVerweis"_s << u"ist ein Ordner"_s;
    QTest::newRow("a device") << u"/dev/null"_s << geraet;
    QTest::newRow("a link onto a device") << u"NullVerweis"_s << geraet;
    QTest::newRow("a pipe") << u"Rohr"_s << geraet;
}

void TestAusgabeziel::ziel()
{
    QFETCH(QString, ziel);
    QFETCH(QString, meldung);
    const QString name = ziel.startsWith(u'/') ? ziel : pfad(ziel);
    const Ergebnis e = AusgabeZielPruefen(name, {pfad(u"Kurs.xml"_s)});
    if (meldung.isEmpty()) {
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        return;
    }
    QVERIFY(!e.ok());
    QVERIFY2(e.meldung.contains(meldung), qPrintable(e.meldung));
    QVERIFY2(e.meldung.startsWith(u"„%1“"_s.arg(name)), qPrintable(e.meldung));
    QVERIFY2(e.meldung.endsWith(u"Es wurde nichts geschrieben."_s), qPrintable(e.meldung));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestAusgabeziel)
#include "tst_ausgabeziel.moc"
