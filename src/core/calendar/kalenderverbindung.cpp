/*
 * Writes a calendar's school days into a plan document. KalenderVerbinden clears the date, lesson
 * and week columns and sets the header's school year and course from the first day. It then walks
 * the days in order, counting weeks, and calls DatumEinfuegen for each school day that has
 * lessons. DatumEinfuegen lays out one day's rows according to the mode and adds rows when the
 * plan is too short. WochenStunden supplies the lessons per weekday and the mode, and the text
 * helpers serve the dialogs.
 */
#include "core/calendar/kalenderverbindung.h"

#include "core/plan/plandokument.h"
#include "core/util/kobtools.h"

#include <algorithm>

namespace kob {

using namespace Qt::Literals::StringLiterals;

int WochenStunden::stunden(int wochentag) const
{
    // Sunday (6) and any other value give 0, so those days write no rows.
    switch (wochentag) {
    case 0: return Mo;
    case 1: return Di;
    case 2: return Mi;
    case 3: return Do;
    case 4: return Fr;
    case 5: return Sa;
    default: return 0;
    }
}

QString SchuljahrText(int schuljahr)
{
    // The second year in two digits, so 2008 gives 2008/09 and 2009 gives 2009/10.
    return u"%1/%2"_s.arg(schuljahr).arg((schuljahr + 1) % 100, 2, 10, QChar(u'0'));
}

QString KalenderZeitraumText(const std::vector<TDtm> &tage)
{
    if (tage.empty())
        return {};
    // Only days with Unterricht exactly 1 count, and "Schultag" is used only for exactly one.
    const auto schultage = std::count_if(tage.begin(), tage.end(),
                                         [](const TDtm &t) { return t.Unterricht == 1; });
    const auto text = [](double wert) { return DatumAusWert(wert).toString(u"dd.MM.yyyy"_s); };
    return u"%1 bis %2, %3 %4"_s.arg(text(tage.front().Datum), text(tage.back().Datum))
        .arg(schultage)
        .arg(schultage == 1 ? u"Schultag"_s : u"Schultage"_s);
}

namespace {

void schreibeTag(PlanDokument &plan, int zeile, const QString &datum, const QString &std,
                 const QString &woche)
{
    plan.setZelle(zeile, SpDatum, datum);
    plan.setZelle(zeile, SpStd, std);
    plan.setZelle(zeile, SpWo, woche);
}

void mindestensZeilen(PlanDokument &plan, int zeilen)
{
    if (plan.zeilenZahl() < zeilen)
        plan.setZeilenZahl(zeilen);
}

} // namespace

void DatumEinfuegen(PlanDokument &plan, int zeile, int stunden, int modus, double datum,
                    int woche)
{
    const QString text = GridDatum(datum);
    const QString wo = QString::number(woche);
    switch (modus) {
    // One row per lesson, each with "1". Example: 3 lessons at row 5 fill rows 5 to 7.
    case Einzeln:
        mindestensZeilen(plan, zeile + stunden);
        for (int z = zeile; z < zeile + stunden; ++z)
            schreibeTag(plan, z, text, u"1"_s, wo);
        break;
    // The first row carries the date and the lesson count, and the next rows of the day are
    // emptied.
    case Zusammengefasst:
        mindestensZeilen(plan, zeile + stunden);
        schreibeTag(plan, zeile, text, QString::number(stunden), wo);
        for (int z = zeile + 1; z < zeile + stunden; ++z)
            schreibeTag(plan, z, QString(), QString(), QString());
        break;
    // The whole day takes a single row with the date and the lesson count.
    case Geblockt:
        mindestensZeilen(plan, zeile + 1);
        schreibeTag(plan, zeile, text, QString::number(stunden), wo);
        break;
    // An unknown mode writes nothing, but the plan is still marked changed.
    default:
        break;
    }
    plan.setGeaendert(true);
}

int KalenderVerbinden(PlanDokument &plan, const std::vector<TDtm> &tage, const WochenStunden &stunden,
                      int lehrgaenge)
{
    // Checked before anything is emptied: a calendar without days must not
    // cost the plan its dates.
    if (tage.empty())
        throw Fehler(u"Der Kalender enthält keine Tage!"_s);

    // Clears from row 1 to the end of the plan, before any day is written, so no dates from an
    // earlier linking stay.
    for (int z = 1; z < plan.zeilenZahl(); ++z)
        schreibeTag(plan, z, QString(), QString(), QString());

    const double erster = tage.front().Datum;
    plan.setKopf(KfSchuljahr, SchuljahrText(SchuljahrVon(erster)));
    plan.setKopf(KfLehrgang, QString::number(LehrgangVon(lehrgaenge, erster)));

    int zeile = 1;
    int woche = 1;
    // The current week has had a day with lessons. Starting true makes a
    // Sunday before the first school day close a week, as it always has.
    bool wocheMitUnterricht = true;
    for (const TDtm &tag : tage) {
        // The week number rises on a Sunday only when the week ending there had lessons. A whole
        // week without lessons therefore does not advance it, so holidays leave no gap in the
        // numbering.
        if (tag.Wochentag == 6 && wocheMitUnterricht) {
            ++woche;
            wocheMitUnterricht = false;
        }
        // Days whose Unterricht is not exactly 1 are skipped and do not mark the week as having
        // lessons.
        if (tag.Unterricht != 1)
            continue;
        wocheMitUnterricht = true;
        const int n = stunden.stunden(tag.Wochentag);
        // A school day on a weekday set to 0 lessons still counts for the week, but writes no row.
        if (n <= 0)
            continue;
        DatumEinfuegen(plan, zeile, n, stunden.Modus, tag.Datum, woche);
        // Geblockt uses one row per day; the other modes use one row per lesson.
        zeile += stunden.Modus == Geblockt ? 1 : n;
    }
    plan.setGeaendert(true);
    // Rows start at 1, so this is the number of rows written.
    return zeile - 1;
}

} // namespace kob
