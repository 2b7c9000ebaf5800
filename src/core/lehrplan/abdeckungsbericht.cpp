#include "core/lehrplan/abdeckungsbericht.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kob {

QString WochenText(QList<int> wochen)
{
    std::sort(wochen.begin(), wochen.end());
    wochen.erase(std::unique(wochen.begin(), wochen.end()), wochen.end());
    QStringList teile;
    for (qsizetype i = 0; i < wochen.size();) {
        qsizetype j = i;
        while (j + 1 < wochen.size() && wochen[j + 1] == wochen[j] + 1)
            ++j;
        if (j - i >= 2)
            teile << u"%1–%2"_s.arg(wochen[i]).arg(wochen[j]);
        else
            for (qsizetype k = i; k <= j; ++k)
                teile << QString::number(wochen[k]);
        i = j + 1;
    }
    return teile.join(u", "_s);
}

AbdeckungsBericht AbdeckungsBerichtAus(const Stundenbilanz &bilanz,
                                       const QHash<QString, QList<int>> &wochen,
                                       const QString &lehrplan, const QString &gegenstand)
{
    AbdeckungsBericht bericht;
    bericht.lehrplan = lehrplan;
    bericht.gegenstand = gegenstand;
    for (const BereichStand &b : bilanz.bereiche())
        bericht.zeilen.push_back({b.id, b.name, b.mindestens, b.geplant, WochenText(wochen.value(b.id))});
    bericht.geplant = bilanz.geplant();
    bericht.stufenStunden = bilanz.stufenStunden();
    for (const BilanzWarnung &w : bilanz.warnungen())
        bericht.warnungen << w.text;
    return bericht;
}

} // namespace kob
