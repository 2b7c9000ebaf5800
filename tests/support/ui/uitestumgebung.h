#pragma once
// Common set-up of the window tests: a settings file of their own, the
// settings at their first-start defaults, and a temporary folder.

#include "settings/appsettings.h"
#include "util/globals.h"

#include <QTemporaryDir>

namespace kob {

class UiTestUmgebung {
public:
    UiTestUmgebung()
    {
        setzeEinstellungsDatei(ordner.filePath(QStringLiteral("KOB.conf")));
        AppSettings = AppSettingsRecord{};
        CurrentFileName.clear();
        ErweiterteBearbeitungAktiv = false;
    }
    QString pfad(const QString &name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
};

} // namespace kob
