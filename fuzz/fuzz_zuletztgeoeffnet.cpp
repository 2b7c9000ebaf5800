// The list of the plans opened last, read from a settings file with arbitrary
// contents: at most eight entries, none empty, none twice, and the list
// written and read again is the same list.

#include "fuzzhilfe.h"
#include "core/settings/zuletztgeoeffnet.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QString neuerName()
{
    static QTemporaryDir dir;
    static quint64 nummer = 0;
    KOBFUZZ_PRUEFE(dir.isValid());
    return dir.path() + u"/KOB-%1.conf"_s.arg(++nummer);
}

ZuletztGeoeffnet ausDatei(const QString &name)
{
    ZuletztGeoeffnet liste;
    QSettings speicher(name, QSettings::IniFormat);
    liste.lesen(speicher);
    return liste;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QString name = neuerName();
    {
        QFile datei(name);
        KOBFUZZ_PRUEFE(datei.open(QIODevice::WriteOnly));
        KOBFUZZ_PRUEFE(datei.write(kobfuzz::bytes(daten, groesse)) == qint64(groesse));
    }
    const ZuletztGeoeffnet liste = ausDatei(name);
    QFile::remove(name);
    const QStringList &dateien = liste.dateien();
    KOBFUZZ_PRUEFE(dateien.size() <= ZuletztGeoeffnet::Hoechstzahl);
    KOBFUZZ_PRUEFE(!dateien.contains(QString()));
    KOBFUZZ_PRUEFE(QSet<QString>(dateien.begin(), dateien.end()).size() == dateien.size());

    const QString wiederName = neuerName();
    {
        QSettings speicher(wiederName, QSettings::IniFormat);
        liste.schreiben(speicher);
    }
    KOBFUZZ_PRUEFE(ausDatei(wiederName).dateien() == dateien);
    QFile::remove(wiederName);
    return 0;
}
