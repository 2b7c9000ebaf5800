#pragma once
// The school holidays of one school year as the calendar creation uses them:
// stretches without lessons, and the days among them that are public holidays.

#include "core/settings/kalenderregeln.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kob {

struct AppSettingsRecord;

struct Feiertage {
    struct Bereich {
        QDate von; // both days included
        QDate bis;
        QString grund; // why: „Osterferien“
    };
    std::vector<Bereich> ohneUnterricht; // by the rules and the decrees
    std::vector<Bereich> vomLehrer;      // the extra free days
    std::vector<Bereich> schultage;      // rule-free days the school teaches on
    std::vector<QDate> markiert;         // days that carry the holiday flag

    // Free by the rules (unless made a school day) or by the teacher.
    bool frei(const QDate &tag) const;
    bool feiertag(const QDate &tag) const;
    // Why a free day is free: a single day's reason before a stretch's, the
    // rules' before the teacher's; empty for a day that is not free.
    QString grund(const QDate &tag) const;
};

// The holidays of the school year of the course's first day by the rules of
// the chosen state (with that school year's decree), with the autumn break if
// chosen and offered, the semester week moved to the chosen Monday, the extra
// free days on top and the chosen school days taken out. The general rules include the semester week and 19 March only while
// their settings are on; a switched-off option takes part in no comparison.
Feiertage FeiertageBerechnen(const QDate &ersterTag, const AppSettingsRecord &einstellungen,
                             const KalenderRegelEinstellungen &regeln);
// By the general rules, without autumn break or extra free days.
Feiertage FeiertageBerechnen(const QDate &ersterTag, const AppSettingsRecord &einstellungen);

} // namespace kob
