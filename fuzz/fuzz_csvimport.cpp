// The CSV import on arbitrary bytes: it appends rows after the existing ones
// and leaves those alone; line breaks inside quoted fields reach the cells as
// CR LF, the only line break a cell knows.

#include "fuzzhilfe.h"
#include "core/plan/austausch.h"

using namespace kob;
using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setZelle(1, SpLehrstoff, u"bleibt"_s);
    plan.setGeaendert(false);
    const int neu = CSVImportDaten(plan, kobfuzz::bytes(daten, groesse));
    kobfuzz::pruefePlan(plan);
    KOBFUZZ_PRUEFE(neu >= 0 && plan.zeilenZahl() == 2 + neu);
    KOBFUZZ_PRUEFE(plan.zelle(1, SpLehrstoff) == u"bleibt"_s);
    KOBFUZZ_PRUEFE(plan.Geaendert());
    for (int r = 2; r < plan.zeilenZahl(); ++r) {
        for (int s = SpDatum; s <= SpKompetenzen; ++s) {
            const QString z = plan.zelle(r, s);
            KOBFUZZ_PRUEFE(kobfuzz::nurCRLF(z));
            if (s < SpLehrstoff)
                KOBFUZZ_PRUEFE(z.isEmpty());
        }
    }
    // What was imported can be exported again.
    Zeichenersatz ersatz;
    CSVExportDaten(plan, ersatz);
    TextExportDaten(plan, ersatz);
    return 0;
}
