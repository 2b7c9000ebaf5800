// Damaged calendar files, replayed through the reader and everything that
// takes its days: the editor pages and linking the calendar into a plan.
// Every file under fixtures/fuzz/fuzz_kalender/ (what the fuzzer found) is a
// case, and so are a few damaged records made here: dates that are no
// numbers or lie thousands of years away, weekdays beyond Sunday.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalenderseiten.h"
#include "core/calendar/kalenderverbindung.h"
#include "core/plan/plandokument.h"
#include "core/util/fehler.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray satz(double datum, quint16 wochentag, quint16 unterricht, quint16 feiertag)
{
    QByteArray b(TDtmGroesse, '\0');
    quint64 bits;
    std::memcpy(&bits, &datum, sizeof bits);
    qToLittleEndian(bits, b.data());
    qToLittleEndian(wochentag, b.data() + 8);
    qToLittleEndian(unterricht, b.data() + 10);
    qToLittleEndian(feiertag, b.data() + 12);
    return b;
}

// Monday 7 September 2009 and the days after it, all school days.
QByteArray woche(int tage)
{
    QByteArray b;
    for (int i = 0; i < tage; ++i)
        b += satz(40063 + i, quint16(i % 7), i % 7 < 5, i % 7 == 6);
    return b;
}

} // namespace

class TestKalenderFuzzFunde : public QObject {
    Q_OBJECT

private slots:
    void beschaedigt_data()
    {
        QTest::addColumn<QByteArray>("daten");
        const QDir funde(QStringLiteral(KOB_FIXTURES "/fuzz/fuzz_kalender"));
        for (const QString &name : funde.entryList(QDir::Files, QDir::Name)) {
            QFile f(funde.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << f.readAll();
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double unendlich = std::numeric_limits<double>::infinity();
        QTest::newRow("Datum NaN") << satz(nan, 0, 1, 0) + woche(10);
        QTest::newRow("Datum unendlich") << woche(3) + satz(unendlich, 3, 1, 0) + satz(-unendlich, 4, 1, 0);
        QTest::newRow("Datum riesig") << satz(1e300, 0, 1, 0) + satz(-1e300, 1, 1, 0) + woche(5);
        QTest::newRow("Jahr 9999 und davor") << satz(2958465, 4, 1, 0) + satz(-693593, 5, 1, 0);
        QTest::newRow("Wochentag 65535 am Anfang") << satz(40063, 65535, 1, 0) + woche(200);
        QTest::newRow("Wochentag 7 bis 9") << satz(40063, 7, 1, 0) + satz(40064, 8, 1, 1)
                                                + satz(40065, 9, 1, 0);
        QTest::newRow("Unterricht 2, Feiertag 9") << satz(40063, 0, 2, 9) + woche(4);
        QTest::newRow("letzter Satz halb") << woche(6) + satz(40070, 0, 1, 0).left(9);
    }

    void beschaedigt()
    {
        QFETCH(QByteArray, daten);
        const std::vector<TDtm> tage = KalenderAusBytes(daten);
        QCOMPARE(qsizetype(tage.size()), (daten.size() + TDtmGroesse - 8) / TDtmGroesse);

        // Every page of the editor, forth and back, with a day switched on each.
        KalenderSeiten seiten(tage);
        int gezeigt = 0;
        do {
            QVERIFY(gezeigt++ < 100000);
            seiten.bereichText(QLocale(QLocale::German, QLocale::Austria));
            const auto gitter = seiten.ZellenFuellen();
            for (const auto &zeile : gitter)
                for (const auto &zelle : zeile)
                    QVERIFY(zelle.tagIndex < int(tage.size()));
            seiten.Schultag(1, 0);
        } while (seiten.naechstes_Monat());
        while (seiten.voriges_Monat())
            --gezeigt;
        QCOMPARE(gezeigt, 1);

        // Linking in each layout: a plan any window can show.
        for (const qint32 modus : {Einzeln, Zusammengefasst, Geblockt}) {
            PlanDokument plan;
            plan.NeuerPlan();
            WochenStunden stunden;
            stunden.Mo = 2;
            stunden.Di = 9;
            stunden.Mi = 1;
            stunden.Do = 4;
            stunden.Fr = 3;
            stunden.Sa = 1;
            stunden.Modus = modus;
            try {
                KalenderVerbinden(plan, tage, stunden, 4);
            } catch (const Fehler &) {
                QVERIFY(tage.empty());
                continue;
            }
            QVERIFY(plan.zeilenZahl() >= 2);
            QVERIFY(plan.zeilenZahl() <= 2 + 9 * int(tage.size()));
            QCOMPARE(plan.zelle(0, SpDatum), SpaltenTitel(SpDatum));
            QVERIFY(plan.Geaendert());
        }
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderFuzzFunde)
#include "tst_kalenderfuzzfunde.moc"
