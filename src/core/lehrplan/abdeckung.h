#pragma once
// The coverage of a curriculum by a plan as the command line writes it
// (kob --abdeckung), tab-separated for spreadsheets and scripts:
//   Kompetenzbereich<TAB>Bezeichnung<TAB>geplant<TAB>Soll
//   one line per area in the curriculum's order (Soll empty where none is set)
//   Summe<TAB><TAB>hours of the dated rows<TAB>hours of the Schulstufe

#include "core/lehrplan/stundenbilanz.h"
#include "core/util/ergebnis.h"

#include <QString>

namespace kob {

// The lines, each ending in '\n'.
QString AbdeckungsTabelle(const Stundenbilanz &bilanz);

// Where the curriculum a plan names lies: a relative name counts from the
// plan's folder.
QString LehrplanDateiDesPlans(const QString &planDatei, const QString &angabe);
// The name a plan stores for its curriculum: relative to the plan's folder
// where the curriculum lies in it or below it, else the absolute path.
QString LehrplanAngabeFuer(const QString &planDatei, const QString &lehrplanDatei);

// The accounting of a plan's curriculum before any row is booked: the
// curriculum the plan names (angabe, relative to the plan's folder) read,
// and the areas and hours of its Gegenstand and Schulstufe. A German message
// when the plan names no curriculum, the curriculum cannot be read, or it
// has no such Gegenstand or Schulstufe.
ErgebnisMit<Stundenbilanz> LehrplanBilanz(const QString &planDatei, const QString &angabe,
                                          const QString &gegenstand, const QString &stufe);

} // namespace kob
