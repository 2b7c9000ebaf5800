#pragma once
// The coverage of a curriculum by a plan as the command line writes it
// (kob --abdeckung), tab-separated for spreadsheets and scripts:
//   Kompetenzbereich<TAB>Bezeichnung<TAB>geplant<TAB>Soll
//   one line per area in the curriculum's order (Soll empty where none is set)
//   Summe<TAB><TAB>hours of the dated rows<TAB>hours of the Schulstufe

#include "core/lehrplan/stundenbilanz.h"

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

} // namespace kob
