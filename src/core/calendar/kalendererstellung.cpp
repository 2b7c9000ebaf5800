#include "core/calendar/kalendererstellung.h"

#include "core/calendar/feiertage.h"
#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendergruende.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

namespace kob {

using namespace Qt::Literals::StringLiterals;

std::vector<TDtm> KalenderErstellen(const QDate &von, const QDate &bis,
                                    const AppSettingsRecord &einstellungen,
                                    const KalenderRegelEinstellungen &regeln)
{
    std::vector<TDtm> tage;
    if (!von.isValid() || !bis.isValid() || bis < von)
        return tage;
    const Feiertage feiertage = FeiertageBerechnen(von, einstellungen, regeln);
    tage.reserve(size_t(von.daysTo(bis) + 1));
    for (QDate d = von; d <= bis; d = d.addDays(1)) {
        const int wochentag = d.dayOfWeek() - 1;
        const bool sonntag = wochentag == 6;
        const bool freierSamstag = wochentag == 5 && einstellungen.Samstag;
        TDtm tag;
        tag.Datum = DatumWert(d);
        tag.Wochentag = quint16(wochentag);
        tag.Unterricht = feiertage.frei(d) || sonntag || freierSamstag ? 0 : 1;
        tag.Feiertag = feiertage.feiertag(d) || sonntag ? 1 : 0;
        tage.push_back(tag);
    }
    return tage;
}

std::vector<TDtm> KalenderErstellen(const QDate &von, const QDate &bis,
                                    const AppSettingsRecord &einstellungen)
{
    return KalenderErstellen(von, bis, einstellungen, KalenderRegelEinstellungen{});
}

Ergebnis KalenderErstellenUndSpeichern(const QDate &von, const QDate &bis,
                            const AppSettingsRecord &einstellungen,
                            const KalenderRegelEinstellungen &regeln)
{
    if (!von.isValid() || !bis.isValid())
        return Ergebnis::fehler(u"Anfang oder Ende des Lehrganges ist kein gültiges Datum."_s);
    if (bis < von)
        return Ergebnis::fehler(u"Das Ende des Lehrganges liegt vor seinem Anfang. "
                                "Der bisherige Kalender bleibt erhalten."_s);
    const std::vector<TDtm> tage = KalenderErstellen(von, bis, einstellungen, regeln);
    const Ergebnis geschrieben = KalenderSchreiben(einstellungen.Kalender, tage,
                                                   IstStandardKalenderPfad(einstellungen.Kalender));
    if (!geschrieben.ok())
        return geschrieben;
    // The calendar stands without its reasons; a record that cannot be written
    // is removed rather than left for other days.
    KalenderGruendeSchreiben(einstellungen.Kalender,
                             KalenderGruendeBytes(regeln, tage,
                                                  FeiertageBerechnen(von, einstellungen, regeln)));
    return geschrieben;
}

Ergebnis KalenderErstellenUndSpeichern(const QDate &von, const QDate &bis,
                            const AppSettingsRecord &einstellungen)
{
    return KalenderErstellenUndSpeichern(von, bis, einstellungen, KalenderRegelEinstellungen{});
}

} // namespace kob
