#pragma once
// Whether two names lead to the same file: a relative name, a link or another
// spelling of the same path included. Every "is this the same file?" of the
// program asks here.

#include <QString>

namespace kob {

// The same existing file (by device and inode), or, where either does not
// exist (yet), the same absolute path. Empty names are never the same file.
bool DieselbeDatei(const QString &a, const QString &b);

} // namespace kob
