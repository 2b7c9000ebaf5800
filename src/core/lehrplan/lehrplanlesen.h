#pragma once
// Reading a curriculum file (*.lehrplan.xml): XML in UTF-8 as the schema
// resources/lehrplan/lehrplan.xsd describes it, written by a school by hand
// or by a tool. Every fault is named in German with its line and column
// ("Zeile 12, Spalte 5: …"), one a line, all of them where the XML itself is
// well-formed; a file that is not stops at its first fault.

#include "core/lehrplan/lehrplan.h"
#include "core/util/ergebnis.h"

#include <QByteArray>
#include <QString>

namespace kob {

// The file name ending of a curriculum; the desktop knows it as
// application/x-kob-lehrplan.
inline constexpr char16_t LehrplanEndung[] = u".lehrplan.xml";

// The curriculum in the bytes; on a fault the message lists every fault, and
// the value holds what was read before the first one.
ErgebnisMit<Lehrplan> LehrplanAusDaten(const QByteArray &daten);

// The curriculum in the file; a fault's message names the file first.
ErgebnisMit<Lehrplan> LehrplanLesen(const QString &datei);

} // namespace kob
