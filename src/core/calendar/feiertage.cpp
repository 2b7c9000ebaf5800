#include "core/calendar/feiertage.h"

#include "core/calendar/regelwerk.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

#include <algorithm>
#include <optional>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// What the days of a rule are counted from: the school year of the course's
// first day, its Easter, and the settings of the general rules.
struct Schuljahr {
    int erstesJahr;  // September to December
    int zweitesJahr; // January to August, Easter, the semester week
    QDate ostern;
    const AppSettingsRecord &einstellungen;
    bool herbstferien;
    QDate semesterMontag; // a decree's or the teacher's week; invalid: the rules' own
};

std::optional<QDate> semesterTag(const Stichtag &s, const Schuljahr &j)
{
    if (j.semesterMontag.isValid())
        return j.semesterMontag.addDays(s.b);
    const int woche = s.a > 0 ? s.a : j.einstellungen.Semesterwoche;
    const double beginn = SemesterferienBeginn(j.zweitesJahr, woche);
    // A week choice outside 1 to 3 names no week at all.
    if (beginn == 0)
        return std::nullopt;
    return DatumAusWert(beginn).addDays(s.b);
}

std::optional<QDate> tagVon(const Stichtag &s, const Schuljahr &j)
{
    switch (s.bezug) {
    case Bezug::Datum:
        return QDate(s.a >= 9 ? j.erstesJahr : j.zweitesJahr, s.a, s.b);
    case Bezug::Ostern:
        return j.ostern.addDays(s.a);
    case Bezug::Semesterwoche:
        return semesterTag(s, j);
    }
    return std::nullopt;
}

bool gilt(Bedingung bedingung, const QDate &tag, const Schuljahr &j)
{
    switch (bedingung) {
    case Bedingung::Immer: return true;
    case Bedingung::WennMontag: return tag.dayOfWeek() == Qt::Monday;
    case Bedingung::WennFreitag: return tag.dayOfWeek() == Qt::Friday;
    case Bedingung::MitHerbstferien: return j.herbstferien;
    case Bedingung::OhneHerbstferien: return !j.herbstferien;
    case Bedingung::MitSemesterEinstellung: return j.einstellungen.Semester;
    case Bedingung::MitJosefEinstellung: return j.einstellungen.JosefFeiertag;
    // Decided once every other day is known.
    case Bedingung::WennSamstagNachFreiemFreitag: return false;
    }
    return false;
}

// Applies one rule; returns the day it frees when it frees exactly one.
std::optional<QDate> anwenden(const Regel &r, const Schuljahr &j, Feiertage &f)
{
    const std::optional<QDate> von = tagVon(r.von, j);
    const std::optional<QDate> bis = tagVon(r.bis, j);
    if (!von || !bis || !gilt(r.bedingung, *von, j))
        return std::nullopt;
    if (r.wirkung == Wirkung::NurMarkiert) {
        f.markiert.push_back(*von);
        return std::nullopt;
    }
    f.ohneUnterricht.push_back({*von, *bis, r.grund});
    if (r.wirkung == Wirkung::Feiertag)
        for (QDate d = *von; d <= *bis; d = d.addDays(1))
            f.markiert.push_back(d);
    if (*von == *bis)
        return von;
    return std::nullopt;
}

// The rules that free a Saturday only when the Friday before is free by
// anything at all, the teacher's free days included.
void samstageNachFreiemFreitag(const Regelwerk &werk, const Schuljahr &j, Feiertage &f)
{
    for (const Regel &r : werk.regeln) {
        if (r.bedingung != Bedingung::WennSamstagNachFreiemFreitag)
            continue;
        const std::optional<QDate> tag = tagVon(r.von, j);
        if (tag && tag->dayOfWeek() == Qt::Saturday && f.frei(tag->addDays(-1)))
            f.ohneUnterricht.push_back({*tag, *tag, r.grund});
    }
}

// The Monday the semester week begins on, when the teacher or a decree moves it.
QDate semesterMontag(const KalenderRegelEinstellungen &regeln, int schuljahr)
{
    if (regeln.semesterferienAb.isValid() && regeln.semesterferienAb.year() == schuljahr + 1)
        return regeln.semesterferienAb;
    if (const Erlass *erlass = ErlassFuer(regeln.bundesland, schuljahr))
        return erlass->semesterferienAb;
    return QDate();
}

bool liegtIn(const std::vector<Feiertage::Bereich> &bereiche, const QDate &tag)
{
    return std::any_of(bereiche.begin(), bereiche.end(),
                       [&](const Feiertage::Bereich &b) { return b.von <= tag && tag <= b.bis; });
}

} // namespace

bool Feiertage::frei(const QDate &tag) const
{
    return (liegtIn(ohneUnterricht, tag) && !liegtIn(schultage, tag)) || liegtIn(vomLehrer, tag);
}

bool Feiertage::feiertag(const QDate &tag) const
{
    return std::find(markiert.begin(), markiert.end(), tag) != markiert.end();
}

QString Feiertage::grund(const QDate &tag) const
{
    if (!liegtIn(schultage, tag)) {
        const Bereich *zeitraum = nullptr;
        for (const Bereich &b : ohneUnterricht) {
            if (b.von > tag || tag > b.bis)
                continue;
            if (b.von == b.bis)
                return b.grund;
            if (!zeitraum)
                zeitraum = &b;
        }
        if (zeitraum)
            return zeitraum->grund;
    }
    return liegtIn(vomLehrer, tag) ? vomLehrer.front().grund : QString();
}

Feiertage FeiertageBerechnen(const QDate &ersterTag, const AppSettingsRecord &einstellungen,
                             const KalenderRegelEinstellungen &regeln)
{
    Feiertage f;
    if (!ersterTag.isValid())
        return f;
    const int sj = SchuljahrVon(DatumWert(ersterTag));
    const Regelwerk &werk = RegelwerkFuer(regeln.bundesland);
    const Schuljahr j{sj,
                      sj + 1,
                      DatumAusWert(Ostersonntag(sj + 1)),
                      einstellungen,
                      regeln.herbstferien && HerbstferienMoeglich(werk),
                      semesterMontag(regeln, sj)};
    std::vector<QDate> freieEinzeltage;
    const Regel *samstagNachFreitag = nullptr;
    for (const Regel &r : werk.regeln) {
        if (r.wirkung == Wirkung::SamstagNachFreiemFreitag)
            samstagNachFreitag = &r;
        else if (const std::optional<QDate> tag = anwenden(r, j, f))
            freieEinzeltage.push_back(*tag);
    }
    if (samstagNachFreitag)
        for (const QDate &tag : freieEinzeltage)
            if (tag.dayOfWeek() == Qt::Friday)
                f.ohneUnterricht.push_back({tag.addDays(1), tag.addDays(1), samstagNachFreitag->grund});
    for (const FreierZeitraum &z : regeln.freieTage)
        f.vomLehrer.push_back({z.von, z.bis, u"vom Lehrer freigegeben"_s});
    for (const FreierZeitraum &z : regeln.schultage)
        f.schultage.push_back({z.von, z.bis, QString()});
    samstageNachFreiemFreitag(werk, j, f);
    return f;
}

Feiertage FeiertageBerechnen(const QDate &ersterTag, const AppSettingsRecord &einstellungen)
{
    return FeiertageBerechnen(ersterTag, einstellungen, KalenderRegelEinstellungen{});
}

} // namespace kob
