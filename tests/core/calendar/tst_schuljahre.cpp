// The school years 2026/27 and 2027/28 day by day where the states differ:
// whether a day has lessons and the reason a free day gives, read back from
// the record written beside the calendar. Saturdays are school days here
// (Samstag off), so the rules that free a Saturday show. The expectations are
// written from the law texts and school calendars, not from the tables.

#include "core/calendar/feiertage.h"
#include "core/calendar/kalendererstellung.h"
#include "core/calendar/kalendergruende.h"
#include "core/calendar/regelwerk.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

AppSettingsRecord samstagsUnterricht()
{
    AppSettingsRecord s;
    s.Samstag = false;
    return s;
}

struct Wahl {
    Wahl(Bundesland l = Bundesland::Allgemein, bool h = false, const QString &f = {},
         const QString &s = {}, const QDate &ab = {})
        : land(l), herbstferien(h), frei(f), schultag(s), semesterferienAb(ab)
    {
    }
    Bundesland land;
    bool herbstferien;
    QString frei;     // extra free days, as the settings store them
    QString schultag; // school days, the same
    QDate semesterferienAb;
};

KalenderRegelEinstellungen regelnAus(const Wahl &w)
{
    KalenderRegelEinstellungen r;
    r.bundesland = w.land;
    r.herbstferien = w.herbstferien;
    r.freieTage = FreieTageLesen(w.frei).wert;
    r.schultage = FreieTageLesen(w.schultag).wert;
    r.semesterferienAb = w.semesterferienAb;
    return r;
}

// A whole school year by w, with the reasons as the record beside it gives them.
struct Jahr {
    std::vector<TDtm> tage;
    KalenderGruende gruende;

    Jahr(const Wahl &w, int erstesJahr)
    {
        const QDate von(erstesJahr, 9, 1), bis(erstesJahr + 1, 8, 31);
        const KalenderRegelEinstellungen r = regelnAus(w);
        tage = KalenderErstellen(von, bis, samstagsUnterricht(), r);
        gruende = KalenderGruendeAusBytes(
            KalenderGruendeBytes(r, tage, FeiertageBerechnen(von, samstagsUnterricht(), r)), tage);
    }
    const TDtm &am(const QDate &d) const
    {
        const qint64 i = DatumAusWert(tage.front().Datum).daysTo(d);
        if (i < 0 || i >= qint64(tage.size()))
            qFatal("date outside the school year");
        return tage[size_t(i)];
    }
};

int schuljahrVon(const QDate &d) { return d.month() >= 9 ? d.year() : d.year() - 1; }

// Free days of a school year as written down: "2026-12-28..2026-12-31" or a
// single day, with the reason the calendar gives; Sundays inside are skipped.
struct Frei {
    QString tage;
    QString grund;
};

// One line per free day other than a Sunday: date, weekday, reason, and "[F]"
// for the holiday flag.
QString zeile(const QDate &d, const QString &grund, bool feiertag)
{
    return d.toString(u"yyyy-MM-dd ddd "_s) + grund + (feiertag ? u" [F]"_s : QString());
}

QStringList erwarteteZeilen(const QList<Frei> &freie)
{
    QStringList zeilen;
    for (const Frei &f : freie) {
        const QStringList grenzen = f.tage.split(u".."_s);
        const QDate von = QDate::fromString(grenzen.front(), Qt::ISODate);
        const QDate bis = QDate::fromString(grenzen.back(), Qt::ISODate);
        if (!von.isValid() || !bis.isValid() || bis < von)
            qFatal("bad range in the test table");
        for (QDate d = von; d <= bis; d = d.addDays(1))
            if (d.dayOfWeek() != Qt::Sunday)
                zeilen << zeile(d, f.grund, f.grund.startsWith(u"Feiertag "_s));
    }
    return zeilen;
}

} // namespace

Q_DECLARE_METATYPE(Wahl)
Q_DECLARE_METATYPE(Frei)

