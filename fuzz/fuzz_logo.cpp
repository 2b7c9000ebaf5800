// The school logo decoder on arbitrary bytes: the user picks the logo file, so
// it may be any file at all. Every input ends in a picture of the size its
// header gives or in Fehler; libjpeg's own errors must come back as Fehler,
// never end the process.

#include "fuzzhilfe.h"
#include "core/print/jpegbild.h"
#include "core/util/fehler.h"

using namespace kob;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    try {
        const Bild bild = JpegDekodieren(kobfuzz::bytes(daten, groesse));
        KOBFUZZ_PRUEFE(!bild.leer());
        KOBFUZZ_PRUEFE(bild.rgb.size() == size_t(bild.breite) * size_t(bild.hoehe) * 3);
    } catch (const Fehler &f) {
        KOBFUZZ_PRUEFE(!f.meldung().isEmpty());
    }
    return 0;
}
