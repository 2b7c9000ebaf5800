// Steiermark: Steiermärkisches Berufsschulorganisationsgesetz 1979 – StBOG (its
// own short title, in the version LGBl. Nr. 72/2018), § 44 Abs. 2, checked
// against its text (jusline.at, Stand 29.07.2021; compared again on 15.12.2026).
// Easter and Whit Tuesday are free outright (lit. e and f). Abs. 2a reads
// "(Anm.: entfallen)"; the law names no autumn break, so there is no trade of one
// for the other.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &steiermark()
{
    const auto lit = [](const char16_t *buchstabe) {
        return geprueft(u"StBOG § 44 Abs. 2 lit. "_s + QString::fromUtf16(buchstabe),
                        u"jusline.at/gesetz/stmk_bsog_1979/paragraf/44, Stand 29.07.2021"_s,
                        u"2026-12-15"_s);
    };
    static const Regelwerk werk{
        Bundesland::Steiermark,
        u"StBOG § 44 Abs. 2"_s,
        gesetzlicheFeiertage(lit(u"a")) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), lit(u"a")),
            landespatron(u"hl. Josef"_s, u"19. März"_s, am(19, 3), lit(u"a")),
            mitGrund(freierTag(u"23. Dezember, wenn er ein Montag ist"_s, am(23, 12), lit(u"b"),
                      Bedingung::WennMontag), u"Weihnachtsferien"_s),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), lit(u"b")),
            mitGrund(freierTag(u"7. Jänner, wenn er ein Freitag ist"_s, am(7, 1), lit(u"b"),
                      Bedingung::WennFreitag), u"Weihnachtsferien"_s),
            samstagNachFreiemFreitag(lit(u"c")),
            ferien(u"Semesterferien (dritte Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(3, 0), semesterwoche(3, 5), lit(u"d")),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), lit(u"e")),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Dienstag nach Pfingsten)"_s,
                   ostern(48), ostern(51), lit(u"f")),
        },
        u"Keine Herbstferien: StBOG § 44 Abs. 2 lit. e und f geben den Dienstag nach Ostern und "
        "nach Pfingsten frei; Herbstferien nennt das Gesetz nicht (Abs. 2a: „(Anm.: "
        "entfallen)“)."_s,
    };
    return werk;
}

} // namespace kob::regeln
