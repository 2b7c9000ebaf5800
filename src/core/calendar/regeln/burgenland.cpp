// Burgenland: Burgenländisches Pflichtschulgesetz 1995 § 53 Abs. 2, checked
// against its text (gesetzefinden.at; compared again on 15.12.2026). Easter
// and Whit Tuesday are free outright, and the paragraph names no autumn break.
// The week of the semester holidays is set in § 52 Abs. 2, which was not read;
// an earlier version (§ 51 Abs. 1, lexisnexis.at) began them "grundsätzlich am
// zweiten Montag im Februar".
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &burgenland()
{
    const auto z = [](const char16_t *ziffer) {
        return geprueft(u"Bgld. PflSchG 1995 § 53 Abs. 2 Z "_s + QString::fromUtf16(ziffer),
                        u"gesetzefinden.at/landesrecht/landesgesetze/bgld-pflschg-1995/para-53, "
                        "geltende Fassung"_s,
                        u"2026-12-15"_s);
    };
    const Quelle semesterwoche2 = ungeprueft(
        u"Bgld. PflSchG 1995 § 53 Abs. 2 Z 4 mit § 52 Abs. 2 (nicht gelesen); frühere Fassung "
        "§ 51 Abs. 1: „beginnen grundsätzlich am zweiten Montag im Februar“"_s,
        u"cert05external-www.360.lexisnexis.at/d/rechtsnorm_ris/51_bgld_pflschg_1995/"
        "L-0-P51-AF54"_s);
    static const Regelwerk werk{
        Bundesland::Burgenland,
        u"Bgld. PflSchG 1995 § 53 Abs. 2"_s,
        gesetzlicheFeiertage(z(u"1")) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), z(u"1")),
            landespatron(u"hl. Martin"_s, u"11. November"_s, am(11, 11), z(u"1")),
            mitGrund(freierTag(u"23. Dezember, wenn er ein Montag ist"_s, am(23, 12), z(u"2"),
                      Bedingung::WennMontag), u"Weihnachtsferien"_s),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), z(u"2")),
            samstagNachFreiemFreitag(z(u"3")),
            ferien(u"Semesterferien (zweite Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(2, 0), semesterwoche(2, 5), semesterwoche2),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), z(u"5")),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Dienstag nach Pfingsten)"_s,
                   ostern(48), ostern(51), z(u"6")),
        },
        u"Keine Herbstferien: Bgld. PflSchG 1995 § 53 Abs. 2 Z 5 und 6 geben den Dienstag nach "
        "Ostern und nach Pfingsten frei."_s,
    };
    return werk;
}

} // namespace kob::regeln
