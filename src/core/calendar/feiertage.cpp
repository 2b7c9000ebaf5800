#include "feiertage.h"

#include "settings/appsettings.h"
#include "util/kobtools.h"

#include <algorithm>

namespace kob {

namespace {

class Tabelle {
public:
    explicit Tabelle(Feiertage &f) : f_(f) {}

    // A single day without lessons, with or without the holiday flag.
    void tag(const QDate &d, bool markiert)
    {
        bereich(d, d);
        if (markiert)
            f_.markiert.push_back(d);
    }
    void bereich(const QDate &von, const QDate &bis) { f_.ohneUnterricht.push_back({von, bis}); }
    void markiere(const QDate &d) { f_.markiert.push_back(d); }

private:
    Feiertage &f_;
};

} // namespace

bool Feiertage::frei(const QDate &tag) const
{
    return std::any_of(ohneUnterricht.begin(), ohneUnterricht.end(),
                       [&](const Bereich &b) { return b.von <= tag && tag <= b.bis; });
}

bool Feiertage::feiertag(const QDate &tag) const
{
    return std::find(markiert.begin(), markiert.end(), tag) != markiert.end();
}

Feiertage FeiertageBerechnen(const QDate &ersterTag, const AppSettingsRecord &einstellungen)
{
    Feiertage f;
    if (!ersterTag.isValid())
        return f;
    Tabelle t(f);
    const int sj = SchuljahrVon(DatumWert(ersterTag));
    const int y = sj + 1;
    const QDate ostern = DatumAusWert(Ostersonntag(y));

    t.tag(QDate(sj, 10, 26), true);
    t.tag(QDate(sj, 11, 1), true);
    t.tag(QDate(sj, 11, 2), true);
    t.tag(QDate(sj, 12, 8), true);

    t.bereich(QDate(sj, 12, 24), QDate(y, 1, 6));
    t.markiere(QDate(sj, 12, 25));
    t.markiere(QDate(sj, 12, 26));
    t.markiere(QDate(y, 1, 1));
    t.markiere(QDate(y, 1, 6));

    if (einstellungen.Semester) {
        const double beginn = SemesterferienBeginn(y, einstellungen.Semesterwoche);
        // A week choice outside 1 to 3 names no week at all.
        if (beginn != 0) {
            const QDate s = DatumAusWert(beginn);
            t.bereich(s, s.addDays(6));
        }
    }
    if (einstellungen.Josef)
        t.tag(QDate(y, 3, 19), false);

    // Saturday before Palm Sunday to Easter Tuesday.
    t.bereich(ostern.addDays(-8), ostern.addDays(2));
    t.markiere(ostern.addDays(1));
    t.tag(QDate(y, 5, 1), true);
    t.tag(ostern.addDays(39), true);
    // Saturday before Whit Sunday to Whit Tuesday.
    t.bereich(ostern.addDays(48), ostern.addDays(51));
    t.markiere(ostern.addDays(50));
    t.tag(ostern.addDays(60), true);
    return f;
}

} // namespace kob
