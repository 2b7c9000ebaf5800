// The record beside a recovery copy on arbitrary bytes, as a damaged or
// half-written Plan<n>.json would be: reading ends without a fault, and a
// record it accepts names a plan and a time and comes back unchanged when it
// is written and read again.

#include "fuzzhilfe.h"
#include "core/plan/wiederherstellung.h"

using namespace kob;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const std::optional<KopieAngaben> angaben =
        KopieAngaben::ausJson(kobfuzz::bytes(daten, groesse));
    if (!angaben)
        return 0;
    KOBFUZZ_PRUEFE(!angaben->planName.isEmpty() && angaben->zeit.isValid());
    const std::optional<KopieAngaben> wieder = KopieAngaben::ausJson(angaben->alsJson());
    KOBFUZZ_PRUEFE(wieder.has_value());
    KOBFUZZ_PRUEFE(wieder->planName == angaben->planName && wieder->raum == angaben->raum);
    KOBFUZZ_PRUEFE(wieder->zeit == angaben->zeit);
    KOBFUZZ_PRUEFE(wieder->datei == angaben->datei);
    return 0;
}
