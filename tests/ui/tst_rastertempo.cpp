// The grid keeps up with a long plan: a row operation, a paste and a
// replace-all on 50,000 rows take a fraction of a second in the window, and
// every row is as high as its line count afterwards, in both parts of the grid.
// The bound is loose on purpose (a busy machine stays well below it); sizing
// the rows one by one with a walk over all rows each takes seconds here.
// The median of three runs: the step's first run can differ from the others.
#include "ui/plan/festespalten.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/suchleiste.h"
#include "core/plan/planfile.h"
#include "core/plan/plansuche.h"
#include "ui/plan/zwischenablage.h"
#include "core/settings/programmeinstellungen.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <vector>
#include <algorithm>
#include <memory>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Zeilen = 50000;
#ifdef __SANITIZE_ADDRESS__
// The sanitizers slow every step about threefold; the old sizing row by row
// (well over a second a change without them) still stays far above this.
constexpr qint64 GrenzeMs = 1800;
#else
constexpr qint64 GrenzeMs = 600;
#endif

// Rows 1..n of one to four lines, in turn: as in a real plan, moving the
// rows by one changes the height of nearly every row.
void fuellen(PlanDokument &plan)
{
    plan.setZeilenZahl(Zeilen + 1);
    for (int r = 1; r <= Zeilen; ++r) {
        const int zeilen = 1 + r % 4;
        QStringList text(zeilen, u"zwei Wörter"_s);
        text.front() = u"Zeile %1"_s.arg(r);
        plan.setZelle(r, SpKS, u"0"_s);
        plan.setZelle(r, SpLehrstoff, text.join(u"\r\n"_s));
        plan.setZelle(r, SpZeilen, QString::number(zeilen));
    }
}

// A block of pasted rows, each two lines high.
void einfuegenWieAusDerZwischenablage(PlanFenster &fenster)
{
    std::vector<Feld> felder(500);
    for (Feld &feld : felder) {
        feld[SpKS - SpKS] = u"0"_s;
        feld[SpLehrstoff - SpKS] = u"Eingefügt\r\naus Calc"_s;
        feld[SpZeilen - SpKS] = u"2"_s;
    }
    fenster.aufzeichnen(u"Einfügen"_s, [&] {
        fenster.plan().ZeilenErsetzen({}, {ZeilenErsatz<Feld>{1, int(felder.size()), felder}});
    });
}

// The same rows as a spreadsheet puts them on the clipboard, pasted with
// Ctrl+V on the first Lehrstoff cell: each cell is wrapped as typed text is.
void einfuegenAusEinerTabelle(PlanFenster &fenster)
{
    ZellenBlock block;
    for (int i = 0; i < 500; ++i)
        block << QStringList{u"Eingefügt\naus Calc"_s, u"Kernstoff"_s};
    auto *daten = new QMimeData;
    daten->setText(TabellenText(block));
    QGuiApplication::clipboard()->setMimeData(daten);
    fenster.zelleWaehlen(1, SpLehrstoff);
    fenster.grid().setCurrentIndex(fenster.grid().model()->index(0, SpLehrstoff));
    QTest::keySequence(fenster.grid().viewport(), QKeySequence::Paste);
    QCOMPARE(fenster.plan().zelle(500, SpLehrstoff), u"Eingefügt\r\naus Calc"_s);
}

} // namespace

