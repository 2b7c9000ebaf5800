// Vorarlberg: Pflichtschulzeitgesetz (LGBl.Nr. 31/1998; RIS, Fassung vom 28.05.2023,
// and gesetzefinden.at). § 5 was read: the semester holidays of ganzjährige
// Berufsschulen begin on the second Monday of February and the Bildungsdirektion
// may move them by a week (Abs. 6); the courses of lehrgangsmäßige Berufsschulen
// are set by its decree (Abs. 4). § 6, the free days of the Berufsschulen, was not
// in a stored copy, so every rule is unchecked. The law's § 3 (general compulsory
// schools) and the Landwirtschaftsschulgesetz § 26 Abs. 3 lit. c free 23 December
// when it is a Monday and 7 January when it is a Friday; whether § 6 does the same
// for the Berufsschulen is not known, so those days stay school days here.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &vorarlberg()
{
    const Quelle q = ungeprueft(u"Vbg. Pflichtschulzeitgesetz § 6 (nicht gefunden)"_s);
    const Quelle semester = ungeprueft(
        u"Vbg. Pflichtschulzeitgesetz § 5 Abs. 6: „Die Semesterferien bei ganzjährigen "
        "Berufsschulen … beginnen am zweiten Montag im Februar“; für lehrgangsmäßige "
        "Berufsschulen § 6 nicht gefunden"_s,
        u"gesetzefinden.at/landesrecht/landesgesetze/lvb20000230/para-5, gelesen am 2026-12-15"_s);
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
