#include "fenstermessung.h"

#include "messung.h"

#include "app/prompts.h"
#include "plan/kobgrid.h"
#include "plan/plandokument.h"
#include "plan/planfenster.h"
#include "plan/planfile.h"
#include "plan/plansuche.h"
#include "settings/programmeinstellungen.h"

#include <QApplication>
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

std::vector<Feld> eingefuegteFelder()
{
    std::vector<Feld> felder(500);
    for (Feld &feld : felder) {
        feld[0] = u"0"_s;
        feld[SpLehrstoff - SpKS] = u"Eingefügt aus einer Tabelle,\r\nzwei Zeilen hoch"_s;
        feld[SpZeilen - SpKS] = u"2"_s;
    }
    return felder;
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
    // As the main window opens a plan: into a window already shown.
    w.oeffnen = medianMs(laeufe, [&] {
        fenster->DateiEinlesen(datei, false);
        zeigen(*fenster);
    }, neuesFenster);

    w.oeffnenKern = medianMs(laeufe, [&] {
        PlanDokument plan;
        kob::DateiEinlesen(plan, datei, false);
    });

    w.einfuegen = medianMs(laeufe, [&] {
        fenster->FeldEinfuegen(1, true);
        zeigen(*fenster);
    });
    w.loeschen = medianMs(laeufe, [&] {
        fenster->FeldLoeschen(1, true);
        zeigen(*fenster);
    });
    const std::vector<Feld> felder = eingefuegteFelder();
    w.block = medianMs(laeufe, [&] {
        fenster->aufzeichnen(u"Einfügen"_s, [&] {
            fenster->plan().ZeilenErsetzen({}, {ZeilenErsatz<Feld>{1, int(felder.size()), felder}});
        });
        zeigen(*fenster);
    }, [&] { zuruecknehmen(*fenster, u"Einfügen"_s); });

    const SuchOptionen und{u"und"_s, Qt::CaseSensitive, true};
    w.finden = medianMs(laeufe, [&] { w.funde = int(alleFinden(fenster->plan(), und).size()); });
    w.ersetzen = medianMs(laeufe, [&] {
        fenster->aufzeichnen(u"Ersetzen"_s,
                             [&] { alleErsetzen(fenster->plan(), und, u"sowie"_s); });
        zeigen(*fenster);
    }, [&] { zuruecknehmen(*fenster, u"Ersetzen"_s); });
    std::unique_ptr<PlanDokument> kopie;
    w.ersetzenKern = medianMs(laeufe, [&] { alleErsetzen(*kopie, und, u"sowie"_s); }, [&] {
        kopie = std::make_unique<PlanDokument>();
        kob::DateiEinlesen(*kopie, datei, false);
    });
    fenster->plan().setGeaendert(false);
    return w;
}
