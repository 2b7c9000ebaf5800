#include "core/util/dieselbedatei.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace kob {

bool DieselbeDatei(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code fehler;
    const std::filesystem::path pa(QFile::encodeName(a).toStdString());
    const std::filesystem::path pb(QFile::encodeName(b).toStdString());
    if (std::filesystem::equivalent(pa, pb, fehler))
        return true;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace kob
