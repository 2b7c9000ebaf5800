#pragma once
// "kob --kalender-erstellen VON BIS": creates the course calendar without a
// window, for scripts and for preparing calendars for colleagues.

#include "core/settings/kalenderregeln.h"

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace kob {

struct AppSettingsRecord;

// The longest course the dialog allows: the end at most 300 days after the start.
constexpr int LaengsterLehrgangTage = 300;

// Dates as YYYY-MM-DD. Writes the calendar at einstellungen.Kalender with the
// holiday options of einstellungen and the calendar rules stored in the
// settings, exactly as the dialog does. Prints nothing on success and returns
// 0; on a bad date or range prints a German message and returns 1, when the
// calendar cannot be written returns 2.
int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const AppSettingsRecord &einstellungen,
                                   QTextStream &fehlerAusgabe);

// The choices a command line may give beyond the stored settings, as typed:
// the state's name ("--bundesland NAME"), the autumn break ("--herbstferien")
// extra free days ("--frei DATUM" or "--frei DATUM..DATUM", repeatable), the
// Monday of the semester week ("--semesterferien DATUM") and rule-free days
// the school teaches on ("--schultag DATUM[..DATUM]", repeatable). Unset
// members mean: as the stored settings say.
struct KalenderZusatzOptionen {
    std::optional<QString> bundesland;
    std::optional<bool> herbstferien;
    QStringList frei;
    std::optional<QString> semesterferien;
    QStringList schultag;
};

// As above, with the choices of the command line in place of the stored
// ones: a named state, the autumn break, and extra free days that replace the
// stored list. The stored calendar rules are read from the settings store.
int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const KalenderZusatzOptionen &zusatz,
                                   const AppSettingsRecord &einstellungen,
                                   QTextStream &fehlerAusgabe);
// The same with the stored calendar rules given. An unknown state, a
// malformed or reversed free day: a German message, 1, and the calendar file
// stays as it was. So does asking for the autumn break where the state's
// rules do not offer it: the message says why.
int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const KalenderZusatzOptionen &zusatz,
                                   const AppSettingsRecord &einstellungen,
                                   const KalenderRegelEinstellungen &gespeicherteRegeln,
                                   QTextStream &fehlerAusgabe);

} // namespace kob
