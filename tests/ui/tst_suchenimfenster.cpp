// Find, replace and spelling as the main window wires them into a plan
// window: the real shortcuts, the bar under the grid, the cell a match makes
// current, one undo step for replacing all, and the checker's marks in the
// cell editor.
#include "ui/app/hauptfenster.h"
#include "ui/gemeinsam/rechtschreibmarkierung.h"
#include "ui/gemeinsam/rechtschreibung.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/suchleiste.h"
#include "ui/settings/einstellungsdialog.h"
#include "hauptfenstertest.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestSuchenImFenster : public HauptfensterTest {
    Q_OBJECT
    PlanFenster *kind = nullptr;

    QWidget *grid() { return kind->grid().viewport(); }
    SuchLeiste &leiste() { return kind->suchLeiste(); }
    QPair<int, int> aktuell()
    {
        const QModelIndex i = kind->grid().currentIndex();
        return {PlanModell::planZeile(i.row()), i.column()};
    }
    bool editorOffen()
    {
        auto *e = kind->grid().findChild<QPlainTextEdit *>();
        return e && e->isVisible();
    }

private slots:
    void init()
    {
        anlegen();
        form->show();
        // the menu's shortcuts work in the active window only
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        kind = form->NeuenPlanOeffnen();
        PlanDokument &p = kind->plan();
        p.setZeilenZahl(41);
        for (int r = 1; r <= 40; ++r) {
            p.setZelle(r, SpKS, u"0"_s);
            p.setZelle(r, SpZeilen, u"1"_s);
        }
        p.setZelle(3, SpKernstoff, u"Ohmsches Gesetz"_s);
        p.setZelle(35, SpKompetenzen, u"das Gesetz anwenden"_s);
        p.setGeaendert(false);
        kind->grid().setFocus();
    }
    void cleanup() { abbauen(); }

    void findGoesFromMatchToMatchAndLeavesTheCellClosed()
    {
        QTest::keyClick(grid(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(leiste().isVisible());
        QVERIFY(leiste().suchFeld->hasFocus());
        QVERIFY(!leiste().ersatzFeld->isVisible());
        QTest::keyClicks(leiste().suchFeld, u"gesetz"_s);
        QTest::keyClick(leiste().suchFeld, Qt::Key_Return);
        QCOMPARE(aktuell(), qMakePair(3, int(SpKernstoff)));
        QCOMPARE(kind->aktuelleZeile(), 3);
        QVERIFY(kind->grid().selectionModel()->isSelected(kind->grid().currentIndex()));
        QTest::keyClick(leiste().suchFeld, Qt::Key_F3);
        QCOMPARE(aktuell(), qMakePair(35, int(SpKompetenzen)));
        // scrolled into view
        QVERIFY(kind->grid().viewport()->rect().intersects(
            kind->grid().visualRect(kind->grid().currentIndex())));
        QTest::keyClick(leiste().suchFeld, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(aktuell(), qMakePair(3, int(SpKernstoff)));
        QVERIFY(!editorOffen());
        QTest::keyClick(leiste().suchFeld, Qt::Key_Escape);
        QVERIFY(!leiste().isVisible());
        QVERIFY(kind->grid().hasFocus());
        // Delete now acts on the row of the match.
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(kind->plan().zelle(3, SpKernstoff), QString());
    }

    void replaceAllIsOneStep()
    {
        QTest::keyClick(grid(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(leiste().ersatzFeld->isVisible());
        QTest::keyClicks(leiste().suchFeld, u"Gesetz"_s);
        QTest::keyClicks(leiste().ersatzFeld, u"Prinzip"_s);
        QTest::mouseClick(leiste().alleErsetzenKnopf, Qt::LeftButton);
        QCOMPARE(kind->plan().zelle(3, SpKernstoff), u"Ohmsches Prinzip"_s);
        QCOMPARE(kind->plan().zelle(35, SpKompetenzen), u"das Prinzip anwenden"_s);
        QCOMPARE(leiste().status->text(), u"2 Stellen ersetzt."_s);
        QCOMPARE(kind->verlauf().count(), 1);
        QVERIFY(form->befehle().speichern->isEnabled());
        form->rueckgaengig();
        QCOMPARE(kind->plan().zelle(3, SpKernstoff), u"Ohmsches Gesetz"_s);
        QCOMPARE(kind->plan().zelle(35, SpKompetenzen), u"das Gesetz anwenden"_s);
        QVERIFY(!kind->plan().Geaendert());
        form->wiederholen();
        QCOMPARE(kind->plan().zelle(35, SpKompetenzen), u"das Prinzip anwenden"_s);
        QVERIFY(kind->plan().Geaendert());

        // A replacement that puts back what is there is no step.
        leiste().suchFeld->setText(u"Prinzip"_s);
        QTest::mouseClick(leiste().alleErsetzenKnopf, Qt::LeftButton);
        QCOMPARE(leiste().status->text(), u"2 Stellen ersetzt."_s);
        QCOMPARE(kind->verlauf().count(), 1);
    }

    // With a dictionary the cell editor marks what it does not know; without
    // one, or switched off, nothing is marked and nothing is offered.
    void theCellEditorIsChecked()
    {
        Rechtschreibung *pruefung = form->rechtschreibung();
        if (!pruefung)
            QSKIP("no dictionary installed");
        QCOMPARE(kind->rechtschreibung(), pruefung);
        const QModelIndex zelle = kind->grid().model()->index(PlanModell::modellZeile(3), SpKernstoff);
        kind->grid().setCurrentIndex(zelle);
        QTest::keyClick(grid(), Qt::Key_F2);
        auto *editor = kind->grid().findChild<QPlainTextEdit *>();
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor->document()->findChild<RechtschreibHervorhebung *>());
        QVERIFY(kind->kopfFeld(KfLehrbuch).findChild<FeldPruefung *>());
        QCOMPARE(editor->contextMenuPolicy(), Qt::CustomContextMenu);

        setRechtschreibungAn(false);
        QVERIFY(!form->rechtschreibung());
        kind->setRechtschreibung(nullptr);
        QVERIFY(!kind->kopfFeld(KfLehrbuch).findChild<FeldPruefung *>());
        setRechtschreibungAn(true);
    }

    // The switch on the settings dialog's first page, kept beside the settings record.
    void theSettingsSwitchTurnsCheckingOffAndOn()
    {
        auto *dialog = form->findChild<EinstellungsDialog *>();
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(dialog->rechtschreibungPruefen->isChecked());
        QTest::mouseClick(dialog->rechtschreibungPruefen, Qt::LeftButton);
        dialog->EinstellungenSpeichern();
        QVERIFY(!RechtschreibungAn());
        QVERIFY(!kind->rechtschreibung());
        QVERIFY(!kind->kopfFeld(KfLehrbuch).findChild<FeldPruefung *>());
        dialog->SetupForm();
        QVERIFY(!dialog->rechtschreibungPruefen->isChecked());
        QTest::mouseClick(dialog->rechtschreibungPruefen, Qt::LeftButton);
        dialog->EinstellungenSpeichern();
        QVERIFY(RechtschreibungAn());
        QCOMPARE(kind->rechtschreibung() != nullptr, form->rechtschreibung() != nullptr);
        dialog->hide();
    }

    void spellingCommandIsInTheEditMenu()
    {
        QAction *pruefen = form->befehle().rechtschreibung;
        QCOMPARE(pruefen->text().remove(u'&'), u"Rechtschreibung prüfen…"_s);
        QCOMPARE(pruefen->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(form->befehle().suchen->shortcut(), QKeySequence(QKeySequence::Find));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestSuchenImFenster)
#include "tst_suchenimfenster.moc"
