#pragma once
// The hours accounting of an open plan, kept up to date as the plan changes:
// it remembers what each row gave and, on every change the plan reports,
// books only the rows reported, by their difference. A window shows its
// figures after every edit without counting the whole plan again.

#include "core/lehrplan/stundenbilanz.h"

#include <QObject>

#include <vector>

namespace kob {

class PlanDokument;

class PlanBilanz : public QObject {
    Q_OBJECT
public:
    // Follows plan from now on, booked into bilanz (the curriculum's areas, or
    // an empty accounting for a plan without a readable curriculum).
    PlanBilanz(const PlanDokument &plan, Stundenbilanz bilanz, QObject *parent = nullptr);

    const Stundenbilanz &bilanz() const { return bilanz_; }
    // Another curriculum (the link changed, or its file was read again):
    // every row booked afresh.
    void setBilanz(Stundenbilanz bilanz);

signals:
    // The figures changed.
    void geaendert();

private:
    void zeilenPruefen(int von, int bis);
    void zeilenZahlGeaendert(int alt, int neu);

    const PlanDokument &plan_;
    Stundenbilanz bilanz_;
    std::vector<ZeilenBeitrag> beitraege_; // what each row gave; index 0 is the captions
};

} // namespace kob
