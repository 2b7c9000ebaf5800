#pragma once
// The stored choices the plan file tests write with: a school's address, and
// the style sheet named in the file or not.

#include "core/settings/appsettings.h"

inline kob::AppSettingsRecord schreibEinstellungen(bool xsl)
{
    kob::AppSettingsRecord e;
    e.XSL = xsl;
    e.Schule = QStringLiteral("Berufsschule Nord");
    e.Strasse = QStringLiteral("Hafenstraße 3");
    e.Ort = QStringLiteral("4020 Linz");
    return e;
}
