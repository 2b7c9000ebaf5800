// The next course from an old plan: the material goes over row by row, the
// slots stay empty until linking, and what the new course has no dates for
// is counted, never dropped.

#include "core/calendar/kalenderverbindung.h"
#include "core/calendar/neuerlehrgang.h"
#include "core/plan/plandokument.h"
#include "core/util/kobtools.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// A linked plan of n rows: dates, lessons, weeks, ticks and material.
void alterPlan(PlanDokument &plan, int n)
{
    plan.NeuerPlan();
    plan.setKopf(KfSchuljahr, u"2009/10"_s);
    plan.setKopf(KfLehrgang, u"1"_s);
    plan.setKopf(KfKlasse, u"1ELa"_s);
    plan.setKopf(KfGegenstand, u"Fachkunde"_s);
    plan.setKopf(KfLehrbuch, u"Grundlagen"_s);
    plan.setKopf(KfGruppe, u"A"_s);
    plan.setZeilenZahl(n + 1);
    for (int z = 1; z <= n; ++z) {
        plan.setZelle(z, SpDatum, GridDatum(DatumWert(QDate(2009, 10, z))));
        plan.setZelle(z, SpStd, u"1"_s);
        plan.setZelle(z, SpWo, u"1"_s);
        plan.setZelle(z, SpKS, u"1"_s);
        plan.setZelle(z, SpLehrstoff, u"Stoff %1\r\nzweite Zeile"_s.arg(z));
        plan.setZelle(z, SpKompetenzen, u"Kompetenz %1"_s.arg(z));
        plan.ZeilenHoehe(z);
    }
    plan.setGeaendert(false);
}

QStringList alleZellen(const PlanDokument &plan)
{
    QStringList zellen;
    for (int f = 0; f < KopfFelder; ++f)
        zellen << plan.kopf(KopfFeld(f));
    for (int z = 1; z < plan.zeilenZahl(); ++z)
        for (int s = 0; s < SpaltenZahl; ++s)
            zellen << plan.zelle(z, s);
    return zellen;
}

// School days Monday to Friday from a Monday on, one lesson each.
std::vector<TDtm> schultage(int anzahl)
{
    std::vector<TDtm> tage;
    QDate tag(2010, 1, 11);
    while (int(tage.size()) < anzahl) {
        const quint16 wt = quint16(tag.dayOfWeek() - 1);
        if (wt < 5)
            tage.push_back({DatumWert(tag), wt, 1, 0});
        tag = tag.addDays(1);
    }
    return tage;
}

} // namespace

class TestNeuerLehrgang : public QObject {
    Q_OBJECT
private slots:
    void materialWithoutSlots()
    {
        PlanDokument alt;
        alterPlan(alt, 4);
        const QStringList vorher = alleZellen(alt);
        PlanDokument neu;
        NeuerLehrgangAus(alt, neu);
        QCOMPARE(alleZellen(alt), vorher);
        QVERIFY(!alt.Geaendert());
        QVERIFY(neu.Geaendert());
        QCOMPARE(neu.zeilenZahl(), alt.zeilenZahl());
        QCOMPARE(neu.kopf(KfSchuljahr), QString());
        QCOMPARE(neu.kopf(KfLehrgang), QString());
        for (KopfFeld f : {KfKlasse, KfGegenstand, KfLehrbuch, KfGruppe})
            QCOMPARE(neu.kopf(f), alt.kopf(f));
        for (int z = 1; z < alt.zeilenZahl(); ++z) {
            for (int s : {SpDatum, SpStd, SpWo})
                QCOMPARE(neu.zelle(z, s), QString());
            QVERIFY(neu.zelle(z, SpKS) != u"1"_s);
            for (int s = SpLehrstoff; s <= SpZeilen; ++s)
                QCOMPARE(neu.zelle(z, s), alt.zelle(z, s));
        }
    }

    // Linking the new plan: a shorter course leaves the material it has no
    // dates for at the end and counts it; a longer one dates every row.
    void linkingCountsTheRowsWithoutADate_data()
    {
        QTest::addColumn<int>("planZeilen");
        QTest::addColumn<int>("unterrichtsTage");
        QTest::addColumn<int>("ohneTermin");
        QTest::newRow("course shorter than the plan") << 8 << 5 << 3;
        QTest::newRow("course as long as the plan") << 5 << 5 << 0;
        QTest::newRow("course longer than the plan") << 5 << 9 << 0;
    }
    void linkingCountsTheRowsWithoutADate()
    {
        QFETCH(int, planZeilen);
        QFETCH(int, unterrichtsTage);
        QFETCH(int, ohneTermin);
        PlanDokument alt;
        alterPlan(alt, planZeilen);
        PlanDokument neu;
        NeuerLehrgangAus(alt, neu);
        WochenStunden stunden;
        stunden.Mo = stunden.Di = stunden.Mi = stunden.Do = stunden.Fr = 1;
        const int belegt = KalenderVerbinden(neu, schultage(unterrichtsTage), stunden, 4);
        QCOMPARE(belegt, unterrichtsTage);
        QCOMPARE(ZeilenOhneTermin(neu, belegt), ohneTermin);
        // No material is lost, and it keeps its order.
        for (int z = 1; z <= planZeilen; ++z)
            QCOMPARE(neu.zelle(z, SpLehrstoff), alt.zelle(z, SpLehrstoff));
        QCOMPARE(neu.zelle(1, SpDatum), u"11.01.10"_s);
        QCOMPARE(neu.kopf(KfSchuljahr), u"2009/10"_s);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestNeuerLehrgang)
#include "tst_neuerlehrgang.moc"
