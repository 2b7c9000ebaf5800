#pragma once
// Creating the course calendar from its first and last day.

#include "core/settings/kalenderregeln.h"
#include "core/calendar/tdtm.h"
#include "core/util/ergebnis.h"

#include <QDate>
#include <vector>

namespace kob {

struct AppSettingsRecord;

// Every day from von to bis, both included (none when von lies after bis),
// with lessons except on the holidays of von's school year by the chosen
// rules, on the extra free days, on Sundays, and on Saturdays while the
// Samstag setting is on.
std::vector<TDtm> KalenderErstellen(const QDate &von, const QDate &bis,
                                    const AppSettingsRecord &einstellungen,
                                    const KalenderRegelEinstellungen &regeln);
// By the general rules, as the program has always created calendars.
std::vector<TDtm> KalenderErstellen(const QDate &von, const QDate &bis,
                                    const AppSettingsRecord &einstellungen);

// Creates the calendar and writes it to einstellungen.Kalender, replacing
// any calendar there, and the record of the reasons of its free days beside
// it (kalendergruende.h). An end before the start is refused; then, as on any
// failure, the previous calendar stays as it was. The missing folder of the
// default path is created.
Ergebnis KalenderErstellenUndSpeichern(const QDate &von, const QDate &bis,
                            const AppSettingsRecord &einstellungen,
                            const KalenderRegelEinstellungen &regeln);
Ergebnis KalenderErstellenUndSpeichern(const QDate &von, const QDate &bis,
                            const AppSettingsRecord &einstellungen);

} // namespace kob
