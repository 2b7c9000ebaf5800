// The line of a plan's lock file on arbitrary bytes, as another program, a
// colleague's machine or a half-written file leaves it: reading ends without
// a fault, a line it takes names a user, a host, a process and a time, and
// the line written for it reads back as the same lock.

#include "fuzzhilfe.h"
#include "core/plan/sperrdatei.h"

using namespace kob;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const std::optional<SperrAngaben> sperre = SperrAngaben::ausZeile(kobfuzz::bytes(daten, groesse));
    if (!sperre)
        return 0;
    KOBFUZZ_PRUEFE(!sperre->benutzer.isEmpty() && !sperre->rechner.isEmpty());
    KOBFUZZ_PRUEFE(sperre->prozess > 0 && sperre->seit.isValid());
    const QByteArray zeile = sperre->alsZeile();
    KOBFUZZ_PRUEFE(zeile.endsWith('\n') && zeile.count('\n') == 1);
    const std::optional<SperrAngaben> wieder = SperrAngaben::ausZeile(zeile);
    KOBFUZZ_PRUEFE(wieder.has_value());
    KOBFUZZ_PRUEFE(wieder->benutzer == sperre->benutzer && wieder->rechner == sperre->rechner);
    KOBFUZZ_PRUEFE(wieder->prozess == sperre->prozess);
    // The line holds the time to the second.
    KOBFUZZ_PRUEFE(wieder->seit == sperre->seit.addMSecs(-sperre->seit.time().msec()));
    return 0;
}
