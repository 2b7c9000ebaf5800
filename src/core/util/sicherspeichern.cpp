#include "sicherspeichern.h"

namespace kob {

bool SicherAbschliessen(QSaveFile &datei)
{
    if (!datei.flush() || datei.error() != QFileDevice::NoError) {
        datei.cancelWriting();
        // Closing the cancelled file removes the temporary file and keeps the error text.
        datei.commit();
        return false;
    }
    return datei.commit();
}

} // namespace kob
