// "kob --kalender-erstellen VON BIS [--bundesland NAME] [--herbstferien]
// [--frei DATUM[..DATUM]]...": the choices of the command line over the
// stored ones, and every refused choice keeping the old calendar.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "core/calendar/kalendergruende.h"
#include "core/calendar/kalenderkommandozeile.h"
#include "core/settings/appsettings.h"
#include "core/settings/kalenderregeln.h"
#include "testdateien.h"
#include "kalendereinstellungen.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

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

Q_DECLARE_METATYPE(KalenderZusatzOptionen)

class TestKalenderKommandozeile : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QString pfad_;
    QString ausgabe_;

    int aufruf(const KalenderZusatzOptionen &zusatz, const KalenderRegelEinstellungen &gespeichert)
    {
        ausgabe_.clear();
        QTextStream strom(&ausgabe_);
        return KalenderErstellenKommandozeile(von, bis, zusatz, kalenderStandard(pfad_), gespeichert,
                                              strom);
    }
    QByteArray erwartet(const KalenderRegelEinstellungen &r) const
    {
        return KalenderBytes(
            KalenderErstellen(QDate(2024, 10, 21), QDate(2024, 11, 22), kalenderStandard(pfad_), r));
    }

private slots:
    void init()
    {
        pfad_ = tmp_.filePath(u"Kalender.str"_s);
        QFile::remove(pfad_);
        QFile::remove(KalenderGruendePfad(pfad_));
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
        QTest::addColumn<KalenderZusatzOptionen>("zusatz");
        QTest::addColumn<QString>("meldung");
        const auto zeile = [](const char *name, std::optional<QString> land, bool herbst,
                              QStringList frei, std::optional<QString> semester,
                              QStringList schultag, const QString &meldung) {
            KalenderZusatzOptionen z;
            z.bundesland = land;
            if (herbst)
                z.herbstferien = true;
            z.frei = frei;
            z.semesterferien = semester;
            z.schultag = schultag;
            QTest::newRow(name) << z << meldung;
        };
        zeile("unknown state", u"bayern"_s, false, {}, {}, {}, u"Unbekanntes Bundesland „bayern“"_s);
        zeile("empty state", u""_s, false, {}, {}, {}, u"Unbekanntes Bundesland"_s);
        zeile("malformed date", {}, false, {u"2024-11-31"_s}, {}, {},
              u"--frei: Ungültiger freier Tag „2024-11-31“"_s);
        zeile("no date at all", {}, false, {u"morgen"_s}, {}, {}, u"Ungültiger freier Tag „morgen“"_s);
        zeile("open range", {}, false, {u"2024-11-04.."_s}, {}, {}, u"Ungültiger freier Tag"_s);
        zeile("reversed range", {}, false, {u"2024-11-04"_s, u"2024-11-08..2024-11-05"_s}, {}, {},
              u"„2024-11-08..2024-11-05“ endet vor seinem Anfang"_s);
        // The law frees both Tuesdays and knows no autumn break: no trade.
        zeile("autumn break in Steiermark", u"steiermark"_s, true, {}, {}, {},
              u"--herbstferien: In Steiermark nicht möglich. Keine Herbstferien: StBOG § 44"_s);
        zeile("autumn break in Burgenland", u"burgenland"_s, true, {}, {}, {},
              u"In Burgenland nicht möglich"_s);
        zeile("autumn break in Kärnten", u"kaernten"_s, true, {}, {}, {},
              u"In Kärnten nicht möglich. Keine Herbstferien: K-SchG § 80"_s);
        zeile("autumn break in Salzburg", u"salzburg"_s, true, {}, {}, {},
              u"„Berufsschulen haben keine Herbstferien“"_s);
        zeile("semester week on a Tuesday", {}, false, {}, u"2025-02-11"_s, {},
              u"--semesterferien: Die Semesterferien beginnen an einem Montag"_s);
        zeile("semester week no date", {}, false, {}, u"Februar"_s, {},
              u"--semesterferien: Ungültiger Beginn der Semesterferien „Februar“"_s);
        zeile("school day malformed", {}, false, {}, {}, {u"2024-11-04"_s, u"2024-02-30"_s},
              u"--schultag: Ungültiger freier Tag „2024-02-30“"_s);
    }

    void falscheAngabenBehaltenDenKalender()
    {
        QFETCH(KalenderZusatzOptionen, zusatz);
        QFETCH(QString, meldung);

        const QByteArray alt = "der bisherige Kalender";
        dateiSchreiben(pfad_, alt);
        QCOMPARE(aufruf(zusatz, regeln(Bundesland::Allgemein)), 1);
        QVERIFY2(ausgabe_.contains(meldung), qPrintable(ausgabe_));
        QVERIFY2(ausgabe_.contains(u"Der bisherige Kalender bleibt erhalten."_s),
                 qPrintable(ausgabe_));
        QCOMPARE(dateiInhalt(pfad_), alt);
        QVERIFY(!QFile::exists(KalenderGruendePfad(pfad_)));
    }

    void herbstferienWoSieGelten()
    {
        // Where the trade exists the option is taken as before.
        KalenderZusatzOptionen zusatz;
        zusatz.bundesland = u"tirol"_s;
        zusatz.herbstferien = true;
        QCOMPARE(aufruf(zusatz, regeln(Bundesland::Allgemein)), 0);
        QCOMPARE(dateiInhalt(pfad_), erwartet(regeln(Bundesland::Tirol, true)));
        QVERIFY(dateiInhalt(pfad_) != erwartet(regeln(Bundesland::Tirol, false)));
        // Switching it off is never refused.
        zusatz.bundesland = u"steiermark"_s;
        zusatz.herbstferien = false;
        QCOMPARE(aufruf(zusatz, regeln(Bundesland::Allgemein)), 0);
        QCOMPARE(dateiInhalt(pfad_), erwartet(regeln(Bundesland::Steiermark)));
    }

    // The teacher's corrections over a winter and spring course of 2027.
    void korrekturenDerRegeln_data()
    {
        QTest::addColumn<QString>("bundesland");
        QTest::addColumn<QString>("semesterferien"); // null: not given
        QTest::addColumn<QStringList>("schultag");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<bool>("unterricht");
        QTest::addColumn<QString>("grund");
        const QString stmk = u"steiermark"_s;
        const QString ohne;
        QTest::newRow("law's week") << stmk << ohne << QStringList() << QDate(2027, 2, 15) << false
                                    << u"Semesterferien"_s;
        QTest::newRow("moved week, new Monday")
            << stmk << u"2027-02-08"_s << QStringList() << QDate(2027, 2, 8) << false
            << u"Semesterferien"_s;
        QTest::newRow("moved week, its Saturday")
            << stmk << u"08.02.2027"_s << QStringList() << QDate(2027, 2, 13) << false
            << u"Semesterferien"_s;
        QTest::newRow("moved week, the law's week taught")
            << stmk << u"2027-02-08"_s << QStringList() << QDate(2027, 2, 15) << true << QString();
        QTest::newRow("Vorarlberg's decree") << u"vorarlberg"_s << ohne << QStringList()
                                             << QDate(2027, 2, 15) << false << u"Semesterferien"_s;
        QTest::newRow("Vorarlberg, the law's week taught")
            << u"vorarlberg"_s << ohne << QStringList() << QDate(2027, 2, 8) << true << QString();
        QTest::newRow("Vorarlberg, the teacher over the decree")
            << u"vorarlberg"_s << u"2027-02-22"_s << QStringList() << QDate(2027, 2, 15) << true
            << QString();
        QTest::newRow("Easter Tuesday taught")
            << stmk << ohne << QStringList{u"2027-03-30"_s} << QDate(2027, 3, 30) << true
            << QString();
        QTest::newRow("a range taught, inside")
            << stmk << ohne << QStringList{u"2027-03-30"_s, u"2027-03-22..2027-03-24"_s}
            << QDate(2027, 3, 23) << true << QString();
        QTest::newRow("a range taught, the day after")
            << stmk << ohne << QStringList{u"2027-03-22..2027-03-24"_s} << QDate(2027, 3, 25)
            << false << u"Osterferien"_s;
    }

    void korrekturenDerRegeln()
    {
        QFETCH(QString, bundesland);
        QFETCH(QString, semesterferien);
        QFETCH(QStringList, schultag);
        QFETCH(QDate, tag);
        QFETCH(bool, unterricht);
        QFETCH(QString, grund);
        KalenderZusatzOptionen zusatz;
        zusatz.bundesland = bundesland;
        if (!semesterferien.isNull())
            zusatz.semesterferien = semesterferien;
        zusatz.schultag = schultag;
        QString ausgabe;
        QTextStream strom(&ausgabe);
        QCOMPARE(KalenderErstellenKommandozeile(u"2027-01-11"_s, u"2027-04-09"_s, zusatz,
                                                kalenderStandard(pfad_), regeln(Bundesland::Allgemein),
                                                strom),
                 0);
        QVERIFY2(ausgabe.isEmpty(), qPrintable(ausgabe));
        const std::vector<TDtm> tage = KalenderAusBytes(dateiInhalt(pfad_));
        const TDtm &t = tage[size_t(QDate(2027, 1, 11).daysTo(tag))];
        QCOMPARE(t.Unterricht, quint16(unterricht ? 1 : 0));
        QCOMPARE(KalenderGruendeLesen(pfad_, tage).grund(t), grund);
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
                                                kalenderStandard(pfad_), regeln(Bundesland::Wien),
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
        QCOMPARE(KalenderErstellenKommandozeile(von, bis, kalenderStandard(pfad_), strom), 0);
        QVERIFY2(ausgabe.isEmpty(), qPrintable(ausgabe));
        QCOMPARE(dateiInhalt(pfad_), erwartet(gespeichert));
        setzeEinstellungsDatei({});
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderKommandozeile)
#include "tst_kalenderkommandozeile.moc"
