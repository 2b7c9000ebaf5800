#pragma once
// Whether an output may go where the teacher or a script sends it. Every job
// that writes a file the user named (the exports, the PDF prints, the
// calendar) asks here first, so that a slip of the hand never replaces the
// plan it was made from, another plan, a calendar or the reasons beside it, a
// recovery copy, a folder or a device. A symbolic link counts as the file it
// points to.

#include "core/util/ergebnis.h"

#include <QString>
#include <QStringList>

namespace kob {

// An export or a print: an existing file must be a regular file, none of the
// job's inputs (compared as files, whatever names lead to them), no plan, no
// calendar (by its records, whatever its name), no record of the reasons of
// a calendar's free days and no record of a recovery copy. Neither a new nor
// an existing file may be one of eigene, KOB's own files and folders that the
// caller knows (the calendar the settings name, also before it exists, its
// reasons, the folder of the recovery copies), or lie in one of those
// folders. On refusal the German message names the file and says that
// nothing was written.
Ergebnis AusgabeZielPruefen(const QString &ziel, const QStringList &eingaben = {},
                            const QStringList &eigene = {});

// The calendar file: as above without eigene, but a calendar may be replaced,
// and an existing file must look like one (a whole number of 14-byte records
// holding binary values, not text).
Ergebnis KalenderZielPruefen(const QString &ziel);

} // namespace kob
