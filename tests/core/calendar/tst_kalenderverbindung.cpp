// Linking the calendar into a plan: the rows of each school day in the three
// layouts, week numbers, the header texts, and what a link leaves alone.

#include "core/calendar/kalenderverbindung.h"
#include "core/plan/plandokument.h"
#include "core/util/fehler.h"
#include "core/util/kobtools.h"
#include "verbindungsmodi.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// One day per character from von on: '1' a school day, '0' a day without lessons.
std::vector<TDtm> tage(const QDate &von, const char *muster)
{
    std::vector<TDtm> liste;
    for (int i = 0; muster[i]; ++i) {
        const QDate d = von.addDays(i);
        const quint16 wt = quint16(d.dayOfWeek() - 1);
        // For each day this stores the date value, the weekday counted from 0 for Monday, a lesson
        // flag from the pattern character, and a flag set only on Sundays.
        liste.push_back({DatumWert(d), wt, quint16(muster[i] == '1'), quint16(wt == 6)});
    }
    return liste;
}

// Lessons per weekday, Monday to Saturday, together with the layout mode. There is no Sunday
// entry.
WochenStunden stunden(int mo, int di, int mi, int don, int fr, int sa, int modus)
{
    WochenStunden w;
    w.Mo = quint16(mo);
    w.Di = quint16(di);
    w.Mi = quint16(mi);
    w.Do = quint16(don);
    w.Fr = quint16(fr);
    w.Sa = quint16(sa);
    w.Modus = modus;
    return w;
}

// A plan of n data rows with material and old slot texts in every row.
void fuelle(PlanDokument &plan, int n)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(n + 1);
    for (int z = 1; z <= n; ++z) {
        plan.setZelle(z, SpDatum, u"01.01.00"_s);
        plan.setZelle(z, SpStd, u"9"_s);
        plan.setZelle(z, SpWo, u"9"_s);
        plan.setZelle(z, SpKS, u"1"_s);
        plan.setZelle(z, SpLehrstoff, u"Stoff %1"_s.arg(z));
    }
    // The modified flag is cleared so a test can tell whether the link itself set it.
    plan.setGeaendert(false);
}

// Monday 7 September 2009 is the start of most calendars below.
const QDate montag7(2009, 9, 7);

} // namespace

class TestKalenderVerbindung : public QObject {
    Q_OBJECT
private slots:
    void dreiModi_data();
    void dreiModi();
    void materialBleibtZeilenWachsen();
    void wochen_data();
    void wochen();
    void kopf_data();
    void kopf();
    void leererKalenderAendertNichts();
    void ohneStundenNurGeleert();
    void unbekannterModusSchreibtNichts();
};

void TestKalenderVerbindung::dreiModi_data()
{
    // The shared table supplies the mode and the expected rows for each of the three layouts.
    verbindungsModiTabelle();
}

void TestKalenderVerbindung::dreiModi()
{
    QFETCH(int, modus);
    QFETCH(QStringList, zeilen);
    PlanDokument plan;
    plan.NeuerPlan();
    // One week with 2 lessons on Monday and 3 on Wednesday, and 4 courses a year.
    KalenderVerbinden(plan, tage(montag7, "1111100"), stunden(2, 0, 3, 0, 0, 0, modus), 4);
    // Each row reads as date, hours and week, joined by '|'.
    QCOMPARE(platzSpalten(plan), zeilen);
    // A link into a new plan marks it as modified.
    QVERIFY(plan.Geaendert());
}

void TestKalenderVerbindung::materialBleibtZeilenWachsen()
{
    PlanDokument plan;
    fuelle(plan, 8);
    // Geblockt uses 2 of the 8 rows: the rest lose their slot texts, never their material.
    KalenderVerbinden(plan, tage(montag7, "1111100"), stunden(2, 0, 3, 0, 0, 0, Geblockt), 4);
    // The row count stays 9, the 8 data rows plus row 0. No rows are removed.
    QCOMPARE(plan.zeilenZahl(), 9);
    QCOMPARE(platzSpalten(plan), (QStringList{u"07.09.09|2|1"_s, u"09.09.09|3|1"_s, u"||"_s,
                                              u"||"_s, u"||"_s, u"||"_s, u"||"_s, u"||"_s}));
    for (int z = 1; z <= 8; ++z) {
        QCOMPARE(plan.zelle(z, SpKS), u"1"_s);
        QCOMPARE(plan.zelle(z, SpLehrstoff), u"Stoff %1"_s.arg(z));
    }

    // Two weeks of einzeln need 10 rows: two are added at the end.
    fuelle(plan, 8);
    KalenderVerbinden(plan, tage(montag7, "11111001111100"), stunden(2, 0, 3, 0, 0, 0, Einzeln),
                      4);
    QCOMPARE(plan.zeilenZahl(), 11);
    QCOMPARE(plan.zelle(8, SpLehrstoff), u"Stoff 8"_s);
    // Row 10 is the third Wednesday lesson of week 2. It has no material because it is one of the
    // two added rows.
    QCOMPARE(plan.zelle(10, SpDatum), u"16.09.09"_s);
    QCOMPARE(plan.zelle(10, SpWo), u"2"_s);
    QCOMPARE(plan.zelle(10, SpLehrstoff), QString());
}

