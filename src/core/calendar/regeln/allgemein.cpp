// The rules this program has always used (a fixed set from 2009): the
// semester week and 19 March follow the settings, and 2 November carries the
// holiday flag. Calendars made by them must stay byte for byte what they were.
#include "core/calendar/regeln/bausteine.h"

namespace kob::regeln {

const Regelwerk &allgemein()
{
    const Quelle q = ungeprueft(u"bisherige Regeln des Programms (Stand 2009)"_s);
    static const Regelwerk werk{
        Bundesland::Allgemein,
        u"bisherige Regeln des Programms (Stand 2009)"_s,
        {
            feiertag(u"Nationalfeiertag (26. Oktober)"_s, am(26, 10), q),
            feiertag(u"Allerheiligen (1. November)"_s, am(1, 11), q),
            feiertag(u"Allerseelen (2. November)"_s, am(2, 11), q),
            feiertag(u"Mariä Empfängnis (8. Dezember)"_s, am(8, 12), q),
            ferien(u"Weihnachtsferien"_s, am(24, 12), am(6, 1), q),
            markiert(u"Christtag (25. Dezember)"_s, am(25, 12), q),
            markiert(u"Stefanitag (26. Dezember)"_s, am(26, 12), q),
            markiert(u"Neujahr (1. Jänner)"_s, am(1, 1), q),
            markiert(u"Heilige Drei Könige (6. Jänner)"_s, am(6, 1), q),
            ferien(u"Semesterferien (Woche aus den Einstellungen)"_s, semesterwoche(0, 0),
                   semesterwoche(0, 6), q, Bedingung::MitSemesterEinstellung),
            freierTag(u"Joseftag (19. März)"_s, am(19, 3), q, Bedingung::MitJosefEinstellung),
            ferien(u"Osterferien"_s, ostern(-8), ostern(1), q),
            freierTag(u"Dienstag nach Ostern"_s, ostern(2), q, Bedingung::OhneHerbstferien),
            markiert(u"Ostermontag"_s, ostern(1), q),
            feiertag(u"Staatsfeiertag (1. Mai)"_s, am(1, 5), q),
            feiertag(u"Christi Himmelfahrt"_s, ostern(39), q),
            ferien(u"Pfingstferien"_s, ostern(48), ostern(50), q),
            freierTag(u"Dienstag nach Pfingsten"_s, ostern(51), q, Bedingung::OhneHerbstferien),
            markiert(u"Pfingstmontag"_s, ostern(50), q),
            feiertag(u"Fronleichnam"_s, ostern(60), q),
            ferien(u"Herbstferien (27. bis 31. Oktober)"_s, am(27, 10), am(31, 10), q,
                   Bedingung::MitHerbstferien),
        },
    };
    return werk;
}

} // namespace kob::regeln
