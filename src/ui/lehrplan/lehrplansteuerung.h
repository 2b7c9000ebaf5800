#pragma once
// The curriculum in the main window: the panel beside the plans, following
// the active plan window, the menu "Lehrplan" with its keys, the row menu's
// curriculum entries, areas dropped on a grid, the coverage page of the plan
// print, and the panel's settings, kept in a group of their own:
//   [Lehrplanansicht]
//   Leiste=true             the panel is shown
//   AbdeckungDrucken=false  the plan print adds the coverage page

#include "ui/lehrplan/bereichsauswahl.h"
#include "ui/lehrplan/kalenderangebot.h"
#include "ui/plan/planfenster.h"
#include "ui/print/druckablauf.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QAction;
class QKeySequence;
class QMainWindow;
class QMdiArea;
class QMenu;

namespace kob {

class EinstellungsSchreiber;
class LehrplanAnbindung;
class LehrplanLeiste;
class Prompts;
struct Programmeinstellungen;

struct LehrplanBefehle {
    QAction *leisteZeigen = nullptr;
    QAction *zurLeiste = nullptr; // the keys to the panel's list (Escape there gives them back)
    QAction *verbinden = nullptr;
    QAction *neuLesen = nullptr;
    QAction *zuordnen = nullptr;
    QAction *loesen = nullptr;
    QAction *textUebernehmen = nullptr;
    QAction *naechsteZeile = nullptr;
    QAction *vorigeZeile = nullptr;
    QAction *abdeckungDrucken = nullptr; // checkable, for the file menu beside the prints
};

class LehrplanSteuerung : public QObject {
    Q_OBJECT
public:
    LehrplanSteuerung(QMainWindow &hauptfenster, QMdiArea &mdi, Prompts &prompts,
                      Programmeinstellungen &einstellungen);

    LehrplanLeiste &leiste() const { return *leiste_; }
    const LehrplanBefehle &befehle() const { return befehle_; }
    // The entries of the menu "Lehrplan".
    void menueFuellen(QMenu &menue);

    // The plan print of the window, with the coverage page when that is
    // chosen and the plan's curriculum can be read (else the status bar says
    // why it is missing).
    DruckAuftrag planDruckAuftrag(PlanFenster &fenster, bool alles);
    // The panel's settings, noted with the others to be written.
    void einstellungenVormerken(EinstellungsSchreiber &schreiber) const;

    // The commands, on the plan window given (the active one from the menu).
    void lehrplanVerbinden(PlanFenster &fenster);
    // With the pick list: the area for the selected rows; an area they have
    // to unlink them from.
    void zuordnenMitAuswahl(PlanFenster &fenster);
    void loesenMitAuswahl(PlanFenster &fenster);
    // The area chosen in the panel, for the selected rows.
    void zuordnen(PlanFenster &fenster, const QString &id);
    void loesen(PlanFenster &fenster, const QString &id);
    // The area's texts into the selected rows; without an id the pick list asks.
    void textUebernehmen(PlanFenster &fenster, const QString &id);
    // The next (previous) row of the area, else of the area chosen in the panel.
    void naechsteZeile(PlanFenster &fenster, const QString &id, bool vorwaerts);

private:
    PlanFenster *aktivesFenster() const;
    void befehleAnlegen();
    void einstellungenLesen();
    void fensterFolgenEinrichten();
    void leisteVerbinden();
    QAction *befehl(const QString &text, const QKeySequence &taste,
                    std::function<void(PlanFenster &)> handler);
    void anfangsbreiteSetzen();
    void zurLeiste();
    void fensterFolgen();
    void fensterEinrichten(PlanFenster &fenster);
    void lehrplanBefehl(PlanFenster &fenster, int wahl);
    void befehleAbgleichen();
    void kalenderZeigen();
    void melden(const QString &text) const;
    // The areas of the plan, or null after saying why it has none.
    LehrplanAnbindung *bereicheDa(PlanFenster &fenster);
    QString auswaehlen(const QString &titel, const QString &frage,
                       std::vector<BereichsAuswahl::Eintrag> eintraege, const QString &vorwahl);
    std::vector<BereichsAuswahl::Eintrag> auswahlEintraege(LehrplanAnbindung &anbindung,
                                                           const QStringList &ids);
    QString lehrplanStartordner(PlanFenster &fenster) const;

    QMainWindow &hauptfenster_;
    QMdiArea &mdi_;
    Prompts &prompts_;
    Programmeinstellungen &einstellungen_;
    LehrplanLeiste *leiste_;
    LehrplanBefehle befehle_;
    QTimer folgenTakt_;
    QTimer kalenderTakt_;
    KalenderAngebotLeser kalender_;
    bool ersteAnzeige_ = true;
};

} // namespace kob
