// Vorarlberg: Pflichtschulzeitgesetz (LGBl.Nr. 31/1998). § 5 Abs. 6 was read
// (semester holidays of ganzjährige Berufsschulen from the second Monday of
// February); § 6, which lists the free days of Berufsschulen, was not found in
// a stored copy, so every rule is unchecked: compare it with the course decree.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &vorarlberg()
{
    const Quelle q = ungeprueft(u"Vbg. Pflichtschulzeitgesetz § 6 (nicht geprüft)"_s);
    const Quelle semester = ungeprueft(u"Vbg. Pflichtschulzeitgesetz § 5 Abs. 6 (gilt dort für "
                                       "ganzjährige Berufsschulen)"_s);
    static const Regelwerk werk{
        Bundesland::Vorarlberg,
        u"Vbg. Pflichtschulzeitgesetz §§ 5 und 6 (ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            landespatron(u"hl. Josef"_s, u"19. März"_s, am(19, 3), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (zweite Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(2, 0), semesterwoche(2, 5), semester),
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
