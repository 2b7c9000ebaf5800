// Working in a plan as in an office program: the changed mark, the keys of
// the grid and the context menu at the mouse, driven with real key presses
// and clicks.
#include "ui/app/hauptfenster.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/zeilenmenue.h"
#include "core/settings/programmeinstellungen.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

using Zelle = QPair<int, int>; // plan row, column

// A shown plan window with rows 1..n holding A, B, C ... in Lehrstoff.
struct Fenster {
    explicit Fenster(int zeilen = 4)
    {
        kind.DateiEinlesen(u"Temp1"_s, true);
        kind.setCaption(u"Temp1"_s);
        PlanDokument &p = kind.plan();
        p.setZeilenZahl(zeilen + 1);
        for (int r = 1; r <= zeilen; ++r) {
            p.setZelle(r, SpKS, u"0"_s);
            p.setZelle(r, SpLehrstoff, QString(QChar(u'A' + r - 1)));
            p.setZelle(r, SpKernstoff, QString(QChar(u'a' + r - 1)));
            p.setZelle(r, SpZeilen, u"1"_s);
        }
        p.setGeaendert(false);
        kind.resize(994, 423);
        kind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kind));
        grid().setFocus();
    }
    KOBGrid &grid() { return kind.grid(); }
    PlanDokument &plan() { return kind.plan(); }
    QModelIndex index(int zeile, int spalte)
    {
        return grid().model()->index(PlanModell::modellZeile(zeile), spalte);
    }
    QPoint mitte(int zeile, int spalte) { return grid().visualRect(index(zeile, spalte)).center(); }
    void klick(int zeile, int spalte, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(grid().viewport(), knopf, {}, mitte(zeile, spalte));
    }
    Zelle aktuell()
    {
        const QModelIndex i = grid().currentIndex();
        return {PlanModell::planZeile(i.row()), i.column()};
    }
    // Lehrstoff, Kernstoff and Erweitert of each row; "/" for a line break.
    QString inhalt()
    {
        QStringList zeilen;
        for (int r = 1; r < plan().zeilenZahl(); ++r)
            zeilen << QStringList{plan().zelle(r, SpLehrstoff), plan().zelle(r, SpKernstoff),
                                  plan().zelle(r, SpErweitert)}
                          .join(u',')
                          .replace(u"\r\n"_s, u"/"_s);
        return zeilen.join(u'|');
    }
    // Lehrstoff of each row, "_" for an empty one.
    QString buchstaben()
    {
        QString text;
        for (int r = 1; r < plan().zeilenZahl(); ++r)
            text += plan().zelle(r, SpLehrstoff).isEmpty() ? u"_"_s : plan().zelle(r, SpLehrstoff);
        return text;
    }
    // A left drag from one row to another, the keys held throughout, as the
    // mouse sends it: press, two moves, release.
    void ziehen(int von, int nach, Qt::KeyboardModifiers mod)
    {
        QTest::mousePress(grid().viewport(), Qt::LeftButton, mod, mitte(von, SpLehrstoff));
        for (const QPoint &punkt : {mitte(von, SpLehrstoff) + QPoint(0, 3), mitte(nach, SpLehrstoff)}) {
            QMouseEvent bewegung(QEvent::MouseMove, punkt, grid().viewport()->mapToGlobal(punkt),
                                 Qt::NoButton, Qt::LeftButton, mod);
            QApplication::sendEvent(grid().viewport(), &bewegung);
        }
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, mod, mitte(nach, SpLehrstoff));
    }
    QPlainTextEdit *offenerEditor()
    {
        auto *e = grid().findChild<QPlainTextEdit *>();
        return e && e->isVisible() ? e : nullptr;
    }

    UiTestUmgebung umgebung;
    ScriptedPrompts prompts;
    Programmeinstellungen einstellungen;
    PlanFenster kind{prompts, einstellungen};
};

} // namespace

class TestBedienung : public QObject {
    Q_OBJECT
private slots:
    void theTitleCarriesTheChangedMarkOfTheHistory()
    {
        Fenster f;
        QCOMPARE(f.kind.windowTitle(), u"Temp1[*]"_s);
        QVERIFY(!f.kind.isWindowModified());
        f.klick(2, SpKS);
        QTest::keyClick(f.grid().viewport(), Qt::Key_Space);
        QVERIFY(f.kind.isWindowModified());
        f.kind.rueckgaengig();
        QVERIFY(!f.kind.isWindowModified());
        // A recovered plan has changes nobody saved.
        f.kind.inhaltErsetzt(true);
        QVERIFY(f.kind.isWindowModified());
    }

