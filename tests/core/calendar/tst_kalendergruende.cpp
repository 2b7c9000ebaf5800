// The record of reasons beside a calendar: written on creation, read
// leniently, and never applied to days it was not written for.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "core/calendar/kalendergruende.h"
#include "core/settings/appsettings.h"
#include "testdateien.h"
#include "core/util/kobtools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// Monday 21 to Friday 25 December 2026: two school days, then Christmas.
const QDate von(2026, 12, 21);
const QDate bis(2026, 12, 25);

AppSettingsRecord einstellungen(const QString &kalender)
{
    AppSettingsRecord s;
    s.Kalender = kalender;
    return s;
}

KalenderRegelEinstellungen steiermark()
{
    KalenderRegelEinstellungen r;
    r.bundesland = Bundesland::Steiermark;
    return r;
}

std::vector<TDtm> woche() { return KalenderErstellen(von, bis, einstellungen({}), steiermark()); }

// The reasons of the five days, empty for a school day.
QStringList gruendeDerWoche(const KalenderGruende &g, const std::vector<TDtm> &tage)
{
    QStringList liste;
    for (const TDtm &t : tage)
        liste << g.grund(t);
    return liste;
}

const QStringList erwartet = {QString(), QString(), QString(), u"Weihnachtsferien"_s,
                              u"Feiertag Christtag"_s};

// Records for the week, whole, damaged and for other days; ' stands for ".
void datensaetze()
{
    QTest::addColumn<QByteArray>("datensatz"); // %VON%, %BIS%: the week's days
    QTest::addColumn<int>("gruende");          // how many of the week's reasons are read
    const QByteArray kopf = "{'von': '%VON%', 'bis': '%BIS%', 'tage': 5, 'gruende': ";
    QTest::newRow("sound") << kopf + "{'2026-12-24': 'Weihnachtsferien', '2026-12-25': 'Feiertag Christtag'}}" << 2;
    QTest::newRow("a bad date among good ones")
        << kopf + "{'2026-12-32': 'x', '2026-12-24': 'Weihnachtsferien', '2026-12-25': 'Feiertag Christtag'}}" << 2;
    QTest::newRow("a reason that is no text")
        << kopf + "{'2026-12-24': 7, '2026-12-25': 'Feiertag Christtag'}}" << 1;
    QTest::newRow("reasons no object") << kopf + "['Weihnachtsferien']}" << 0;
    QTest::newRow("other first day") << QByteArray("{'von': '2026-12-20', 'bis': '%BIS%', 'tage': 5, 'gruende': {'2026-12-24': 'Weihnachtsferien'}}") << 0;
    QTest::newRow("other last day") << QByteArray("{'von': '%VON%', 'bis': '2026-12-26', 'tage': 5, 'gruende': {'2026-12-24': 'Weihnachtsferien'}}") << 0;
    QTest::newRow("other number of days") << QByteArray("{'von': '%VON%', 'bis': '%BIS%', 'tage': 6, 'gruende': {'2026-12-24': 'Weihnachtsferien'}}") << 0;
    QTest::newRow("cut short") << kopf + "{'2026-12-24': 'Weihnachtsf" << 0;
    QTest::newRow("not JSON") << QByteArray("Weihnachtsferien") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

} // namespace

class TestKalenderGruende : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QString pfad_;

private slots:
    void init()
    {
        pfad_ = tmp_.filePath(u"Kalender.str"_s);
        QFile::remove(pfad_);
        QFile::remove(KalenderGruendePfad(pfad_));
        QDir(KalenderGruendePfad(pfad_)).removeRecursively();
    }

    void erstellenSchreibtDieGruendeDaneben()
    {
        QVERIFY(KalenderErstellenUndSpeichern(von, bis, einstellungen(pfad_), steiermark()).ok());
        const std::vector<TDtm> tage = KalenderLesen(pfad_).wert;
        QCOMPARE(tage.size(), size_t(5));
        const KalenderGruende g = KalenderGruendeLesen(pfad_, tage);
        QCOMPARE(gruendeDerWoche(g, tage), erwartet);
        QVERIFY2(g.regeln.startsWith(u"Steiermark"_s), qPrintable(g.regeln));
    }

    void einSchultagImEditorHatKeinenGrund()
    {
        QVERIFY(KalenderErstellenUndSpeichern(von, bis, einstellungen(pfad_), steiermark()).ok());
        std::vector<TDtm> tage = KalenderLesen(pfad_).wert;
        tage[3].Unterricht = 1; // 24 December made a school day by hand
        QCOMPARE(KalenderGruendeLesen(pfad_, tage).grund(tage[3]), QString());
    }

    void ohnePassendenDatensatzKeineGruende_data() { datensaetze(); }

    void ohnePassendenDatensatzKeineGruende()
    {
        QFETCH(QByteArray, datensatz);
        QFETCH(int, gruende);
        const std::vector<TDtm> tage = woche();
        datensatz.replace('\'', '"')
            .replace("%VON%", von.toString(u"yyyy-MM-dd"_s).toUtf8())
            .replace("%BIS%", bis.toString(u"yyyy-MM-dd"_s).toUtf8());
        const KalenderGruende g = KalenderGruendeAusBytes(datensatz, tage);
        QCOMPARE(int(g.gruende.size()), gruende);
        for (const TDtm &t : tage)
            if (t.Unterricht == 1)
                QVERIFY(g.grund(t).isEmpty());
    }

    void ohneDatensatzKeineGruende()
    {
        QVERIFY(KalenderSchreiben(pfad_, woche(), false).ok());
        const KalenderGruende g = KalenderGruendeLesen(pfad_, woche());
        QVERIFY(g.gruende.empty());
        QVERIFY(g.regeln.isEmpty());
    }

    void einAndererKalenderNimmtDieGruendeNichtMit()
    {
        QVERIFY(KalenderErstellenUndSpeichern(von, bis, einstellungen(pfad_), steiermark()).ok());
        // The calendar replaced by other days without a new record.
        const std::vector<TDtm> andere
            = KalenderErstellen(von.addDays(1), bis, einstellungen({}), steiermark());
        QVERIFY(KalenderSchreiben(pfad_, andere, false).ok());
        QVERIFY(KalenderGruendeLesen(pfad_, andere).gruende.empty());
    }

    void unschreibbarerDatensatzLaesstDenKalender()
    {
        // The record's path is taken by a folder: the calendar is written all the same.
        QVERIFY(QDir().mkpath(KalenderGruendePfad(pfad_)));
        QVERIFY(KalenderErstellenUndSpeichern(von, bis, einstellungen(pfad_), steiermark()).ok());
        const std::vector<TDtm> tage = KalenderLesen(pfad_).wert;
        QCOMPARE(KalenderBytes(tage), KalenderBytes(woche()));
        QVERIFY(KalenderGruendeLesen(pfad_, tage).gruende.empty());
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderGruende)
#include "tst_kalendergruende.moc"
