#pragma once
// The stored choices the calendar tests create their calendars with, unless a
// test changes one of them: semesters, the semester starting in week 3, four
// courses, and the Josef and Samstag choices on.

#include "core/settings/appsettings.h"

inline kob::AppSettingsRecord kalenderStandard(const QString &kalender = {})
{
    kob::AppSettingsRecord s;
    s.Kalender = kalender;
    s.Semester = true;
    s.JosefFeiertag = true;
    s.Samstag = true;
    s.Semesterwoche = 3;
    s.Lehrgaenge = 4;
    return s;
}
