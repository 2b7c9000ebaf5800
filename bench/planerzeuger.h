#pragma once
// Realistic plans of any length for measuring: school days in course blocks,
// two to four lessons a day, week numbers, ticks, and German material texts of
// one to five lines, wrapped as the editor wraps them. The same seed gives the
// same plan.

#include "core/plan/plandokument.h"

#include <QString>
#include <random>

class PlanErzeuger {
public:
    explicit PlanErzeuger(unsigned saat = 2009) : zufall_(saat) {}

    // Fills the plan with a header and zeilen data rows.
    void fuellen(kob::PlanDokument &plan, int zeilen);

private:
    QString satz(int minWoerter, int maxWoerter);
    QString zeilen(int von, int bis, int breite);
    int wuerfel(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

    std::mt19937 zufall_;
};
