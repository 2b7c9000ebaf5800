#pragma once
// The calendar file: no header, no count, one 14-byte little-endian record
// per day (date as a double, weekday, lessons, holiday), in date order.
// Every part of the program reads and writes it through these functions.

#include "core/calendar/tdtm.h"
#include "core/util/ergebnis.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kob {

// Decodes the records of a calendar file. A last record that was cut short
// keeps the fields it holds completely and has the others 0; a remainder too
// short to hold even the date is no day.
std::vector<TDtm> KalenderAusBytes(const QByteArray &daten);
QByteArray KalenderBytes(const std::vector<TDtm> &tage);

// Reads the calendar file; fails when it cannot be opened or read.
ErgebnisMit<std::vector<TDtm>> KalenderLesen(const QString &pfad);

// Writes the calendar through a temporary file and a rename, so a failed
// write leaves the previous calendar as it was. A file at the path that is
// no calendar (a plan, a text, a folder, a device) is refused and left alone. With ordnerAnlegen a missing
// folder of the path is created first (wanted for the default path only: a
// folder the user chose is not invented).
Ergebnis KalenderSchreiben(const QString &pfad, const std::vector<TDtm> &tage, bool ordnerAnlegen);

// True when the path names the platform's default calendar file.
bool IstStandardKalenderPfad(const QString &pfad);

} // namespace kob
