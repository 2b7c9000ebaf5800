#include "fenstermessung.h"

#include "messung.h"

#include "ui/gemeinsam/prompts.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/suchleiste.h"
#include "core/plan/planfile.h"
#include "core/plan/plansuche.h"
#include "ui/plan/zwischenablage.h"
#include "core/settings/programmeinstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QUndoStack>

#include <memory>
#include <vector>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// The change is seen once the grid has painted it.
void zeigen(PlanFenster &fenster)
{
    fenster.grid().viewport()->repaint();
}

// Each run starts from the same plan: the previous run's step is undone.
void zuruecknehmen(PlanFenster &fenster, const QString &schritt)
{
    if (fenster.verlauf().canUndo() && fenster.verlauf().undoText() == schritt)
        fenster.rueckgaengig();
}

// 500 rows as a spreadsheet puts them on the clipboard: tab-separated text,
// a two-line Lehrstoff and a Kernstoff each.
void tabelleInAblage()
{
    ZellenBlock block;
    for (int i = 0; i < 500; ++i)
        block << QStringList{u"Eingefügt aus einer Tabelle,\r\nzwei Zeilen hoch"_s,
                             u"Kernstoff %1"_s.arg(i)};
    auto *daten = new QMimeData;
    daten->setText(TabellenText(block));
    QGuiApplication::clipboard()->setMimeData(daten);
}

} // namespace

FensterWerte fensterMessen(const QString &datei, int zeilen, int laeufe)
{
    FensterWerte w;
    w.zeilen = zeilen;
    QtPrompts prompts;
    Programmeinstellungen einstellungen;
    std::unique_ptr<PlanFenster> fenster;
    const auto neuesFenster = [&] {
        fenster.reset();
        fenster = std::make_unique<PlanFenster>(prompts, einstellungen);
        fenster->resize(994, 423);
        fenster->show();
        QCoreApplication::processEvents();
    };
    // As the main window opens a plan: into a window already shown. Each run
    // first reads the file without a window, so that both reads meet the
    // machine in the same state and their difference is the window's part.
    std::vector<double> ganz, kern, fensterTeil;
    for (int i = 0; i < laeufe; ++i) {
        neuesFenster();
        PlanDokument ohneFenster;
        kern.push_back(einmalMs([&] { kob::DateiEinlesen(ohneFenster, datei, false); }));
        ganz.push_back(einmalMs([&] {
            fenster->DateiEinlesen(datei, false);
            zeigen(*fenster);
        }));
        fensterTeil.push_back(ganz.back() - kern.back());
    }
    w.oeffnen = median(ganz);
    w.oeffnenKern = median(kern);
    w.oeffnenFenster = median(fensterTeil);

    w.einfuegen = medianMs(laeufe, [&] {
        fenster->FeldEinfuegen(1);
        zeigen(*fenster);
    });
    w.loeschen = medianMs(laeufe, [&] {
        fenster->FeldLoeschen(1);
        zeigen(*fenster);
    });
    // Pasted as the teacher does it: Ctrl+V on the first Lehrstoff cell.
    tabelleInAblage();
    w.block = medianMs(laeufe, [&] {
        fenster->KOBGridSelectCell(SpLehrstoff, 1);
        fenster->einfuegen();
        zeigen(*fenster);
    }, [&] { zuruecknehmen(*fenster, u"Einfügen"_s); });
    if (fenster->plan().zelle(1, SpKernstoff) != u"Kernstoff 0"_s)
        qFatal("the paste did not reach the plan");

    const SuchOptionen und{u"und"_s, Qt::CaseSensitive, true};
    w.finden = medianMs(laeufe, [&] { w.funde = int(alleFinden(fenster->plan(), und).size()); });
    // As the teacher does it: „Alle ersetzen“ in the find bar.
    SuchLeiste &leiste = fenster->suchLeiste();
    leiste.oeffnen(true);
    leiste.suchFeld->setText(und.text);
    leiste.ersatzFeld->setText(u"sowie"_s);
    leiste.schreibweiseKnopf->setChecked(true);
    leiste.ganzeWoerterKnopf->setChecked(true);
    w.ersetzen = medianMs(laeufe, [&] {
        leiste.alleErsetzen();
        zeigen(*fenster);
    }, [&] { zuruecknehmen(*fenster, u"Alle ersetzen"_s); });
    if (fenster->verlauf().undoText() != u"Alle ersetzen"_s)
        qFatal("the replacement did not reach the history");
    std::unique_ptr<PlanDokument> kopie;
    w.ersetzenKern = medianMs(laeufe, [&] { alleErsetzen(*kopie, und, u"sowie"_s); }, [&] {
        kopie = std::make_unique<PlanDokument>();
        kob::DateiEinlesen(*kopie, datei, false);
    });
    fenster->plan().setGeaendert(false);
    return w;
}