void TestKalenderVerbindung::wochen_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<QStringList>("zeilen");
    // Monday 1 lesson only, einzeln.
    QTest::newRow("holiday week is not counted")
        << montag7 << u"1111100" "0000000" "1111100"_s
        << QStringList{u"07.09.09|1|1"_s, u"21.09.09|1|2"_s};
    // The eighth day is Monday 14 September, which falls in week 2.
    QTest::newRow("starting on Monday: week 1") << montag7 << u"1111100" "1"_s
                                                << QStringList{u"07.09.09|1|1"_s,
                                                               u"14.09.09|1|2"_s};
    // The week holding the calendar's first day counts as week 1 even without lessons. The first
    // Monday then falls in week 2.
    QTest::newRow("starting on Sunday: week 2")
        << QDate(2009, 9, 6) << u"0" "1111100"_s << QStringList{u"07.09.09|1|2"_s};
    QTest::newRow("starting on Saturday: week 2")
        << QDate(2009, 9, 5) << u"00" "1111100"_s << QStringList{u"07.09.09|1|2"_s};
    // A Sunday marked as a school day gives no row but opens its week, so
    // the following Sunday counts even though the week between had no lessons.
    QTest::newRow("Sunday school day opens a week")
        << montag7 << u"1111100" "0000001" "0000000" "1"_s
        << QStringList{u"07.09.09|1|1"_s, u"28.09.09|1|3"_s};
    QTest::newRow("same without the Sunday")
        << montag7 << u"1111100" "0000000" "0000000" "1"_s
        << QStringList{u"07.09.09|1|1"_s, u"28.09.09|1|2"_s};
}

void TestKalenderVerbindung::wochen()
{
    QFETCH(QDate, von);
    QFETCH(QString, muster);
    QFETCH(QStringList, zeilen);
    PlanDokument plan;
    plan.NeuerPlan();
    // The pattern is turned into the char string the helper reads.
    KalenderVerbinden(plan, tage(von, muster.toLatin1().constData()),
                      stunden(1, 0, 0, 0, 0, 0, Einzeln), 4);
    QCOMPARE(platzSpalten(plan), zeilen);
}

void TestKalenderVerbindung::kopf_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<int>("lehrgaenge");
    QTest::addColumn<QString>("schuljahr");
    QTest::addColumn<QString>("lehrgang");
    // The school year changes in August, as July and August 2010 show. It is written as the first
    // year, a slash and the last two digits of the second.
    QTest::newRow("September 2009") << montag7 << 4 << u"2009/10"_s << u"1"_s;
    QTest::newRow("January 2009, 4 courses") << QDate(2009, 1, 12) << 4 << u"2008/09"_s << u"2"_s;
    QTest::newRow("January 2009, 5 courses") << QDate(2009, 1, 12) << 5 << u"2008/09"_s << u"3"_s;
    // With 3 courses a year, the course header becomes "0".
    QTest::newRow("3 courses a year") << montag7 << 3 << u"2009/10"_s << u"0"_s;
    QTest::newRow("July 2010 belongs to 2009/10") << QDate(2010, 7, 5) << 5 << u"2009/10"_s
                                                  << u"5"_s;
    QTest::newRow("August 2010") << QDate(2010, 8, 2) << 5 << u"2010/11"_s << u"1"_s;
    QTest::newRow("1999: 1999/00") << QDate(1999, 9, 6) << 4 << u"1999/00"_s << u"1"_s;
}

void TestKalenderVerbindung::kopf()
{
    QFETCH(QDate, von);
    QFETCH(int, lehrgaenge);
    QFETCH(QString, schuljahr);
    QFETCH(QString, lehrgang);
    PlanDokument plan;
    plan.NeuerPlan();
    // Set beforehand to check that linking leaves the class header alone.
    plan.setKopf(KfKlasse, u"3AHEL"_s);
    // One school day is enough to fill the header.
    KalenderVerbinden(plan, tage(von, "1"), stunden(1, 1, 1, 1, 1, 1, Einzeln), lehrgaenge);
    QCOMPARE(plan.kopf(KfSchuljahr), schuljahr);
    QCOMPARE(plan.kopf(KfLehrgang), lehrgang);
    QCOMPARE(plan.kopf(KfKlasse), u"3AHEL"_s);
}

void TestKalenderVerbindung::leererKalenderAendertNichts()
{
    PlanDokument plan;
    fuelle(plan, 3);
    plan.setKopf(KfSchuljahr, u"2001/02"_s);
    const QStringList vorher = platzSpalten(plan);
    // An empty calendar is refused by throwing a Fehler.
    try {
        KalenderVerbinden(plan, {}, stunden(2, 0, 3, 0, 0, 0, Einzeln), 4);
        QFAIL("an empty calendar was linked");
    } catch (const Fehler &f) {
        QCOMPARE(f.meldung(), u"Der Kalender enthält keine Tage!"_s);
    }
    // The rows, the header and the unmodified flag are all as before, so the refusal comes before
    // any change.
    QCOMPARE(platzSpalten(plan), vorher);
    QCOMPARE(plan.kopf(KfSchuljahr), u"2001/02"_s);
    QVERIFY(!plan.Geaendert());
}

void TestKalenderVerbindung::ohneStundenNurGeleert()
{
    PlanDokument plan;
    fuelle(plan, 2);
    // With no lessons on any weekday, the slot texts are only cleared. No rows are added, yet the
    // plan counts as modified.
    KalenderVerbinden(plan, tage(montag7, "1111100"), WochenStunden{}, 4);
    QCOMPARE(platzSpalten(plan), (QStringList{u"||"_s, u"||"_s}));
    QCOMPARE(plan.zeilenZahl(), 3);
    QVERIFY(plan.Geaendert());
}

void TestKalenderVerbindung::unbekannterModusSchreibtNichts()
{
    PlanDokument plan;
    plan.NeuerPlan();
    // An unknown mode writes nothing into the single row of a new plan but still marks it
    // modified.
    DatumEinfuegen(plan, 1, 3, 7, DatumWert(montag7), 1);
    QCOMPARE(platzSpalten(plan), QStringList{u"||"_s});
    QVERIFY(plan.Geaendert());
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderVerbindung)
#include "tst_kalenderverbindung.moc"
