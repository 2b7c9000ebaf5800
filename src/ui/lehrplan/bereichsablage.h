#pragma once
// Competence areas dragged from the curriculum panel onto a plan's grid: a
// drop on one of the selected rows links all of them, a drop on another row
// links that row alone; one step of the history either way.

#include "ui/plan/planfenster.h"

#include <QObject>

class QPoint;

namespace kob {

class BereichsAblage : public QObject {
    Q_OBJECT
public:
    // The window's grid takes areas dropped on it from now on (once per window).
    static void einrichten(PlanFenster &fenster);

    // The rows a drop at punkt (in the grid's viewport) links; none (anzahl 0)
    // outside the plan's rows.
    static PlanFenster::ZeilenBereich zielZeilen(PlanFenster &fenster, const QPoint &punkt);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit BereichsAblage(PlanFenster &fenster);
    QPoint imGrid(QObject *objekt, const QPoint &punkt) const;

    PlanFenster &fenster_;
};

} // namespace kob
