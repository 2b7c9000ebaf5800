// The fingerprint of a plan file: which changes of the file count as somebody
// else's writing, and which do not.
#include "core/plan/dateiabdruck.h"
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
        QCOMPARE(abdruck.hash().size(), 32);
        QVERIFY(!abdruck.geaendertSeit(plan()));
        dateiSchreiben(plan(), "<KOBPLANUNG/>");
        QCOMPARE(DateiAbdruck::von(plan()).hash(), abdruck.hash());
        dateiSchreiben(plan(), "<KOBPLANUNG>");
        QVERIFY(DateiAbdruck::von(plan()).hash() != abdruck.hash());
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
