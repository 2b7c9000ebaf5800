#include "planerzeuger.h"

#include "core/util/kobtools.h"

#include <QDate>
#include <QStringList>
#include <array>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const std::array<QString, 48> woerter = {
    u"Grundlagen"_s, u"der"_s, u"Elektrotechnik"_s, u"Spannung"_s, u"Stromstärke"_s,
    u"Widerstand"_s, u"Ohmsches"_s, u"Gesetz"_s, u"Übungen"_s, u"zur"_s,
    u"Berechnung"_s, u"von"_s, u"Schaltungen"_s, u"Reihen-"_s, u"und"_s,
    u"Parallelschaltung"_s, u"Leistung"_s, u"Arbeit"_s, u"Wirkungsgrad"_s,
    u"Messgeräte"_s, u"richtig"_s, u"einsetzen"_s, u"Schutzmaßnahmen"_s,
    u"gegen"_s, u"gefährliche"_s, u"Körperströme"_s, u"Fehlerstromschutzschalter"_s,
    u"prüfen"_s, u"Größen"_s, u"Einheiten"_s, u"Wiederholung"_s,
    u"Leistungsfeststellung"_s, u"Schularbeit"_s, u"Besprechung"_s, u"im"_s,
    u"Team"_s, u"selbstständig"_s, u"dokumentieren"_s, u"Werkstoffe"_s,
    u"Leiter"_s, u"Halbleiter"_s, u"Isolatoren"_s, u"Kondensator"_s, u"Spule"_s,
    u"Magnetfeld"_s, u"Induktion"_s, u"Transformator"_s, u"Drehstrom"_s,
};

} // namespace

QString PlanErzeuger::satz(int minWoerter, int maxWoerter)
{
    QStringList s;
    const int n = wuerfel(minWoerter, maxWoerter);
    for (int i = 0; i < n; ++i)
        s << woerter[size_t(wuerfel(0, int(woerter.size()) - 1))];
    return s.join(u' ');
}

// von to bis lines (none when bis is 0), each a sentence wrapped to the width
// of its column, joined by CR LF as the cells hold them.
QString PlanErzeuger::zeilen(int von, int bis, int breite)
{
    const int n = wuerfel(von, bis);
    QStringList z;
    while (z.size() < n) {
        const QStringList umbrochen = Umbrechen(satz(3, 12), breite).split(crlf());
        for (const QString &teil : umbrochen)
            if (z.size() < n)
                z << teil;
    }
    return z.join(crlf());
}

void PlanErzeuger::fuellen(PlanDokument &plan, int anzahl)
{
    plan.NeuerPlan();
    plan.setKopf(KfSchuljahr, u"2009/10"_s);
    plan.setKopf(KfLehrgang, u"2"_s);
    plan.setKopf(KfKlasse, u"2BE"_s);
    plan.setKopf(KfGegenstand, u"Elektrotechnik und Elektronik"_s);
    plan.setKopf(KfLehrbuch, u"Fachkunde Elektrotechnik, 27. Auflage"_s);
    plan.setKopf(KfGruppe, u"A"_s);
    plan.setZeilenZahl(anzahl + 1);

    // Course blocks of ten weeks, Monday to Friday, a few lessons a day.
    QDate tag(2009, 9, 7);
    int woche = 1;
    int r = 1;
    while (r <= anzahl) {
        const int stunden = wuerfel(2, 4);
        for (int s = 0; s < stunden && r <= anzahl; ++s, ++r) {
            // Every lesson its own row, as linking the calendar writes them.
            plan.setZelle(r, SpDatum, GridDatum(DatumWert(tag)));
            plan.setZelle(r, SpStd, u"1"_s);
            plan.setZelle(r, SpWo, QString::number(woche));
            plan.setZelle(r, SpKS, wuerfel(0, 3) == 0 ? u"1"_s : u"0"_s);
            plan.setZelle(r, SpLehrstoff, zeilen(1, 5, PlanDokument::umbruchBreite(SpLehrstoff)));
            plan.setZelle(r, SpKernstoff, zeilen(0, 3, PlanDokument::umbruchBreite(SpKernstoff)));
            plan.setZelle(r, SpErweitert, zeilen(0, 2, PlanDokument::umbruchBreite(SpErweitert)));
            plan.setZelle(r, SpKompetenzen,
                          zeilen(0, 2, PlanDokument::umbruchBreite(SpKompetenzen)));
            plan.ZeilenHoehe(r);
        }
        tag = tag.addDays(tag.dayOfWeek() == 5 ? 3 : 1);
        if (tag.dayOfWeek() == 1 && ++woche % 10 == 1)
            tag = tag.addDays(7 * 6); // the weeks between two course blocks
        if (tag.year() > 2040)
            tag = QDate(2009, 9, 7);
    }
    plan.setGeaendert(false);
}
