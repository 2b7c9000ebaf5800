#pragma once
// Everything the teacher sets, in one record. The main window owns it and
// lends it to the windows, dialogs and prints that follow it; a command-line
// job reads its own.

#include "core/settings/appsettings.h"
#include "core/settings/kalenderregeln.h"

#include <functional>
#include <optional>

namespace kob {

struct Programmeinstellungen {
    AppSettingsRecord werte;            // the 23 stored values
    KalenderRegelEinstellungen regeln;  // stored in a group of their own beside them
    bool erweiterteBearbeitung = false; // lets the date, lesson and week columns be selected; never stored
    QString letzterPlanOrdner{};        // of the plan opened or saved last, where file dialogs start; never stored
    QString lehrplanordner{};           // where curricula are looked for first; in a group of its own
};

// Further values of the same store (a window's own choices) to be written
// with the settings.
using WeitereEinstellungen = std::function<void(EinstellungsSchreiber &)>;

// Writes the 23 values (the window's place and state when given, else they
// stay as stored), the calendar rules, the curriculum folder and what weitere
// notes, in one go, as SchreibeRegister, KalenderRegelnSchreiben and
// LehrplanordnerSchreiben write them; when the store
// cannot be written, one message names its file and every value lost.
Ergebnis ProgrammeinstellungenSchreiben(QSettings &speicher,
                                        const Programmeinstellungen &einstellungen,
                                        const std::optional<FensterGeometrie> &fenster,
                                        const WeitereEinstellungen &weitere = {});

} // namespace kob
