#pragma once
// Comparing plans in tests: cell by cell, with the row count and the header,
// and a mirror that shows whether the plan's signals tell a view enough to
// follow every change without a reset.

#include "core/plan/plandokument.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

using Planzeile = std::array<QString, kob::SpaltenZahl>;

// The content of a plan as read through its public cells, with the
// competence areas of each row and the link to a curriculum.
struct PlanInhalt {
    std::vector<Planzeile> zeilen;
    std::vector<QStringList> bereiche;
    std::array<QString, kob::KopfFelder> kopf;
    kob::LehrplanVerweis lehrplan;

    static PlanInhalt von(const kob::PlanDokument &plan)
    {
        PlanInhalt inhalt;
        for (int z = 0; z < plan.zeilenZahl(); ++z) {
            inhalt.zeilen.push_back(zeile(plan, z));
            inhalt.bereiche.push_back(plan.kompetenzbereiche(z));
        }
        for (int f = 0; f < kob::KopfFelder; ++f)
            inhalt.kopf[size_t(f)] = plan.kopf(kob::KopfFeld(f));
        inhalt.lehrplan = plan.lehrplanVerweis();
        return inhalt;
    }
    static Planzeile zeile(const kob::PlanDokument &plan, int z)
    {
        Planzeile zeile;
        for (int s = 0; s < kob::SpaltenZahl; ++s)
            zeile[size_t(s)] = plan.zelle(z, s);
        return zeile;
    }
};

// The first difference between two plan contents, empty when there is none.
inline QString planUnterschied(const PlanInhalt &ist, const PlanInhalt &soll)
{
    if (ist.zeilen.size() != soll.zeilen.size())
        return QStringLiteral("%1 Zeilen statt %2").arg(ist.zeilen.size()).arg(soll.zeilen.size());
    for (size_t z = 0; z < ist.zeilen.size(); ++z) {
        for (size_t s = 0; s < size_t(kob::SpaltenZahl); ++s) {
            if (ist.zeilen[z][s] != soll.zeilen[z][s])
                return QStringLiteral("Zeile %1, Spalte %2: \"%3\" statt \"%4\"")
                    .arg(z).arg(s).arg(ist.zeilen[z][s], soll.zeilen[z][s]);
        }
    }
    for (size_t z = 0; z < ist.bereiche.size(); ++z) {
        if (ist.bereiche[z] != soll.bereiche[z])
            return QStringLiteral("Zeile %1, Kompetenzbereiche: \"%2\" statt \"%3\"")
                .arg(z).arg(ist.bereiche[z].join(u','), soll.bereiche[z].join(u','));
    }
    for (size_t f = 0; f < ist.kopf.size(); ++f) {
        if (ist.kopf[f] != soll.kopf[f])
            return QStringLiteral("Kopffeld %1: \"%2\" statt \"%3\"")
                .arg(f).arg(ist.kopf[f], soll.kopf[f]);
    }
    if (ist.lehrplan != soll.lehrplan)
        return QStringLiteral("Lehrplan: \"%1\" statt \"%2\"")
            .arg(ist.lehrplan.datei + u'|' + ist.lehrplan.gegenstand + u'|' + ist.lehrplan.stufe,
                 soll.lehrplan.datei + u'|' + soll.lehrplan.gegenstand + u'|' + soll.lehrplan.stufe);
    return {};
}

inline QString planUnterschied(const kob::PlanDokument &ist, const PlanInhalt &soll)
{
    return planUnterschied(PlanInhalt::von(ist), soll);
}

inline QString planUnterschied(const kob::PlanDokument &ist, const kob::PlanDokument &soll)
{
    return planUnterschied(PlanInhalt::von(ist), PlanInhalt::von(soll));
}

// Follows a plan only through its signals, as the grid's model does: rows
// appear and disappear at the end between zeilenZahlWirdGeaendert and
// zeilenZahlGeaendert (appearing rows are read then), zeilenGeaendert and
// kopfGeaendert say which cells to read again. A plan whose signals are
// complete and in order leaves the mirror equal to itself; what broke the
// order is collected in fehler.
class PlanSpiegel : public QObject {
public:
    explicit PlanSpiegel(const kob::PlanDokument &plan)
        : plan_(plan), inhalt_(PlanInhalt::von(plan))
    {
        using kob::PlanDokument;
        connect(&plan, &PlanDokument::zeilenZahlWirdGeaendert, this, [this](int alt, int neu) {
            if (wechsel_ || int(inhalt_.zeilen.size()) != alt || neu < 1)
                fehler << QStringLiteral("WirdGeaendert(%1, %2) bei %3 Zeilen")
                              .arg(alt).arg(neu).arg(inhalt_.zeilen.size());
            wechsel_ = true;
        });
        connect(&plan, &PlanDokument::zeilenZahlGeaendert, this, [this](int alt, int neu) {
            if (!wechsel_ || int(inhalt_.zeilen.size()) != alt || plan_.zeilenZahl() != neu)
                fehler << QStringLiteral("Geaendert(%1, %2) ohne passende Ankündigung")
                              .arg(alt).arg(neu);
            wechsel_ = false;
            inhalt_.zeilen.resize(size_t(neu));
            inhalt_.bereiche.resize(size_t(neu));
            for (int z = alt; z < neu; ++z)
                lesen(z);
        });
        connect(&plan, &PlanDokument::zeilenGeaendert, this, [this](int von, int bis) {
            if (wechsel_ || von < 0 || bis < von || bis >= int(inhalt_.zeilen.size()))
                fehler << QStringLiteral("zeilenGeaendert(%1, %2) bei %3 Zeilen")
                              .arg(von).arg(bis).arg(inhalt_.zeilen.size());
            for (int z = std::max(von, 0); z <= bis && z < int(inhalt_.zeilen.size()); ++z)
                lesen(z);
        });
        connect(&plan, &PlanDokument::kopfGeaendert, this, [this](int f) {
            inhalt_.kopf[size_t(f)] = plan_.kopf(kob::KopfFeld(f));
        });
        connect(&plan, &PlanDokument::lehrplanVerweisGeaendert, this,
                [this] { inhalt_.lehrplan = plan_.lehrplanVerweis(); });
    }

    // What the mirror shows differently from the plan, or the broken order.
    QString unterschied() const
    {
        if (!fehler.isEmpty())
            return fehler.join(QStringLiteral("; "));
        return planUnterschied(inhalt_, PlanInhalt::von(plan_));
    }

    QStringList fehler;

private:
    void lesen(int z)
    {
        inhalt_.zeilen[size_t(z)] = PlanInhalt::zeile(plan_, z);
        inhalt_.bereiche[size_t(z)] = plan_.kompetenzbereiche(z);
    }

    const kob::PlanDokument &plan_;
    PlanInhalt inhalt_;
    bool wechsel_ = false;
};
