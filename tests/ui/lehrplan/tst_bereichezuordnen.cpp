// Linking a plan's rows to competence areas and unlinking them, by every road:
// Ctrl+L and Ctrl+Shift+L with the pick list, the panel's keys, a drop from the
// panel, the row menu; each one step that undo takes back. Taking an area's
// texts into rows, linking the plan to a curriculum with the dialog, and a
// read-only window that takes none of it.
#include "hauptfenstertest.h"
#include "lehrplanplan.h"
#include "ui/lehrplan/bereichsauswahl.h"
#include "ui/lehrplan/bereichsmodell.h"
#include "ui/lehrplan/lehrplanleiste.h"
#include "ui/lehrplan/lehrplansteuerung.h"
#include "ui/lehrplan/lehrplanverbindendialog.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/zeilenmenue.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include <functional>

using namespace kob;
using namespace kob::lehrplantest;
using namespace Qt::Literals::StringLiterals;

namespace {

QList<QStringList> bereiche(const PlanDokument &plan)
{
    QList<QStringList> liste;
    for (int z = 1; z < plan.zeilenZahl(); ++z)
        liste << plan.kompetenzbereiche(z);
    return liste;
}

QList<QStringList> beispielBereiche()
{
    QList<QStringList> liste;
    for (const Zeile &z : beispiel())
        liste << z.bereiche;
    return liste;
}

// Answers the pick list by typing into its search field and pressing Enter;
// what it showed is kept in sichtbar.
std::function<int(QDialog &)> auswahlTippen(const QString &suche, QStringList *sichtbar = nullptr)
{
    return [suche, sichtbar](QDialog &d) {
        auto &auswahl = dynamic_cast<BereichsAuswahl &>(d);
        if (sichtbar)
            *sichtbar = auswahl.sichtbare();
        QTest::keyClicks(&auswahl.suchfeld(), suche);
        if (sichtbar)
            *sichtbar = auswahl.sichtbare();
        QTest::keyClick(&auswahl.suchfeld(), Qt::Key_Return);
        return auswahl.result();
    };
}

} // namespace

class TestBereicheZuordnen : public HauptfensterTest {
    Q_OBJECT

    PlanFenster *kind = nullptr;

    LehrplanLeiste &leiste() { return form->lehrplan().leiste(); }
    QWidget *grid() { return kind->grid().viewport(); }

    static void folgen()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Rows von..bis selected with a click into the material of the first and
    // Shift+Down.
    void zeilenWaehlen(int von, int bis)
    {
        QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, mitteDerZeile(von));
        for (int z = von; z < bis; ++z)
            QTest::keyClick(grid(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(kind->auswahlZeilen().von, von);
        QCOMPARE(kind->auswahlZeilen().anzahl, bis - von + 1);
    }

    void rueckgaengigPrueft(const QString &schritt, const QList<QStringList> &vorher)
    {
        QCOMPARE(kind->verlauf().undoText(), schritt);
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bereiche(kind->plan()), vorher);
    }

    QPoint mitteDerZeile(int zeile)
    {
        return kind->grid()
            .visualRect(kind->grid().model()->index(PlanModell::modellZeile(zeile), SpLehrstoff))
            .center();
    }

private slots:
    void init()
    {
        anlegen();
        form->show();
        form->lehrplan().befehle().leisteZeigen->trigger(); // shown, as from the menu
        QVERIFY(form->lehrplan().leiste().isVisible());
        lehrplanAblegen(umgebung->ordner.path());
        kind = form->FensterOeffnen(planSchreiben(umgebung->ordner.path(), beispiel(), vollVerweis()));
        QVERIFY(kind);
        folgen();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        kind->grid().setFocus();
    }
    void cleanup()
    {
        kind = nullptr;
        abbauen();
    }

