// The command line on arbitrary bytes, split into arguments at each zero
// byte: reading it never fails, and what it reads is a call the program can
// act on. A wrong call says why; a job has the files it needs.

#include "app/kommandozeile.h"
#include "fuzzhilfe.h"

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList argumente(const QByteArray &bytes)
{
    QStringList liste;
    for (const QByteArray &teil : bytes.split('\0'))
        liste << QString::fromUtf8(teil);
    return liste;
}

void pruefeAufruf(const Aufruf &aufruf)
{
    switch (aufruf.art) {
    case Aufruf::Art::Falsch:
        KOBFUZZ_PRUEFE(!aufruf.fehler.isEmpty());
        KOBFUZZ_PRUEFE(KurzeVerwendung(aufruf.fehler).contains(aufruf.fehler));
        break;
    case Aufruf::Art::KalenderErstellen:
        KOBFUZZ_PRUEFE(aufruf.dateien.size() == 2);
        break;
    case Aufruf::Art::Csv:
    case Aufruf::Art::Txt:
    case Aufruf::Art::Ics:
        KOBFUZZ_PRUEFE(aufruf.dateien.size() == 1);
        break;
    case Aufruf::Art::Pdf:
        KOBFUZZ_PRUEFE(PlanPdfArgumente(aufruf).mid(0, 2) == QStringList({u"--pdf"_s, aufruf.ausgabe}));
        break;
    case Aufruf::Art::KalenderPdf:
        KOBFUZZ_PRUEFE(KalenderPdfArgumente(aufruf).size() >= 2);
        break;
    default:
        KOBFUZZ_PRUEFE(aufruf.fehler.isEmpty());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QStringList liste = argumente(kobfuzz::bytes(daten, groesse));
    const Aufruf aufruf = KommandozeileLesen(liste);
    pruefeAufruf(aufruf);
    // The same arguments read twice give the same call.
    const Aufruf wieder = KommandozeileLesen(liste);
    KOBFUZZ_PRUEFE(wieder.art == aufruf.art && wieder.dateien == aufruf.dateien &&
                   wieder.ausgabe == aufruf.ausgabe && wieder.fehler == aufruf.fehler);
    return 0;
}
