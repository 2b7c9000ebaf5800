// The calendar rules beyond the 23 settings on arbitrary bytes, twice: the
// bytes as the typed list of extra free days, and the bytes as the settings
// file whose group "Kalenderregeln" a hand edit may have damaged. A list that
// reads is a list of real days, each stretch in order, and it reads back the
// same from both forms it is shown in; rules that read are written and read
// back unchanged.

#include "fuzzhilfe.h"
#include "core/settings/kalenderregeln.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

void freieTage(const QString &text)
{
    const ErgebnisMit<QList<FreierZeitraum>> gelesen = FreieTageLesen(text);
    if (!gelesen.ok()) {
        KOBFUZZ_PRUEFE(!gelesen.meldung.isEmpty());
        return;
    }
    for (const FreierZeitraum &z : gelesen.wert)
        KOBFUZZ_PRUEFE(z.von.isValid() && z.bis.isValid() && z.von <= z.bis);
    for (bool iso : {true, false}) {
        const ErgebnisMit<QList<FreierZeitraum>> wieder =
            FreieTageLesen(FreieTageText(gelesen.wert, iso));
        KOBFUZZ_PRUEFE(wieder.ok() && wieder.wert == gelesen.wert);
    }
}

QString ordner()
{
    static QTemporaryDir dir;
    KOBFUZZ_PRUEFE(dir.isValid());
    return dir.path();
}

// A new name each time: the settings class keeps files it has read.
QString neuerName()
{
    static quint64 nummer = 0;
    return ordner() + u"/KOB-%1.conf"_s.arg(++nummer);
}

bool gleich(const KalenderRegelEinstellungen &a, const KalenderRegelEinstellungen &b)
{
    return a.bundesland == b.bundesland && a.herbstferien == b.herbstferien &&
           a.freieTage == b.freieTage;
}

KalenderRegelEinstellungen ausDatei(const QString &name, bool mussGelingen)
{
    QSettings speicher(name, QSettings::IniFormat);
    const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
    if (mussGelingen)
        KOBFUZZ_PRUEFE(gelesen.ok());
    return gelesen.wert;
}

void einstellungen(const QByteArray &bytes)
{
    const QString name = neuerName();
    {
        QFile datei(name);
        KOBFUZZ_PRUEFE(datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size());
    }
    const KalenderRegelEinstellungen regeln = ausDatei(name, false);
    QFile::remove(name);
    const QString wiederName = neuerName();
    {
        QSettings speicher(wiederName, QSettings::IniFormat);
        KalenderRegelnSchreiben(speicher, regeln);
    }
    KOBFUZZ_PRUEFE(gleich(ausDatei(wiederName, true), regeln));
    QFile::remove(wiederName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes = kobfuzz::bytes(daten, groesse);
    freieTage(QString::fromUtf8(bytes));
    einstellungen(bytes);
    return 0;
}
