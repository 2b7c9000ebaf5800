#pragma once
// The larger and smaller captions of the calendar dialogs, as a share of the
// desktop font, so that they grow with it instead of keeping a pixel size. At
// the usual desktop font of 9 points (12 pixels) a share of 4/3 gives the 16
// pixels the dialogs have always shown, 13/12 their 13 pixels.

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
