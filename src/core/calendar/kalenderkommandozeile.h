#pragma once
// "kob --kalender-erstellen VON BIS": creates the course calendar without a
// window, for scripts and for preparing calendars for colleagues.

#include <QString>

class QTextStream;

namespace kob {

struct AppSettingsRecord;

// The longest course the dialog allows: the end at most 300 days after the start.
constexpr int LaengsterLehrgangTage = 300;

// Dates as YYYY-MM-DD. Writes the calendar at einstellungen.Kalender with the
// holiday options of einstellungen, exactly as the dialog does. Prints
// nothing on success and returns 0; on a bad date or range prints a German
// message and returns 1, when the calendar cannot be written returns 2.
int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const AppSettingsRecord &einstellungen,
                                   QTextStream &fehlerAusgabe);

} // namespace kob
