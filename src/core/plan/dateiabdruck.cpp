#include "core/plan/dateiabdruck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kob {

namespace {

// The hash of the file's bytes; empty when it cannot be read.
QByteArray hashVon(QFile &datei)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&datei))
        return QByteArray();
    return hash.result();
}

} // namespace

DateiAbdruck DateiAbdruck::von(const QString &datei)
{
    DateiAbdruck abdruck;
    QFile f(datei);
    const QFileInfo info(datei);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return abdruck;
    abdruck.groesse_ = f.size();
    abdruck.geaendert_ = info.lastModified();
    abdruck.hash_ = hashVon(f);
    abdruck.vorhanden_ = !abdruck.hash_.isEmpty();
    return abdruck;
}

bool DateiAbdruck::geaendertSeit(const QString &datei) const
{
    const QFileInfo info(datei);
    if (!info.isFile())
        return false;
    if (!vorhanden_)
        return true;
    if (info.size() != groesse_)
        return true;
    if (info.lastModified() == geaendert_)
        return false;
    return von(datei).hash_ != hash_;
}

} // namespace kob
