// Kärnten: Kärntner Schulgesetz § 80 Abs. 4. Of the version in force since
// 1 July 2022 (jusline.at, Versionenvergleich) the stored copy reaches only into
// lit. a: Abs. 2 now lets the Bildungsdirektion move the start of the school
// year, and lit. a frees 19 March, 10 October and All Souls' Day. Lit. b to e
// were read only in the earlier version (lexisnexis.at), whose Abs. 2 still gave
// the courses to the Landesregierung; lit. f (Whitsun) breaks off there as well.
// Those rules stay unchecked until the version in force is read. The earlier
// lit. d gives the week of the second Monday of February only to ganzjährige and
// saisonmäßige Berufsschulen: lehrgangsmäßige ones have no semester week here.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

namespace {

// The earlier version read, with its address.
QString fruehereFassung()
{
    return u"Fassung vor dem 1. Juli 2022 (Abs. 2: Lehrgänge durch „Verordnung der "
           "Landesregierung“), cert05external-www.360.lexisnexis.at/d/rechtsnorm-ris/80_k_schg/"
           "L-0-P80-AF56"_s;
}

Quelle fruehereLit(const char16_t *buchstabe)
{
    return ungeprueft(u"K-SchG § 80 Abs. 4 lit. "_s + QString::fromUtf16(buchstabe)
                          + u", nur in der Fassung vor dem 1. Juli 2022 gelesen"_s,
                      fruehereFassung());
}

} // namespace

const Regelwerk &kaernten()
{
    const Quelle litA = geprueft(u"K-SchG § 80 Abs. 4 lit. a"_s,
                                 u"Fassung in Kraft seit 01.07.2022, "
                                 "jusline.at/paragraphs/history/456532323"_s,
                                 u"2026-12-15"_s);
    const Quelle pfingsten = ungeprueft(
        u"K-SchG § 80 Abs. 4 lit. f, in keiner gespeicherten Fassung vollständig gelesen "
        "(„die Tage vom Samstag bis einschließl…“)"_s,
        fruehereFassung());
    static const Regelwerk werk{
        Bundesland::Kaernten,
        u"K-SchG § 80 Abs. 4 (lit. a geprüft, Fassung seit 1. Juli 2022)"_s,
        gesetzlicheFeiertage(litA) + std::vector<Regel>{
            freierTag(u"Tag der Volksabstimmung (10. Oktober)"_s, am(10, 10), litA),
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11), litA),
            landespatron(u"hl. Josef"_s, u"19. März"_s, am(19, 3), litA),
            mitGrund(freierTag(u"23. Dezember, wenn er ein Montag ist"_s, am(23, 12),
                               fruehereLit(u"b"), Bedingung::WennMontag),
                     u"Weihnachtsferien"_s),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), fruehereLit(u"b")),
            samstagNachFreiemFreitag(fruehereLit(u"c")),
            {u"Samstag, 8. Jänner, wenn der Freitag davor schulfrei erklärt ist"_s,
             u"Samstag nach schulfreiem Freitag"_s, am(8, 1), am(8, 1), Wirkung::Frei,
             Bedingung::WennSamstagNachFreiemFreitag, fruehereLit(u"c")},
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Dienstag nach Ostern)"_s,
                   ostern(-8), ostern(2), fruehereLit(u"e")),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Dienstag nach Pfingsten)"_s,
                   ostern(48), ostern(51), pfingsten),
        },
        u"Keine Herbstferien: K-SchG § 80 Abs. 4 lit. e gibt den Dienstag nach Ostern frei "
        "(gelesen in der Fassung vor dem 1. Juli 2022; Herbstferien nennt sie nicht)."_s,
    };
    return werk;
}

} // namespace kob::regeln
