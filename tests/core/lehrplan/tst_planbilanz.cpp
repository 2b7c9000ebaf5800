// The accounting of a plan: counted from its rows and links, the coverage
// page's weeks, the shipped sample, and an open plan followed edit by edit
// (each kind of change the plan reports) ending where a fresh count does.
#include "core/lehrplan/abdeckung.h"
#include "core/lehrplan/planbilanz.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString planDatei = QStringLiteral(KOB_FIXTURES "/lehrplan/plan.xml");

// Rows: date, Std, Wo, areas.
struct Zeile {
    QString datum, std, woche;
    QStringList bereiche;
};

void fuellen(PlanDokument &plan, const QList<Zeile> &zeilen)
{
    plan.setZeilenZahl(int(zeilen.size()) + 1);
    for (int i = 0; i < zeilen.size(); ++i) {
        plan.setZelle(i + 1, SpDatum, zeilen[i].datum);
        plan.setZelle(i + 1, SpStd, zeilen[i].std);
        plan.setZelle(i + 1, SpWo, zeilen[i].woche);
        plan.setKompetenzbereiche(i + 1, zeilen[i].bereiche);
    }
    plan.setLehrplanVerweis({u"voll.lehrplan.xml"_s, u"FK"_s, u"1"_s});
}

// PP (at least 20), FK1, FK2 (at least 12); the Schulstufe 90 hours.
Stundenbilanz leereBilanz()
{
    const ErgebnisMit<Stundenbilanz> b =
        LehrplanBilanz(planDatei, u"voll.lehrplan.xml"_s, u"FK"_s, u"1"_s);
    if (!b.ok())
        qFatal("%s", qPrintable(b.meldung));
    return b.wert;
}

QStringList staende(const Stundenbilanz &b)
{
    QStringList liste;
    for (const BereichStand &s : b.bereiche())
        liste << u"%1:%2:%3"_s.arg(s.id).arg(s.geplant).arg(s.zeilen);
    for (const BereichStand &s : b.unbekannte())
        liste << u"?%1:%2:%3"_s.arg(s.id).arg(s.geplant).arg(s.zeilen);
    liste << u"Summe:%1, ohne:%2/%3"_s.arg(b.geplant()).arg(b.zeilenOhneBereich()).arg(
        b.stundenOhneBereich());
    return liste;
}

QStringList neuGezaehlt(const PlanDokument &plan)
{
    Stundenbilanz b = leereBilanz();
    PlanBuchen(b, plan);
    return staende(b);
}

const QList<Zeile> beispielZeilen{
    {u"01.10.24"_s, u"2"_s, u"1"_s, {u"FK1"_s}},
    {u"02.10.24"_s, u"3"_s, u"1"_s, {u"FK1"_s, u"PP"_s}},
    {u"08.10.24"_s, u"2"_s, u"2"_s, {}},
    {u""_s, u"4"_s, u""_s, {u"FK2"_s}},
    {u"15.10.24"_s, u"1"_s, u"3"_s, {u"ALT"_s}},
    {u"22.10.24"_s, u"2"_s, u"4"_s, {u"FK1"_s}},
};

} // namespace

Q_DECLARE_METATYPE(std::function<void(kob::PlanDokument &)>)

class TestPlanBilanz : public QObject {
    Q_OBJECT

private slots:
    void planGezaehlt()
    {
        PlanDokument plan;
        fuellen(plan, beispielZeilen);
        const ErgebnisMit<Stundenbilanz> b = PlanAbdeckung(plan, planDatei);
        QVERIFY2(b.ok(), qPrintable(b.meldung));
        QCOMPARE(staende(b.wert), (QStringList{u"PP:3:1"_s, u"FK1:7:3"_s, u"FK2:0:1"_s,
                                               u"?ALT:1:1"_s, u"Summe:10, ohne:1/2"_s}));
    }

    void planOhneLehrplan()
    {
        PlanDokument plan;
        fuellen(plan, beispielZeilen);
        plan.setLehrplanVerweis({});
        const ErgebnisMit<Stundenbilanz> b = PlanAbdeckung(plan, planDatei);
        QVERIFY(!b.ok());
        QCOMPARE(b.meldung, u"Der Plan „plan.xml“ ist mit keinem Lehrplan verbunden."_s);
    }

    void berichtMitWochen()
    {
        PlanDokument plan;
        fuellen(plan, beispielZeilen);
        const ErgebnisMit<AbdeckungsBericht> r = PlanAbdeckungsBericht(plan, planDatei);
        QVERIFY2(r.ok(), qPrintable(r.meldung));
        QCOMPARE(r.wert.lehrplan, u"Elektrotechnik (BGBl. II Nr. 211/2016, Anlage 37)"_s);
        QCOMPARE(r.wert.gegenstand, u"Fachkunde, 1. Schulstufe"_s);
        QCOMPARE(r.wert.zeilen.size(), size_t(3));
        QCOMPARE(r.wert.zeilen[0].wochen, u"1"_s);       // PP
        QCOMPARE(r.wert.zeilen[1].wochen, u"1, 4"_s); // FK1
        QCOMPARE(r.wert.zeilen[2].wochen, u""_s);        // FK2: its only row has no date
        QCOMPARE(r.wert.geplant, 10);
        QCOMPARE(r.wert.stufenStunden, std::optional(90));
    }