    // Save is always there: a new plan is named first, an unchanged one is
    // written again (with the school's address and the companion files).
    void mainWindowShowsTheMarkAndAlwaysOffersSaving()
    {
        UiTestUmgebung umgebung;
        ScriptedPrompts prompts;
        Hauptfenster form(prompts);
        form.einstellungen().werte.Maximiert = true;
        form.show();
        PlanFenster *kind = form.NeuenPlanOeffnen();
        QVERIFY(kind);
        QAction *speichern = form.befehle().speichern;
        QVERIFY(speichern->isEnabled());
        QVERIFY(!form.isWindowModified());
        kind->grid().setFocus();
        QTest::keyClick(kind->grid().viewport(), Qt::Key_Space); // the KS tick
        QVERIFY(kind->plan().Geaendert());
        QVERIFY(speichern->isEnabled());
        QVERIFY(form.windowTitle().contains(u"Temp1[*]"_s));
        QVERIFY(form.isWindowModified());
        form.rueckgaengig();
        QVERIFY(speichern->isEnabled());
        QVERIFY(!form.isWindowModified());
        QCOMPARE(form.befehle().druckenAlles->shortcut(), QKeySequence(u"Ctrl+Shift+P"_s));
        kind->plan().setGeaendert(false);
    }

    // Backspace clears the selected cells and nothing else, as one step; Entf
    // keeps its row operation. Neither opens the cell editor.
    void backspaceClearsCellsDeleteMovesRows_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("danach");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace)
                                   << u"A,a,|,,|C,c,|D,d,"_s;
        QTest::newRow("Entf") << int(Qt::Key_Delete) << u"A,a,|C,c,|D,d,|,,"_s;
    }
    void backspaceClearsCellsDeleteMovesRows()
    {
        QFETCH(int, taste);
        QFETCH(QString, danach);
        Fenster f;
        f.klick(2, SpLehrstoff);
        QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          f.mitte(2, SpKernstoff));
        QTest::keyClick(f.grid().viewport(), Qt::Key(taste));
        QCOMPARE(f.inhalt(), danach);
        QVERIFY(!f.grid().editorOffen());
        QCOMPARE(f.kind.verlauf().count(), 1);
        f.kind.rueckgaengig();
        QCOMPARE(f.inhalt(), u"A,a,|B,b,|C,c,|D,d,"_s);
    }

    void keysMoveWithinTheGrid_data()
    {
        QTest::addColumn<Zelle>("start");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<Zelle>("ziel");
        QTest::newRow("Tab to the next cell") << Zelle(2, SpLehrstoff) << int(Qt::Key_Tab) << 0
                                             << Zelle(2, SpKernstoff);
        QTest::newRow("Tab wraps to the next row")
            << Zelle(2, SpKompetenzen) << int(Qt::Key_Tab) << 0 << Zelle(3, SpKS);
        QTest::newRow("Tab stays in the last cell")
            << Zelle(4, SpKompetenzen) << int(Qt::Key_Tab) << 0 << Zelle(4, SpKompetenzen);
        QTest::newRow("Shift+Tab back") << Zelle(2, SpKernstoff) << int(Qt::Key_Tab)
                                        << int(Qt::ShiftModifier) << Zelle(2, SpLehrstoff);
        QTest::newRow("Shift+Tab wraps to the row above")
            << Zelle(3, SpKS) << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
            << Zelle(2, SpKompetenzen);
        QTest::newRow("Shift+Tab stays in the first cell")
            << Zelle(1, SpKS) << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << Zelle(1, SpKS);
        QTest::newRow("Home") << Zelle(3, SpErweitert) << int(Qt::Key_Home) << 0
                              << Zelle(3, SpKS);
        QTest::newRow("End") << Zelle(3, SpLehrstoff) << int(Qt::Key_End) << 0
                             << Zelle(3, SpKompetenzen);
        QTest::newRow("Ctrl+Home") << Zelle(3, SpErweitert) << int(Qt::Key_Home)
                                   << int(Qt::ControlModifier) << Zelle(1, SpErweitert);
        QTest::newRow("Ctrl+End") << Zelle(2, SpLehrstoff) << int(Qt::Key_End)
                                  << int(Qt::ControlModifier) << Zelle(4, SpLehrstoff);
    }
    void keysMoveWithinTheGrid()
    {
        QFETCH(Zelle, start);
        QFETCH(int, taste);
        QFETCH(int, modifier);
        QFETCH(Zelle, ziel);
        Fenster f;
        f.klick(start.first, start.second);
        QCOMPARE(f.aktuell(), start);
        QTest::keyClick(f.grid().viewport(), Qt::Key(taste), Qt::KeyboardModifiers(modifier));
        QCOMPARE(f.aktuell(), ziel);
        QVERIFY(f.grid().hasFocus());
        QVERIFY(!f.offenerEditor());
        QCOMPARE(f.kind.aktuelleZeile(), ziel.first);
        QCOMPARE(f.kind.aktuelleSpalte(), ziel.second);
    }

    void oneKeyTogglesTheTick_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void oneKeyTogglesTheTick()
    {
        QFETCH(int, taste);
        Fenster f;
        f.klick(2, SpKS);
        QTest::keyClick(f.grid().viewport(), Qt::Key(taste));
        QCOMPARE(f.plan().zelle(2, SpKS), u"1"_s);
        QVERIFY(!f.offenerEditor());
        QTest::keyClick(f.grid().viewport(), Qt::Key(taste));
        QCOMPARE(f.plan().zelle(2, SpKS), u"0"_s);
        QCOMPARE(f.kind.verlauf().count(), 2);
    }

    void f2OpensTheCellEditor()
    {
        Fenster f;
        f.klick(3, SpLehrstoff);
        QVERIFY(!f.offenerEditor());
        QTest::keyClick(f.grid().viewport(), Qt::Key_F2);
        QVERIFY(f.offenerEditor());
        QCOMPARE(f.offenerEditor()->toPlainText(), u"C"_s);
    }

    // The menu acts on the clicked cell, not on the one current before.
    void contextMenuActsOnTheCellUnderTheMouse_data()
    {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("lehrstoff"); // rows 1..4 afterwards
        QTest::newRow("Ausschneiden") << int(ZeilenMenue::Ausschneiden) << u"AB_D"_s;
        QTest::newRow("Zeile einfügen") << int(ZeilenMenue::ZeileEinfuegen) << u"AB_CD"_s;
        QTest::newRow("Zeile löschen") << int(ZeilenMenue::ZeileLoeschen) << u"ABD_"_s;
        QTest::newRow("closed") << int(ZeilenMenue::Geschlossen) << u"ABCD"_s;
    }
    void contextMenuActsOnTheCellUnderTheMouse()
    {
        QFETCH(int, wahl);
        QFETCH(QString, lehrstoff);
        Fenster f;
        f.klick(1, SpLehrstoff);
        QStringList eintraege;
        f.prompts.menueAntworten.push_back([&](QMenu &m) {
            for (QAction *a : m.actions())
                if (!a->isSeparator())
                    eintraege << a->text();
            return static_cast<ZeilenMenue &>(m).aktion(wahl);
        });
        f.klick(3, SpLehrstoff, Qt::RightButton);
        QCOMPARE(f.prompts.menueOrte.size(), size_t(1));
        QCOMPARE(f.prompts.menueOrte.front(),
                 f.grid().viewport()->mapToGlobal(f.mitte(3, SpLehrstoff)));
        QCOMPARE(eintraege, QStringList({u"Ausschneiden"_s, u"Kopieren"_s, u"Einfügen"_s,
                                         u"Zeile einfügen"_s, u"Zeile löschen"_s,
                                         u"Kompetenzbereich zuordnen…"_s,
                                         u"Kompetenzbereich lösen…"_s,
                                         u"Text aus dem Lehrplan übernehmen…"_s}));
        QString felder;
        for (int r = 1; r < f.plan().zeilenZahl(); ++r) {
            const QString t = f.plan().zelle(r, SpLehrstoff);
            felder += t.isEmpty() ? u"_"_s : t;
        }
        QCOMPARE(felder, lehrstoff);
        QCOMPARE(f.aktuell().second, int(SpLehrstoff));
        QCOMPARE(f.kind.aktuelleZeile(), f.aktuell().first);
    }

    // Keys on a selection: the clipboard as spreadsheets fill it, and each
    // change one step that undo takes back whole.
    void keysActOnTheSelection_data()
    {
        QTest::addColumn<Zelle>("start");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("ablageVorher");
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<int>("schritte");
        const QString anfang = u"A,a,|B,b,|C,c,|D,d,"_s;
        QTest::newRow("copy a block") << Zelle(1, SpLehrstoff) << u"Shift+Down,Shift+Right,Ctrl+C"_s
                                      << QString() << anfang << u"A\ta\nB\tb\n"_s << 0;
        QTest::newRow("cut a block") << Zelle(2, SpLehrstoff) << u"Shift+Down,Shift+Right,Ctrl+X"_s
                                     << QString() << u"A,a,|,,|,,|D,d,"_s << u"B\tb\nC\tc\n"_s
                                     << 1;
        const QString tabelle = u"x\ty\nz\t\"zwei\nZeilen\"\nw\n"_s;
        QTest::newRow("paste a table, adding a row")
            << Zelle(3, SpKernstoff) << u"Ctrl+V"_s << tabelle
            << u"A,a,|B,b,|C,x,y|D,z,zwei/Zeilen|,w,"_s << tabelle << 1;
        QString alles;
        for (const char16_t *z : {u"A\ta", u"B\tb", u"C\tc", u"D\td"})
            alles += u"\t\t\t0\t"_s + QString::fromUtf16(z) + u"\t\t\n"_s;
        QTest::newRow("select all, copy") << Zelle(2, SpKernstoff) << u"Ctrl+A,Ctrl+C"_s
                                          << QString() << anfang << alles << 0;
        QTest::newRow("Delete on one row") << Zelle(2, SpLehrstoff) << u"Del"_s << QString()
                                           << u"A,a,|C,c,|D,d,|,,"_s << QString() << 1;
        QTest::newRow("Delete on a block of rows")
            << Zelle(2, SpLehrstoff) << u"Shift+Down,Del"_s << QString()
            << u"A,a,|D,d,|,,|,,"_s << QString() << 1;
        QTest::newRow("Insert on a block of rows")
            << Zelle(2, SpKernstoff) << u"Shift+Down,Ins"_s << QString()
            << u"A,a,|,,|,,|B,b,|C,c,|D,d,"_s << QString() << 1;
    }
    void keysActOnTheSelection()
    {
        QFETCH(Zelle, start);
        QFETCH(QString, tasten);
        QFETCH(QString, ablageVorher);
        QFETCH(QString, inhalt);
        QFETCH(QString, ablage);
        QFETCH(int, schritte);
        Fenster f;
        const QString anfang = f.inhalt();
        QGuiApplication::clipboard()->setText(ablageVorher);
        f.klick(start.first, start.second);
        for (const QString &taste : tasten.split(u','))
            QTest::keySequence(f.grid().viewport(), QKeySequence(taste));
        QVERIFY(!f.offenerEditor());
        QCOMPARE(f.inhalt(), inhalt);
        QCOMPARE(QGuiApplication::clipboard()->text(), ablage);
        QCOMPARE(f.kind.verlauf().count(), schritte);
        QCOMPARE(f.plan().Geaendert(), schritte > 0);
        f.kind.rueckgaengig();
        QCOMPARE(f.inhalt(), anfang);
    }

    // A right click into the open cell editor leaves it open for its own
    // menu (with the spelling entries); the grid's menu is not asked.
    void rightClickInTheEditorKeepsItOpen()
    {
        Fenster f;
        f.klick(3, SpLehrstoff);
        QTest::keyClick(f.grid().viewport(), Qt::Key_F2);
        QPlainTextEdit *editor = f.offenerEditor();
        QVERIFY(editor);
        QTest::mouseClick(editor->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(f.offenerEditor());
        QVERIFY(f.prompts.menueOrte.empty());
    }

    // Shift and a click on a date select whole rows; Delete then removes their fields.
    void shiftClickOnTheDateSelectsRows()
    {
        Fenster f;
        f.klick(2, SpKernstoff);
        QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, f.mitte(3, SpDatum));
        QTest::keySequence(f.grid().viewport(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"\t\t\t0\tB\tb\t\t\n\t\t\t0\tC\tc\t\t\n"_s);
        QTest::keyClick(f.grid().viewport(), Qt::Key_Delete);
        QCOMPARE(f.inhalt(), u"A,a,|D,d,|,,|,,"_s);
        QCOMPARE(f.kind.verlauf().count(), 1);
    }

    // Shift drags a block of selected whole rows, Ctrl copies it: the grabbed
    // row lands where the mouse is released, the block stays selected at its
    // new place, and one undo brings the plan back.
    void dragsMoveAndCopyABlockOfRows_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::addColumn<int>("greifen");
        QTest::addColumn<int>("loslassen");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("auswahlVon");
        QTest::addColumn<int>("schritte");
        const int shift = int(Qt::ShiftModifier);
        const int ctrl = int(Qt::ControlModifier);
        // Rows C, D, E (3 to 5) are selected.
        QTest::newRow("move down") << shift << 4 << 6 << "ABFGCDEH" << 5 << 1;
        QTest::newRow("move up") << shift << 3 << 1 << "CDEABFGH" << 1 << 1;
        QTest::newRow("copy") << ctrl << 4 << 7 << "ABCDECDEFGH" << 6 << 1;
        QTest::newRow("copy up") << ctrl << 3 << 2 << "ACDEBCDEFGH" << 2 << 1;
        QTest::newRow("onto itself") << shift << 4 << 4 << "ABCDEFGH" << 3 << 0;
        QTest::newRow("to the last row") << shift << 3 << 8 << "ABFGHCDE" << 6 << 1;
    }
    void dragsMoveAndCopyABlockOfRows()
    {
        QFETCH(int, modifier);
        QFETCH(int, greifen);
        QFETCH(int, loslassen);
        QFETCH(QString, erwartet);
        QFETCH(int, auswahlVon);
        QFETCH(int, schritte);
        Fenster f(8);
        f.klick(3, SpLehrstoff);
        QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, f.mitte(5, SpDatum));
        QVERIFY(f.kind.gewaehlteZeilen());

        f.ziehen(greifen, loslassen, Qt::KeyboardModifiers(modifier));

        QCOMPARE(f.buchstaben(), erwartet);
        QCOMPARE(f.kind.verlauf().count(), schritte);
        const auto block = f.kind.gewaehlteZeilen();
        QVERIFY(block);
        QCOMPARE(block->von, auswahlVon);
        QCOMPARE(block->anzahl, 3);
        QCOMPARE(f.aktuell().first, auswahlVon + greifen - 3);
        QVERIFY(!f.kind.ZeilenZugLaeuft());
        f.kind.rueckgaengig();
        QCOMPARE(f.buchstaben(), u"ABCDEFGH"_s);
        QVERIFY(!f.plan().Geaendert());
    }

    // A Shift drag from a row outside the selected rows moves that row alone.
    void dragOutsideTheSelectedRowsMovesOneRow()
    {
        Fenster f(8);
        f.klick(3, SpLehrstoff);
        QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, f.mitte(5, SpDatum));
        f.ziehen(7, 2, Qt::ShiftModifier);
        QCOMPARE(f.buchstaben(), u"AGBCDEFH"_s);
        QCOMPARE(f.aktuell().first, 2);
    }

    // Copied cells come back as they were, without being wrapped again.
    void ownCellsPasteUnchanged()
    {
        Fenster f;
        f.plan().setZelle(1, SpLehrstoff, u"eins  \r\nzwei"_s);
        f.klick(1, SpLehrstoff);
        QTest::keyClick(f.grid().viewport(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keySequence(f.grid().viewport(), QKeySequence::Copy);
        f.klick(3, SpLehrstoff);
        QTest::keySequence(f.grid().viewport(), QKeySequence::Paste);
        QCOMPARE(f.inhalt(), u"eins  /zwei,a,|B,b,|eins  /zwei,c,|B,d,"_s);
        QCOMPARE(f.plan().zeilenHoeheZahl(3), 2);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestBedienung)
#include "tst_bedienung.moc"
