#include "core/print/textteilen.h"

namespace kob {

void TextTeilen(const QString &trenner, const QString &eingabe, ExText &rec)
{
    // The text may be rec.Rest itself, so work on a copy.
    const QString text = eingabe;
    const qsizetype p = trenner.isEmpty() ? -1 : text.indexOf(trenner);
    if (p >= 0) {
        rec.Anfang = text.left(p);
        rec.Rest = text.mid(p + trenner.size());
        rec.Vorhanden = true;
    } else {
        rec.Anfang = text;
        rec.Rest.clear();
        rec.Vorhanden = !text.isEmpty();
    }
}

bool TextZeilen::naechste(QStringView &zeile)
{
    if (rest_.isEmpty())
        return false;
    const qsizetype p = trenner_.isEmpty() ? -1 : rest_.indexOf(trenner_);
    if (p < 0) {
        zeile = rest_;
        rest_ = {};
    } else {
        zeile = rest_.first(p);
        rest_ = rest_.sliced(p + trenner_.size());
    }
    return true;
}

} // namespace kob
