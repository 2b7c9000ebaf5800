// The plan window: selection, editing, keys, the mouse, the clipboard and the
// close question, driven with real key and mouse events.
#include "ui/plan/zeilenmenue.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/planfenster.h"
#include "core/settings/programmeinstellungen.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QUndoStack>

using namespace kob;

namespace {

// A shown plan window with rows 1..n holding fields A, B, C ... in Lehrstoff.
struct Fenster {
    explicit Fenster(int zeilen = 5)
    {
        einstellungen.werte.Speichern = true;
        kind.DateiEinlesen(QStringLiteral("Temp1"), true);
        kind.setCaption(QStringLiteral("Temp1"));
        PlanDokument &p = kind.plan();
        p.setZeilenZahl(zeilen + 1);
        for (int r = 1; r <= zeilen; ++r) {
            p.setZelle(r, SpDatum, QStringLiteral("0%1.09.09").arg(r));
            p.setZelle(r, SpKS, QStringLiteral("0"));
            p.setZelle(r, SpLehrstoff, QString(QChar(u'A' + r - 1)));
            p.setZelle(r, SpZeilen, QStringLiteral("1"));
        }
        p.setGeaendert(false);
        kind.resize(994, 423);
        kind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kind));
    }
    KOBGrid &grid() { return kind.grid(); }
    PlanDokument &plan() { return kind.plan(); }
    QPoint mitte(int zeile, int spalte)
    {
        return grid().visualRect(grid().model()->index(PlanModell::modellZeile(zeile), spalte)).center();
    }
    void klick(int zeile, int spalte, Qt::KeyboardModifiers mod = {})
    {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, mod, mitte(zeile, spalte));
    }
    QString felder()
    {
        QString s;
        for (int r = 1; r < plan().zeilenZahl(); ++r) {
            const QString t = plan().zelle(r, SpLehrstoff);
            s += t.isEmpty() ? QStringLiteral("_") : t;
        }
        return s;
    }
    QPlainTextEdit *editor() { return grid().findChild<QPlainTextEdit *>(); }
    // The first key opens the cell editor, which then has the focus.
    void tippen(const QString &text)
    {
        QTest::keyClick(grid().viewport(), text[0].toLatin1());
        QVERIFY(editor());
        QTest::keyClicks(editor(), text.mid(1));
    }

    ScriptedPrompts prompts;
    Programmeinstellungen einstellungen;
    PlanFenster kind{prompts, einstellungen};
};

// Collects what a widget repaints.
class GemaltesGebiet : public QObject {
public:
    explicit GemaltesGebiet(QWidget &w) { w.installEventFilter(this); }
    QRegion gebiet;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            gebiet += static_cast<QPaintEvent *>(ereignis)->region();
        return false;
    }
};

QModelIndex zelle(KOBGrid &grid, int zeile, int spalte)
{
    return grid.model()->index(PlanModell::modellZeile(zeile), spalte);
}

} // namespace

class TestPlanFenster : public QObject {
    Q_OBJECT
    UiTestUmgebung *umgebung = nullptr;
private slots:
    void init() { umgebung = new UiTestUmgebung; }
    void cleanup() { delete umgebung; }

