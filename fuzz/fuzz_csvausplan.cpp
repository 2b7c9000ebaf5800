// The CSV export straight from a plan file's bytes on arbitrary bytes: it
// answers as reading the plan into a document does (status and message), and
// writes the very bytes, and notes the very characters replaced, that the
// export of that document gives.

#include "fuzzhilfe.h"
#include "core/plan/austausch.h"
#include "core/plan/planfile.h"

using namespace kob;

namespace {

// A fixed year, so that two-digit years mean the same on every run.
constexpr int Jahr = 2010;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = kobfuzz::bytes(daten, groesse);
    Zeichenersatz ersatz;
    const ErgebnisMit<QByteArray> csv = CSVAusPlanDaten(bytes, Jahr, ersatz);
    PlanDokument plan;
    const Ergebnis gelesen = PlanLesen(plan, bytes, Jahr);
    KOBFUZZ_PRUEFE(csv.status == gelesen.status);
    KOBFUZZ_PRUEFE(csv.meldung == gelesen.meldung);
    if (!gelesen.ok() && gelesen.status != Ergebnis::Status::Unvollstaendig)
        return 0;
    Zeichenersatz erwartet;
    KOBFUZZ_PRUEFE(csv.wert == CSVExportDaten(plan, erwartet));
    KOBFUZZ_PRUEFE(ersatz.anzahl == erwartet.anzahl && csv.ersetzt == erwartet.anzahl);
    KOBFUZZ_PRUEFE(ersatz.zeichen == erwartet.zeichen);
    return 0;
}
