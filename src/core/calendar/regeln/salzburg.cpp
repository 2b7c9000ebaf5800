// Salzburg: Berufsschulen fall under the Salzburger Schulzeit-Ausführungsgesetz
// 2018 (§ 1: berufsbildende Pflichtschulen), whose list of free days was not
// found in a stored copy; the agricultural schools' law does not apply. Easter
// and Whitsun follow the Landesberufsschulen's own calendars: Holy Week Monday
// to Easter Tuesday (LBS 2, LBS 4; LBS 3 ends on the Monday) and Whit Monday
// and Tuesday (LBS 2, LBS 4). Their pages also say there is no autumn break.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &salzburg()
{
    const Quelle q = ungeprueft(u"Sbg. Schulzeit-Ausführungsgesetz 2018 § 1 (schulfreie Tage "
                                "der Berufsschulen nicht gefunden)"_s);
    const Quelle ostern_ = ungeprueft(
        u"Sbg. Schulzeit-Ausführungsgesetz 2018 (nicht gefunden); LBS 2 Salzburg: „Mo., 14. – "
        "Di., 22. Apr. 2025 Osterferien“; LBS 4: „Mo, 30.03.2026 bis Di, 07.04.2026“"_s);
    const Quelle pfingsten = ungeprueft(
        u"Sbg. Schulzeit-Ausführungsgesetz 2018 (nicht gefunden); LBS 2 Salzburg 2024/25: „der "
        "10. Juni ist schulfrei“; LBS 4: „Pfingstferien Mo+Di“"_s);
    static const Regelwerk werk{
        Bundesland::Salzburg,
        u"Sbg. Schulzeit-Ausführungsgesetz 2018 (ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            landespatron(u"hl. Rupert"_s, u"24. September"_s, am(24, 9), q),
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (zweite Februarwoche, Montag bis Freitag)"_s,
                   semesterwoche(2, 0), semesterwoche(2, 4), q),
            ferien(u"Osterferien (Montag der Karwoche bis Dienstag nach Ostern)"_s, ostern(-6),
                   ostern(2), ostern_),
            ferien(u"Pfingstferien (Pfingstmontag und Dienstag nach Pfingsten)"_s, ostern(50),
                   ostern(51), pfingsten),
        },
        u"Keine Herbstferien: „Berufsschulen haben keine Herbstferien“ (LBS 3 Salzburg; "
        "Gesetzestext nicht gefunden)."_s,
    };
    return werk;
}

} // namespace kob::regeln
