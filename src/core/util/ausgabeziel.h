#pragma once
// Whether an output may go where the teacher or a script sends it. Every job
// that writes a file the user named (the exports, the PDF prints, the
// calendar) asks here first, so that a slip of the hand never replaces the
// plan it was made from, another plan, a folder or a device. A symbolic link
// counts as the file it points to.

#include "core/util/ergebnis.h"

#include <QString>
#include <QStringList>

namespace kob {

// An export or a print: a file that does not exist yet may be written; an
// existing one must be a regular file, none of the job's inputs (compared as
// files, whatever names lead to them) and no plan. On refusal the German
// message names the file and says that nothing was written.
Ergebnis AusgabeZielPruefen(const QString &ziel, const QStringList &eingaben = {});

// The calendar file: as above, and an existing file must look like a calendar
// (a whole number of 14-byte records holding binary values, not text).
Ergebnis KalenderZielPruefen(const QString &ziel);

} // namespace kob
