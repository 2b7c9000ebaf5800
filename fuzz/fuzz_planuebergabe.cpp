// The handover message of a second start, read from arbitrary bytes: reading
// ends on every input, a message read whole gives plans that, sent again, read
// back the same, and a message longer than the limit is never waited on.

#include "fuzzhilfe.h"
#include "core/util/planuebergabe.h"

using namespace kob;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = kobfuzz::bytes(daten, groesse);
    const planuebergabe::Gelesen gelesen = planuebergabe::lesen(bytes);
    if (gelesen.stand == planuebergabe::Stand::Unvollstaendig)
        KOBFUZZ_PRUEFE(bytes.size() <= planuebergabe::Hoechstlaenge);
    if (gelesen.stand != planuebergabe::Stand::Vollstaendig)
        return 0;
    const planuebergabe::Gelesen wieder = planuebergabe::lesen(planuebergabe::nachricht(gelesen.plaene));
    KOBFUZZ_PRUEFE(wieder.stand == planuebergabe::Stand::Vollstaendig);
    KOBFUZZ_PRUEFE(wieder.plaene == gelesen.plaene);
    return 0;
}
