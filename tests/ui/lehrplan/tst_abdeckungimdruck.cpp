// The coverage page in the plan print: in one job, after the plan's pages of
// every copy, which stay as the plan alone prints them; chosen beside the
// prints in the file menu and remembered, left out with a word in the status
// bar when the curriculum cannot be read.
#include "core/print/recordingcanvas.h"
#include "hauptfenstertest.h"
#include "lehrplanplan.h"
#include "ui/lehrplan/lehrplansteuerung.h"
#include "ui/print/druckablauf.h"

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

using namespace kob;
using namespace kob::lehrplantest;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString seitenTitel = u"Abdeckung des Lehrplans"_s;

RecordingCanvas a4() { return RecordingCanvas(600, 600, 4726, 6784); }

// The pages of the job that begin with the coverage page's title.
QList<int> abdeckungsSeiten(const RecordingCanvas &c)
{
    QList<int> seiten;
    for (int s = 0; s < c.seiten(); ++s)
        if (c.texteAufSeite(s).value(0) == seitenTitel)
            seiten << s;
    return seiten;
}

AbdeckungsBericht bericht()
{
    AbdeckungsBericht b;
    b.lehrplan = u"Elektrotechnik (BGBl. II Nr. 211/2016, Anlage 37)"_s;
    b.gegenstand = u"Fachkunde, 1. Schulstufe"_s;
    b.zeilen.push_back({u"FK1"_s, u"Sicherheit"_s, std::nullopt, 5, u"1"_s});
    b.geplant = 8;
    b.stufenStunden = 90;
    return b;
}

} // namespace

class TestAbdeckungImDruck : public HauptfensterTest {
    Q_OBJECT

private slots:
    void init() { anlegen(); }
    void cleanup() { abbauen(); }

    void everyCopyEndsWithTheCoveragePage_data()
    {
        QTest::addColumn<int>("kopien");
        QTest::addColumn<bool>("alles");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("one copy, simple") << 1 << false << 5;
        QTest::newRow("two copies, full") << 2 << true << 5;
        QTest::newRow("three copies of two pages") << 3 << false << 120;
    }
    void everyCopyEndsWithTheCoveragePage()
    {
        QFETCH(int, kopien);
        QFETCH(bool, alles);
        QFETCH(int, zeilen);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZeilenZahl(zeilen + 1);
        for (int z = 1; z <= zeilen; ++z)
            plan.setZelle(z, SpLehrstoff, u"Stoff %1"_s.arg(z));
        const AppSettingsRecord einstellungen = StandardEinstellungen(QString());

        RecordingCanvas allein = a4();
        PlanDruckAuftrag(plan, alles, einstellungen)(allein, 1);
        const int planSeiten = allein.seiten();

        RecordingCanvas c = a4();
        PlanDruckAuftrag(plan, alles, einstellungen, bericht())(c, kopien);
        QCOMPARE(c.jobs(), 1);
        QCOMPARE(c.beendeteJobs(), 1);
        QCOMPARE(c.seiten(), kopien * (planSeiten + 1));
        QList<int> erwartet;
        for (int k = 1; k <= kopien; ++k)
            erwartet << k * (planSeiten + 1) - 1;
        QCOMPARE(abdeckungsSeiten(c), erwartet);
        for (int k = 0; k < kopien; ++k)
            for (int s = 0; s < planSeiten; ++s)
                QCOMPARE(c.texteAufSeite(k * (planSeiten + 1) + s), allein.texteAufSeite(s));
    }

    void theFileMenuOffersThePageBesideThePrints()
    {
        QAction *option = form->lehrplan().befehle().abdeckungDrucken;
        QVERIFY(option->isCheckable());
        const QList<QAction *> datei = form->menuBar()->actions().constFirst()->menu()->actions();
        const qsizetype platz = datei.indexOf(option);
        QVERIFY(platz > 0);
        QCOMPARE(datei.at(platz - 1), form->befehle().druckvorschauAlles);
    }

    // The window's print with the option as chosen; a curriculum that cannot
    // be read leaves the page out and says so.
    void theWindowsPrintAddsThePageWhenChosen_data()
    {
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<QString>("lehrplan");
        QTest::addColumn<bool>("seite");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("chosen") << true << u"voll.lehrplan.xml"_s << true << false;
        QTest::newRow("not chosen") << false << u"voll.lehrplan.xml"_s << false << false;
        QTest::newRow("curriculum missing") << true << u"fehlt.lehrplan.xml"_s << false << true;
    }
    void theWindowsPrintAddsThePageWhenChosen()
    {
        QFETCH(bool, gewaehlt);
        QFETCH(QString, lehrplan);
        QFETCH(bool, seite);
        QFETCH(bool, hinweis);
        lehrplanAblegen(umgebung->ordner.path());
        PlanFenster *kind = form->FensterOeffnen(
            planSchreiben(umgebung->ordner.path(), beispiel(), {lehrplan, u"FK"_s, u"1"_s}));
        QVERIFY(kind);
        form->statusBar()->clearMessage();
        form->lehrplan().befehle().abdeckungDrucken->setChecked(gewaehlt);
        RecordingCanvas c = a4();
        form->lehrplan().planDruckAuftrag(*kind, false)(c, 1);
        QCOMPARE(abdeckungsSeiten(c).size(), seite ? 1 : 0);
        if (seite)
            QVERIFY(c.texteAufSeite(abdeckungsSeiten(c).first()).contains(u"Sicherheit"_s));
        QCOMPARE(form->statusBar()->currentMessage().contains(u"fehlt.lehrplan.xml"_s), hinweis);
    }

    void theChoiceIsRemembered()
    {
        form->lehrplan().befehle().abdeckungDrucken->setChecked(true);
        form->EinstellungenSchreiben();
        QCOMPARE(QSettings(EinstellungsDatei(), QSettings::IniFormat)
                     .value(u"Lehrplanansicht/AbdeckungDrucken"_s)
                     .toBool(),
                 true);
        Hauptfenster neu(*prompts);
        QVERIFY(neu.lehrplan().befehle().abdeckungDrucken->isChecked());
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestAbdeckungImDruck)
#include "tst_abdeckungimdruck.moc"
