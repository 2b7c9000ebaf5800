#pragma once
// One day of the course calendar, as every calendar user holds it in memory
// and as the calendar file stores it (14 bytes, little-endian, in this order).

#include <QtGlobal>

namespace kob {

struct TDtm {
    double Datum = 0;       // days since 30 December 1899, whole days
    quint16 Wochentag = 0;  // 0 Monday ... 6 Sunday
    quint16 Unterricht = 0; // 1 = lessons are held
    quint16 Feiertag = 0;   // 1 = public holiday or Sunday

    friend bool operator==(const TDtm &a, const TDtm &b)
    {
        return a.Datum == b.Datum && a.Wochentag == b.Wochentag
            && a.Unterricht == b.Unterricht && a.Feiertag == b.Feiertag;
    }
    friend bool operator!=(const TDtm &a, const TDtm &b) { return !(a == b); }
};

// Size of one record in the calendar file.
constexpr int TDtmGroesse = 14;

} // namespace kob
