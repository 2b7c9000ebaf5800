#include "core/plan/dateiabdruck.h"

#include "core/plan/dateizugriff.h"

#include <QHash>
#include <QFileInfo>

namespace kob {

DateiAbdruck DateiAbdruck::von(const QString &datei)
{
    // Read as the plan reader reads: the time first, a device refused.
    QByteArray bytes;
    QDateTime geaendert;
    if (!DateiLesen(datei, bytes, geaendert).isEmpty())
        return DateiAbdruck();
    return ausGelesenem(bytes, geaendert);
}

DateiAbdruck DateiAbdruck::ausGelesenem(QByteArrayView bytes, const QDateTime &geaendert)
{
    DateiAbdruck abdruck;
    abdruck.groesse_ = bytes.size();
    abdruck.geaendert_ = geaendert;
    abdruck.hash_ = qHash(bytes, 0);
    abdruck.vorhanden_ = true;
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
    // The same size and time say nothing: a program may write in place and
    // put the time back, and shares keep coarse times. Only the bytes do.
    const DateiAbdruck jetzt = von(datei);
    return !jetzt.vorhanden_ || jetzt.groesse_ != groesse_ || jetzt.hash_ != hash_;
}

} // namespace kob
