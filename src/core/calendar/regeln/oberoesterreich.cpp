// Oberösterreich: the Oö. Schulzeitgesetz 1976 covers all public compulsory
// schools (§ 1 Abs. 1); its § 5 holds the Berufsschulen. § 5 Abs. 1 to 3 were
// read (jusline.at, Stand 22.11.2024): the semester holidays of ganzjährige
// Berufsschulen begin on the third Monday of February (Abs. 2 Z 1 lit. b); for
// lehrgangsmäßige ones the school year is the Unterrichtsjahr and the Hauptferien
// (Abs. 2 Z 3). The paragraph's free days were not in the stored copy, so every
// rule is unchecked. Whether Easter Tuesday is free was not found anywhere; Whit
// Tuesday is a school day by a Berufsschule's own page, and Oberösterreich's
// Berufsschulen had no autumn break in 2020 by the press.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

namespace {

Quelle ungefunden(const QString &beleg)
{
    return ungeprueft(u"Oö. Schulzeitgesetz 1976 § 5, schulfreie Tage nicht gefunden"_s
                      + (beleg.isEmpty() ? QString() : u"; "_s + beleg));
}

} // namespace

const Regelwerk &oberoesterreich()
{
    const Quelle q = ungefunden({});
    const Quelle semester = ungeprueft(
        u"Oö. Schulzeitgesetz 1976 § 5 Abs. 2 Z 1 lit. b: Semesterferien der ganzjährigen "
        "Berufsschulen „am dritten Montag im Februar“; für lehrgangsmäßige Berufsschulen "
        "(Z 3) keine genannt, schulfreie Tage nicht gefunden"_s,
        u"jusline.at/gesetz/ooe_szg_1976/paragraf/5, Stand 22.11.2024, gelesen am 2026-12-15"_s);
    const Quelle pfingsten = ungefunden(
        u"bs-kremsmuenster.ac.at, 4. Lehrgang 2020/21: „Der 25. Mai 2021 (Dienstag nach "
        "Pfingsten) ist jedoch ein Schultag“"_s);
    static const Regelwerk werk{
        Bundesland::Oberoesterreich,
        u"Oö. Schulzeitgesetz 1976 § 5 (schulfreie Tage ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            landespatron(u"hl. Florian"_s, u"4. Mai"_s, am(4, 5), ungefunden(
                u"bs-kremsmuenster.ac.at: „am 4. Mai 2021 aufgrund der Feier des "
                "Landespatrons Hl. Florian“ kein Unterricht"_s)),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (dritte Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(3, 0), semesterwoche(3, 5), semester),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), q),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Pfingstmontag; Dienstag nach "
                   "Pfingsten ist Schultag)"_s,
                   ostern(48), ostern(50), pfingsten),
        },
        u"Keine Herbstferien: „Für 31.000 Schüler an 45 Standorten, nämlich in Berufsschulen und "
        "wenigen Höheren Schulen, gibt es diese Pause nicht“ (krone.at/2258171, Oberösterreich, "
        "Herbstferien 2020). Gesetzestext nicht gefunden."_s,
    };
    return werk;
}

} // namespace kob::regeln
