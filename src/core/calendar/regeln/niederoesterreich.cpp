// Niederösterreich: the school time of the Berufsschulen is set by the NÖ
// Pflichtschulgesetz 2018 (LGBl. Nr. 47/2018), whose VI. Hauptstück
// "Schulzeitrechtliche Bestimmungen" replaced the NÖ Schulzeitgesetz 1978 on
// 1 January 2019 (its § 5 on Berufsschulen is repealed since then). Of that law
// only the table of contents was in a stored copy (RIS, Fassung vom 24.03.2023);
// its paragraphs on the Berufsschulen were not. Every rule is unchecked: compare
// it with the course decree.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &niederoesterreich()
{
    const Quelle q = ungeprueft(
        u"NÖ Pflichtschulgesetz 2018 (LGBl. Nr. 47/2018), VI. Hauptstück, Bestimmungen für "
        "Berufsschulen nicht gefunden"_s);
    static const Regelwerk werk{
        Bundesland::Niederoesterreich,
        u"NÖ Pflichtschulgesetz 2018, VI. Hauptstück (ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            landespatron(u"hl. Leopold"_s, u"15. November"_s, am(15, 11), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (erste Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(1, 0), semesterwoche(1, 5), q),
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
