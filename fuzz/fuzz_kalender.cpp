// The calendar file reader on arbitrary bytes, and everything that takes the
// days it returns: the editor pages, linking the days into a plan and the three
// calendar prints. A damaged or foreign file chosen as the calendar holds any
// date (NaN, huge, negative) and any weekday, and none of them may crash.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalenderseiten.h"
#include "core/calendar/kalenderverbindung.h"
#include "fuzzhilfe.h"
#include "core/print/kalenderdruck.h"
#include "core/print/recordingcanvas.h"
#include "core/util/fehler.h"

#include <QLocale>
#include <algorithm>

using namespace kob;

namespace {

// The prints get the first days only: enough for several pages of each, and
// the target stays fast.
constexpr size_t DruckTage = 64;

void seiten(const std::vector<TDtm> &tage)
{
    KalenderSeiten k(tage);
    const QLocale deutsch(QLocale::German, QLocale::Austria);
    int seiten = 0;
    do {
        k.bereichText(deutsch);
        const auto gitter = k.ZellenFuellen();
        for (int z = 1; z < KalenderSeiten::Zeilen; ++z)
            for (int s = 0; s < KalenderSeiten::WochenSpalte; ++s)
                if (gitter[size_t(z)][size_t(s)].tagIndex >= 0)
                    KOBFUZZ_PRUEFE(size_t(gitter[size_t(z)][size_t(s)].tagIndex) < tage.size());
        k.Schultag(1 + seiten % 12, seiten % 7);
        ++seiten;
    } while (k.naechstes_Monat());
    while (k.voriges_Monat())
        --seiten;
    KOBFUZZ_PRUEFE(seiten == 1 && k.Seite() == 0);
}

void verbinden(const std::vector<TDtm> &tage, int modus)
{
    PlanDokument plan;
    plan.NeuerPlan();
    WochenStunden stunden;
    stunden.Mo = 2;
    stunden.Di = 9;
    stunden.Mi = 1;
    stunden.Fr = 3;
    stunden.Sa = 1;
    stunden.Modus = modus;
    try {
        KalenderVerbinden(plan, tage, stunden, 4);
    } catch (const Fehler &) {
        KOBFUZZ_PRUEFE(tage.empty());
        return;
    }
    kobfuzz::pruefePlan(plan);
    KOBFUZZ_PRUEFE(plan.zeilenZahl() <= int(tage.size()) * 9 + 2);
}

void drucken(const std::vector<TDtm> &alle)
{
    const std::vector<TDtm> tage(alle.begin(),
                                 alle.begin() + std::min(alle.size(), DruckTage));
    AppSettingsRecord einstellungen;
    einstellungen.Farbe = tage.size() % 2 == 0;
    einstellungen.Linienstaerke = 2;
    using Druck = void (KalenderDruck::*)(int);
    for (Druck druck : {&KalenderDruck::Drucken, &KalenderDruck::SchuelerKalenderDrucken,
                        &KalenderDruck::LehrerKalenderDrucken}) {
        RecordingCanvas canvas(600, 600, 4724, 6779, 256);
        KalenderDruck d(tage, canvas, einstellungen);
        try {
            (d.*druck)(1);
        } catch (const Fehler &) {
        }
        KOBFUZZ_PRUEFE(!canvas.imJob() && canvas.ausserhalbGezeichnet() == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = kobfuzz::bytes(daten, groesse);
    const std::vector<TDtm> tage = KalenderAusBytes(bytes);
    KOBFUZZ_PRUEFE(tage.size() == (groesse + TDtmGroesse - 8) / TDtmGroesse);
    if (groesse % TDtmGroesse == 0)
        KOBFUZZ_PRUEFE(KalenderBytes(tage) == bytes);
    seiten(tage);
    verbinden(tage, int(groesse % 3));
    drucken(tage);
    return 0;
}
