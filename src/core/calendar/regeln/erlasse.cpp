// Decrees that change one school year of one state, each with its source.
// They are applied on top of the state's rules; the teacher's own "Semesterferien
// ab" setting is applied on top of them.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const std::vector<Erlass> &erlasse()
{
    static const std::vector<Erlass> liste = {
        // The Bildungsdirektion moves the week (Vbg. Pflichtschulzeitgesetz § 5 Abs. 6).
        {Bundesland::Vorarlberg, 2026, QDate(2027, 2, 15),
         ungeprueft(u"BGBl. II Nr. 297/2025 mit Vbg. Pflichtschulzeitgesetz § 5 Abs. 6: "
                    "Semesterferien 15. bis 19. Februar 2027"_s,
                    u"BGBl. II Nr. 297/2025"_s)},
    };
    return liste;
}

} // namespace kob::regeln
