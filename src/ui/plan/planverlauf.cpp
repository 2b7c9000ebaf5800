#include "ui/plan/planverlauf.h"

#include <QUndoStack>

namespace kob {

using namespace Qt::Literals::StringLiterals;

PlanVerlauf::PlanVerlauf(PlanDokument &plan, QObject *parent)
    : QObject(parent), plan_(plan), stapel_(new QUndoStack(this))
{
    // Deep enough for a day's work; a step holds only what it changed.
    stapel_->setUndoLimit(200);
    connect(stapel_, &QUndoStack::cleanChanged, this, [this](bool sauber) {
        plan_.setGeaendert(!sauber);
    });
    // A save clears the plan's mark: the present state is the one the
    // history returns to without a question.
    connect(&plan_, &PlanDokument::geaendertGeaendert, this, [this](bool geaendert) {
        if (!geaendert)
            stapel_->setClean();
    });
}

void PlanVerlauf::aufzeichnen(const QString &name, const std::function<void()> &aenderung)
{
    if (zeichnetAuf_) {
        aenderung();
        return;
    }
    getipptesAblegen();
    const PlanStand vorher = plan_.stand();
    zeichnetAuf_ = true;
    aenderung();
    zeichnetAuf_ = false;
    ablegen(name, vorher);
    if (eingabeVorher_)
        eingabeVorher_ = plan_.stand();
}

void PlanVerlauf::ausfuehren(const QString &name, PlanSchritt schritt)
{
    if (zeichnetAuf_) {
        schritt.redo(plan_);
        return;
    }
    getipptesAblegen();
    ablegen(name, std::move(schritt), PlanSchrittBefehl::NochZuTun);
    if (eingabeVorher_)
        eingabeVorher_ = plan_.stand();
}

void PlanVerlauf::kopfGeaendert(KopfFeld feld, const QString &vorher, const QString &nachher,
                                int bearbeitung)
{
    stapel_->push(new KopfBefehl(plan_, feld, vorher, nachher, bearbeitung));
    markeSetzen();
}

void PlanVerlauf::eingabeBeginnt() { eingabeVorher_ = plan_.stand(); }

void PlanVerlauf::eingabeAblegen()
{
    if (!eingabeVorher_)
        return;
    const PlanStand vorher = std::move(*eingabeVorher_);
    eingabeVorher_.reset();
    ablegen(u"Eingabe"_s, vorher);
}

void PlanVerlauf::nachbearbeiten(const std::function<void()> &regeln)
{
    zeichnetAuf_ = true;
    regeln();
    zeichnetAuf_ = false;
}

// Typing in an open editor so far is a step of its own, before the next one.
void PlanVerlauf::getipptesAblegen()
{
    if (!eingabeVorher_)
        return;
    const PlanStand getippt = std::move(*eingabeVorher_);
    ablegen(u"Eingabe"_s, getippt);
    eingabeVorher_ = plan_.stand();
}

void PlanVerlauf::ablegen(const QString &name, const PlanStand &vorher)
{
    ablegen(name, PlanSchritt(vorher, plan_.stand()), PlanSchrittBefehl::Geschehen);
}

void PlanVerlauf::ablegen(const QString &name, PlanSchritt schritt,
                          PlanSchrittBefehl::Zustand zustand)
{
    if (!schritt.leer())
        stapel_->push(new PlanSchrittBefehl(plan_, std::move(schritt), name, zustand));
    markeSetzen();
}

// A change that changed nothing leaves the mark as the history has it.
void PlanVerlauf::markeSetzen() { plan_.setGeaendert(!stapel_->isClean()); }

void PlanVerlauf::leeren()
{
    stapel_->clear();
    eingabeVorher_.reset();
}

void PlanVerlauf::neuBeginnen(bool geaendert)
{
    leeren();
    if (geaendert)
        stapel_->resetClean();
    plan_.setGeaendert(geaendert);
}

void PlanVerlauf::rueckgaengig() { stapel_->undo(); }

void PlanVerlauf::wiederholen() { stapel_->redo(); }

} // namespace kob
