// The handover of a second start: every name arrives as it was sent, whatever
// characters it holds, and a message that is cut short, foreign or endless is
// recognised as such.
#include "core/util/planuebergabe.h"

#include "testprogramm.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestPlanuebergabe : public QObject {
    Q_OBJECT

private slots:
    void namenKommenUnveraendertAn_data()
    {
        QTest::addColumn<QStringList>("plaene");
        QTest::newRow("none: only to the front") << QStringList();
        QTest::newRow("two plans") << QStringList{u"/home/l/Kurs.xml"_s, u"/home/l/B.xml"_s};
        QTest::newRow("line break in a name") << QStringList{u"/tmp/Kurs\n2.xml"_s};
        QTest::newRow("umlauts, quotes, backslash")
            << QStringList{u"/tmp/Übung „1“ \\ \"a\".xml"_s};
        QTest::newRow("empty line inside") << QStringList{u"/tmp/a\n\nb.xml"_s, u"/tmp/c"_s};
    }
    void namenKommenUnveraendertAn()
    {
        QFETCH(QStringList, plaene);
        const planuebergabe::Gelesen gelesen = planuebergabe::lesen(planuebergabe::nachricht(plaene));
        QCOMPARE(gelesen.stand, planuebergabe::Stand::Vollstaendig);
        QCOMPARE(gelesen.plaene, plaene);
    }

    // Bytes arrive in pieces: every proper beginning of a message waits for more.
    void angefangeneNachrichtWartet()
    {
        const QByteArray ganz = planuebergabe::nachricht({u"/tmp/a.xml"_s, u"/tmp/b\nc.xml"_s});
        for (qsizetype n = 0; n < ganz.size(); ++n)
            QCOMPARE(planuebergabe::lesen(ganz.first(n)).stand,
                     planuebergabe::Stand::Unvollstaendig);
    }

    void fremdeNachricht_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("older format") << QByteArray("KOB-PLAENE 1\n/tmp/a.xml\n\n");
        QTest::newRow("another program") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("not a list") << QByteArray("KOB-PLAENE 2\n{\"a\":1}\n");
        QTest::newRow("a number in the list") << QByteArray("KOB-PLAENE 2\n[\"/a\",3]\n");
        QTest::newRow("broken JSON") << QByteArray("KOB-PLAENE 2\n[\"/a\"\n");
        QTest::newRow("endless line")
            << QByteArray("KOB-PLAENE 2\n[\"") + QByteArray(planuebergabe::Hoechstlaenge, 'x');
    }
    void fremdeNachricht()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(planuebergabe::lesen(bytes).stand, planuebergabe::Stand::Fremd);
    }
};

KOB_TEST_GUILESS_MAIN(TestPlanuebergabe)
#include "tst_planuebergabe.moc"
