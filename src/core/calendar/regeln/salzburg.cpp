// Salzburg: Berufsschulen fall under the Salzburger Schulzeit-Ausführungsgesetz
// 2018 (§ 1 Abs. 1 Z 2: berufsbildende Pflichtschulen; gesetzefinden.at), whose
// free days of the Berufsschulen were not in a stored copy; the paragraph
// "Schulfrei sind folgende Tage" found at gesetzefinden.at (lsb20001169 § 15)
// belongs to the agricultural schools' law and does not apply. Every rule is
// unchecked and rests on the state's page and the Landesberufsschulen's own:
// the Landesschulrat's Ferienübersicht 2022/23 (lsr-sbg.gv.at) gives the Landes-
// berufsschulen the dates of the other schools, Saturdays included (semester
// week 13. to 18.02.2023, Easter from Saturday 01.04.2023, Whitsun from
// Saturday 27.05.2023), but no autumn break and instead Easter and Whit Tuesday.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

namespace {

// A rule that rests on the pages named in beleg, the law's text not found.
Quelle seite(const QString &beleg)
{
    return ungeprueft(u"Sbg. Schulzeit-Ausführungsgesetz 2018, schulfreie Tage der "
                      "Berufsschulen nicht gefunden; "_s + beleg);
}

} // namespace

const Regelwerk &salzburg()
{
    const QString lsr = u"lsr-sbg.gv.at Ferienübersicht 2022/23: die Ferientermine der "
                        "Landesberufsschulen „sind grundsätzlich ident mit den Terminen der "
                        "anderen Schularten“"_s;
    const Quelle q = seite(lsr);
    const Quelle semester = seite(lsr + u", „Semesterferien 2023 | 13.02.2023 - 18.02.2023“"_s);
    const Quelle ostern_ = seite(
        lsr + u", „Osterferien 2023 | 01.04.2023 - 10.04.2023“, Landesberufsschulen auch der "
              "Dienstag nach Ostern; lbs3.salzburg.at: „Samstag 12. April bis Montag 21. April "
              "2025: Osterferien“; lbs2.salzburg.at: „Mo., 14. – Di., 22. Apr. 2025 "
              "Osterferien“"_s);
    const Quelle pfingsten = seite(
        lsr + u", „Pfingsten 2023 | 27.05.2023 - 29.05.2023“, Landesberufsschulen auch der "
              "Dienstag nach Pfingsten; lbs2.salzburg.at 2024/25: „der 10. Juni ist schulfrei“; "
              "lbs4.salzburg.at: „Pfingstferien | Mo+Di, 25.+26.05.2026“"_s);
    static const Regelwerk werk{
        Bundesland::Salzburg,
        u"Sbg. Schulzeit-Ausführungsgesetz 2018 (ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            landespatron(u"hl. Rupert"_s, u"24. September"_s, am(24, 9), q),
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (zweite Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(2, 0), semesterwoche(2, 5), semester),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), ostern_),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Dienstag nach Pfingsten)"_s,
                   ostern(48), ostern(51), pfingsten),
        },
        u"Keine Herbstferien: Die Herbstferien gelten nicht für die Landesberufsschulen, „hier "
        "sind der Dienstag nach Ostern und Pfingsten Schulfrei“ (lsr-sbg.gv.at, Ferienübersicht "
        "2022/23); „Berufsschulen haben keine Herbstferien“ (lbs3.salzburg.at, 2024/25). "
        "Gesetzestext nicht gefunden."_s,
    };
    return werk;
}

} // namespace kob::regeln