    // The sample plan shipped with the sample curriculum reads and is linked.
    void beispiel()
    {
        const QString datei = QStringLiteral(KOB_FIXTURES "/../../examples/Projektpraktikum.xml");
        PlanDokument plan;
        const Ergebnis gelesen = DateiEinlesen(plan, datei, false);
        QVERIFY2(gelesen.ok(), qPrintable(gelesen.meldung));
        const ErgebnisMit<Stundenbilanz> b = PlanAbdeckung(plan, datei);
        QVERIFY2(b.ok(), qPrintable(b.meldung));
        QCOMPARE(AbdeckungsTabelle(b.wert).split(u'\n').mid(1, 1),
                 QStringList{u"PP\tProjektpraktikum\t20\t20"_s});
        QVERIFY(b.wert.unbekannte().empty());
    }

    void folgt_data()
    {
        using Aenderung = std::function<void(PlanDokument &)>;
        QTest::addColumn<Aenderung>("aenderung");
        QTest::addColumn<bool>("gemeldet"); // the figures change

        QTest::newRow("Stunden") << Aenderung([](PlanDokument &p) { p.setZelle(1, SpStd, u"5"_s); })
                                 << true;
        QTest::newRow("Datum gelöscht")
            << Aenderung([](PlanDokument &p) { p.setZelle(2, SpDatum, QString()); }) << true;
        QTest::newRow("Datum gesetzt")
            << Aenderung([](PlanDokument &p) { p.setZelle(4, SpDatum, u"09.10.24"_s); }) << true;
        QTest::newRow("Text geändert")
            << Aenderung([](PlanDokument &p) { p.setZelle(1, SpLehrstoff, u"Neu"_s); }) << false;
        QTest::newRow("verbunden")
            << Aenderung([](PlanDokument &p) { p.setKompetenzbereiche(3, {u"FK2"_s, u"PP"_s}); })
            << true;
        QTest::newRow("gelöst")
            << Aenderung([](PlanDokument &p) { p.setKompetenzbereiche(2, {}); }) << true;
        QTest::newRow("Feld eingefügt") << Aenderung([](PlanDokument &p) { p.FeldEinfuegen(2); })
                                        << true;
        QTest::newRow("Feld gelöscht") << Aenderung([](PlanDokument &p) { p.FeldLoeschen(1, 2); })
                                       << true;
        QTest::newRow("Block verschoben")
            << Aenderung([](PlanDokument &p) { p.FeldVerschieben(1, 2, 4); }) << true;
        QTest::newRow("Block kopiert")
            << Aenderung([](PlanDokument &p) { p.FeldKopieren(1, 3, 7); }) << true;
        QTest::newRow("Zeilen weg") << Aenderung([](PlanDokument &p) { p.setZeilenZahl(3); })
                                    << true;
        QTest::newRow("Zeilen dazu")
            << Aenderung([](PlanDokument &p) {
                   p.setZeilenZahl(12);
                   p.setZelle(11, SpDatum, u"29.10.24"_s);
                   p.setZelle(11, SpStd, u"2"_s);
                   p.setKompetenzbereiche(11, {u"FK2"_s});
               })
            << true;
        QTest::newRow("neuer Plan") << Aenderung([](PlanDokument &p) { p.NeuerPlan(); }) << true;
    }

    void folgt()
    {
        QFETCH(std::function<void(PlanDokument &)>, aenderung);
        QFETCH(bool, gemeldet);
        PlanDokument plan;
        fuellen(plan, beispielZeilen);
        PlanBilanz bilanz(plan, leereBilanz());
        QCOMPARE(staende(bilanz.bilanz()), neuGezaehlt(plan));
        QSignalSpy geaendert(&bilanz, &PlanBilanz::geaendert);
        aenderung(plan);
        QCOMPARE(staende(bilanz.bilanz()), neuGezaehlt(plan));
        QCOMPARE(!geaendert.isEmpty(), gemeldet);
    }

    // A new curriculum books every row again.
    void andererLehrplan()
    {
        PlanDokument plan;
        fuellen(plan, beispielZeilen);
        PlanBilanz bilanz(plan, Stundenbilanz());
        QCOMPARE(bilanz.bilanz().unbekannte().size(), size_t(4)); // without a curriculum: all unknown
        bilanz.setBilanz(leereBilanz());
        QCOMPARE(staende(bilanz.bilanz()), neuGezaehlt(plan));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestPlanBilanz)
#include "tst_planbilanz.moc"
