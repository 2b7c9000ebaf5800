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

} // namespace

Q_DECLARE_METATYPE(Wahl)

class TestSchuljahre : public QObject {
    Q_OBJECT
private slots:
    void tag_data();
    void tag();
    void jederFreieWerktagHatEinenGrund_data();
    void jederFreieWerktagHatEinenGrund();
    void erlassGiltNurInSeinemSchuljahr();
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

    // Salzburg: Holy Week Monday to Easter Tuesday, Whit Monday and Tuesday.
    const Wahl sbg{Bundesland::Salzburg};
    zeile(u"Salzburg"_s, sbg, {2026, 9, 24}, u"Landespatron hl. Rupert"_s);
    zeile(u"Salzburg"_s, sbg, {2026, 10, 27}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 2, 8}, u"Semesterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 2, 12}, u"Semesterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 2, 13}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 3, 20}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 3, 22}, u"Osterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 3, 30}, u"Osterferien"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 3, 31}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 5, 15}, {});
    zeile(u"Salzburg"_s, sbg, {2027, 5, 17}, u"Feiertag Pfingstmontag"_s);
    zeile(u"Salzburg"_s, sbg, {2027, 5, 18}, u"Pfingstferien"_s);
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
    QVERIFY(ErlassFuer(Bundesland::Vorarlberg, 2026) != nullptr);
    QVERIFY(ErlassFuer(Bundesland::Vorarlberg, 2027) == nullptr);
    QVERIFY(ErlassFuer(Bundesland::Tirol, 2026) == nullptr);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestSchuljahre)
#include "tst_schuljahre.moc"