    void ctrlLLinksTheSelectedRowsThroughThePickList()
    {
        zeilenWaehlen(3, 4);
        QStringList sichtbar;
        prompts->dialogAntworten.push_back(auswahlTippen(u"grund"_s, &sichtbar));
        const int schritte = kind->verlauf().count();
        QTest::keyClick(grid(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(sichtbar, QStringList{u"FK2"_s});
        QList<QStringList> erwartet = beispielBereiche();
        erwartet[2] = {u"FK2"_s};
        erwartet[3] = {u"FK2"_s}; // had it already
        QCOMPARE(bereiche(kind->plan()), erwartet);
        QCOMPARE(kind->verlauf().count(), schritte + 1);
        QVERIFY(kind->plan().Geaendert());
        rueckgaengigPrueft(u"Kompetenzbereich zuordnen"_s, beispielBereiche());
    }

    // The pick list searches the texts too, and offers only the rows' areas
    // for unlinking.
    void ctrlShiftLUnlinksAnAreaOfTheRows()
    {
        zeilenWaehlen(2, 2);
        QStringList sichtbar;
        prompts->dialogAntworten.push_back(auswahlTippen(u"projekt"_s, &sichtbar));
        QTest::keyClick(grid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sichtbar, QStringList{u"PP"_s});
        QList<QStringList> erwartet = beispielBereiche();
        erwartet[1] = {u"FK1"_s};
        QCOMPARE(bereiche(kind->plan()), erwartet);
        rueckgaengigPrueft(u"Kompetenzbereich lösen"_s, beispielBereiche());
    }

    void pickListFindsByEveryWordInIdNameAndTexts_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::newRow("nothing typed") << QString() << QStringList{u"PP"_s, u"FK1"_s, u"FK2"_s};
        QTest::newRow("an id") << u"fk"_s << QStringList{u"FK1"_s, u"FK2"_s};
        QTest::newRow("a word of the texts") << u"hilfe"_s << QStringList{u"FK1"_s};
        QTest::newRow("two words, one area") << u"fk erste"_s << QStringList{u"FK1"_s};
        QTest::newRow("no area") << u"chemie"_s << QStringList();
    }
    void pickListFindsByEveryWordInIdNameAndTexts()
    {
        QFETCH(QString, suche);
        QFETCH(QStringList, sichtbar);
        QStringList gezeigt;
        QString gewaehlt;
        prompts->dialogAntworten.push_back([&](QDialog &d) {
            auto &auswahl = dynamic_cast<BereichsAuswahl &>(d);
            QTest::keyClicks(&auswahl.suchfeld(), suche);
            gezeigt = auswahl.sichtbare();
            gewaehlt = auswahl.gewaehlt();
            return int(QDialog::Rejected);
        });
        QTest::keyClick(grid(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(gezeigt, sichtbar);
        QCOMPARE(gewaehlt, sichtbar.value(0)); // the first area shown is chosen
        QCOMPARE(bereiche(kind->plan()), beispielBereiche());
    }

    // In the panel, Enter links the area chosen to the plan's selected rows
    // and Delete unlinks it.
    void thePanelLinksByItsKeys()
    {
        zeilenWaehlen(3, 5);
        QTest::keyClick(grid(), Qt::Key_F6);
        QCOMPARE(leiste().gewaehlterBereich(), u"PP"_s);
        QTest::keyClick(&leiste().liste(), Qt::Key_Return);
        QList<QStringList> erwartet = beispielBereiche();
        erwartet[2] = {u"PP"_s};
        erwartet[3] = {u"FK2"_s, u"PP"_s};
        erwartet[4] = {u"ALT"_s, u"PP"_s};
        QCOMPARE(bereiche(kind->plan()), erwartet);
        folgen();
        QCOMPARE(leiste().modell().index(0, BereichsModell::SpGeplant).data().toString(), u"6"_s);
        QCOMPARE(leiste().gewaehlterBereich(), u"PP"_s);
        QTest::keyClick(&leiste().liste(), Qt::Key_Delete);
        erwartet[2] = {};
        erwartet[3] = {u"FK2"_s};
        erwartet[4] = {u"ALT"_s};
        QCOMPARE(bereiche(kind->plan()), erwartet);
        QCOMPARE(kind->verlauf().undoText(), u"Kompetenzbereich lösen"_s);
    }

    // A drop on one of the selected rows links them all, on another row that
    // row alone, below the rows none; one step each.
    void aDropFromThePanelLinksTheRows_data()
    {
        QTest::addColumn<int>("ziel"); // the row dropped on; 0: below the rows
        QTest::addColumn<QList<int>>("verbunden");
        QTest::newRow("on the selection") << 4 << QList<int>{3, 4, 5};
        QTest::newRow("beside it") << 1 << QList<int>{1};
        QTest::newRow("below the rows") << 0 << QList<int>{};
    }
    void aDropFromThePanelLinksTheRows()
    {
        QFETCH(int, ziel);
        QFETCH(QList<int>, verbunden);
        zeilenWaehlen(3, 5);
        const int schritte = kind->verlauf().count();
        std::unique_ptr<QMimeData> daten(
            leiste().modell().mimeData({leiste().modell().index(2, BereichsModell::SpStand)}));
        QVERIFY(daten);
        const QPoint ort = ziel ? mitteDerZeile(ziel)
                                : QPoint(mitteDerZeile(1).x(), grid()->height() - 2);
        QDragEnterEvent hinein(ort, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid(), &hinein);
        QCOMPARE(hinein.isAccepted(), ziel != 0);
        QDropEvent ablage(ort, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid(), &ablage);
        QList<QStringList> erwartet = beispielBereiche();
        for (int z : verbunden)
            if (!erwartet[z - 1].contains(u"FK2"_s))
                erwartet[z - 1] << u"FK2"_s;
        QCOMPARE(bereiche(kind->plan()), erwartet);
        QCOMPARE(kind->verlauf().count(), schritte + (verbunden.isEmpty() ? 0 : 1));
    }

    void theRowMenuLinksAndUnlinks()
    {
        zeilenWaehlen(1, 1);
        bool loesenMoeglich = true;
        prompts->menueAntworten.push_back([&](QMenu &m) {
            auto &menue = static_cast<ZeilenMenue &>(m);
            loesenMoeglich = menue.bereichLoesen->isEnabled();
            return menue.bereichZuordnen;
        });
        prompts->dialogAntworten.push_back(auswahlTippen(u"PP"_s));
        kind->ZeilenMenueZeigen(QPoint(10, 10));
        QVERIFY(loesenMoeglich);
        QCOMPARE(kind->plan().kompetenzbereiche(1), (QStringList{u"FK1"_s, u"PP"_s}));

        zeilenWaehlen(3, 3); // no area: nothing to unlink
        prompts->menueAntworten.push_back([&](QMenu &m) {
            loesenMoeglich = static_cast<ZeilenMenue &>(m).bereichLoesen->isEnabled();
            return nullptr;
        });
        kind->ZeilenMenueZeigen(QPoint(10, 10));
        QVERIFY(!loesenMoeglich);
    }

    // Empty cells get the area's texts, wrapped as typed text; a cell with
    // text keeps it; the row is linked. One step.
    void takingTheTextsFillsEmptyCellsOnly()
    {
        zeilenWaehlen(3, 3);
        emit leiste().textGewuenscht(u"FK1"_s);
        const PlanDokument &plan = kind->plan();
        QCOMPARE(plan.zelle(3, SpLehrstoff), u"Wiederholung"_s);
        QCOMPARE(plan.zelle(3, SpKernstoff),
                 u"Die Schülerinnen und Schüler\r\nkennen die fünf Sicherheitsregeln."_s);
        QCOMPARE(plan.zelle(3, SpErweitert), u"Normen & Vorschriften"_s);
        QCOMPARE(plan.zelle(3, SpZeilen), u"2"_s);
        QCOMPARE(plan.kompetenzbereiche(3), QStringList{u"FK1"_s});
        QCOMPARE(kind->verlauf().undoText(), u"Text übernehmen"_s);
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan.zelle(3, SpKernstoff), QString());
        QCOMPARE(plan.kompetenzbereiche(3), QStringList());
    }

    // The dialog starts in the school's curriculum folder; the link names the
    // file from the plan's folder, and undo takes it back.
    void linkingThePlanToACurriculum()
    {
        const QString ordner = umgebung->pfad(u"Lehrpläne"_s);
        QVERIFY(QDir().mkpath(ordner));
        lehrplanAblegen(ordner);
        form->einstellungen().lehrplanordner = ordner;
        PlanFenster *neu = form->FensterOeffnen(
            planSchreiben(umgebung->ordner.path(), beispiel(), {}, u"ohne.xml"_s));
        folgen();
        prompts->oeffnenAntworten.push_back({ordner + u"/voll.lehrplan.xml"_s});
        QStringList stufen;
        prompts->dialogAntworten.push_back([&](QDialog &d) {
            auto &dialog = dynamic_cast<LehrplanVerbindenDialog &>(d);
            dialog.gegenstandWahl().setCurrentIndex(dialog.gegenstandWahl().findData(u"FK"_s));
            for (int i = 0; i < dialog.stufeWahl().count(); ++i)
                stufen << dialog.stufeWahl().itemText(i);
            dialog.stufeWahl().setCurrentIndex(0);
            return int(QDialog::Accepted);
        });
        form->lehrplan().befehle().verbinden->trigger();
        QCOMPARE(prompts->dateiDialoge.back().ordner, ordner);
        QCOMPARE(stufen, (QStringList{u"1. Schulstufe"_s, u"2. Schulstufe"_s}));
        QCOMPARE(neu->plan().lehrplanVerweis(),
                 (LehrplanVerweis{u"Lehrpläne/voll.lehrplan.xml"_s, u"FK"_s, u"1"_s}));
        folgen();
        QCOMPARE(leiste().modell().rowCount(), 4);
        QCOMPARE(neu->verlauf().undoText(), u"Mit Lehrplan verbinden"_s);
        neu->rueckgaengig();
        QVERIFY(neu->plan().lehrplanVerweis().leer());
        folgen();
        QCOMPARE(leiste().kopf().text(), u"Der Plan ist mit keinem Lehrplan verbunden."_s);
    }

    void aReadOnlyWindowTakesNoLink()
    {
        kind->setSchreibgeschuetzt(true);
        zeilenWaehlen(1, 2);
        bool gefragt = false;
        prompts->dialogAntworten.push_back([&](QDialog &) {
            gefragt = true;
            return int(QDialog::Rejected);
        });
        QTest::keyClick(grid(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!gefragt);
        std::unique_ptr<QMimeData> daten(BereichsModell::mimeDatenFuer(u"PP"_s));
        QDropEvent ablage(mitteDerZeile(1), Qt::CopyAction, daten.get(), Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(grid(), &ablage);
        emit leiste().zuordnenGewuenscht(u"PP"_s);
        QCOMPARE(bereiche(kind->plan()), beispielBereiche());
        QCOMPARE(kind->verlauf().count(), 0);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestBereicheZuordnen)
#include "tst_bereichezuordnen.moc"
