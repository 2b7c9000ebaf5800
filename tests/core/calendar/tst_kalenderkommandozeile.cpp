// "kob --kalender-erstellen VON BIS [--bundesland NAME] [--herbstferien]
// [--frei DATUM[..DATUM]]...": the choices of the command line over the
// stored ones, and every refused choice keeping the old calendar.

#include "calendar/kalenderdatei.h"
#include "calendar/kalendererstellung.h"
#include "calendar/kalenderkommandozeile.h"
#include "settings/appsettings.h"
#include "settings/kalenderregeln.h"
#include "testdateien.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

AppSettingsRecord einstellungen(const QString &kalender)
{
    AppSettingsRecord s;
    s.Kalender = kalender;
    s.Semester = true;
    s.Josef = true;
    s.Samstag = true;
    s.Semesterwoche = 3;
    return s;
}

KalenderRegelEinstellungen regeln(Bundesland land, bool herbst = false,
                                  const QList<FreierZeitraum> &frei = {})
{
    KalenderRegelEinstellungen r;
    r.bundesland = land;
    r.herbstferien = herbst;
    r.freieTage = frei;
    return r;
}

// An autumn course with Allerseelen, the autumn break and a few days in November.
const QString von = u"2024-10-21"_s;
const QString bis = u"2024-11-22"_s;

} // namespace

class TestKalenderKommandozeile : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QString pfad_;
    QString ausgabe_;

    int aufruf(const KalenderZusatzOptionen &zusatz, const KalenderRegelEinstellungen &gespeichert)
    {
        ausgabe_.clear();
        QTextStream strom(&ausgabe_);
        return KalenderErstellenKommandozeile(von, bis, zusatz, einstellungen(pfad_), gespeichert,
                                              strom);
    }
    QByteArray erwartet(const KalenderRegelEinstellungen &r) const
    {
        return KalenderBytes(
            KalenderErstellen(QDate(2024, 10, 21), QDate(2024, 11, 22), einstellungen(pfad_), r));
    }

