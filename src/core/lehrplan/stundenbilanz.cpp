#include "core/lehrplan/stundenbilanz.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// A row linked twice to the same area counts once for it.
QStringList ohneDoppelte(const QStringList &ids)
{
    QStringList einmal;
    for (const QString &id : ids)
        if (!id.isEmpty() && !einmal.contains(id))
            einmal << id;
    return einmal;
}

QString stundenText(int stunden)
{
    return stunden == 1 ? u"1 Stunde"_s : u"%1 Stunden"_s.arg(stunden);
}

QString zeilenText(int zeilen)
{
    return zeilen == 1 ? u"1 Zeile"_s : u"%1 Zeilen"_s.arg(zeilen);
}

} // namespace

ZeilenBeitrag ZeilenBeitragAus(const QString &datum, const QString &std,
                               const QStringList &bereiche)
{
    ZeilenBeitrag z;
    z.datiert = !datum.trimmed().isEmpty();
    bool ok = false;
    const int stunden = std.trimmed().toInt(&ok);
    z.stunden = ok && stunden > 0 ? stunden : 0;
    z.bereiche = bereiche;
    return z;
}

Stundenbilanz::Stundenbilanz(const std::vector<const Kompetenzbereich *> &bereiche,
                             std::optional<int> stufenStunden, int stufe)
    : stufenStunden_(stufenStunden), stufe_(stufe)
{
    bereiche_.reserve(bereiche.size());
    for (const Kompetenzbereich *b : bereiche) {
        index_.insert(b->id, int(bereiche_.size()));
        bereiche_.push_back({b->id, b->name, b->mindestens, 0, 0});
    }
}

Stundenbilanz::Stundenbilanz(const Lehrplan &lehrplan, const QString &gegenstand, int stufe)
    : Stundenbilanz(lehrplan.bereiche(gegenstand, stufe), lehrplan.stufenStunden(gegenstand, stufe),
                    stufe)
{
}

void Stundenbilanz::aendern(const ZeilenBeitrag &alt, const ZeilenBeitrag &neu)
{
    if (alt == neu)
        return;
    weg(alt);
    hinzu(neu);
}

BereichStand &Stundenbilanz::stand(const QString &id)
{
    if (const auto it = index_.constFind(id); it != index_.constEnd())
        return bereiche_[*it];
    BereichStand &s = unbekannt_[id];
    s.id = id;
    return s;
}

void Stundenbilanz::buchen(const ZeilenBeitrag &zeile, int richtung)
{
    const int stunden = zeile.datiert ? zeile.stunden : 0;
    geplant_ += richtung * stunden;
    const QStringList ids = ohneDoppelte(zeile.bereiche);
    if (ids.isEmpty() && stunden > 0) {
        zeilenOhneBereich_ += richtung;
        stundenOhneBereich_ += richtung * stunden;
    }
    for (const QString &id : ids) {
        BereichStand &s = stand(id);
        s.geplant += richtung * stunden;
        s.zeilen += richtung;
        if (s.zeilen == 0 && !index_.contains(id))
            unbekannt_.remove(id);
    }
}

std::vector<BereichStand> Stundenbilanz::unbekannte() const
{
    std::vector<BereichStand> liste(unbekannt_.cbegin(), unbekannt_.cend());
    std::sort(liste.begin(), liste.end(),
              [](const BereichStand &a, const BereichStand &b) { return a.id < b.id; });
    return liste;
}

bool Stundenbilanz::stufeUnterschritten() const
{
    return stufenStunden_ && 10 * geplant_ < 9 * *stufenStunden_;
}

std::vector<BilanzWarnung> Stundenbilanz::warnungen() const
{
    using Art = BilanzWarnung::Art;
    std::vector<BilanzWarnung> liste;
    for (const BereichStand &b : bereiche_) {
        if (b.zeilen == 0)
            liste.push_back({Art::OhneZeilen, b.id,
                             u"„%1“ (%2) hat noch keine Zeile."_s.arg(b.name, b.id)});
        else if (b.mindestens && b.geplant < *b.mindestens)
            liste.push_back({Art::UnterMindestmass, b.id,
                             u"„%1“ (%2): %3 geplant, mindestens %4 verlangt."_s.arg(
                                 b.name, b.id, stundenText(b.geplant),
                                 QString::number(*b.mindestens))});
    }
    for (const BereichStand &b : unbekannte())
        liste.push_back({Art::Unbekannt, b.id,
                         u"Kompetenzbereich „%1“ (%2) ist unbekannt: der Lehrplan hat ihn "
                         "nicht."_s.arg(b.id, zeilenText(b.zeilen))});
    if (zeilenOhneBereich_ > 0)
        liste.push_back({Art::StundenOhneBereich, {},
                         u"%1 mit zusammen %2 ohne Kompetenzbereich."_s.arg(
                             zeilenText(zeilenOhneBereich_), stundenText(stundenOhneBereich_))});
    if (stufeUnterschritten())
        liste.push_back({Art::StufeUnterschritten, {},
                         u"Der Plan hat %1, die %2. Schulstufe verlangt %3: mehr als ein Zehntel "
                         "fehlt."_s.arg(stundenText(geplant_), QString::number(stufe_),
                                        QString::number(*stufenStunden_))});
    return liste;
}

} // namespace kob
