// Decrees that change one school year of one state, each with its source.
// They are applied on top of the state's rules; the teacher's own "Semesterferien
// ab" setting is applied on top of them.
//
// The ministry moves the week by the Schulzeitgesetz 1985 § 2 Abs. 2a, which
// governs the federal schools; for the Berufsschulen the state's own school-time
// law lets its Bildungsdirektion follow. None of those state decrees was found,
// so every entry stays unchecked and names what it rests on. For 2027/28 no
// decree was found in any state (looked for on 2026-12-15).
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const std::vector<Erlass> &erlasse()
{
    // Salzburg and Tirol: the BGBl. II numbers of the two decrees were not found.
    const auto westen = [](const char16_t *land) {
        return ungeprueft(
            u"Verordnung des Bildungsministeriums (Nummer im BGBl. II nicht gefunden): die "
            "Semesterferien 2027 „werden nach Vorarlberg nun auch in Salzburg und Tirol von der "
            "zweiten in die dritte Februarwoche verlegt“ (krone.at/4003825, 3.1.2026); für die "
            "Berufsschulen in %1 keine eigene Verordnung gefunden"_s.arg(QString::fromUtf16(land)),
            u"Meldung vom 3.1.2026, gelesen am 2026-12-15"_s);
    };
    static const std::vector<Erlass> liste = {
        {Bundesland::Vorarlberg, 2026, QDate(2027, 2, 15),
         ungeprueft(u"BGBl. II Nr. 297/2025 (Schulzeitgesetz 1985 § 2 Abs. 2a, Bundesschulen): "
                    "Semesterferien 2026/27 ab dem dritten Montag im Februar; Landespressedienst "
                    "17.12.2025: „vom 15. bis 20. Februar 2027“; die Verordnung der "
                    "Bildungsdirektion für die Berufsschulen (Vbg. Pflichtschulzeitgesetz § 5 "
                    "Abs. 6) nicht gefunden"_s,
                    u"BGBl. II Nr. 297/2025, kundgemacht am 16.12.2025 (somes.at, "
                    "presse.vorarlberg.at), gelesen am 2026-12-15"_s)},
        {Bundesland::Salzburg, 2026, QDate(2027, 2, 15), westen(u"Salzburg")},
        {Bundesland::Tirol, 2026, QDate(2027, 2, 15), westen(u"Tirol")},
    };
    return liste;
}

} // namespace kob::regeln
