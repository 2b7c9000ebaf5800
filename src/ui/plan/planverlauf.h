#pragma once
// The undo history of one plan: every change the plan file would store is a
// step. It owns the steps and the clean state, the state last read or saved,
// from which the plan's changed mark is read: undoing back to it clears the
// mark, a save or a fresh read moves it to the present.
//
// Typing in an open cell editor is one step, filed when the editor closes or
// before the next step, so that the next step undoes on its own.

#include "core/plan/plandokument.h"
#include "core/plan/planschritt.h"
#include "ui/plan/planbefehle.h"

#include <QObject>
#include <functional>
#include <optional>

class QUndoStack;

namespace kob {

class PlanVerlauf : public QObject {
    Q_OBJECT
public:
    explicit PlanVerlauf(PlanDokument &plan, QObject *parent = nullptr);

    QUndoStack &stapel() { return *stapel_; }

    // Runs a change of the plan as one step named name; inside a running step
    // it is part of that step.
    void aufzeichnen(const QString &name, const std::function<void()> &aenderung);
    // Does a step a change gave before it was done, as one step named name.
    void ausfuehren(const QString &name, PlanSchritt schritt);
    // A header field's text changed; typing on in the same field within the
    // same edit (bearbeitung) joins the step.
    void kopfGeaendert(KopfFeld feld, const QString &vorher, const QString &nachher,
                       int bearbeitung);

    // The cell editor: from its opening the plan's changes are its typing,
    // filed as one step when eingabeAblegen is called.
    void eingabeBeginnt();
    bool eingabeOffen() const { return eingabeVorher_.has_value(); }
    void eingabeAblegen();
    // Runs the rules of a posted edit as part of the typing's step.
    void nachbearbeiten(const std::function<void()> &regeln);

    // The plan was read afresh: nothing to undo, its state the clean one.
    void leeren();
    // The plan's content was replaced outside the history (a recovered copy):
    // the history starts afresh; a changed plan has no state to return to
    // without the question.
    void neuBeginnen(bool geaendert);

    void rueckgaengig();
    void wiederholen();

private:
    void getipptesAblegen();
    void ablegen(const QString &name, const PlanStand &vorher);
    void ablegen(const QString &name, PlanSchritt schritt, PlanSchrittBefehl::Zustand zustand);
    void markeSetzen();

    PlanDokument &plan_;
    QUndoStack *stapel_;
    bool zeichnetAuf_ = false;
    std::optional<PlanStand> eingabeVorher_; // the plan as the open cell editor found it
};

} // namespace kob
