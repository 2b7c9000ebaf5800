#include "core/lehrplan/lehrplan.h"

#include <algorithm>

namespace kob {

const LehrplanStufe *LehrplanGegenstand::stufe(int nr) const
{
    const auto it = std::find_if(stufen.begin(), stufen.end(),
                                 [nr](const LehrplanStufe &s) { return s.nr == nr; });
    return it == stufen.end() ? nullptr : &*it;
}

const LehrplanGegenstand *Lehrplan::gegenstand(const QString &id) const
{
    const auto it = std::find_if(gegenstaende.begin(), gegenstaende.end(),
                                 [&id](const LehrplanGegenstand &g) { return g.id == id; });
    return it == gegenstaende.end() ? nullptr : &*it;
}

std::vector<const Kompetenzbereich *> Lehrplan::bereiche(const QString &gegenstandId,
                                                         int stufe) const
{
    std::vector<const Kompetenzbereich *> liste;
    const LehrplanGegenstand *g = gegenstand(gegenstandId);
    if (!g)
        return liste;
    for (const Kompetenzbereich &b : g->bereiche)
        liste.push_back(&b);
    if (const LehrplanStufe *s = g->stufe(stufe))
        for (const Kompetenzbereich &b : s->bereiche)
            liste.push_back(&b);
    return liste;
}

std::optional<int> Lehrplan::stufenStunden(const QString &gegenstandId, int stufe) const
{
    const LehrplanGegenstand *g = gegenstand(gegenstandId);
    const LehrplanStufe *s = g ? g->stufe(stufe) : nullptr;
    return s ? s->stunden : std::nullopt;
}

int Lehrplan::bereichZahl() const
{
    int zahl = 0;
    for (const LehrplanGegenstand &g : gegenstaende) {
        zahl += int(g.bereiche.size());
        for (const LehrplanStufe &s : g.stufen)
            zahl += int(s.bereiche.size());
    }
    return zahl;
}

} // namespace kob
