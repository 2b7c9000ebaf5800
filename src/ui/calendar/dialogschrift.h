#pragma once
// The larger and smaller captions of the calendar dialogs, as a share of the
// desktop font, so that they grow with it instead of keeping a pixel size.

#include <QFont>

namespace kob {

inline QFont schriftAnteil(const QFont &basis, qreal anteil, bool fett = false)
{
    QFont f = basis;
    if (basis.pointSizeF() > 0)
        f.setPointSizeF(basis.pointSizeF() * anteil);
    else
        f.setPixelSize(qMax(1, qRound(basis.pixelSize() * anteil)));
    f.setBold(fett);
    return f;
}

} // namespace kob
