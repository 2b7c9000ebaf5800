#pragma once
// The coverage of a curriculum by a plan as the command line writes it
// (kob --abdeckung), tab-separated for spreadsheets and scripts:
//   Kompetenzbereich<TAB>Bezeichnung<TAB>geplant<TAB>Soll
//   one line per area in the curriculum's order (Soll empty where none is set)
//   Summe<TAB><TAB>hours of the dated rows<TAB>hours of the Schulstufe

#include "core/lehrplan/abdeckungsbericht.h"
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

class PlanDokument;

// The curriculum a plan is linked to, with the Gegenstand and Schulstufe it names.
struct LehrplanDesPlans {
    Lehrplan lehrplan;
    QString gegenstand; // the id of a Gegenstand the curriculum has
    int stufe = 0;      // 0 for a Gegenstand without Schulstufen

    // The accounting before any row is booked.
    Stundenbilanz bilanz() const { return Stundenbilanz(lehrplan, gegenstand, stufe); }
    // "Rauwarenzurichter/Rauwarenzurichterin (BGBl. II Nr. 211/2016, Anlage 118)"
    QString titel() const;
    // "Praktikum, 1. Schulstufe"
    QString gegenstandUndStufe() const;
};

// The curriculum the plan names (angabe, relative to the plan's folder) read,
// and its Gegenstand and Schulstufe checked. A German message when the plan
// names no curriculum, the curriculum cannot be read, or it has no such
// Gegenstand or Schulstufe.
ErgebnisMit<LehrplanDesPlans> LehrplanDesPlansLesen(const QString &planDatei, const QString &angabe,
                                                    const QString &gegenstand,
                                                    const QString &stufe);
// The same, as the accounting before any row is booked.
ErgebnisMit<Stundenbilanz> LehrplanBilanz(const QString &planDatei, const QString &angabe,
                                          const QString &gegenstand, const QString &stufe);

// What a row of the plan gives the accounting.
ZeilenBeitrag ZeilenBeitragDerZeile(const PlanDokument &plan, int zeile);
// Every row of the plan booked into bilanz.
void PlanBuchen(Stundenbilanz &bilanz, const PlanDokument &plan);

// The accounting of the plan (its file named planDatei) against the
// curriculum it is linked to, every row booked.
ErgebnisMit<Stundenbilanz> PlanAbdeckung(const PlanDokument &plan, const QString &planDatei);
// The coverage page of the plan's print.
ErgebnisMit<AbdeckungsBericht> PlanAbdeckungsBericht(const PlanDokument &plan,
                                                     const QString &planDatei);

} // namespace kob
