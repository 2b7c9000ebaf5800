// Reading the settings from a store file with arbitrary contents: the bytes
// become the ini file the store opens, as a damaged or hand-edited KOB.conf
// would be. The reading must end with a usable record.

#include "fuzzhilfe.h"
#include "core/settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

// A value "@Variant(...)" is unpacked by the settings class itself, which takes
// the sizes in it at their word: a damaged one can ask for gigabytes. In the
// program such an allocation fails or is never touched, and the reading then
// finds a value of the wrong type. Here the sanitizer would poison its shadow
// and count it as a finding every time; refuse such sizes as malloc would.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

namespace {

QString ordner()
{
    static QTemporaryDir dir;
    KOBFUZZ_PRUEFE(dir.isValid());
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    // A new name each time: the settings class keeps files it has read and
    // would not read a rewritten one again within the same second.
    static quint64 nummer = 0;
    const QString name = ordner() + u"/KOB-%1.conf"_s.arg(++nummer);
    {
        QFile datei(name);
        KOBFUZZ_PRUEFE(datei.open(QIODevice::WriteOnly));
        KOBFUZZ_PRUEFE(datei.write(kobfuzz::bytes(daten, groesse)) == qint64(groesse));
    }
    AppSettingsRecord e;
    ErgebnisMit<std::optional<FensterGeometrie>> ergebnis;
    {
        QSettings speicher(name, QSettings::IniFormat);
        ergebnis = LeseRegister(speicher, e, u"/standard/Kalender.str"_s);
    }
    QFile::remove(name);
    if (const std::optional<FensterGeometrie> &fenster = ergebnis.wert) {
        KOBFUZZ_PRUEFE(e.FensterplatzMerken);
        KOBFUZZ_PRUEFE(fenster->top == e.Top && fenster->left == e.Left);
    }
    // Whatever the file holds, each value is one the program can use.
    KOBFUZZ_PRUEFE(e.Lehrgaenge >= 4 && e.Lehrgaenge <= 5);
    KOBFUZZ_PRUEFE(e.Semesterwoche >= 1 && e.Semesterwoche <= 3);
    KOBFUZZ_PRUEFE(e.Linienstaerke >= 1 && e.Linienstaerke <= 3);
    if (const std::optional<FensterGeometrie> &fenster = ergebnis.wert)
        KOBFUZZ_PRUEFE(fenster->width >= 1 && fenster->height >= 1);
    if (!ergebnis.ok())
        KOBFUZZ_PRUEFE(ergebnis.meldung.startsWith(u"Diese Einstellungen aus „"_s));
    return 0;
}