private slots:
    void init()
    {
        pfad_ = tmp_.filePath(u"Kalender.str"_s);
        QFile::remove(pfad_);
    }

    void ohneAngabenGeltenDieGespeichertenRegeln()
    {
        const KalenderRegelEinstellungen gespeichert =
            regeln(Bundesland::Wien, true, {{{2024, 11, 8}, {2024, 11, 8}}});
        QCOMPARE(aufruf({}, gespeichert), 0);
        QVERIFY2(ausgabe_.isEmpty(), qPrintable(ausgabe_));
        QCOMPARE(dateiInhalt(pfad_), erwartet(gespeichert));
        // Not the general rules: Leopoldstag and the autumn break are free.
        QVERIFY(dateiInhalt(pfad_) != erwartet(regeln(Bundesland::Allgemein)));
    }

    void angabenErsetzenDieGespeicherten_data()
    {
        QTest::addColumn<QString>("bundesland");
        QTest::addColumn<int>("herbst");  // -1: not given
        QTest::addColumn<QStringList>("frei");
        QTest::addColumn<int>("land");
        QTest::addColumn<bool>("herbstErwartet");
        QTest::addColumn<QString>("freiErwartet");

        QTest::newRow("state by its stored name") << u"steiermark"_s << -1 << QStringList()
                                                  << int(Bundesland::Steiermark) << false
                                                  << u"2024-11-08"_s;
        QTest::newRow("state as shown, any case") << u"KÄRNTEN"_s << -1 << QStringList()
                                                  << int(Bundesland::Kaernten) << false
                                                  << u"2024-11-08"_s;
        QTest::newRow("back to the general rules") << u"allgemein"_s << -1 << QStringList()
                                                   << int(Bundesland::Allgemein) << false
                                                   << u"2024-11-08"_s;
        QTest::newRow("autumn break") << QString() << 1 << QStringList() << int(Bundesland::Wien)
                                      << true << u"2024-11-08"_s;
        QTest::newRow("free days replace the stored ones")
            << QString() << -1 << QStringList{u"2024-10-21"_s, u"2024-11-20..2024-11-22"_s}
            << int(Bundesland::Wien) << false << u"2024-10-21, 2024-11-20..2024-11-22"_s;
    }

    void angabenErsetzenDieGespeicherten()
    {
        QFETCH(QString, bundesland);
        QFETCH(int, herbst);
        QFETCH(QStringList, frei);
        QFETCH(int, land);
        QFETCH(bool, herbstErwartet);
        QFETCH(QString, freiErwartet);

        KalenderZusatzOptionen zusatz;
        if (!bundesland.isNull())
            zusatz.bundesland = bundesland;
        if (herbst >= 0)
            zusatz.herbstferien = herbst == 1;
        zusatz.frei = frei;
        const KalenderRegelEinstellungen gespeichert =
            regeln(Bundesland::Wien, false, {{{2024, 11, 8}, {2024, 11, 8}}});
        QCOMPARE(aufruf(zusatz, gespeichert), 0);
        QVERIFY2(ausgabe_.isEmpty(), qPrintable(ausgabe_));
        const KalenderRegelEinstellungen r = regeln(Bundesland(land), herbstErwartet,
                                                    FreieTageLesen(freiErwartet).wert);
        QCOMPARE(dateiInhalt(pfad_), erwartet(r));
    }

    void falscheAngabenBehaltenDenKalender_data()
    {
        QTest::addColumn<QString>("bundesland");
        QTest::addColumn<QStringList>("frei");
        QTest::addColumn<QString>("meldung");

        QTest::newRow("unknown state") << u"bayern"_s << QStringList()
                                       << u"Unbekanntes Bundesland „bayern“"_s;
        QTest::newRow("empty state") << u""_s << QStringList() << u"Unbekanntes Bundesland"_s;
        QTest::newRow("malformed date") << QString() << QStringList{u"2024-11-31"_s}
                                        << u"--frei: Ungültiger freier Tag „2024-11-31“"_s;
        QTest::newRow("no date at all") << QString() << QStringList{u"morgen"_s}
                                        << u"Ungültiger freier Tag „morgen“"_s;
        QTest::newRow("open range") << QString() << QStringList{u"2024-11-04.."_s}
                                    << u"Ungültiger freier Tag"_s;
        QTest::newRow("reversed range")
            << QString() << QStringList{u"2024-11-04"_s, u"2024-11-08..2024-11-05"_s}
            << u"„2024-11-08..2024-11-05“ endet vor seinem Anfang"_s;
    }

    void falscheAngabenBehaltenDenKalender()
    {
        QFETCH(QString, bundesland);
        QFETCH(QStringList, frei);
        QFETCH(QString, meldung);

        const QByteArray alt = "der bisherige Kalender";
        dateiSchreiben(pfad_, alt);
        KalenderZusatzOptionen zusatz;
        if (!bundesland.isNull())
            zusatz.bundesland = bundesland;
        zusatz.frei = frei;
        QCOMPARE(aufruf(zusatz, regeln(Bundesland::Allgemein)), 1);
        QVERIFY2(ausgabe_.contains(meldung), qPrintable(ausgabe_));
        QVERIFY2(ausgabe_.contains(u"Der bisherige Kalender bleibt erhalten."_s),
                 qPrintable(ausgabe_));
        QCOMPARE(dateiInhalt(pfad_), alt);
    }

    void falscheDatenGehenVor()
    {
        // A reversed course is refused as before, whatever else is given.
        const QByteArray alt = "der bisherige Kalender";
        dateiSchreiben(pfad_, alt);
        KalenderZusatzOptionen zusatz;
        zusatz.bundesland = u"wien"_s;
        QString ausgabe;
        QTextStream strom(&ausgabe);
        QCOMPARE(KalenderErstellenKommandozeile(u"2024-11-22"_s, u"2024-10-21"_s, zusatz,
                                                einstellungen(pfad_), regeln(Bundesland::Wien),
                                                strom),
                 1);
        QVERIFY2(ausgabe.contains(u"liegt vor seinem Anfang"_s), qPrintable(ausgabe));
        QCOMPARE(dateiInhalt(pfad_), alt);
    }

    void gespeicherteRegelnAusDemSpeicher()
    {
        // Without the rules given, the command line reads them from the store.
        const QString konfiguration = tmp_.filePath(u"KOB.conf"_s);
        setzeEinstellungsDatei(konfiguration);
        const KalenderRegelEinstellungen gespeichert = regeln(Bundesland::Kaernten, true);
        {
            QSettings speicher(konfiguration, QSettings::IniFormat);
            KalenderRegelnSchreiben(speicher, gespeichert);
        }
        QString ausgabe;
        QTextStream strom(&ausgabe);
        QCOMPARE(KalenderErstellenKommandozeile(von, bis, einstellungen(pfad_), strom), 0);
        QVERIFY2(ausgabe.isEmpty(), qPrintable(ausgabe));
        QCOMPARE(dateiInhalt(pfad_), erwartet(gespeichert));
        setzeEinstellungsDatei({});
    }
};

QTEST_GUILESS_MAIN(TestKalenderKommandozeile)
#include "tst_kalenderkommandozeile.moc"
