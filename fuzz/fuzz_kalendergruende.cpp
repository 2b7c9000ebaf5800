// The record beside a calendar ("Kalender.str.regeln") on arbitrary bytes, as a
// damaged, cut or foreign file would be: reading ends without a fault, gives
// reasons only for a record of exactly the calendar's days (never also for
// other days), each on a valid date with a text, and a school day never
// shows one.

#include "fuzzhilfe.h"
#include "core/calendar/kalendergruende.h"
#include "core/util/kobtools.h"

using namespace kob;

namespace {

// The calendar the seeds were written for: every day from 2 September to
// 8 November 2024, Saturdays and Sundays without lessons.
const std::vector<TDtm> &kalender()
{
    static const std::vector<TDtm> tage = [] {
        std::vector<TDtm> t;
        for (QDate d(2024, 9, 2); d <= QDate(2024, 11, 8); d = d.addDays(1)) {
            const int wochentag = d.dayOfWeek() - 1;
            t.push_back({DatumWert(d), quint16(wochentag), quint16(wochentag < 5 ? 1 : 0),
                         quint16(wochentag == 6 ? 1 : 0)});
        }
        return t;
    }();
    return tage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = kobfuzz::bytes(daten, groesse);
    const KalenderGruende gruende = KalenderGruendeAusBytes(bytes, kalender());
    for (const auto &[tag, grund] : gruende.gruende) {
        KOBFUZZ_PRUEFE(tag.isValid());
        KOBFUZZ_PRUEFE(!grund.isEmpty() && grund == grund.trimmed());
    }
    for (const TDtm &tag : kalender()) {
        const auto eintrag = gruende.gruende.find(DatumAusWert(tag.Datum));
        const QString erwartet =
            tag.Unterricht != 0 || eintrag == gruende.gruende.end() ? QString() : eintrag->second;
        KOBFUZZ_PRUEFE(gruende.grund(tag) == erwartet);
    }
    // A record of these days gives nothing for a calendar a day shorter.
    if (gruende.gruende.empty() && gruende.regeln.isEmpty())
        return 0;
    const std::vector<TDtm> kuerzer(kalender().begin(), kalender().end() - 1);
    const KalenderGruende fremd = KalenderGruendeAusBytes(bytes, kuerzer);
    KOBFUZZ_PRUEFE(fremd.gruende.empty() && fremd.regeln.isEmpty());
    return 0;
}
