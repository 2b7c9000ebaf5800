#pragma once
// The calendar editor without its window: the days, the page of 12 weeks
// shown, the cells of that page with their colours, and switching the lessons
// mark of a day. Page 0 starts at the first day; every later page starts on a
// Monday (index p * 84 - weekday of the first day).

#include "core/calendar/tdtm.h"

#include <QLocale>
#include <QString>
#include <array>
#include <vector>

namespace kob {

class KalenderSeiten {
public:
    static constexpr int Spalten = 8; // Monday to Sunday, then the week number
    static constexpr int Zeilen = 13; // the titles, then 12 weeks
    static constexpr int WochenSpalte = 7;
    static constexpr int TageJeSeite = 84;

    enum class Hintergrund { Titel, Weiss, Grau, Blaugrau };
    enum class Schrift { Schwarz, Rot, Silber };

    struct Zelle {
        QString text;
        Hintergrund hintergrund = Hintergrund::Weiss;
        Schrift schrift = Schrift::Schwarz;
        int tagIndex = -1; // the day shown in the cell, -1 for none
    };
    using Gitter = std::array<std::array<Zelle, Spalten>, Zeilen>; // [zeile][spalte]

    explicit KalenderSeiten(std::vector<TDtm> tage = {});

    const std::vector<TDtm> &Tage() const { return tage_; }
    bool leer() const { return tage_.empty(); }
    int Seite() const { return seite_; }

    // Index of the first day of a page (0 for page 0).
    int startIndex(int seite) const;
    int startIndex() const { return startIndex(seite_); }

    // Turn the page; false when there is no such page (nothing changes).
    bool naechstes_Monat();
    bool voriges_Monat();

    // "September - November 2009": the month of the page's first day and the
    // month and year of the day 84 days on, or of the last day when sooner.
    QString bereichText(const QLocale &sprache) const;

    // The cells of the current page.
    Gitter ZellenFuellen() const;

    // Switches the lessons mark of the day in that cell of the current page;
    // false (nothing changes) for the week column and cells without a day.
    bool Schultag(int zeile, int spalte);

private:
    int ersterWochentag() const { return tage_.empty() ? 0 : tage_.front().Wochentag; }
    static Zelle tagesZelle(const TDtm &tag, int index);

    std::vector<TDtm> tage_;
    int seite_ = 0;
};

} // namespace kob