class TestSchuljahre : public QObject {
    Q_OBJECT
private slots:
    void tag_data();
    void tag();
    void jederFreieWerktagHatEinenGrund_data();
    void jederFreieWerktagHatEinenGrund();
    void erlassGiltNurInSeinemSchuljahr();
    void freieWerktage_data();
    void freieWerktage();
};

void TestSchuljahre::tag_data()
{
    QTest::addColumn<Wahl>("wahl");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("grund"); // empty: a day with lessons
    const Wahl stmk{Bundesland::Steiermark};
    const Wahl stmkHerbst{Bundesland::Steiermark, true};
    const auto zeile = [](const QString &name, const Wahl &w, QDate d, const QString &grund) {
        QTest::newRow(qPrintable(name + d.toString(u" ddd dd.MM.yyyy"_s))) << w << d << grund;
    };
    // Steiermark, with and without the autumn break asked for: the law frees
    // both Tuesdays and has no autumn break, so asking changes nothing.
    for (const Wahl &w : {stmk, stmkHerbst}) {
        const QString n = w.herbstferien ? u"Steiermark mit Herbstferien"_s : u"Steiermark"_s;
        zeile(n, w, {2026, 10, 26}, u"Feiertag Nationalfeiertag"_s);
        zeile(n, w, {2026, 10, 27}, {});
        zeile(n, w, {2026, 10, 30}, {});
        zeile(n, w, {2026, 11, 2}, u"Allerseelen"_s);
        zeile(n, w, {2026, 12, 8}, u"Feiertag Mariä Empfängnis"_s);
        zeile(n, w, {2026, 12, 23}, {});
        zeile(n, w, {2026, 12, 24}, u"Weihnachtsferien"_s);
        zeile(n, w, {2026, 12, 25}, u"Feiertag Christtag"_s);
        zeile(n, w, {2027, 1, 7}, {});
        zeile(n, w, {2027, 2, 8}, {});
        zeile(n, w, {2027, 2, 15}, u"Semesterferien"_s);
        zeile(n, w, {2027, 2, 20}, u"Semesterferien"_s);
        zeile(n, w, {2027, 2, 22}, {});
        zeile(n, w, {2027, 3, 19}, u"Landespatron hl. Josef"_s);
        zeile(n, w, {2027, 3, 22}, u"Osterferien"_s);
        zeile(n, w, {2027, 3, 29}, u"Feiertag Ostermontag"_s);
        zeile(n, w, {2027, 3, 30}, u"Osterferien"_s);
        zeile(n, w, {2027, 3, 31}, {});
        zeile(n, w, {2027, 5, 6}, u"Feiertag Christi Himmelfahrt"_s);
        zeile(n, w, {2027, 5, 15}, u"Pfingstferien"_s);
        zeile(n, w, {2027, 5, 18}, u"Pfingstferien"_s);
        zeile(n, w, {2027, 5, 19}, {});
        // 2027/28: 7 January is a Friday, and its Saturday follows it.
        zeile(n, w, {2028, 1, 7}, u"Weihnachtsferien"_s);
        zeile(n, w, {2028, 1, 8}, u"Samstag nach schulfreiem Freitag"_s);
        zeile(n, w, {2028, 1, 10}, {});
        zeile(n, w, {2028, 2, 14}, {});
        zeile(n, w, {2028, 2, 21}, u"Semesterferien"_s);
        zeile(n, w, {2028, 4, 8}, u"Osterferien"_s);
        zeile(n, w, {2028, 4, 18}, u"Osterferien"_s);
        zeile(n, w, {2028, 4, 19}, {});
        zeile(n, w, {2028, 6, 6}, u"Pfingstferien"_s);
    }
    // The teacher's corrections: a Tuesday the school teaches on, a moved week.
    zeile(u"Steiermark, Schultag"_s, {Bundesland::Steiermark, false, {}, u"2027-03-30"_s},
          {2027, 3, 30}, {});
    zeile(u"Steiermark, Schultag"_s, {Bundesland::Steiermark, false, {}, u"2027-03-30"_s},
          {2027, 3, 29}, u"Feiertag Ostermontag"_s);
    zeile(u"Steiermark, frei"_s, {Bundesland::Steiermark, false, u"2027-03-31"_s},
          {2027, 3, 31}, u"vom Lehrer freigegeben"_s);
    const Wahl stmkWoche{Bundesland::Steiermark, false, {}, {}, {2027, 2, 8}};
    zeile(u"Steiermark ab 8.2."_s, stmkWoche, {2027, 2, 8}, u"Semesterferien"_s);
    zeile(u"Steiermark ab 8.2."_s, stmkWoche, {2027, 2, 13}, u"Semesterferien"_s);
    zeile(u"Steiermark ab 8.2."_s, stmkWoche, {2027, 2, 15}, {});

    // Salzburg: the decree moves 2026/27's week to 15 February; the Saturdays
    // before Palm Sunday and Whitsun are free, and so are both Tuesdays.
    const Wahl sbg{Bundesland::Salzburg};
    zeile(u"Salzburg"_s, sbg, {2026, 9, 24}, u"Landespatron hl. Rupert"_s);
    zeile(u"Salzburg"_s, sbg, {2026, 10, 27}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 2, 8}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 2, 12}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 2, 13}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 2, 15}, u"Semesterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 2, 20}, u"Semesterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 2, 22}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 3, 19}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 3, 20}, u"Osterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 3, 22}, u"Osterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 3, 30}, u"Osterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 3, 31}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 5, 14}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 5, 15}, u"Pfingstferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 5, 17}, u"Feiertag Pfingstmontag"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 5, 18}, u"Pfingstferien"_s);
    zeile(u"Salzburg"_s, sbg, {2028, 2, 14}, u"Semesterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2028, 2, 21}, {});
    zeile(u"Salzburg"_s, sbg, {2028, 4, 10}, u"Osterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2028, 6, 6}, u"Pfingstferien"_s);
    zeile(u"Salzburg mit Herbstferien"_s, {Bundesland::Salzburg, true}, {2026, 10, 27}, {});

    // Vorarlberg: the decree moves 2026/27's week to 15 February; the
    // teacher's Monday moves it again; 2027/28 keeps the law's second week.
    const Wahl vbg{Bundesland::Vorarlberg};
    zeile(u"Vorarlberg"_s, vbg, {2027, 2, 8}, {});
    zeile(u"Vorarlberg"_s, vbg, {2027, 2, 15}, u"Semesterferien"_s);
    zeile(u"Vorarlberg"_s, vbg, {2027, 2, 19}, u"Semesterferien"_s);
    zeile(u"Vorarlberg"_s, vbg, {2027, 2, 22}, {});
    zeile(u"Vorarlberg"_s, vbg, {2027, 3, 19}, u"Landespatron hl. Josef"_s);
    zeile(u"Vorarlberg"_s, vbg, {2028, 2, 7}, {});
    zeile(u"Vorarlberg"_s, vbg, {2028, 2, 14}, u"Semesterferien"_s);
    zeile(u"Vorarlberg"_s, vbg, {2028, 2, 21}, {});
    const Wahl vbgWoche{Bundesland::Vorarlberg, false, {}, {}, {2027, 2, 22}};
    zeile(u"Vorarlberg ab 22.2."_s, vbgWoche, {2027, 2, 15}, {});
    zeile(u"Vorarlberg ab 22.2."_s, vbgWoche, {2027, 2, 22}, u"Semesterferien"_s);
    // The teacher's Monday of another school year moves nothing.
    zeile(u"Vorarlberg ab 22.2.2027"_s, vbgWoche, {2028, 2, 14}, u"Semesterferien"_s);
    zeile(u"Vorarlberg mit Herbstferien"_s, {Bundesland::Vorarlberg, true}, {2026, 10, 27},
          u"Herbstferien"_s);
    zeile(u"Vorarlberg mit Herbstferien"_s, {Bundesland::Vorarlberg, true}, {2027, 3, 30}, {});

    // Kärnten: no semester week; 8 January 2028 follows a Friday declared free.
    const Wahl ktn{Bundesland::Kaernten};
    zeile(u"Kärnten"_s, ktn, {2026, 10, 10}, u"Tag der Volksabstimmung"_s);
    zeile(u"Kärnten"_s, ktn, {2027, 2, 8}, {});
    zeile(u"Kärnten"_s, ktn, {2027, 2, 15}, {});
    zeile(u"Kärnten"_s, ktn, {2027, 3, 19}, u"Landespatron hl. Josef"_s);
    zeile(u"Kärnten"_s, ktn, {2027, 3, 30}, u"Osterferien"_s);
    zeile(u"Kärnten mit Herbstferien"_s, {Bundesland::Kaernten, true}, {2027, 3, 30},
          u"Osterferien"_s);
    zeile(u"Kärnten mit Herbstferien"_s, {Bundesland::Kaernten, true}, {2026, 10, 27}, {});
    zeile(u"Kärnten"_s, ktn, {2028, 1, 7}, {});
    zeile(u"Kärnten"_s, ktn, {2028, 1, 8}, {});
    const Wahl ktnFreitag{Bundesland::Kaernten, false, u"2028-01-07"_s};
    zeile(u"Kärnten, 7.1. frei"_s, ktnFreitag, {2028, 1, 7}, u"vom Lehrer freigegeben"_s);
    zeile(u"Kärnten, 7.1. frei"_s, ktnFreitag, {2028, 1, 8}, u"Samstag nach schulfreiem Freitag"_s);
    zeile(u"Kärnten, 7.1. frei"_s, ktnFreitag, {2028, 1, 10}, {});
    // Another Friday freed by the teacher frees no Saturday.
    const Wahl ktnAndererFreitag{Bundesland::Kaernten, false, u"2027-10-15"_s};
    zeile(u"Kärnten, 15.10. frei"_s, ktnAndererFreitag, {2027, 10, 16}, {});

    // Wien: the autumn break trades the two Tuesdays.
    const Wahl wien{Bundesland::Wien};
    const Wahl wienHerbst{Bundesland::Wien, true};
    zeile(u"Wien"_s, wien, {2026, 10, 27}, {});
    zeile(u"Wien mit Herbstferien"_s, wienHerbst, {2026, 10, 27}, u"Herbstferien"_s);
    zeile(u"Wien"_s, wien, {2027, 2, 1}, u"Semesterferien"_s);
    zeile(u"Wien"_s, wien, {2027, 2, 6}, u"Semesterferien"_s);
    zeile(u"Wien"_s, wien, {2027, 2, 8}, {});
    zeile(u"Wien"_s, wien, {2027, 3, 30}, u"Dienstag nach Ostern"_s);
    zeile(u"Wien mit Herbstferien"_s, wienHerbst, {2027, 3, 30}, {});
    zeile(u"Wien"_s, wien, {2027, 5, 18}, u"Dienstag nach Pfingsten"_s);
    zeile(u"Wien mit Herbstferien"_s, wienHerbst, {2027, 5, 18}, {});
    zeile(u"Wien"_s, wien, {2027, 11, 15}, u"Landespatron hl. Leopold"_s);
    zeile(u"Wien"_s, wien, {2028, 2, 7}, u"Semesterferien"_s);

    // Oberösterreich: Whit Tuesday is a school day, as its schools say.
    const Wahl ooe{Bundesland::Oberoesterreich};
    zeile(u"Oberösterreich"_s, ooe, {2027, 5, 18}, {});
    zeile(u"Oberösterreich"_s, ooe, {2027, 3, 30}, u"Osterferien"_s);
    zeile(u"Oberösterreich"_s, ooe, {2027, 5, 4}, u"Landespatron hl. Florian"_s);
}

void TestSchuljahre::tag()
{
    QFETCH(Wahl, wahl);
    QFETCH(QDate, tag);
    QFETCH(QString, grund);
    const Jahr jahr(wahl, schuljahrVon(tag));
    const TDtm &t = jahr.am(tag);
    QCOMPARE(t.Unterricht, quint16(grund.isEmpty() ? 1 : 0));
    QCOMPARE(jahr.gruende.grund(t), grund);
}

void TestSchuljahre::jederFreieWerktagHatEinenGrund_data()
{
    QTest::addColumn<Wahl>("wahl");
    QTest::addColumn<int>("schuljahr");
    for (const BundeslandEintrag &e : Bundeslaender())
        for (const int sj : {2026, 2027})
            for (const bool herbst : {false, true})
                QTest::newRow(qPrintable(u"%1 %2%3"_s.arg(e.kennung).arg(sj).arg(
                    herbst ? u" Herbstferien"_s : QString())))
                    << Wahl{e.land, herbst} << sj;
}

void TestSchuljahre::jederFreieWerktagHatEinenGrund()
{
    QFETCH(Wahl, wahl);
    QFETCH(int, schuljahr);
    const Jahr jahr(wahl, schuljahr);
    int freieWerktage = 0;
    for (const TDtm &t : jahr.tage) {
        const bool sonntag = t.Wochentag == 6;
        if (t.Unterricht == 0 && !sonntag) {
            ++freieWerktage;
            QVERIFY2(!jahr.gruende.grund(t).isEmpty(),
                     qPrintable(DatumAusWert(t.Datum).toString(u"ddd dd.MM.yyyy"_s)));
        } else if (t.Unterricht == 1) {
            QVERIFY(jahr.gruende.grund(t).isEmpty());
        }
    }
    // Christmas alone frees more than ten working days.
    QVERIFY(freieWerktage > 10);
}

void TestSchuljahre::erlassGiltNurInSeinemSchuljahr()
{
    for (const Erlass &e : Erlasse()) {
        QCOMPARE(e.semesterferienAb.dayOfWeek(), int(Qt::Monday));
        QCOMPARE(e.semesterferienAb.year(), e.schuljahr + 1);
        QVERIFY(!e.quelle.text.isEmpty());
        QVERIFY(!e.quelle.fassung.isEmpty());
    }
    // 2026/27: the week moves in the three western states only.
    for (const BundeslandEintrag &e : Bundeslaender()) {
        const bool westen = e.land == Bundesland::Vorarlberg || e.land == Bundesland::Tirol
                            || e.land == Bundesland::Salzburg;
        const Erlass *erlass = ErlassFuer(e.land, 2026);
        QVERIFY2((erlass != nullptr) == westen, qPrintable(e.kennung));
        if (erlass)
            QCOMPARE(erlass->semesterferienAb, QDate(2027, 2, 15));
        QVERIFY2(ErlassFuer(e.land, 2027) == nullptr, qPrintable(e.kennung));
    }
}

void TestSchuljahre::freieWerktage_data()
{
    QTest::addColumn<Wahl>("wahl");
    QTest::addColumn<int>("schuljahr");
    QTest::addColumn<QList<Frei>>("freie");
    // Salzburg and Tirol move 2026/27's semester week to 15 February by the
    // ministry's decree; Saturdays are school days here, so every rule shows.
    // Salzburg: its Landesberufsschulen take the other schools' dates with
    // Easter and Whit Tuesday free and no autumn break.
    QTest::newRow("Salzburg 2026/27") << Wahl{Bundesland::Salzburg} << 2026 << QList<Frei>{
        {u"2026-09-24"_s, u"Landespatron hl. Rupert"_s},
        {u"2026-10-26"_s, u"Feiertag Nationalfeiertag"_s},
        {u"2026-11-02"_s, u"Allerseelen"_s},
        {u"2026-12-08"_s, u"Feiertag Mariä Empfängnis"_s},
        {u"2026-12-24"_s, u"Weihnachtsferien"_s},
        {u"2026-12-25"_s, u"Feiertag Christtag"_s},
        {u"2026-12-26"_s, u"Feiertag Stefanitag"_s},
        {u"2026-12-28..2026-12-31"_s, u"Weihnachtsferien"_s},
        {u"2027-01-01"_s, u"Feiertag Neujahr"_s},
        {u"2027-01-02"_s, u"Samstag nach schulfreiem Freitag"_s},
        {u"2027-01-04..2027-01-05"_s, u"Weihnachtsferien"_s},
        {u"2027-01-06"_s, u"Feiertag Heilige Drei Könige"_s},
        {u"2027-02-15..2027-02-20"_s, u"Semesterferien"_s},
        {u"2027-03-20..2027-03-27"_s, u"Osterferien"_s},
        {u"2027-03-29"_s, u"Feiertag Ostermontag"_s},
        {u"2027-03-30"_s, u"Osterferien"_s},
        {u"2027-05-01"_s, u"Feiertag Staatsfeiertag"_s},
        {u"2027-05-06"_s, u"Feiertag Christi Himmelfahrt"_s},
        {u"2027-05-15"_s, u"Pfingstferien"_s},
        {u"2027-05-17"_s, u"Feiertag Pfingstmontag"_s},
        {u"2027-05-18"_s, u"Pfingstferien"_s},
        {u"2027-05-27"_s, u"Feiertag Fronleichnam"_s},
    };
    // 2027/28: no decree; 24 September is a Friday and frees its Saturday.
    QTest::newRow("Salzburg 2027/28") << Wahl{Bundesland::Salzburg} << 2027 << QList<Frei>{
        {u"2027-09-24"_s, u"Landespatron hl. Rupert"_s},
        {u"2027-09-25"_s, u"Samstag nach schulfreiem Freitag"_s},
        {u"2027-10-26"_s, u"Feiertag Nationalfeiertag"_s},
        {u"2027-11-01"_s, u"Feiertag Allerheiligen"_s},
        {u"2027-11-02"_s, u"Allerseelen"_s},
        {u"2027-12-08"_s, u"Feiertag Mariä Empfängnis"_s},
        {u"2027-12-24"_s, u"Weihnachtsferien"_s},
        {u"2027-12-25"_s, u"Feiertag Christtag"_s},
        {u"2027-12-27..2027-12-31"_s, u"Weihnachtsferien"_s},
        {u"2028-01-01"_s, u"Feiertag Neujahr"_s},
        {u"2028-01-03..2028-01-05"_s, u"Weihnachtsferien"_s},
        {u"2028-01-06"_s, u"Feiertag Heilige Drei Könige"_s},
        {u"2028-02-14..2028-02-19"_s, u"Semesterferien"_s},
        {u"2028-04-08..2028-04-15"_s, u"Osterferien"_s},
        {u"2028-04-17"_s, u"Feiertag Ostermontag"_s},
        {u"2028-04-18"_s, u"Osterferien"_s},
        {u"2028-05-01"_s, u"Feiertag Staatsfeiertag"_s},
        {u"2028-05-25"_s, u"Feiertag Christi Himmelfahrt"_s},
        {u"2028-06-03"_s, u"Pfingstferien"_s},
        {u"2028-06-05"_s, u"Feiertag Pfingstmontag"_s},
        {u"2028-06-06"_s, u"Pfingstferien"_s},
        {u"2028-06-15"_s, u"Feiertag Fronleichnam"_s},
        {u"2028-08-15"_s, u"Feiertag Mariä Himmelfahrt"_s},
    };
    // Tirol: 19 March, a Friday in 2027, frees the Saturday before Palm Sunday
    // as the Saturday after it; both Tuesdays are free without the autumn break.
    QTest::newRow("Tirol 2026/27") << Wahl{Bundesland::Tirol} << 2026 << QList<Frei>{
        {u"2026-10-26"_s, u"Feiertag Nationalfeiertag"_s},
        {u"2026-11-02"_s, u"Allerseelen"_s},
        {u"2026-12-08"_s, u"Feiertag Mariä Empfängnis"_s},
        {u"2026-12-24"_s, u"Weihnachtsferien"_s},
        {u"2026-12-25"_s, u"Feiertag Christtag"_s},
        {u"2026-12-26"_s, u"Feiertag Stefanitag"_s},
        {u"2026-12-28..2026-12-31"_s, u"Weihnachtsferien"_s},
        {u"2027-01-01"_s, u"Feiertag Neujahr"_s},
        {u"2027-01-02"_s, u"Samstag nach schulfreiem Freitag"_s},
        {u"2027-01-04..2027-01-05"_s, u"Weihnachtsferien"_s},
        {u"2027-01-06"_s, u"Feiertag Heilige Drei Könige"_s},
        {u"2027-02-15..2027-02-20"_s, u"Semesterferien"_s},
        {u"2027-03-19"_s, u"Landespatron hl. Josef"_s},
        {u"2027-03-20"_s, u"Samstag nach schulfreiem Freitag"_s},
        {u"2027-03-22..2027-03-27"_s, u"Osterferien"_s},
        {u"2027-03-29"_s, u"Feiertag Ostermontag"_s},
        {u"2027-03-30"_s, u"Dienstag nach Ostern"_s},
        {u"2027-05-01"_s, u"Feiertag Staatsfeiertag"_s},
        {u"2027-05-06"_s, u"Feiertag Christi Himmelfahrt"_s},
        {u"2027-05-15"_s, u"Pfingstferien"_s},
        {u"2027-05-17"_s, u"Feiertag Pfingstmontag"_s},
        {u"2027-05-18"_s, u"Dienstag nach Pfingsten"_s},
        {u"2027-05-27"_s, u"Feiertag Fronleichnam"_s},
    };
    QTest::newRow("Tirol 2027/28") << Wahl{Bundesland::Tirol} << 2027 << QList<Frei>{
        {u"2027-10-26"_s, u"Feiertag Nationalfeiertag"_s},
        {u"2027-11-01"_s, u"Feiertag Allerheiligen"_s},
        {u"2027-11-02"_s, u"Allerseelen"_s},
        {u"2027-12-08"_s, u"Feiertag Mariä Empfängnis"_s},
        {u"2027-12-24"_s, u"Weihnachtsferien"_s},
        {u"2027-12-25"_s, u"Feiertag Christtag"_s},
        {u"2027-12-27..2027-12-31"_s, u"Weihnachtsferien"_s},
        {u"2028-01-01"_s, u"Feiertag Neujahr"_s},
        {u"2028-01-03..2028-01-05"_s, u"Weihnachtsferien"_s},
        {u"2028-01-06"_s, u"Feiertag Heilige Drei Könige"_s},
        {u"2028-02-14..2028-02-19"_s, u"Semesterferien"_s},
        {u"2028-04-08..2028-04-15"_s, u"Osterferien"_s},
        {u"2028-04-17"_s, u"Feiertag Ostermontag"_s},
        {u"2028-04-18"_s, u"Dienstag nach Ostern"_s},
        {u"2028-05-01"_s, u"Feiertag Staatsfeiertag"_s},
        {u"2028-05-25"_s, u"Feiertag Christi Himmelfahrt"_s},
        {u"2028-06-03"_s, u"Pfingstferien"_s},
        {u"2028-06-05"_s, u"Feiertag Pfingstmontag"_s},
        {u"2028-06-06"_s, u"Dienstag nach Pfingsten"_s},
        {u"2028-06-15"_s, u"Feiertag Fronleichnam"_s},
        {u"2028-08-15"_s, u"Feiertag Mariä Himmelfahrt"_s},
    };
}

void TestSchuljahre::freieWerktage()
{
    QFETCH(Wahl, wahl);
    QFETCH(int, schuljahr);
    QFETCH(QList<Frei>, freie);
    const Jahr jahr(wahl, schuljahr);
    QStringList gesehen;
    for (const TDtm &t : jahr.tage) {
        const QDate d = DatumAusWert(t.Datum);
        if (d.dayOfWeek() != Qt::Sunday && t.Unterricht == 0)
            gesehen << zeile(d, jahr.gruende.grund(t), t.Feiertag == 1);
    }
    QCOMPARE(gesehen, erwarteteZeilen(freie));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestSchuljahre)
#include "tst_schuljahre.moc"
