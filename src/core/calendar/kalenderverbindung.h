#pragma once
// Linking the course calendar into a plan: every school day fills the date,
// lesson and week columns of as many rows as it has lessons, and the header
// gets the school year and the course of the calendar's first day.

#include "core/calendar/tdtm.h"

#include <QString>
#include <vector>

namespace kob {

class PlanDokument;

// Lessons per weekday (0 to 9; Sundays have none) and the layout of a day.
struct WochenStunden {
    quint16 Mo = 0;
    quint16 Di = 0;
    quint16 Mi = 0;
    quint16 Do = 0;
    quint16 Fr = 0;
    quint16 Sa = 0;
    qint32 Modus = 0; // 0 "einzeln", 1 "zusammengefasst", 2 "geblockt"

    // Lessons of a calendar weekday (0 Monday ... 5 Saturday); 0 otherwise.
    int stunden(int wochentag) const;
};

enum StundenModus : qint32 { Einzeln = 0, Zusammengefasst = 1, Geblockt = 2 };

// "2009/10" for the school year that begins in 2009.
QString SchuljahrText(int schuljahr);

// What a linking will use, for the dialogs that ask before it runs:
// "07.09.2009 bis 13.09.2009, 5 Schultage". Empty for no days.
QString KalenderZeitraumText(const std::vector<TDtm> &tage);

// Writes the rows of one school day from zeile on, adding rows at the end of
// the plan when it has too few. Marks the plan changed.
void DatumEinfuegen(PlanDokument &plan, int zeile, int stunden, int modus, double datum,
                    int woche);

// Empties columns 0 to 2 of every data row, writes the header's school year
// and course (for lehrgaenge courses a year) and the school days in order.
// A calendar without days is refused with Fehler before anything changes.
// Returns the number of rows that got a lesson slot; the rows after them keep
// their material without a date.
int KalenderVerbinden(PlanDokument &plan, const std::vector<TDtm> &tage, const WochenStunden &stunden,
                       int lehrgaenge);

} // namespace kob
