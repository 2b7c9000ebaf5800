#pragma once
// Decoding the school logo. libjpeg reports its errors through a jump back
// into our code, never by ending the process; every failure becomes a Fehler.

#include "core/print/canvas.h"

#include <QByteArray>
#include <QString>

namespace kob {

// Throws Fehler with a German message when the bytes are no readable JPEG.
Bild JpegDekodieren(const QByteArray &daten);
// Reads and decodes a JPEG file; throws Fehler naming the file.
Bild JpegDateiLesen(const QString &dateiName);

} // namespace kob
