// The plan file reader on arbitrary bytes. Beyond ending without a fault, a
// plan it reads must be a sane plan, and saving that plan and reading the
// saved text again must give the very same plan, its links to a curriculum
// included: what a teacher opens, saves and reopens may not change on the way.

#include "fuzzhilfe.h"
#include "core/plan/planfile.h"
#include "core/util/fehler.h"

using namespace kob;

namespace {

constexpr int Jahr = 2010;

// The links to a curriculum, which the shared comparison of cells leaves out.
void pruefeVerweiseGleich(const PlanDokument &a, const PlanDokument &b)
{
    KOBFUZZ_PRUEFE(a.lehrplanVerweis() == b.lehrplanVerweis());
    for (int r = 0; r < a.zeilenZahl(); ++r)
        KOBFUZZ_PRUEFE(a.kompetenzbereiche(r) == b.kompetenzbereiche(r));
}

void rundreise(const PlanDokument &plan)
{
    QByteArray text;
    try {
        text = PlanText(plan, {}, Jahr);
    } catch (const Fehler &) {
        // Every date the reader puts into the grid must be writable again.
        KOBFUZZ_PRUEFE(!"a plan just read cannot be saved");
    }
    PlanDokument wieder;
    KOBFUZZ_PRUEFE(PlanLesen(wieder, text).ok());
    kobfuzz::pruefeGleich(plan, wieder, __FILE__, __LINE__);
    pruefeVerweiseGleich(plan, wieder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    PlanDokument plan;
    plan.NeuerPlan();
    const Ergebnis e = PlanLesen(plan, kobfuzz::bytes(daten, groesse));
    kobfuzz::pruefePlan(plan);
    switch (e.status) {
    case Ergebnis::Status::Ok:
        KOBFUZZ_PRUEFE(!plan.Geaendert());
        rundreise(plan);
        break;
    case Ergebnis::Status::Unvollstaendig:
        // What could be read must save and come back as it is.
        KOBFUZZ_PRUEFE(!e.meldung.isEmpty());
        KOBFUZZ_PRUEFE(!plan.Geaendert());
        rundreise(plan);
        break;
    case Ergebnis::Status::KeineKobDatei:
        KOBFUZZ_PRUEFE(plan.zeilenZahl() == 2); // left as it was
        break;
    case Ergebnis::Status::Fehler:
        KOBFUZZ_PRUEFE(!e.meldung.isEmpty());
        break;
    default:
        KOBFUZZ_PRUEFE(!"a status reading cannot give");
    }
    return 0;
}
