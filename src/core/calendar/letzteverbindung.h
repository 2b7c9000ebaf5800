#pragma once
// The lessons per weekday and the layout of the last linking, kept in the
// settings store in a group of their own ("Kalenderverbindung"), beside the 23
// stored values: the next linking, and a new course from a plan, start from
// them instead of from zeros.

#include "core/calendar/kalenderverbindung.h"

class QSettings;

namespace kob {

// A missing group gives no lessons and "einzeln"; a value that is no digit
// 0 to 9 (or no layout 0 to 2) reads as 0 alone, the others stay.
WochenStunden LetzteVerbindungLesen(QSettings &speicher);
void LetzteVerbindungSchreiben(QSettings &speicher, const WochenStunden &stunden);

} // namespace kob
