#include "core/util/sicherspeichern.h"

#include "core/util/systemgrund.h"

namespace kob {

bool SicherAbschliessen(QSaveFile &datei)
{
    if (!datei.flush() || datei.error() != QFileDevice::NoError) {
        // A write cut short part-way (a disk filling up) leaves no reason; the
        // rest, tried once more, fails with it. Cancelling then replaces the
        // error text and closing clears it, so the reason is kept first.
        if (FehlernummerAusText(datei.errorString()) == 0)
            datei.flush();
        DateiGrundMerken(datei);
        datei.cancelWriting();
        // Closing the cancelled file removes the temporary file.
        datei.commit();
        return false;
    }
    return datei.commit();
}

bool SicherSchreiben(QSaveFile &datei, const QByteArray &daten)
{
    const qint64 geschrieben = datei.write(daten);
    if (geschrieben == daten.size())
        return true;
    if (geschrieben > 0 && FehlernummerAusText(datei.errorString()) == 0)
        datei.write(daten.constData() + geschrieben, daten.size() - geschrieben);
    return false;
}

} // namespace kob
