#pragma once
// The changes a teacher makes to a plan's curriculum links, each one step of
// the window's history: linking rows to a competence area and unlinking them,
// taking an area's texts into rows, and linking the plan to a curriculum.
// Nothing changes in a window that takes no edits.

#include "ui/plan/planfenster.h"

#include <QString>
#include <QStringList>

namespace kob {

struct Kompetenzbereich;
struct LehrplanVerweis;
class PlanDokument;

// The data rows of zeilen (rows outside the plan's data rows dropped).
PlanFenster::ZeilenBereich DatenZeilen(const PlanDokument &plan, PlanFenster::ZeilenBereich zeilen);

// The areas the rows are linked to, each once, in the order they first appear.
QStringList BereicheDerZeilen(const PlanDokument &plan, PlanFenster::ZeilenBereich zeilen);

// Links the rows to the area (after the areas they have); returns how many
// rows got it.
int BereichZuordnen(PlanFenster &fenster, const QString &id, PlanFenster::ZeilenBereich zeilen);
// Unlinks the rows from the area; returns how many rows lost it.
int BereichLoesen(PlanFenster &fenster, const QString &id, PlanFenster::ZeilenBereich zeilen);

// Writes the area's Lehrstoff, Bildungs- und Lehraufgabe and Vertiefung into
// the rows' columns Lehrstoff, Lernziele/Kernstoff and Lernziele
// vertieft/erweitert where they are empty, wrapped as typed text is, and links
// the rows to the area. A cell with text keeps it. Returns the cells filled.
int TextUebernehmen(PlanFenster &fenster, const Kompetenzbereich &bereich,
                    PlanFenster::ZeilenBereich zeilen);

// Links the plan to a curriculum, Gegenstand and Schulstufe (empty: unlinks
// it); the rows keep their areas.
void LehrplanVerweisSetzen(PlanFenster &fenster, const LehrplanVerweis &verweis);

// The next row after ab (before it, backwards) linked to the area, round the
// plan's end; 0 when no row is.
int NaechsteZeileMit(const PlanDokument &plan, const QString &id, int ab, bool vorwaerts = true);

} // namespace kob
