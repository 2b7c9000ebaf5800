// Tirol: Berufsschulen are organised by the Tiroler Berufsschulorganisationsgesetz
// 1994 (T-BOG; § 1: "äußere Organisation" of the Berufsschulen; jusline.at, §§ 1, 7
// and 8 read). Its school-time paragraphs were not in a stored copy, and no other
// law text for the free days of the Berufsschulen was found. Every rule is
// unchecked: the days are those the state lists for the general compulsory
// schools (tirol.gv.at, "Schulzeit und Ferien", from before the autumn break of
// 2020); compare them with the course decree.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

namespace {

// A rule that rests on the state's page for the general compulsory schools;
// zitat is what the page says for it.
Quelle seite(const QString &zitat)
{
    return ungeprueft(u"Tiroler Berufsschulorganisationsgesetz 1994, Schulzeit nicht gefunden; "
                      "tirol.gv.at „Schulzeit und Ferien“ (allgemein bildende Pflichtschulen, "
                      "vor 2020): "_s + zitat);
}

} // namespace

const Regelwerk &tirol()
{
    const Quelle q = seite(u"„Außer den Samstagen, Sonn- und Feiertagen sind folgende Tage "
                           "schulfrei“"_s);
    // Without the autumn break the Tuesdays above are free; with it they are school days.
    const Quelle herbst = ungeprueft(
        u"Tiroler Berufsschulorganisationsgesetz 1994, Schulzeit nicht gefunden; Herbstferien "
        "statt der beiden Dienstage wie an den allgemein bildenden Pflichtschulen "
        "(vs-rifenal.tsn.at, Ferienordnung 2026/27: „Dienstag nach Ostern ist Unterricht!“), für "
        "Berufsschulen nicht belegt"_s);
    static const Regelwerk werk{
        Bundesland::Tirol,
        u"Tiroler Berufsschulorganisationsgesetz 1994 (Schulzeit ungeprüft)"_s,
        gesetzlicheFeiertage(q) + std::vector<Regel>{
            freierTag(u"Allerseelen (2. November)"_s, am(2, 11),
                      seite(u"„2. November (Allerseelentag)“"_s)),
            landespatron(u"hl. Josef"_s, u"19. März"_s, am(19, 3),
                         seite(u"„19. März (Festtag des Landespatrons)“"_s)),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1),
                   seite(u"„24. Dezember bis einschließlich 6. Jänner (Weihnachtsferien)“"_s)),
            samstagNachFreiemFreitag(q),
            ferien(u"Semesterferien (zweite Februarwoche, Montag bis Samstag)"_s,
                   semesterwoche(2, 0), semesterwoche(2, 5),
                   seite(u"„die Woche ab dem zweiten Montag im Februar (Semesterferien)“"_s)),
            ferien(u"Osterferien (Samstag vor Palmsonntag bis Ostermontag)"_s, ostern(-8),
                   ostern(1),
                   seite(u"„Samstag vor dem Palmsonntag bis einschließlich Dienstag nach Ostern "
                         "(Osterferien)“"_s)),
            freierTag(u"Dienstag nach Ostern"_s, ostern(2),
                      seite(u"„bis einschließlich Dienstag nach Ostern (Osterferien)“"_s),
                      Bedingung::OhneHerbstferien),
            ferien(u"Pfingstferien (Samstag vor Pfingsten bis Pfingstmontag)"_s, ostern(48),
                   ostern(50), seite(u"„Samstag vor bis einschließlich Dienstag nach Pfingsten "
                                     "(Pfingstferien)“"_s)),
            freierTag(u"Dienstag nach Pfingsten"_s, ostern(51),
                      seite(u"„bis einschließlich Dienstag nach Pfingsten (Pfingstferien)“"_s),
                      Bedingung::OhneHerbstferien),
            ferien(u"Herbstferien (27. bis 31. Oktober)"_s, am(27, 10), am(31, 10), herbst,
                   Bedingung::MitHerbstferien),
        },
    };
    return werk;
}

} // namespace kob::regeln
