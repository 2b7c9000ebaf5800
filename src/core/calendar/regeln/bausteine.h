#pragma once
// The vocabulary of the rule tables: days, rows, and the legal holidays that
// every state frees.

#include "core/calendar/regelwerk.h"

namespace kob::regeln {

using namespace Qt::Literals::StringLiterals;

inline Stichtag am(int tag, int monat) { return {Bezug::Datum, monat, tag}; }
inline Stichtag ostern(int tage) { return {Bezug::Ostern, tage, 0}; }
// The Monday of the week-th week of February, plus tage.
inline Stichtag semesterwoche(int woche, int tage) { return {Bezug::Semesterwoche, woche, tage}; }

// text: law and paragraph; fassung: the version read; am: the day it was compared.
inline Quelle geprueft(const QString &text, const QString &fassung, const QString &am)
{
    return {text, true, fassung, am};
}
inline Quelle ungeprueft(const QString &text, const QString &fassung = {})
{
    return {text, false, fassung, {}};
}

// The name up to its explanation in brackets: "Osterferien (Samstag vor …)" gives "Osterferien".
inline QString kurzname(const QString &name)
{
    const qsizetype klammer = name.indexOf(u" ("_s);
    return klammer < 0 ? name : name.left(klammer);
}

inline Regel feiertag(const QString &name, Stichtag tag, const Quelle &q)
{
    return {name, u"Feiertag "_s + kurzname(name), tag, tag, Wirkung::Feiertag, Bedingung::Immer,
            q};
}
inline Regel freierTag(const QString &name, Stichtag tag, const Quelle &q,
                       Bedingung wann = Bedingung::Immer)
{
    return {name, kurzname(name), tag, tag, Wirkung::Frei, wann, q};
}
inline Regel ferien(const QString &name, Stichtag von, Stichtag bis, const Quelle &q,
                    Bedingung wann = Bedingung::Immer)
{
    return {name, kurzname(name), von, bis, Wirkung::Frei, wann, q};
}
inline Regel markiert(const QString &name, Stichtag tag, const Quelle &q)
{
    return {name, u"Feiertag "_s + kurzname(name), tag, tag, Wirkung::NurMarkiert,
            Bedingung::Immer, q};
}
inline Regel samstagNachFreiemFreitag(const Quelle &q)
{
    return {u"Samstag nach einem schulfreien Freitag"_s, u"Samstag nach schulfreiem Freitag"_s,
            am(0, 0), am(0, 0), Wirkung::SamstagNachFreiemFreitag, Bedingung::Immer, q};
}
// A rule whose days are free for a reason other than its name says.
inline Regel mitGrund(Regel r, const QString &grund)
{
    r.grund = grund;
    return r;
}
// The day of a state's patron saint: „Landespatron hl. Josef“.
inline Regel landespatron(const QString &heiliger, const QString &datum, Stichtag tag,
                          const Quelle &q)
{
    return {u"Landespatron %1 (%2)"_s.arg(heiliger, datum), u"Landespatron "_s + heiliger, tag,
            tag, Wirkung::Frei, Bedingung::Immer, q};
}

// The thirteen legal holidays; schulfrei names the school law that frees them.
inline std::vector<Regel> gesetzlicheFeiertage(const Quelle &schulfrei)
{
    const Quelle q{u"Feiertagsruhegesetz 1957 § 1 Abs. 1; "_s + schulfrei.text,
                   schulfrei.geprueft, schulfrei.fassung, schulfrei.geprueftAm};
    return {
        feiertag(u"Nationalfeiertag (26. Oktober)"_s, am(26, 10), q),
        feiertag(u"Allerheiligen (1. November)"_s, am(1, 11), q),
        feiertag(u"Mariä Empfängnis (8. Dezember)"_s, am(8, 12), q),
        feiertag(u"Christtag (25. Dezember)"_s, am(25, 12), q),
        feiertag(u"Stefanitag (26. Dezember)"_s, am(26, 12), q),
        feiertag(u"Neujahr (1. Jänner)"_s, am(1, 1), q),
        feiertag(u"Heilige Drei Könige (6. Jänner)"_s, am(6, 1), q),
        feiertag(u"Ostermontag"_s, ostern(1), q),
        feiertag(u"Staatsfeiertag (1. Mai)"_s, am(1, 5), q),
        feiertag(u"Christi Himmelfahrt"_s, ostern(39), q),
        feiertag(u"Pfingstmontag"_s, ostern(50), q),
        feiertag(u"Fronleichnam"_s, ostern(60), q),
        feiertag(u"Mariä Himmelfahrt (15. August)"_s, am(15, 8), q),
    };
}

inline std::vector<Regel> operator+(std::vector<Regel> erste, const std::vector<Regel> &zweite)
{
    erste.insert(erste.end(), zweite.begin(), zweite.end());
    return erste;
}

// The tables, one per file.
const Regelwerk &allgemein();
const Regelwerk &burgenland();
const Regelwerk &kaernten();
const Regelwerk &niederoesterreich();
const Regelwerk &oberoesterreich();
const Regelwerk &salzburg();
const Regelwerk &steiermark();
const Regelwerk &tirol();
const Regelwerk &vorarlberg();
const Regelwerk &wien();
// The decrees by school year.
const std::vector<Erlass> &erlasse();

} // namespace kob::regeln
