#include "core/calendar/neuerlehrgang.h"

#include "core/plan/plandokument.h"

namespace kob {

namespace {

constexpr int textSpalten[] = {SpLehrstoff, SpKernstoff, SpErweitert, SpKompetenzen};

bool hatMaterial(const PlanDokument &plan, int zeile)
{
    for (int spalte : textSpalten)
        if (!plan.zelle(zeile, spalte).isEmpty())
            return true;
    return false;
}

} // namespace

void NeuerLehrgangAus(const PlanDokument &vorlage, PlanDokument &neu)
{
    neu.NeuerPlan();
    for (int feld = 0; feld < KopfFelder; ++feld)
        if (feld != KfSchuljahr && feld != KfLehrgang)
            neu.setKopf(KopfFeld(feld), vorlage.kopf(KopfFeld(feld)));
    neu.setZeilenZahl(vorlage.zeilenZahl());
    for (int zeile = 1; zeile < vorlage.zeilenZahl(); ++zeile) {
        for (int spalte : textSpalten)
            neu.setZelle(zeile, spalte, vorlage.zelle(zeile, spalte));
        neu.ZeilenHoehe(zeile);
    }
    neu.setGeaendert(true);
}

int ZeilenOhneTermin(const PlanDokument &plan, int belegteZeilen)
{
    int ohne = 0;
    for (int zeile = belegteZeilen + 1; zeile < plan.zeilenZahl(); ++zeile)
        if (hatMaterial(plan, zeile))
            ++ohne;
    return ohne;
}

} // namespace kob
