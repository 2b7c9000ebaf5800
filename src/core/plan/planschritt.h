#pragma once
// One step of a plan's undo history: what a change did to the rows (their
// cells and linked competence areas) and the header (its texts and the link
// to a curriculum), found by comparing the plan before and after it. Each of
// the two row parts (slots and fields) keeps only the rows between its common
// start and its common end, so inserting a field at row 1 of a long plan
// holds one field and one slot, not the plan; linking a calendar holds the
// slots and nothing of the fields. Where the rows between moved by a few rows as a block (a
// field deleted near the start leaves a blank one at the end, a field moved
// from the first row to the last), the block is left out too and the step
// keeps the rows before and after it. Undo and redo put the rows back in one
// replacement.
//
// A change that knows what it puts in place (replacing every match, say)
// gives its step before it is done, without comparing the whole plan: the
// step takes the rows it replaces from the plan, and its redo does it.
//
// The changed mark is not part of a step: it follows the history's clean state.

#include "core/plan/plandokument.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace kob {

// New fields for the rows erste .. erste + felder.size() - 1.
struct FeldLauf {
    int erste = 0;
    std::vector<Feld> felder;
};

// A new text for a header field.
struct NeuerKopf {
    KopfFeld feld;
    QString text;
};

class PlanSchritt {
public:
    PlanSchritt(const PlanStand &vorher, const PlanStand &nachher);
    // The step, not done yet, that puts the runs (in row order, apart from
    // each other) and the header texts into the plan.
    PlanSchritt(const PlanDokument &plan, std::vector<FeldLauf> laeufe, std::vector<NeuerKopf> kopf);

    void undo(PlanDokument &plan) const;
    void redo(PlanDokument &plan) const;
    // The change changed nothing: no step for the history.
    bool leer() const;
    // Bytes the step holds, every text counted as if the step held it alone
    // (the texts after the change are usually shared with the plan).
    qint64 speicherBytes() const;

private:
    // Rows vorherVon .. vorherVon + vorher.size() - 1 before the change
    // became rows nachherVon .. nachherVon + nachher.size() - 1.
    template <typename Zeile>
    struct Stueck {
        int vorherVon = 0;
        int nachherVon = 0;
        std::vector<Zeile> vorher;
        std::vector<Zeile> nachher;
    };
    template <typename Zeile>
    using Stuecke = std::vector<Stueck<Zeile>>;
    struct KopfAenderung {
        KopfFeld feld;
        QString vorher;
        QString nachher;
    };
    struct VerweisAenderung {
        LehrplanVerweis vorher;
        LehrplanVerweis nachher;
    };

    template <typename Zeile>
    static Stuecke<Zeile> unterschied(const std::vector<Zeile> &vorher,
                                      const std::vector<Zeile> &nachher);
    template <typename Zeile>
    static std::vector<ZeilenErsatz<Zeile>> zurueck(const Stuecke<Zeile> &stuecke);
    template <typename Zeile>
    static std::vector<ZeilenErsatz<Zeile>> vor(const Stuecke<Zeile> &stuecke);
    template <typename Zeile>
    static qint64 speicherBytes(const Stuecke<Zeile> &stuecke);

    Stuecke<Platz> plaetze_;
    Stuecke<Feld> felder_;
    std::vector<KopfAenderung> kopf_;
    std::optional<VerweisAenderung> lehrplan_;
};

} // namespace kob
