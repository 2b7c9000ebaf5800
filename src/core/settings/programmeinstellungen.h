#pragma once
// Everything the teacher sets, in one record. The main window owns it and
// lends it to the windows, dialogs and prints that follow it; a command-line
// job reads its own.

#include "core/settings/appsettings.h"
#include "core/settings/kalenderregeln.h"

namespace kob {

struct Programmeinstellungen {
    AppSettingsRecord werte;            // the 23 stored values
    KalenderRegelEinstellungen regeln;  // stored in a group of their own beside them
    QString lehrplanordner;             // where curricula are looked for first; a group of its own too
    bool erweiterteBearbeitung = false; // lets the date, lesson and week columns be selected; never stored
};

} // namespace kob
