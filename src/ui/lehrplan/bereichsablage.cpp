#include "ui/lehrplan/bereichsablage.h"

#include "ui/lehrplan/bereichsbefehle.h"
#include "ui/lehrplan/bereichsmodell.h"
#include "ui/plan/festespalten.h"
#include "ui/plan/kobgrid.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace kob {

void BereichsAblage::einrichten(PlanFenster &fenster)
{
    if (!fenster.findChild<BereichsAblage *>(QString(), Qt::FindDirectChildrenOnly))
        new BereichsAblage(fenster);
}

BereichsAblage::BereichsAblage(PlanFenster &fenster) : QObject(&fenster), fenster_(fenster)
{
    // The fixed columns lie over the grid's left edge while it is scrolled.
    for (QWidget *flaeche : {fenster_.grid().viewport(), fenster_.grid().festeSpalten().viewport()}) {
        flaeche->setAcceptDrops(true);
        flaeche->installEventFilter(this);
    }
}

PlanFenster::ZeilenBereich BereichsAblage::zielZeilen(PlanFenster &fenster, const QPoint &punkt)
{
    const int zeile = fenster.grid().planZeileBei(punkt);
    if (zeile < 1 || zeile >= fenster.plan().zeilenZahl())
        return {zeile, 0};
    const PlanFenster::ZeilenBereich auswahl = fenster.auswahlZeilen();
    if (zeile >= auswahl.von && zeile < auswahl.von + auswahl.anzahl)
        return auswahl;
    return {zeile, 1};
}

QPoint BereichsAblage::imGrid(QObject *objekt, const QPoint &punkt) const
{
    auto *flaeche = static_cast<QWidget *>(objekt);
    return fenster_.grid().viewport()->mapFromGlobal(flaeche->mapToGlobal(punkt));
}

bool BereichsAblage::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop)
        return false;
    auto *ablage = static_cast<QDropEvent *>(ereignis);
    const QString id = ablage->mimeData() ? BereichsModell::idAus(*ablage->mimeData()) : QString();
    if (id.isEmpty())
        return false;
    const PlanFenster::ZeilenBereich zeilen
        = zielZeilen(fenster_, imGrid(objekt, ablage->position().toPoint()));
    if (zeilen.anzahl == 0 || !fenster_.bearbeitbar()) {
        ablage->ignore();
        return true;
    }
    ablage->setDropAction(Qt::CopyAction);
    ablage->accept();
    if (art == QEvent::Drop) {
        fenster_.offeneBearbeitungAbschliessen();
        BereichZuordnen(fenster_, id, zeilen);
    }
    return true;
}

} // namespace kob
