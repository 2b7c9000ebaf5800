#pragma once
// A set of school-holiday rules as data: each rule names its days relative to
// the school year, to Easter or to the semester week, says whether they carry
// the holiday flag, when it applies, and the legal text it comes from. The
// tables themselves live in regeln/, one file per state.

#include "core/settings/kalenderregeln.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kob {

enum class Bezug {
    Datum,         // a = month, b = day; September to December of the school year's first year
    Ostern,        // a = days after Easter Sunday (negative: before)
    Semesterwoche, // a = week 1 to 3 (0: the Semesterwoche setting), b = days after its Monday
};

struct Stichtag {
    Bezug bezug;
    int a;
    int b;
};

enum class Wirkung {
    Frei,                     // no lessons
    Feiertag,                 // no lessons and the holiday flag
    NurMarkiert,              // the holiday flag on a day another rule already frees
    SamstagNachFreiemFreitag, // frees the Saturday after every Friday a single-day rule frees
};

enum class Bedingung {
    Immer,
    WennMontag,
    WennFreitag,
    MitHerbstferien,  // only for a school that takes the autumn break
    OhneHerbstferien, // the days such a school gives back for it
    MitSemesterEinstellung, // the general rules' "Semesterferien" setting
    MitJosefEinstellung,    // the general rules' "Joseftag (19. März)" setting
    WennSamstagNachFreiemFreitag, // a Saturday whose Friday is free by any rule or choice
};

struct Quelle {
    QString text;  // law and paragraph, or the school's own evidence
    bool geprueft; // checked against the law's text; otherwise the course decree decides
    QString fassung;    // the version read ("LGBl. Nr. 81/2021"); empty where none was read
    QString geprueftAm; // when it was compared, "2026-12-14"; empty while unchecked
};

struct Regel {
    QString name;
    QString grund; // why the day is free, as the calendar shows it: „Osterferien“
    Stichtag von;
    Stichtag bis;
    Wirkung wirkung;
    Bedingung bedingung;
    Quelle quelle;
};

struct Regelwerk {
    Bundesland land;
    QString gesetz; // the law that lists the free days, for the dialogs and the help
    std::vector<Regel> regeln;
    // Why the autumn break is not offered, with its source; empty where it is.
    QString keineHerbstferien = {};
};

const Regelwerk &RegelwerkFuer(Bundesland land);

// Whether a school may ask for the autumn break under these rules.
bool HerbstferienMoeglich(const Regelwerk &werk);

// A decree that changes one school year of one state, applied on top of the
// state's rules.
struct Erlass {
    Bundesland land;
    int schuljahr;           // the school year's first year: 2026 for 2026/27
    QDate semesterferienAb;  // the Monday the semester week moves to
    Quelle quelle;
};

// The dated decrees, in the order they were entered.
const std::vector<Erlass> &Erlasse();
// The decree for the school year beginning in schuljahr, if any.
const Erlass *ErlassFuer(Bundesland land, int schuljahr);

// The week (1 to 3) of a state's semester holidays; none where the state gives
// lehrgangsmäßige schools none. Only meaningful for the nine states: the general
// rules take the week from the settings.
std::optional<int> FesteSemesterwoche(const Regelwerk &werk);
// Whether the state frees 19 March.
bool JosefFrei(const Regelwerk &werk);
// The rules not yet checked against the law's text, in table order.
std::vector<const Regel *> UngepruefteRegeln(const Regelwerk &werk);

// How far a rule set can be trusted, in one German sentence for the dialogs.
QString PruefHinweis(const Regelwerk &werk);
// The unchecked rules with their sources, one a line.
QString UngepruefteRegelnText(const Regelwerk &werk);
// The rules a calendar will be created by, for the creation dialog:
// "Steiermark (StBOG § 44 Abs. 2), mit Herbstferien, 2 schulautonome Zeiträume".
QString RegelAuswahlText(const KalenderRegelEinstellungen &regeln);

} // namespace kob
