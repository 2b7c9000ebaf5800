#pragma once
// The steps of a plan window's undo history. A change of rows and cells is
// kept as a PlanSchritt (what it changed, not a copy of the plan); an edit
// of a header field is kept as its old and new text, and the keystrokes of
// one edit of a field make one step.

#include "core/plan/planschritt.h"

#include <QUndoCommand>

namespace kob {

class PlanDokument;

class PlanSchrittBefehl : public QUndoCommand {
public:
    enum Zustand { Geschehen, NochZuTun };
    // A change that has happened already: the first redo, which the history
    // runs on push, does nothing. One still to do is done by that redo.
    PlanSchrittBefehl(PlanDokument &plan, PlanSchritt schritt, const QString &name,
                      Zustand zustand = Geschehen);

    void undo() override;
    void redo() override;

private:
    PlanDokument &plan_;
    PlanSchritt schritt_;
    bool erledigt_ = true;
};

class KopfBefehl : public QUndoCommand {
public:
    // bearbeitung numbers the edits of the header: typing on in the same
    // field within the same edit joins this step.
    KopfBefehl(PlanDokument &plan, KopfFeld feld, QString vorher, QString nachher,
               int bearbeitung);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *anderer) override;

private:
    PlanDokument &plan_;
    KopfFeld feld_;
    QString vorher_;
    QString nachher_;
    int bearbeitung_;
    bool erledigt_ = true;
};

} // namespace kob
