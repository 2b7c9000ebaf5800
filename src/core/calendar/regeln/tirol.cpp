// Tirol: the school-time rules for Berufsschulen were not found in a stored
// copy of the law. Every rule is unchecked: compare it with the course decree.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &tirol()
{
    const Quelle q = ungeprueft(u"Tiroler Schulzeitrecht für Berufsschulen (nicht geprüft)"_s);
    static const Regelwerk werk{
        Bundesland::Tirol,
        u"Tiroler Schulzeitrecht für Berufsschulen (ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            landespatron(u"hl. Josef"_s, u"19. März"_s, am(19, 3), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (zweite Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(2, 0), semesterwoche(2, 5), q),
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
