#pragma once
// Find and replace in a plan: the seven header fields and the four text
// columns of every row. The places are searched in one order: the header
// fields in their order, then row by row the columns Lehrstoff to
// Kompetenzen. Offsets count in the cell's text as the plan holds it (lines
// separated by CR LF).

#include "core/plan/plandokument.h"
#include "core/plan/planschritt.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kob {

struct SuchOptionen {
    QString text;
    Qt::CaseSensitivity schreibweise = Qt::CaseInsensitive;
    bool ganzeWoerter = false;
};

// A place that is searched: a header field (zeile 0, spalte the KopfFeld) or a
// text cell (zeile from 1, spalte SpLehrstoff .. SpKompetenzen).
struct SuchOrt {
    int zeile = 0;
    int spalte = 0;
    bool imKopf() const { return zeile == 0; }
    friend bool operator==(const SuchOrt &a, const SuchOrt &b)
    {
        return a.zeile == b.zeile && a.spalte == b.spalte;
    }
};

struct Fundstelle {
    SuchOrt ort;
    int position = 0;
    int laenge = 0;
    friend bool operator==(const Fundstelle &a, const Fundstelle &b)
    {
        return a.ort == b.ort && a.position == b.position && a.laenge == b.laenge;
    }
};

struct Suchergebnis {
    std::optional<Fundstelle> fund;
    // The search ran past the end (or the start) and went on from the other side.
    bool umgebrochen = false;
};

// The text of a place; empty for a place the plan does not have.
QString suchText(const PlanDokument &plan, SuchOrt ort);
bool suchOrtGueltig(const PlanDokument &plan, SuchOrt ort);

// The first match that starts at or after position in ort, or in a later
// place, going on from the first place when there is none.
Suchergebnis weitersuchen(const PlanDokument &plan, const SuchOptionen &optionen, SuchOrt ort,
                          int position);
// The last match that starts before position in ort, or in an earlier place,
// going on from the last place when there is none.
Suchergebnis zuruecksuchen(const PlanDokument &plan, const SuchOptionen &optionen, SuchOrt ort,
                           int position);
std::vector<Fundstelle> alleFinden(const PlanDokument &plan, const SuchOptionen &optionen);

// Whether the text at the match is still one the options find.
bool fundGueltig(const PlanDokument &plan, const SuchOptionen &optionen, const Fundstelle &fund);

// Replaces the match, when it is still there; a text cell is then wrapped and
// trimmed as a typed edit is and its line count set. Gives the position right
// after the replacement in the cell's new text, to search on from.
std::optional<int> ersetzen(PlanDokument &plan, const SuchOptionen &optionen,
                            const Fundstelle &fund, const QString &ersatz);
// Every match replaced, each text cell then wrapped, trimmed and its row's
// line count set as by ersetzen: the step that does it (not done yet; its
// redo replaces the changed rows in one replacement) and the number of matches.
struct Ersetzung {
    PlanSchritt schritt;
    int anzahl = 0;
};
Ersetzung alleErsetzungen(const PlanDokument &plan, const SuchOptionen &optionen,
                          const QString &ersatz);
// Replaces every match at once and gives their number.
int alleErsetzen(PlanDokument &plan, const SuchOptionen &optionen, const QString &ersatz);

// A word of a text, for spell checking.
struct WortStelle {
    int position = 0;
    int laenge = 0;
    friend bool operator==(const WortStelle &a, const WortStelle &b)
    {
        return a.position == b.position && a.laenge == b.laenge;
    }
};

// The words of German text worth checking: runs of letters, hyphenated
// compounds as one word (without a hyphen at either end), and not numbers,
// dates, words with digits, abbreviations in capitals, single letters, web
// or mail addresses.
std::vector<WortStelle> pruefbareWoerter(QStringView text);

// Walks the words of a plan in search order, from position in ort on, to the
// first one unbekannt holds (given the place's text and the word in it),
// without going round.
using WortPruefung = std::function<bool(QStringView text, const WortStelle &wort)>;
std::optional<Fundstelle> naechstesWort(const PlanDokument &plan, SuchOrt ort, int position,
                                        const WortPruefung &unbekannt);

} // namespace kob
