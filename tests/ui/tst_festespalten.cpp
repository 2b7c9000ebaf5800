// Datum, Std, Wo and KS stay in view while the grid scrolls sideways: what the
// fixed part shows, how it follows the grid, and that clicks in it act as on
// the grid's own cells.
#include "ui/plan/festespalten.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/planmodell.h"
#include "core/settings/programmeinstellungen.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// A shown plan window of 60 rows, every fifth row three lines high.
struct Fenster {
    Fenster()
    {
        kind.DateiEinlesen(u"Temp1"_s, true);
        PlanDokument &p = kind.plan();
        p.setZeilenZahl(61);
        for (int r = 1; r <= 60; ++r) {
            p.setZelle(r, SpDatum, u"%1.09.09"_s.arg(r));
            p.setZelle(r, SpKS, u"0"_s);
            p.setZelle(r, SpLehrstoff, u"Zeile %1"_s.arg(r));
            p.setZelle(r, SpZeilen, r % 5 == 0 ? u"3"_s : u"1"_s);
        }
        p.setGeaendert(false);
        kind.resize(994, 423);
        kind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kind));
    }
    KOBGrid &grid() { return kind.grid(); }
    FesteSpalten &fest() { return grid().festeSpalten(); }
    void ganzNachRechts()
    {
        grid().horizontalScrollBar()->setValue(grid().horizontalScrollBar()->maximum());
        QVERIFY(grid().horizontalScrollBar()->value() > 0);
    }
    // Centre of plan row zeile, column spalte, in the fixed part's viewport.
    QPoint festeMitte(int zeile, int spalte)
    {
        return fest().visualRect(fest().model()->index(PlanModell::modellZeile(zeile), spalte)).center();
    }

    UiTestUmgebung umgebung;
    ScriptedPrompts prompts;
    Programmeinstellungen einstellungen;
    PlanFenster kind{prompts, einstellungen};
};

} // namespace

class TestFesteSpalten : public QObject {
    Q_OBJECT
private slots:
    void zeigtNurDatumBisKS()
    {
        Fenster f;
        f.ganzNachRechts();
        QVERIFY(f.fest().isVisible());
        QCOMPARE(f.fest().model(), f.grid().model());
        QCOMPARE(f.fest().selectionModel(), f.grid().selectionModel());
        for (int s = 0; s < SpaltenZahl; ++s) {
            QCOMPARE(f.fest().isColumnHidden(s), s >= FesteSpalten::Anzahl);
            if (s < FesteSpalten::Anzahl)
                QCOMPARE(f.fest().columnWidth(s), f.grid().columnWidth(s));
        }
        QCOMPARE(f.fest().horizontalHeader()->height(), f.grid().horizontalHeader()->height());
    }

    // Unscrolled the grid shows the columns itself; scrolled, the fixed part
    // covers its left edge, from the header to the bottom of the rows.
    void liegtUeberDemLinkenRand()
    {
        Fenster f;
        QVERIFY(!f.fest().isVisible());
        f.ganzNachRechts();
        QVERIFY(f.fest().isVisible());
        const QRect lage = f.fest().geometry();
        QCOMPARE(lage.left(), f.grid().frameWidth());
        QCOMPARE(lage.top(), f.grid().frameWidth());
        QCOMPARE(lage.width(), f.fest().breite() + 1);
        QCOMPARE(lage.height(), f.grid().viewport()->height() + f.grid().horizontalHeader()->height());
        QCOMPARE(f.fest().breite(), 70 + 25 + 25 + 25);
        f.grid().horizontalScrollBar()->setValue(0);
        QVERIFY(!f.fest().isVisible());
    }

    // Too narrow for a whole text column beside them, the grid scrolls as a whole.
    void schmalesFensterOhneFesteSpalten()
    {
        Fenster f;
        f.kind.resize(500, 300);
        f.ganzNachRechts();
        QVERIFY(!f.fest().isVisible());
        f.kind.resize(994, 423);
        QTRY_VERIFY(f.fest().isVisible());
    }

    void scrolltSenkrechtMit()
    {
        Fenster f;
        f.ganzNachRechts();
        f.grid().verticalScrollBar()->setValue(17);
        QCOMPARE(f.fest().verticalScrollBar()->value(), 17);
        for (int y : {0, 30, 200}) {
            QCOMPARE(f.fest().rowAt(y), f.grid().rowAt(y));
            const int zeile = f.grid().rowAt(y);
            QCOMPARE(f.fest().rowViewportPosition(zeile), f.grid().rowViewportPosition(zeile));
        }
    }

