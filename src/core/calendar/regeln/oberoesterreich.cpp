// Oberösterreich: the school-time rules for Berufsschulen were not found in a
// stored copy of the law (the Oö. Schulzeitgesetz 1976 read covers the other
// compulsory schools). Every rule is unchecked: compare it with the course
// decree. Whit Tuesday is a school day and there is no autumn break, as the
// schools' own pages say.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &oberoesterreich()
{
    const Quelle q = ungeprueft(u"Oö. Schulzeitrecht für Berufsschulen (nicht geprüft)"_s);
    const Quelle pfingsten = ungeprueft(
        u"Oö. Schulzeitrecht für Berufsschulen (nicht gefunden); lehrgangsmäßige Berufsschule: "
        "„Der 25. Mai 2021 (Dienstag nach Pfingsten) ist jedoch ein Schultag“"_s);
    static const Regelwerk werk{
        Bundesland::Oberoesterreich,
        u"Oö. Schulzeitrecht für Berufsschulen (ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            landespatron(u"hl. Florian"_s, u"4. Mai"_s, am(4, 5), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (dritte Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(3, 0), semesterwoche(3, 5), q),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), q),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Pfingstmontag; Dienstag nach "
                   "Pfingsten ist Schultag)"_s,
                   ostern(48), ostern(50), pfingsten),
        },
        u"Keine Herbstferien: „Berufsschulen haben keine Herbstferien“ (Oberösterreich 2020; "
        "Gesetzestext nicht gefunden)."_s,
    };
    return werk;
}

} // namespace kob::regeln
