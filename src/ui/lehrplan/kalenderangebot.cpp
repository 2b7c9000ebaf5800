#include "ui/lehrplan/kalenderangebot.h"

#include "core/calendar/kalenderdatei.h"

#include <QFileInfo>

namespace kob {

KalenderAngebot KalenderAngebotAus(const std::vector<TDtm> &tage, const WochenStunden &stunden)
{
    KalenderAngebot angebot;
    for (const TDtm &tag : tage) {
        if (tag.Unterricht != 1)
            continue;
        ++angebot.schultage;
        angebot.stunden += stunden.stunden(tag.Wochentag);
    }
    return angebot;
}

std::optional<KalenderAngebot> KalenderAngebotLeser::lesen(const QString &kalender,
                                                           const WochenStunden &stunden)
{
    const QFileInfo datei(kalender);
    const QDateTime stand = datei.lastModified();
    const qint64 groesse = datei.exists() ? datei.size() : -1;
    if (kalender != pfad_ || stand != stand_ || groesse != groesse_) {
        pfad_ = kalender;
        stand_ = stand;
        groesse_ = groesse;
        tage_.reset();
        if (datei.isFile())
            if (ErgebnisMit<std::vector<TDtm>> gelesen = KalenderLesen(kalender); gelesen.ok())
                tage_ = std::move(gelesen.wert);
    }
    if (!tage_)
        return std::nullopt;
    return KalenderAngebotAus(*tage_, stunden);
}

} // namespace kob
