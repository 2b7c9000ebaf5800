/*
 * Holds the calendar days and the current page, and builds each page's cell grid on demand from
 * them. startIndex maps a page number to the index of its first day; page turning, bereichText and
 * ZellenFuellen build on it. Schultag finds the day behind a cell through a freshly filled grid
 * and toggles its lessons flag in tage_. Nothing caches the grid, so every toggle shows in the
 * next ZellenFuellen.
 */
#include "core/calendar/kalenderseiten.h"

#include "core/util/kobtools.h"

#include <algorithm>

namespace kob {

using namespace Qt::Literals::StringLiterals;

KalenderSeiten::KalenderSeiten(std::vector<TDtm> tage) : tage_(std::move(tage)) {}

int KalenderSeiten::startIndex(int seite) const
{
    if (seite <= 0)
        return 0;
    // Subtracting the first day's weekday lands later pages on a Monday. Example: if the first day
    // is a Wednesday (2), page 1 starts at index 82, whose weekday is (2 + 82) % 7 = 0.
    return std::max(0, seite * TageJeSeite - ersterWochentag());
}

bool KalenderSeiten::naechstes_Monat()
{
    // A page whose first index lies past the last day does not exist, so the page stays as it is.
    if (startIndex(seite_ + 1) >= int(tage_.size()))
        return false;
    ++seite_;
    return true;
}

bool KalenderSeiten::voriges_Monat()
{
    if (seite_ == 0)
        return false;
    --seite_;
    return true;
}

QString KalenderSeiten::bereichText(const QLocale &sprache) const
{
    if (tage_.empty())
        return QString();
    const int i = startIndex();
    // The end is the day 84 on from the page's start, clamped to the last day. Example: with 100
    // days, page 1 starts at 82 and gives min(166, 99) = 99.
    const int ende = std::min(i + TageJeSeite, int(tage_.size()) - 1);
    const QDate von = DatumAusWert(tage_[size_t(i)].Datum);
    const QDate bis = DatumAusWert(tage_[size_t(ende)].Datum);
    return sprache.monthName(von.month(), QLocale::LongFormat) + u" - "_s
        + sprache.monthName(bis.month(), QLocale::LongFormat) + u' '
        + QString::number(bis.year());
}

KalenderSeiten::Zelle KalenderSeiten::tagesZelle(const TDtm &tag, int index)
{
    const QDate d = DatumAusWert(tag.Datum);
    Zelle z;
    z.tagIndex = index;
    z.text = QString::number(d.day());
    if (tag.Unterricht == 0) {
        z.hintergrund = Hintergrund::Blaugrau;
        z.schrift = Schrift::Silber;
    } else {
        // School days alternate white and grey by month parity, so month borders are visible.
        z.hintergrund = d.month() % 2 == 1 ? Hintergrund::Weiss : Hintergrund::Grau;
        z.schrift = Schrift::Schwarz;
    }
    // A holiday gets red text on free days and school days alike, overriding the colour chosen
    // above.
    if (tag.Feiertag == 1)
        z.schrift = Schrift::Rot;
    return z;
}

KalenderSeiten::Gitter KalenderSeiten::ZellenFuellen() const
{
    Gitter g;
    for (int s = 0; s < Spalten; ++s) {
        Zelle &titel = g[0][size_t(s)];
        titel.text = WochentagKurz[size_t(s)];
        titel.hintergrund = Hintergrund::Titel;
        // Column 6 is Sunday, whose title is red.
        titel.schrift = s == 6 ? Schrift::Rot : Schrift::Schwarz;
    }
    g[0][WochenSpalte].text = u"Wo"_s;

    int zeile = 1;
    // Days fill the rows by weekday, and a row ends after Sunday. A page starting midweek
    // therefore leaves the earlier cells of row 1 empty. Filling stops after 12 weeks or at the
    // last day.
    for (int i = startIndex(); i < int(tage_.size()) && zeile < Zeilen; ++i) {
        const TDtm &tag = tage_[size_t(i)];
        // A damaged record with a weekday beyond Sunday has no cell.
        if (tag.Wochentag > 6)
            continue;
        g[size_t(zeile)][tag.Wochentag] = tagesZelle(tag, i);
        if (tag.Wochentag == 0)
            g[size_t(zeile)][WochenSpalte].text = QString::number(i / 7 + 1);
        if (tag.Wochentag == 6)
            ++zeile;
    }
    return g;
}

bool KalenderSeiten::Schultag(int zeile, int spalte)
{
    // The title row, the week column and anything outside the grid hold no day.
    if (zeile < 1 || zeile >= Zeilen || spalte < 0 || spalte >= WochenSpalte)
        return false;
    // The grid is rebuilt to find which day the cell shows; an empty cell holds -1.
    const int index = ZellenFuellen()[size_t(zeile)][size_t(spalte)].tagIndex;
    if (index < 0)
        return false;
    TDtm &tag = tage_[size_t(index)];
    // Toggles between 0 and 1; any other non-zero value becomes 0.
    tag.Unterricht = tag.Unterricht == 0 ? 1 : 0;
    return true;
}

} // namespace kob
