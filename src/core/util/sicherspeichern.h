#pragma once
// Finishing a QSaveFile so that a failed write never replaces the old file.
// QSaveFile::commit() alone reports success when the disk fills up during
// the last buffered write (the file is then cut short); flushing first and
// checking the error catches it.

#include <QSaveFile>

namespace kob {

// Flushes and commits; on any write error discards the temporary file and
// returns false, leaving the previous file untouched. The error stays in
// datei.errorString().
bool SicherAbschliessen(QSaveFile &datei);

} // namespace kob