class TestRasterTempo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Opened from a file into a shown window, as the main window does.
        const QString datei = umgebung_.pfad(u"lang.xml"_s);
        {
            PlanDokument plan;
            fuellen(plan);
            AppSettingsRecord werte;
            werte.XSL = false;
            QVERIFY(DateiSpeichern(plan, datei, werte, 2010).ok());
        }
        fenster_ = std::make_unique<PlanFenster>(prompts_, einstellungen_);
        fenster_->resize(994, 423);
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
        fenster_->DateiEinlesen(datei, false);
        QCOMPARE(fenster_->plan().zeilenZahl(), Zeilen + 1);
        // Scrolled sideways, so the fixed part is shown and kept up to date too.
        grid().horizontalScrollBar()->setValue(grid().horizontalScrollBar()->maximum());
        QVERIFY(grid().festeSpalten().isVisible());
        hoehenPruefen();
    }

    void schnellUndRichtig_data()
    {
        QTest::addColumn<std::function<void(PlanFenster &)>>("aenderung");
        QTest::addColumn<int>("plus");
        const auto taste = [](int t) {
            return [t](PlanFenster &f) {
                f.grid().setCurrentIndex(f.grid().model()->index(0, SpKS));
                QTest::keyClick(f.grid().viewport(), Qt::Key(t));
            };
        };
        QTest::newRow("Einfügen (Taste)") << std::function<void(PlanFenster &)>(taste(Qt::Key_Insert)) << 1;
        QTest::newRow("Löschen (Taste)") << std::function<void(PlanFenster &)>(taste(Qt::Key_Delete)) << 0;
        QTest::newRow("Block einfügen") << std::function<void(PlanFenster &)>(einfuegenWieAusDerZwischenablage) << 0;
        QTest::newRow("Einfügen aus einer Tabelle") << std::function<void(PlanFenster &)>(einfuegenAusEinerTabelle) << 0;
        QTest::newRow("Alle ersetzen") << std::function<void(PlanFenster &)>([](PlanFenster &f) {
            SuchLeiste &leiste = f.suchLeiste();
            leiste.oeffnen(true);
            leiste.suchFeld->setText(u"Wörter"_s);
            leiste.ersatzFeld->setText(u"Wörter und mehr"_s);
            leiste.schreibweiseKnopf->setChecked(true);
            leiste.ganzeWoerterKnopf->setChecked(true);
            leiste.alleErsetzen();
        }) << 0;
    }
    void schnellUndRichtig()
    {
        QFETCH(std::function<void(PlanFenster &)>, aenderung);
        QFETCH(int, plus);
        std::vector<qint64> zeiten;
        for (int lauf = 0; lauf < 3; ++lauf) {
            QElapsedTimer uhr;
            uhr.start();
            aenderung(*fenster_);
            // What the window does before it shows the change counts too.
            grid().viewport()->repaint();
            zeiten.push_back(uhr.elapsed());
            QCOMPARE(fenster_->plan().zeilenZahl(), Zeilen + 1 + plus);
            hoehenPruefen();
            fenster_->rueckgaengig();
            QCOMPARE(fenster_->plan().zeilenZahl(), Zeilen + 1);
            hoehenPruefen();
        }
        std::sort(zeiten.begin(), zeiten.end());
        const qint64 median = zeiten[1];
        qInfo("%s: median %lld ms", QTest::currentDataTag(), median);
        QVERIFY2(median < GrenzeMs, qPrintable(u"%1 ms"_s.arg(median)));
    }

private:
    KOBGrid &grid() { return fenster_->grid(); }

    // Every row is as high as its line count says, in both parts.
    void hoehenPruefen()
    {
        const PlanDokument &plan = fenster_->plan();
        const FesteSpalten &fest = grid().festeSpalten();
        for (int r = 1; r < plan.zeilenZahl(); ++r) {
            const int soll = KOBGrid::ZeilenPixel * plan.zeilenHoeheZahl(r);
            const int z = PlanModell::modellZeile(r);
            if (grid().rowHeight(z) != soll || fest.rowHeight(z) != soll)
                QFAIL(qPrintable(u"row %1: %2 and %3 px, not %4"_s.arg(r)
                                     .arg(grid().rowHeight(z)).arg(fest.rowHeight(z)).arg(soll)));
        }
    }

    UiTestUmgebung umgebung_;
    ScriptedPrompts prompts_;
    Programmeinstellungen einstellungen_;
    std::unique_ptr<PlanFenster> fenster_;
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestRasterTempo)
#include "tst_rastertempo.moc"
