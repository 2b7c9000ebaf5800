#pragma once
// Common set-up of the window tests: an empty settings file (a main window
// starts with the first-start defaults) and a data folder of their own (so
// recovery copies never reach the user's), in a temporary folder.

#include "core/plan/wiederherstellung.h"
#include "core/settings/appsettings.h"

#include <QTemporaryDir>

namespace kob {

class UiTestUmgebung {
public:
    UiTestUmgebung()
    {
        setzeEinstellungsDatei(ordner.filePath(QStringLiteral("KOB.conf")));
        // A school-wide settings file of this machine never reaches a test.
        qputenv("XDG_CONFIG_DIRS", ordner.filePath(QStringLiteral("keine-schule")).toLocal8Bit());
        setzeDatenOrdner(ordner.filePath(QStringLiteral("Daten")));
    }
    QString pfad(const QString &name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
};

} // namespace kob
