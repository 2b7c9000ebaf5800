#include "core/lehrplan/planbilanz.h"

#include "core/lehrplan/abdeckung.h"
#include "core/plan/plandokument.h"

#include <algorithm>

namespace kob {

PlanBilanz::PlanBilanz(const PlanDokument &plan, Stundenbilanz bilanz, QObject *parent)
    : QObject(parent), plan_(plan)
{
    setBilanz(std::move(bilanz));
    connect(&plan_, &PlanDokument::zeilenGeaendert, this, &PlanBilanz::zeilenPruefen);
    connect(&plan_, &PlanDokument::zeilenZahlGeaendert, this, &PlanBilanz::zeilenZahlGeaendert);
}

void PlanBilanz::setBilanz(Stundenbilanz bilanz)
{
    bilanz_ = std::move(bilanz);
    beitraege_.assign(1, ZeilenBeitrag());
    for (int zeile = 1; zeile < plan_.zeilenZahl(); ++zeile) {
        beitraege_.push_back(ZeilenBeitragDerZeile(plan_, zeile));
        bilanz_.hinzu(beitraege_.back());
    }
    emit geaendert();
}

// The rows von .. bis as the plan holds them now; a row the accounting has
// not seen yet enters, every other one changes by its difference.
void PlanBilanz::zeilenPruefen(int von, int bis)
{
    von = std::max(von, 1);
    bis = std::min(bis, plan_.zeilenZahl() - 1);
    bool anders = false;
    for (int zeile = von; zeile <= bis; ++zeile) {
        if (size_t(zeile) >= beitraege_.size())
            beitraege_.resize(size_t(zeile) + 1);
        ZeilenBeitrag neu = ZeilenBeitragDerZeile(plan_, zeile);
        ZeilenBeitrag &alt = beitraege_[size_t(zeile)];
        if (neu == alt)
            continue;
        bilanz_.aendern(alt, neu);
        alt = std::move(neu);
        anders = true;
    }
    if (anders)
        emit geaendert();
}

void PlanBilanz::zeilenZahlGeaendert(int alt, int neu)
{
    Q_UNUSED(alt);
    const size_t bleiben = size_t(std::max(neu, 1));
    bool anders = false;
    while (beitraege_.size() > bleiben) {
        bilanz_.weg(beitraege_.back());
        anders = anders || beitraege_.back() != ZeilenBeitrag();
        beitraege_.pop_back();
    }
    if (anders)
        emit geaendert();
    zeilenPruefen(int(beitraege_.size()), neu - 1);
}

} // namespace kob