    // A line count that changes changes the row in both parts.
    void zeilenHoehenFolgen()
    {
        Fenster f;
        f.ganzNachRechts();
        f.kind.plan().setZelle(7, SpZeilen, u"4"_s);
        f.kind.plan().setZelle(10, SpZeilen, u"1"_s);
        for (int zeile = 0; zeile < f.grid().model()->rowCount(); ++zeile)
            QCOMPARE(f.fest().rowHeight(zeile), f.grid().rowHeight(zeile));
        QCOMPARE(f.fest().rowHeight(PlanModell::modellZeile(7)), 4 * KOBGrid::ZeilenPixel);
        QCOMPARE(f.fest().rowHeight(PlanModell::modellZeile(10)), KOBGrid::ZeilenPixel);
    }

    void klickImFestenTeil_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("aktuelleSpalte");
        // In normal use only KS of the four can be selected; a click on a
        // date still makes its row the one Insert and Delete act on.
        QTest::newRow("KS wird aktuelle Zelle") << int(SpKS) << int(SpKS);
        QTest::newRow("Datum waehlt nur die Zeile") << int(SpDatum) << int(SpLehrstoff);
        QTest::newRow("Wo waehlt nur die Zeile") << int(SpWo) << int(SpLehrstoff);
    }
    void klickImFestenTeil()
    {
        QFETCH(int, spalte);
        QFETCH(int, aktuelleSpalte);
        Fenster f;
        f.grid().setCurrentIndex(f.grid().model()->index(0, SpLehrstoff));
        f.ganzNachRechts();
        const int seitlich = f.grid().horizontalScrollBar()->value();
        f.grid().verticalScrollBar()->setValue(5);
        const int zeile = 12;
        QTest::mouseClick(f.fest().viewport(), Qt::LeftButton, {}, f.festeMitte(zeile, spalte));
        QCOMPARE(f.kind.aktuelleZeile(), zeile);
        const int erwarteteZeile = aktuelleSpalte == spalte ? PlanModell::modellZeile(zeile) : 0;
        QCOMPARE(f.grid().currentIndex(), f.grid().model()->index(erwarteteZeile, aktuelleSpalte));
        // The text columns stay where the teacher scrolled them.
        QCOMPARE(f.grid().horizontalScrollBar()->value(), seitlich);
        QVERIFY(f.grid().hasFocus());
    }

    void doppelklickAufKSSchaltetUm()
    {
        Fenster f;
        f.ganzNachRechts();
        QTest::mouseDClick(f.fest().viewport(), Qt::LeftButton, {}, f.festeMitte(3, SpKS));
        QCOMPARE(f.kind.plan().zelle(3, SpKS), u"1"_s);
        QCOMPARE(f.kind.plan().zelle(2, SpKS), u"0"_s);
        // The tick toggles instead of an editor opening.
        QVERIFY(!f.grid().editorOffen());
    }

    // The fixed part paints with the grid's delegate but never edits: an
    // edit ended in the grid is no matter of its own.
    void bearbeitenNurImGrid()
    {
        Fenster f;
        QTest::failOnWarning(QRegularExpression(u"closeEditor"_s));
        f.grid().setCurrentIndex(f.grid().model()->index(PlanModell::modellZeile(2), SpLehrstoff));
        QTest::keyClick(&f.grid(), Qt::Key_F2);
        auto *editor = f.grid().findChild<QPlainTextEdit *>();
        QVERIFY(editor && f.grid().editorOffen());
        QTest::keyClicks(editor, u"x"_s);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!f.grid().editorOffen());
        QCOMPARE(f.kind.plan().zelle(2, SpLehrstoff), u"Zeile 2"_s);
    }

    // A text cell made current is never left under the fixed part.
    void textZelleNichtVerdeckt_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::newRow("Lehrstoff") << int(SpLehrstoff);
        QTest::newRow("Kompetenzen") << int(SpKompetenzen);
    }
    void textZelleNichtVerdeckt()
    {
        QFETCH(int, spalte);
        Fenster f;
        f.ganzNachRechts();
        const QModelIndex zelle = f.grid().model()->index(2, spalte);
        f.grid().setCurrentIndex(zelle);
        const QRect rechteck = f.grid().visualRect(zelle);
        const int links = f.fest().isVisible() ? f.fest().breite() : 0;
        QVERIFY2(rechteck.left() >= links, qPrintable(u"%1 < %2"_s.arg(rechteck.left()).arg(links)));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestFesteSpalten)
#include "tst_festespalten.moc"
