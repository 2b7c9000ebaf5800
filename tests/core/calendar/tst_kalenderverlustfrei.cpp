// The course calendar survives a failed write: with its folder read-only or
// the disk full part-way, writing a new calendar throws and leaves the
// previous file byte for byte as it was, with no temporary file beside it.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"

#include "schreibfehler.h"
#include "testdateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;

namespace {

std::vector<TDtm> kalender(const QDate &von, const QDate &bis)
{
    AppSettingsRecord e;
    e.Semester = true;
    e.JosefFeiertag = true;
    e.Samstag = true;
    e.Semesterwoche = 3;
    return KalenderErstellen(von, bis, e);
}

} // namespace

class TestKalenderVerlustfrei : public QObject {
    Q_OBJECT

private slots:
    void schreibenScheitert_data()
    {
        QTest::addColumn<int>("tage");
        QTest::addColumn<bool>("ordnerSchreibgeschuetzt");
        QTest::addColumn<double>("anteil"); // of the new file that fits on the disk
        // A course of a few weeks fits the file's write buffer and reaches the
        // disk only when the file is committed; five years do not.
        for (const int tage : {60, 1800}) {
            QTest::addRow("%d Tage, Ordner schreibgeschützt", tage) << tage << true << 0.0;
            QTest::addRow("%d Tage, Platte voll", tage) << tage << false << 0.0;
            QTest::addRow("%d Tage, Platte voll nach der Hälfte", tage) << tage << false << 0.5;
            QTest::addRow("%d Tage, Platte voll vor dem letzten Byte", tage) << tage << false << 1.0;
        }
    }

    void schreibenScheitert()
    {
        QFETCH(int, tage);
        QFETCH(bool, ordnerSchreibgeschuetzt);
        QFETCH(double, anteil);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Kalender.str"));
        QVERIFY(KalenderSchreiben(pfad, kalender(QDate(2009, 9, 7), QDate(2009, 11, 13)), false).ok());
        const QByteArray vorher = dateiInhalt(pfad);
        QVERIFY(!vorher.isEmpty());
        const QStringList dateien = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        const std::vector<TDtm> neu = kalender(QDate(2010, 2, 1), QDate(2010, 2, 1).addDays(tage - 1));
        const qint64 neueGroesse = qint64(neu.size()) * TDtmGroesse;
        QString meldung;
        const auto schreiben = [&] { meldung = KalenderSchreiben(pfad, neu, false).meldung; };
        if (ordnerSchreibgeschuetzt) {
            SchreibgeschuetzterOrdner sperre(dir.path());
            if (!sperre.wirksam())
                QSKIP("a read-only folder cannot be made here");
            schreiben();
        } else {
            Dateigroessengrenze sperre(std::min(qint64(anteil * neueGroesse), neueGroesse - 1));
            if (!sperre.wirksam())
                QSKIP("no file size limit on this platform");
            schreiben();
        }
        QVERIFY2(!meldung.isEmpty(), "the failed write was taken for a success");
        QVERIFY2(meldung.contains(QDir::toNativeSeparators(pfad)), qPrintable(meldung));
        QCOMPARE(dateiInhalt(pfad), vorher);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), dateien);

        QVERIFY(KalenderSchreiben(pfad, neu, false).ok());
        QCOMPARE(KalenderLesen(pfad).wert, neu);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderVerlustfrei)
#include "tst_kalenderverlustfrei.moc"
