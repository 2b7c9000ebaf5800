// The fingerprint of a plan file: which changes of the file count as somebody
// else's writing, and which do not.
#include "core/plan/dateiabdruck.h"
#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "testdateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestDateiAbdruck : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    QString plan() const { return ordner.filePath(u"Kurs.xml"_s); }
    void zeitSetzen(const QDateTime &zeit)
    {
        QFile f(plan());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }

private slots:
    void init() { QFile::remove(plan()); }

    void vonLiestGroesseUndHash()
    {
        dateiSchreiben(plan(), "<KOBPLANUNG/>");
        const DateiAbdruck abdruck = DateiAbdruck::von(plan());
        QVERIFY(abdruck.vorhanden());
        QCOMPARE(abdruck.groesse(), 13);
        QVERIFY(!abdruck.geaendertSeit(plan()));
        dateiSchreiben(plan(), "<KOBPLANUNG/>");
        QCOMPARE(DateiAbdruck::von(plan()).hash(), abdruck.hash());
        dateiSchreiben(plan(), "<KOBPLANUNG>");
        QVERIFY(DateiAbdruck::von(plan()).hash() != abdruck.hash());
    }

    // The reader's fingerprint of the bytes it read is the one the file gives.
    void ausGelesenemWieVonDerDatei()
    {
        dateiSchreiben(plan(), "<KOBPLANUNG/>");
        QByteArray bytes;
        QDateTime geaendert;
        QVERIFY(DateiLesen(plan(), bytes, geaendert).isEmpty());
        const DateiAbdruck gelesen = DateiAbdruck::ausGelesenem(bytes, geaendert);
        const DateiAbdruck vonDatei = DateiAbdruck::von(plan());
        QCOMPARE(gelesen.groesse(), vonDatei.groesse());
        QCOMPARE(gelesen.geaendert(), vonDatei.geaendert());
        QCOMPARE(gelesen.hash(), vonDatei.hash());
        QVERIFY(!gelesen.geaendertSeit(plan()));
    }

    // Opening a plan fingerprints the bytes it read, not the file as it is
    // afterwards: a colleague's save right after the read is a change.
    void einlesenGibtAbdruckDesGelesenen()
    {
        const QByteArray klein = dateiInhalt(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"));
        QVERIFY(!klein.isEmpty());
        dateiSchreiben(plan(), klein);
        zeitSetzen(QDateTime::currentDateTime().addSecs(-60));
        PlanDokument gelesenerPlan;
        DateiAbdruck gelesen;
        QVERIFY(DateiEinlesen(gelesenerPlan, plan(), gelesen).ok());
        QVERIFY(gelesen.vorhanden());
        QVERIFY(!gelesen.geaendertSeit(plan()));
        QByteArray anders = klein;
        anders[anders.indexOf("<TEXT")] = '_'; // same size, other bytes
        dateiSchreiben(plan(), anders);
        QVERIFY(gelesen.geaendertSeit(plan()));

        DateiAbdruck nichts;
        QVERIFY(!DateiEinlesen(gelesenerPlan, ordner.filePath(u"fehlt.xml"_s), nichts).ok());
        QVERIFY(!nichts.vorhanden());
    }

    // What happens to the file after the fingerprint was taken, and whether
    // that is a change somebody else made.
    void geaendertSeit_data()
    {
        QTest::addColumn<bool>("schreiben");
        QTest::addColumn<QByteArray>("neu");
        QTest::addColumn<int>("sekundenSpaeter");
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("unberührt") << false << QByteArray("alt12") << 0 << false;
        QTest::newRow("nur die Zeit") << true << QByteArray("alt12") << 5 << false;
        QTest::newRow("gleich lang, andere Bytes") << true << QByteArray("neu12") << 5 << true;
        // The time put back (touch -d), or a share that keeps whole seconds
        // only: the bytes decide all the same.
        QTest::newRow("gleich lang, andere Bytes, gleiche Zeit") << true << QByteArray("alt21") << 0 << true;
        QTest::newRow("dieselben Bytes, gleiche Zeit") << true << QByteArray("alt12") << 0 << false;
        QTest::newRow("länger") << true << QByteArray("alt123") << 0 << true;
        QTest::newRow("leer") << true << QByteArray("") << 5 << true;
    }
    void geaendertSeit()
    {
        QFETCH(bool, schreiben);
        QFETCH(QByteArray, neu);
        QFETCH(int, sekundenSpaeter);
        QFETCH(bool, geaendert);
        const QDateTime damals = QDateTime::currentDateTime().addSecs(-60);
        dateiSchreiben(plan(), "alt12");
        zeitSetzen(damals);
        const DateiAbdruck abdruck = DateiAbdruck::von(plan());
        if (schreiben) {
            dateiSchreiben(plan(), neu);
            zeitSetzen(damals.addSecs(sekundenSpaeter));
        }
        QCOMPARE(abdruck.geaendertSeit(plan()), geaendert);
    }

    // A file removed since is no change to ask about; a file that appeared
    // where none was read is.
    void fehlendeDatei()
    {
        dateiSchreiben(plan(), "alt");
        const DateiAbdruck abdruck = DateiAbdruck::von(plan());
        QVERIFY(QFile::remove(plan()));
        QVERIFY(!abdruck.geaendertSeit(plan()));
        QVERIFY(!DateiAbdruck::von(plan()).vorhanden());
        dateiSchreiben(plan(), "neu");
        QVERIFY(DateiAbdruck().geaendertSeit(plan()));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestDateiAbdruck)
#include "tst_dateiabdruck.moc"
