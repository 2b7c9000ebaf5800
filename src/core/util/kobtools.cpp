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

int ZeilenZahl(QStringView text)
{
    // Each LF behind a CR ends a line; a lone CR or LF does not.
    int zahl = 1;
    for (qsizetype i = text.indexOf(u'\n', 1); i > 0; i = text.indexOf(u'\n', i + 1))
        zahl += text.at(i - 1) == u'\r' ? 1 : 0;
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
