#pragma once
// The hours the course calendar offers a plan: each school day of the
// calendar file with the lessons of its weekday, as the teacher set them when
// linking a plan to the calendar last. A plan linked with other lessons, or
// whose dates were changed by hand, may differ; the panel shows both.

#include "core/calendar/kalenderverbindung.h"
#include "core/calendar/tdtm.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace kob {

struct KalenderAngebot {
    int schultage = 0;
    int stunden = 0;
};

KalenderAngebot KalenderAngebotAus(const std::vector<TDtm> &tage, const WochenStunden &stunden);

// The calendar file read again only when it changed since the last time.
class KalenderAngebotLeser {
public:
    // None when the file cannot be read.
    std::optional<KalenderAngebot> lesen(const QString &kalender, const WochenStunden &stunden);

private:
    QString pfad_;
    QDateTime stand_;
    qint64 groesse_ = -1;
    std::optional<std::vector<TDtm>> tage_;
};

} // namespace kob
