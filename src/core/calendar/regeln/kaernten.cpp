// Kärnten: Kärntner Schulgesetz § 80 Abs. 4 in the version in force since
// 1 July 2022, checked against its text (jusline.at, lexisnexis.at) up to
// lit. e; the stored copies break off in lit. f (Whitsun). Easter Tuesday is
// free outright and the law knows no autumn break.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &kaernten()
{
    const auto lit = [](const char16_t *buchstabe) {
        return geprueft(u"K-SchG § 80 Abs. 4 lit. "_s + QString::fromUtf16(buchstabe),
                        u"Fassung seit 1. Juli 2022 (lexisnexis.at)"_s, u"2026-12-14"_s);
    };
    const Quelle pfingsten = ungeprueft(u"K-SchG § 80 Abs. 4 lit. f (Text nicht vollständig gelesen)"_s,
                                        u"Fassung seit 1. Juli 2022"_s);
    // Lehrgangsmäßige Berufsschulen have no semester week (lit. d names only
    // ganzjährige and saisonmäßige schools, whose week is the second of February).
    static const Regelwerk werk{
        Bundesland::Kaernten,
        u"K-SchG § 80 Abs. 4 (seit 1. Juli 2022)"_s,
        gesetzlicheFeiertage(lit(u"a")) + std::vector<Regel>{
            freierTag(u"Tag der Volksabstimmung (10. Oktober)"_s, am(10, 10), lit(u"a")),
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), lit(u"a")),
            landespatron(u"hl. Josef"_s, u"19. März"_s, am(19, 3), lit(u"a")),
            mitGrund(freierTag(u"23. Dezember, wenn er ein Montag ist"_s, am(23, 12), lit(u"b"),
                      Bedingung::WennMontag), u"Weihnachtsferien"_s),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), lit(u"b")),
            samstagNachFreiemFreitag(lit(u"c")),
            {u"Samstag, 8. Jänner, wenn der Freitag davor schulfrei erklärt ist"_s,
             u"Samstag nach schulfreiem Freitag"_s, am(8, 1), am(8, 1), Wirkung::Frei,
             Bedingung::WennSamstagNachFreiemFreitag, lit(u"c")},
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), lit(u"e")),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Dienstag nach Pfingsten)"_s,
                   ostern(48), ostern(51), pfingsten),
        },
        u"Keine Herbstferien: K-SchG § 80 Abs. 4 lit. e gibt den Dienstag nach Ostern frei."_s,
    };
    return werk;
}

} // namespace kob::regeln
