#include "ui/plan/planbefehle.h"

#include "core/plan/plandokument.h"

namespace kob {

using namespace Qt::Literals::StringLiterals;

PlanSchrittBefehl::PlanSchrittBefehl(PlanDokument &plan, PlanSchritt schritt, const QString &name,
                                     Zustand zustand)
    : QUndoCommand(name), plan_(plan), schritt_(std::move(schritt)), erledigt_(zustand == Geschehen)
{
}

void PlanSchrittBefehl::undo()
{
    schritt_.undo(plan_);
    erledigt_ = false;
}

void PlanSchrittBefehl::redo()
{
    if (!erledigt_)
        schritt_.redo(plan_);
    erledigt_ = true;
}

namespace {

QString kopfName(KopfFeld feld)
{
    static const char16_t *const namen[KopfFelder] = {u"Schuljahr", u"Lehrgang", u"Klasse",
                                                       u"Gegenstand", u"Lehrbuch", u"Gruppe",
                                                       u"Raum"};
    return QString::fromUtf16(namen[feld]) + u" ändern"_s;
}

// Header steps get ids of their own, one per field, above any other kind.
constexpr int KopfBefehlId = 1000;

} // namespace

KopfBefehl::KopfBefehl(PlanDokument &plan, KopfFeld feld, QString vorher, QString nachher,
                       int bearbeitung)
    : QUndoCommand(kopfName(feld)), plan_(plan), feld_(feld), vorher_(std::move(vorher)),
      nachher_(std::move(nachher)), bearbeitung_(bearbeitung)
{
}

void KopfBefehl::undo()
{
    plan_.setKopf(feld_, vorher_);
    erledigt_ = false;
}

void KopfBefehl::redo()
{
    if (!erledigt_)
        plan_.setKopf(feld_, nachher_);
    erledigt_ = true;
}

int KopfBefehl::id() const { return KopfBefehlId + int(feld_); }

bool KopfBefehl::mergeWith(const QUndoCommand *anderer)
{
    const auto *kopf = static_cast<const KopfBefehl *>(anderer);
    if (kopf->bearbeitung_ != bearbeitung_)
        return false;
    nachher_ = kopf->nachher_;
    // Typed back to where the edit began: the step is gone.
    setObsolete(nachher_ == vorher_);
    return true;
}

} // namespace kob
