// Line counting, trimming and file sizes of cell texts and files.
#include "core/util/kobtools.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace kob {

qint64 DateiGroesse(const QString &dateiName)
{
    if (dateiName.isEmpty())
        return 0;
    const QFileInfo info(dateiName);
    if (!info.exists() || !info.isFile())
        return 0;
    return info.size();
}

const std::array<QString, 8> WochentagKurz = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s,
                                             u"Fr"_s, u"Sa"_s, u"So"_s, u"xx"_s};

int PosAb(const QString &teil, const QString &text, int start)
{
    if (teil.isEmpty())
        return 0;
    const qsizetype ab = start < 1 ? 0 : qsizetype(start) - 1;
    if (ab >= text.size())
        return 0;
    return int(text.indexOf(teil, ab) + 1);
}

int ZeilenZahl(const QString &trenner, const QString &text)
{
    int zahl = 1;
    int pos = PosAb(trenner, text, 1);
    while (pos > 0) {
        ++zahl;
        pos = PosAb(trenner, text, pos + 1);
    }
    return zahl;
}

QString RechtsTrimmen(const QString &text)
{
    qsizetype ende = text.size();
    while (ende > 0 && text.at(ende - 1).unicode() <= 32)
        --ende;
    return text.left(ende);
}

} // namespace kob
