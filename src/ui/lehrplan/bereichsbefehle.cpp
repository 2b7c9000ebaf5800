#include "ui/lehrplan/bereichsbefehle.h"

#include "core/lehrplan/lehrplan.h"
#include "core/plan/plandokument.h"
#include "core/util/kobtools.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// The area's text as a cell holds it: lines separated by CR LF.
QString zellenText(const QString &text)
{
    QStringList zeilen = text.split(u'\n');
    return zeilen.join(crlf());
}

} // namespace

PlanFenster::ZeilenBereich DatenZeilen(const PlanDokument &plan, PlanFenster::ZeilenBereich zeilen)
{
    const int von = std::max(zeilen.von, 1);
    const int bis = std::min(zeilen.von + zeilen.anzahl, plan.zeilenZahl());
    return {von, std::max(bis - von, 0)};
}

QStringList BereicheDerZeilen(const PlanDokument &plan, PlanFenster::ZeilenBereich zeilen)
{
    const PlanFenster::ZeilenBereich daten = DatenZeilen(plan, zeilen);
    QStringList ids;
    for (int z = daten.von; z < daten.von + daten.anzahl; ++z)
        for (const QString &id : plan.kompetenzbereiche(z))
            if (!ids.contains(id))
                ids << id;
    return ids;
}

int BereichZuordnen(PlanFenster &fenster, const QString &id, PlanFenster::ZeilenBereich zeilen)
{
    PlanDokument &plan = fenster.plan();
    const PlanFenster::ZeilenBereich daten = DatenZeilen(plan, zeilen);
    int neu = 0;
    if (id.isEmpty() || !fenster.bearbeitbar())
        return neu;
    fenster.aufzeichnen(u"Kompetenzbereich zuordnen"_s, [&] {
        for (int z = daten.von; z < daten.von + daten.anzahl; ++z) {
            const QStringList &ids = plan.kompetenzbereiche(z);
            if (ids.contains(id))
                continue;
            plan.setKompetenzbereiche(z, ids + QStringList{id});
            ++neu;
        }
    });
    return neu;
}

int BereichLoesen(PlanFenster &fenster, const QString &id, PlanFenster::ZeilenBereich zeilen)
{
    PlanDokument &plan = fenster.plan();
    const PlanFenster::ZeilenBereich daten = DatenZeilen(plan, zeilen);
    int weg = 0;
    if (!fenster.bearbeitbar())
        return weg;
    fenster.aufzeichnen(u"Kompetenzbereich lösen"_s, [&] {
        for (int z = daten.von; z < daten.von + daten.anzahl; ++z) {
            QStringList ids = plan.kompetenzbereiche(z);
            if (ids.removeAll(id) == 0)
                continue;
            plan.setKompetenzbereiche(z, ids);
            ++weg;
        }
    });
    return weg;
}

int TextUebernehmen(PlanFenster &fenster, const Kompetenzbereich &bereich,
                    PlanFenster::ZeilenBereich zeilen)
{
    PlanDokument &plan = fenster.plan();
    const PlanFenster::ZeilenBereich daten = DatenZeilen(plan, zeilen);
    const std::pair<int, QString> texte[] = {{SpLehrstoff, bereich.lehrstoff},
                                             {SpKernstoff, bereich.aufgabe},
                                             {SpErweitert, bereich.vertiefung}};
    int gefuellt = 0;
    if (!fenster.bearbeitbar())
        return gefuellt;
    fenster.aufzeichnen(u"Text übernehmen"_s, [&] {
        for (int z = daten.von; z < daten.von + daten.anzahl; ++z) {
            for (const auto &[spalte, text] : texte) {
                if (text.trimmed().isEmpty() || !plan.zelle(z, spalte).trimmed().isEmpty())
                    continue;
                plan.setZelle(z, spalte, zellenText(text));
                plan.ZelleNachbearbeiten(z, spalte);
                ++gefuellt;
            }
            if (!plan.kompetenzbereiche(z).contains(bereich.id))
                plan.setKompetenzbereiche(z, plan.kompetenzbereiche(z) + QStringList{bereich.id});
        }
    });
    return gefuellt;
}

void LehrplanVerweisSetzen(PlanFenster &fenster, const LehrplanVerweis &verweis)
{
    fenster.aufzeichnen(u"Mit Lehrplan verbinden"_s,
                        [&] { fenster.plan().setLehrplanVerweis(verweis); });
}

int NaechsteZeileMit(const PlanDokument &plan, const QString &id, int ab, bool vorwaerts)
{
    const int daten = plan.zeilenZahl() - 1;
    if (daten < 1 || id.isEmpty())
        return 0;
    const int schritt = vorwaerts ? 1 : -1;
    int z = std::clamp(ab, 0, daten + 1);
    for (int i = 0; i < daten; ++i) {
        z += schritt;
        if (z > daten)
            z = 1;
        else if (z < 1)
            z = daten;
        if (plan.kompetenzbereiche(z).contains(id))
            return z;
    }
    return 0;
}

} // namespace kob