    void newPlanHasCaptionsWidthsAndOneRow()
    {
        ScriptedPrompts prompts;
        Programmeinstellungen einstellungen;
        PlanFenster kind(prompts, einstellungen);
        kind.DateiEinlesen(QStringLiteral("Temp1"), true);
        QCOMPARE(kind.plan().zeilenZahl(), 2);
        QCOMPARE(kind.grid().model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Lehrstoff"));
        QCOMPARE(kind.grid().columnWidth(4), 380);
        QVERIFY(kind.grid().isColumnHidden(8));
        QCOMPARE(kind.kopfFeld(KfLehrbuch).maxLength(), 55);
    }

    void clickOnDateCellSetsRowButNotSelection()
    {
        Fenster f;
        f.klick(1, SpLehrstoff);
        f.klick(3, SpDatum);
        QCOMPARE(f.kind.aktuelleZeile(), 3);
        QCOMPARE(f.kind.aktuelleSpalte(), int(SpDatum));
        QCOMPARE(f.grid().currentIndex().row(), 0);
        QTest::keyClick(f.grid().viewport(), Qt::Key_Insert);
        QCOMPARE(f.felder(), QStringLiteral("AB_CDE"));
        QVERIFY(f.plan().Geaendert());
    }

    void ksTypingAndEnter_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("x") << "x" << "0";
        QTest::newRow("1") << "1" << "1";
    }
    void ksTypingAndEnter()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        Fenster f;
        f.klick(2, SpKS);
        f.tippen(getippt);
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCOMPARE(f.plan().zelle(2, SpKS), ergebnis);
        // The changed mark follows the undo history: "x" leaves the tick as it was.
        QCOMPARE(f.plan().Geaendert(), ergebnis != QStringLiteral("0"));
    }

    void enterOnClosedKsTogglesAndMarksChanged()
    {
        Fenster f;
        f.klick(2, SpKS);
        QTest::keyClick(f.grid().viewport(), Qt::Key_Return);
        QCOMPARE(f.plan().zelle(2, SpKS), QStringLiteral("1"));
        QVERIFY(f.plan().Geaendert());
    }

    void ctrlEnterAddsALineAndEnterPostsWrapped()
    {
        Fenster f;
        f.klick(1, SpLehrstoff);
        f.tippen(QStringLiteral("eins"));
        QTest::keyClick(f.editor(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.plan().zeilenHoeheZahl(1), 2);
        QTest::keyClicks(f.editor(), QStringLiteral("zwei  "));
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCOMPARE(f.plan().zelle(1, SpLehrstoff), QStringLiteral("eins\r\nzwei"));
        QCOMPARE(f.grid().rowHeight(0), 2 * KOBGrid::ZeilenPixel);
    }

    void headerEditsMarkChangedExceptRoom()
    {
        Fenster f;
        QTest::keyClicks(&f.kind.kopfFeld(KfRaum), QStringLiteral("B12"));
        QVERIFY(!f.plan().Geaendert());
        QTest::keyClicks(&f.kind.kopfFeld(KfKlasse), QStringLiteral("2AK"));
        QCOMPARE(f.plan().kopf(KfKlasse), QStringLiteral("2AK"));
        QVERIFY(f.plan().Geaendert());
    }

    void closeWithOpenEditorPostsAndAsks()
    {
        Fenster f;
        f.klick(1, SpLehrstoff);
        f.tippen(QStringLiteral("neu   "));
        QVERIFY(!f.plan().Geaendert());
        f.prompts.antworten.push_back(Antwort::Abbrechen);
        QVERIFY(!f.kind.close());
        QCOMPARE(f.prompts.fragen, QStringList{QStringLiteral("Änderungen speichern nach Temp1?")});
        QCOMPARE(f.plan().zelle(1, SpLehrstoff), QStringLiteral("neu"));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<int>("fragen");
        QTest::newRow("setting off asks nothing") << false << int(Antwort::Ja) << true << 0;
        QTest::newRow("Nein closes") << true << int(Antwort::Nein) << true << 1;
        QTest::newRow("Abbrechen keeps") << true << int(Antwort::Abbrechen) << false << 1;
        QTest::newRow("Ja on a new plan asks for a name") << true << int(Antwort::Ja) << false << 1;
    }
    void closeQuestion()
    {
        QFETCH(bool, speichern);
        QFETCH(int, antwort);
        QFETCH(bool, geschlossen);
        QFETCH(int, fragen);
        Fenster f;
        f.einstellungen.werte.Speichern = speichern;
        f.plan().setGeaendert(true);
        f.prompts.antworten.push_back(Antwort(antwort));
        QCOMPARE(f.kind.close(), geschlossen);
        QCOMPARE(f.prompts.fragen.size(), fragen);
        if (Antwort(antwort) == Antwort::Ja && speichern) {
            QCOMPARE(f.prompts.dateiDialoge.size(), size_t(1)); // "Speichern unter" at once, cancelled
            QCOMPARE(f.prompts.meldungen.size(), size_t(0));
        }
    }

    void shiftDragMovesAndCtrlDragCopies_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("shift moves 2 to 4") << int(Qt::ShiftModifier) << "ACDBE";
        QTest::newRow("ctrl copies 2 to 4") << int(Qt::ControlModifier) << "ABCBDE";
        QTest::newRow("both copy then move") << int(Qt::ControlModifier | Qt::ShiftModifier) << "ACBBDE";
        QTest::newRow("plain drag moves nothing") << 0 << "ABCDE";
    }
    void shiftDragMovesAndCtrlDragCopies()
    {
        QFETCH(int, modifier);
        QFETCH(QString, erwartet);
        Fenster f;
        const auto mod = Qt::KeyboardModifiers(modifier);
        QTest::mousePress(f.grid().viewport(), Qt::LeftButton, mod, f.mitte(2, SpLehrstoff));
        QTest::mouseMove(f.grid().viewport(), f.mitte(3, SpLehrstoff));
        QTest::mouseMove(f.grid().viewport(), f.mitte(4, SpLehrstoff));
        QTest::mouseRelease(f.grid().viewport(), Qt::LeftButton, mod, f.mitte(4, SpLehrstoff));
        QCOMPARE(f.felder(), erwartet);
        QCOMPARE(f.plan().Geaendert(), modifier != 0);
        QVERIFY(!f.kind.ZeilenZugLaeuft());
    }

    void dragBeyondTheBottomScrollsOneRowPerMove()
    {
        Fenster f(60);
        f.kind.resize(994, 300);
        QCoreApplication::processEvents();
        const int oben = f.grid().ersteSichtbarePlanZeile();
        QTest::mousePress(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, f.mitte(1, SpLehrstoff));
        const QPoint unterhalb(100, f.grid().viewport()->height() + 10);
        QTest::mouseMove(f.grid().viewport(), unterhalb);
        QTest::mouseMove(f.grid().viewport(), unterhalb + QPoint(1, 0));
        QTRY_COMPARE(f.grid().ersteSichtbarePlanZeile(), oben + 1);
        QTest::qWait(120);
        QCOMPARE(f.grid().ersteSichtbarePlanZeile(), oben + 1);
        QTest::mouseMove(f.grid().viewport(), unterhalb + QPoint(2, 0));
        QTRY_COMPARE(f.grid().ersteSichtbarePlanZeile(), oben + 2);
        QTest::mouseRelease(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, unterhalb);
        QVERIFY(!f.kind.ZeilenZugLaeuft());
    }

    void clickWithoutMovingMovesNothing()
    {
        Fenster f;
        f.klick(2, SpLehrstoff, Qt::ShiftModifier);
        QCOMPARE(f.felder(), QStringLiteral("ABCDE"));
        QCOMPARE(f.kind.verlauf().count(), 0);
    }

    void wheelIsBlockedDuringADrag()
    {
        Fenster f(60);
        f.kind.resize(994, 300);
        QCoreApplication::processEvents();
        const int oben = f.grid().ersteSichtbarePlanZeile();
        QTest::mousePress(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, f.mitte(1, SpLehrstoff));
        QVERIFY(f.kind.ZeilenZugLaeuft());
        const QPoint mitte = f.grid().viewport()->rect().center();
        QWheelEvent rad(mitte, f.grid().viewport()->mapToGlobal(mitte), {}, {0, -120},
                        Qt::LeftButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.grid().viewport(), &rad);
        QCOMPARE(f.grid().ersteSichtbarePlanZeile(), oben);
        QTest::mouseRelease(f.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, f.mitte(1, SpLehrstoff));
        QVERIFY(!f.kind.ZeilenZugLaeuft());
    }

    void doubleClickOnKsTogglesAndMarksChanged()
    {
        Fenster f;
        QTest::mouseDClick(f.grid().viewport(), Qt::LeftButton, {}, f.mitte(3, SpKS));
        QCOMPARE(f.plan().zelle(3, SpKS), QStringLiteral("1"));
        QVERIFY(f.plan().Geaendert());
        QVERIFY(!f.editor() || !f.editor()->isVisible());
    }

    void cutOfThreeLineCellShrinksTheRow()
    {
        Fenster f;
        f.plan().setZelle(2, SpKernstoff, QStringLiteral("a\r\nb\r\nc"));
        f.plan().ZeilenHoehe(2);
        QCOMPARE(f.grid().rowHeight(1), 3 * KOBGrid::ZeilenPixel);
        f.kind.zelleWaehlen(2, SpKernstoff);
        f.kind.ZwischenablageBefehl(101);
        // quoted, as spreadsheets put a cell with line breaks
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\"a\nb\nc\"\n"));
        QCOMPARE(f.plan().zelle(2, SpKernstoff), QString());
        QCOMPARE(f.grid().rowHeight(1), KOBGrid::ZeilenPixel);
        QVERIFY(f.plan().Geaendert());
    }

    void pasteWrapsByColumn_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("breite");
        QTest::newRow("Lehrstoff 72") << int(SpLehrstoff) << 72;
        QTest::newRow("erweitert 86") << int(SpErweitert) << 86;
        // pasted text is wrapped as typed text is
        QTest::newRow("Kompetenzen 76") << int(SpKompetenzen) << 76;
    }
    void pasteWrapsByColumn()
    {
        QFETCH(int, spalte);
        QFETCH(int, breite);
        Fenster f;
        QStringList woerter;
        for (int i = 0; i < 40; ++i)
            woerter << QStringLiteral("Absatz");
        QGuiApplication::clipboard()->setText(woerter.join(QLatin1Char(' ')) + QStringLiteral("  \n"));
        f.kind.zelleWaehlen(1, spalte);
        f.kind.ZwischenablageBefehl(103);
        const QStringList zeilen = f.plan().zelle(1, spalte).split(QStringLiteral("\r\n"));
        QVERIFY(zeilen.size() > 1);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            QVERIFY2(zeilen[i].size() <= breite, qPrintable(zeilen[i]));
            if (i + 1 < zeilen.size())
                QVERIFY2(zeilen[i].size() > breite - 8, qPrintable(zeilen[i]));
        }
        QVERIFY(!f.plan().zelle(1, spalte).endsWith(QLatin1Char(' ')));
        QCOMPARE(f.plan().zeilenHoeheZahl(1), int(zeilen.size()));
    }

    void popupResultsAct_data()
    {
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Zeile einfügen") << 104 << "A_BCDE";
        QTest::newRow("Zeile löschen") << 105 << "ACDE_";
        QTest::newRow("closed with the close button") << 0 << "ABCDE";
    }
    void popupResultsAct()
    {
        QFETCH(int, ergebnis);
        QFETCH(QString, erwartet);
        Fenster f;
        f.klick(2, SpLehrstoff);
        f.prompts.menueAntworten.push_back(
            [ergebnis](QMenu &m) { return static_cast<ZeilenMenue &>(m).aktion(ergebnis); });
        QTest::mouseClick(f.grid().viewport(), Qt::RightButton, {}, f.mitte(2, SpLehrstoff));
        QCOMPARE(f.felder(), erwartet);
        // The changed mark follows the undo history: closing the pop-up changes nothing.
        QCOMPARE(f.plan().Geaendert(), ergebnis != 0);
    }

    // Whatever key moves the current cell, the cell is on screen afterwards,
    // so Enter never toggles and typing never goes into a row out of sight.
    void theCurrentCellFollowsTheKeyboard_data()
    {
        // Keys with their modifiers, as key combinations.
        QTest::addColumn<QList<int>>("tasten");
        const int strgEnde = (Qt::ControlModifier | Qt::Key_End).toCombined();
        QTest::newRow("arrow down") << QList<int>(40, Qt::Key_Down);
        QTest::newRow("page down") << QList<int>(3, Qt::Key_PageDown);
        QTest::newRow("to the end") << QList<int>{strgEnde};
        QTest::newRow("to the end and a page up") << QList<int>{strgEnde, Qt::Key_PageUp};
        QTest::newRow("right to the last column") << QList<int>(4, Qt::Key_Right);
    }
    void theCurrentCellFollowsTheKeyboard()
    {
        QFETCH(QList<int>, tasten);
        Fenster f(60);
        f.kind.resize(500, 300);
        f.klick(1, SpKS);
        for (int taste : tasten)
            QTest::keyClick(&f.grid(), Qt::Key(taste & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(taste & Qt::KeyboardModifierMask));
        const QModelIndex aktuell = f.grid().currentIndex();
        QVERIFY(aktuell != zelle(f.grid(), 1, SpKS));
        QVERIFY2(f.grid().viewport()->rect().contains(f.grid().visualRect(aktuell)),
                 qPrintable(QStringLiteral("row %1, column %2 is out of sight")
                                .arg(aktuell.row()).arg(aktuell.column())));
        QCOMPARE(f.kind.aktuelleZeile(), PlanModell::planZeile(aktuell.row()));
    }

    // After Enter posts an edit the keyboard is the grid's again: the next
    // arrow key moves and the next letter opens the next cell's editor.
    void afterEnterTheKeyboardStaysWithTheGrid()
    {
        Fenster f;
        f.klick(2, SpLehrstoff);
        f.tippen(QStringLiteral("abc"));
        QCOMPARE(f.kind.focusWidget(), f.editor());
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QTRY_COMPARE(f.kind.focusWidget(), &f.grid());
        QTest::keyClick(f.kind.focusWidget(), Qt::Key_Right);
        QCOMPARE(f.grid().currentIndex(), zelle(f.grid(), 2, SpKernstoff));
        QTest::keyClicks(f.kind.focusWidget(), QStringLiteral("x"));
        QTRY_VERIFY(f.editor());
        QCOMPARE(f.plan().zelle(2, SpKernstoff), QStringLiteral("x"));
    }

    void insertAndDeleteBelongToTheOpenEditor()
    {
        Fenster f;
        f.klick(2, SpLehrstoff);
        f.tippen(QStringLiteral("xyz"));
        QTest::keyClick(f.editor(), Qt::Key_Insert);
        QTest::keyClick(f.editor(), Qt::Key_Home);
        QTest::keyClick(f.editor(), Qt::Key_Delete);
        QCOMPARE(f.editor()->toPlainText(), QStringLiteral("yz"));
        QCOMPARE(f.plan().zeilenZahl(), 6);
        QCOMPARE(f.plan().zelle(2, SpLehrstoff), QStringLiteral("yz"));
        QTest::keyClick(f.editor(), Qt::Key_Escape);
        QCOMPARE(f.felder(), QStringLiteral("ABCDE"));
    }

    // Deleting the last row takes the row away; the highlight and the row that
    // Insert and Delete act on must both move to the new last row.
    void theHighlightIsTheRowActedOnAfterRowOperations_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("erwarteteZeile");
        QTest::addColumn<QString>("nachEinfuegen");
        QTest::newRow("delete the last row") << 5 << int(Qt::Key_Delete) << 4 << "ABC_D";
        QTest::newRow("delete a middle row") << 2 << int(Qt::Key_Delete) << 2 << "A_CDE_";
        QTest::newRow("insert at the last row") << 5 << int(Qt::Key_Insert) << 5 << "ABCD__E";
    }
    void theHighlightIsTheRowActedOnAfterRowOperations()
    {
        QFETCH(int, zeile);
        QFETCH(int, taste);
        QFETCH(int, erwarteteZeile);
        QFETCH(QString, nachEinfuegen);
        Fenster f;
        f.klick(zeile, SpLehrstoff);
        QTest::keyClick(&f.grid(), Qt::Key(taste));
        QCOMPARE(f.kind.aktuelleZeile(), erwarteteZeile);
        QCOMPARE(f.grid().currentIndex(), zelle(f.grid(), erwarteteZeile, SpLehrstoff));
        QTest::keyClick(&f.grid(), Qt::Key_Insert);
        QCOMPARE(f.felder(), nachEinfuegen);
    }

    void aCutThatShrinksARowRepaintsTheRowsBelow()
    {
        Fenster f;
        f.plan().setZelle(2, SpLehrstoff, QStringLiteral("eins\r\nzwei\r\ndrei"));
        f.plan().ZeilenHoehe(2);
        QTRY_COMPARE(f.grid().rowHeight(PlanModell::modellZeile(2)), 3 * KOBGrid::ZeilenPixel);
        f.klick(2, SpLehrstoff);
        QApplication::processEvents();
        GemaltesGebiet gemalt(*f.grid().viewport());
        f.kind.ZwischenablageBefehl(ZeilenMenue::Ausschneiden);
        QCOMPARE(f.grid().rowHeight(PlanModell::modellZeile(2)), KOBGrid::ZeilenPixel);
        const QRect darunter = f.grid().visualRect(zelle(f.grid(), 4, SpLehrstoff));
        QTRY_VERIFY(gemalt.gebiet.contains(darunter));
    }

    void theEditorGrowsWithItsRowOnCtrlEnter()
    {
        Fenster f;
        f.klick(2, SpLehrstoff);
        f.tippen(QStringLiteral("eins"));
        for (const char *zeile : {"zwei", "drei"}) {
            QTest::keyClick(f.editor(), Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClicks(f.editor(), QString::fromLatin1(zeile));
        }
        const QRect zellenRect = f.grid().visualRect(zelle(f.grid(), 2, SpLehrstoff));
        QVERIFY(zellenRect.height() >= 3 * KOBGrid::ZeilenPixel - 1);
        QTRY_COMPARE(f.editor()->geometry(), zellenRect);
    }

    // A line wrapped at the column's width shows whole, in the grid's text font.
    void aWrappedLineFitsItsColumn_data()
    {
        QTest::addColumn<int>("spalte");
        for (int spalte = SpLehrstoff; spalte <= SpKompetenzen; ++spalte)
            QTest::newRow(qPrintable(SpaltenTitel(spalte))) << spalte;
    }
    void aWrappedLineFitsItsColumn()
    {
        QFETCH(int, spalte);
        Fenster f;
        const QString text = QStringLiteral(
            "Die Schülerinnen und Schüler beschreiben die Wirkungsweise elektrischer "
            "Maschinen, berechnen Leistungen und Wirkungsgrade und wählen geeignete "
            "Schutzmaßnahmen gegen gefährliche Körperströme nach den geltenden Normen aus.");
        f.plan().setZelle(1, spalte, text);
        f.plan().ZelleNachbearbeiten(1, spalte);
        const QFont schrift = f.grid().textSchrift();
        QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("Liberation Sans Narrow"));
        const QFontMetrics masse(schrift);
        for (const QString &zeile : f.plan().zelle(1, spalte).split(QStringLiteral("\r\n")))
            QVERIFY2(masse.horizontalAdvance(zeile) <= f.grid().columnWidth(spalte),
                     qPrintable(QStringLiteral("%1 px: %2").arg(masse.horizontalAdvance(zeile)).arg(zeile)));
    }

    void rowHeightSpringsBack()
    {
        Fenster f;
        f.grid().verticalHeader()->resizeSection(0, 60);
        QTRY_COMPARE(f.grid().rowHeight(0), KOBGrid::ZeilenPixel);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestPlanFenster)
#include "tst_planfenster.moc"
