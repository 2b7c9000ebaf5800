// Wien: Wiener Schulgesetz § 60 Abs. 2 Z 1 lit. b was read (jusline.at, Stand
// 22.12.2024): semester holidays from the first Monday of February, in the school
// year of the Berufsschulen; Z 3 makes the Bildungsdirektion move them whenever
// the federal schools in Wien are moved (none for 2026/27 or 2027/28 found). The
// free days of Berufsschulen were not found in a stored copy, so those rules are
// unchecked: compare them with the course decree.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &wien()
{
    const Quelle q = ungeprueft(u"WrSchG, schulfreie Tage der Berufsschulen (nicht geprüft)"_s);
    const Quelle semester = geprueft(u"WrSchG § 60 Abs. 2 Z 1 lit. b"_s,
                                     u"jusline.at/gesetz/wrschg/paragraf/60, Stand 22.12.2024"_s,
                                     u"2026-12-15"_s);
    static const Regelwerk werk{
        Bundesland::Wien,
        u"Wiener Schulgesetz (Semesterferien § 60; sonst ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            landespatron(u"hl. Leopold"_s, u"15. November"_s, am(15, 11), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (erste Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(1, 0), semesterwoche(1, 5), semester),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Ostermontag)"_s, ostern(-8),
                   ostern(1), q),
            freierTag(u"Dienstag nach Ostern"_s, ostern(2), q, Bedingung::OhneHerbstferien),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Pfingstmontag)"_s, ostern(48),
                   ostern(50), q),
            freierTag(u"Dienstag nach Pfingsten"_s, ostern(51), q, Bedingung::OhneHerbstferien),
            ferien(u"Herbstferien (27. bis 31. Oktober)"_s, am(27, 10), am(31, 10), q,
                   Bedingung::MitHerbstferien),
        },
    };
    return werk;
}

} // namespace kob::regeln
