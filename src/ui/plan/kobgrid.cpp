#include "kobgrid.h"

#include "planmodell.h"
#include "planfenster.h"
#include "zellendelegate.h"
#include "plan/plandokument.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

namespace kob {

using namespace Qt::Literals::StringLiterals;

KOBGrid::KOBGrid(PlanFenster &fenster, QWidget *parent) : QTableView(parent), fenster_(fenster)
{
    setObjectName(u"KOBGrid"_s);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // A row drag scrolls the grid itself, one row per move beyond an edge.
    setAutoScroll(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(ZeilenPixel);
    horizontalHeader()->setFixedHeight(ZeilenPixel);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont schrift(u"Arial"_s);
    schrift.setPixelSize(13);
    setFont(schrift);
    horizontalHeader()->setFont(schrift);
    // A height dragged with the mouse springs back to the line count.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int zeile, int, int neu) {
        const int soll = ZeilenPixel * fenster_.plan().zeilenHoeheZahl(PlanModell::planZeile(zeile));
        if (neu != soll)
            QTimer::singleShot(0, this, [this, zeile] {
                zeilenHoehenSetzen(PlanModell::planZeile(zeile), PlanModell::planZeile(zeile));
            });
    });
}

void KOBGrid::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    spaltenEinrichten();
}

void KOBGrid::spaltenEinrichten()
{
    // The text columns are as wide as a line wrapped at their width needs in
    // the narrow text font (72, 86, 86 and 76 characters of German text).
    static const int breiten[SpaltenZahl] = {70, 25, 25, 25, 380, 450, 450, 400, 0};
    for (int s = 0; s < SpaltenZahl; ++s)
        setColumnWidth(s, breiten[s]);
    setColumnHidden(SpZeilen, true);
}

QFont KOBGrid::textSchrift() const
{
    QFont schrift = font();
    schrift.setFamilies({u"Liberation Sans Narrow"_s, u"Arial Narrow"_s});
    return schrift;
}

void KOBGrid::zeilenHoehenSetzen(int von, int bis)
{
    const PlanDokument &plan = fenster_.plan();
    QHeaderView *kopf = verticalHeader();
    bool geaendert = false;
    {
        // Quiet while sizing many rows; the view is told once below.
        const QSignalBlocker sperre(kopf);
        for (int r = std::max(von, 1); r <= bis && r < plan.zeilenZahl(); ++r) {
            const int soll = ZeilenPixel * plan.zeilenHoeheZahl(r);
            if (kopf->sectionSize(PlanModell::modellZeile(r)) != soll) {
                kopf->resizeSection(PlanModell::modellZeile(r), soll);
                geaendert = true;
            }
        }
    }
    if (geaendert) {
        // The rows below move at once, and an open editor takes its row's new height.
        updateGeometries();
        viewport()->update();
    }
}

void KOBGrid::editorSchliessen(QWidget *editor)
{
    if (!editor)
        return;
    // Committing keeps what was typed; the plan window posts it.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int KOBGrid::planZeileBei(const QPoint &punkt) const
{
    const int zeile = rowAt(punkt.y());
    return zeile < 0 ? 0 : PlanModell::planZeile(zeile);
}

int KOBGrid::ersteSichtbarePlanZeile() const
{
    return PlanModell::planZeile(std::max(rowAt(0), 0));
}

void KOBGrid::zuPlanZeileScrollen(int ersteSichtbare)
{
    verticalScrollBar()->setValue(PlanModell::modellZeile(ersteSichtbare));
}

QModelIndex KOBGrid::moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifier)
{
    const QModelIndex ziel = QTableView::moveCursor(aktion, modifier);
    if (!ziel.isValid() || ziel == currentIndex())
        return ziel;
    if (!fenster_.KOBGridSelectCell(ziel.column(), PlanModell::planZeile(ziel.row())))
        return currentIndex();
    return ziel;
}

// Every move of the current cell, by key or by program, brings it into view,
// so nothing is typed or toggled unseen. A row drag scrolls on its own terms.
void KOBGrid::currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher)
{
    QTableView::currentChanged(aktuell, vorher);
    if (aktuell.isValid() && !fenster_.Ziehen)
        scrollTo(aktuell);
}

void KOBGrid::mousePressEvent(QMouseEvent *ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (ereignis->button() == Qt::LeftButton && index.isValid()) {
        if (fenster_.KOBGridSelectCell(index.column(), PlanModell::planZeile(index.row())))
            QTableView::mousePressEvent(ereignis);
    }
    fenster_.MouseDown(ereignis->buttons(), ereignis->modifiers(), false);
}

void KOBGrid::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (ereignis->button() == Qt::LeftButton && index.isValid()) {
        if (!fenster_.KOBGridSelectCell(index.column(), PlanModell::planZeile(index.row())))
            return;
    }
    fenster_.MouseDown(ereignis->buttons(), ereignis->modifiers(), true);
    // A double click on the KS column toggles the tick instead of opening the editor.
    if (index.column() != SpKS)
        QTableView::mouseDoubleClickEvent(ereignis);
}

void KOBGrid::mouseMoveEvent(QMouseEvent *ereignis)
{
    if (!fenster_.MouseMove(ereignis->position().toPoint(), ereignis->modifiers()))
        QTableView::mouseMoveEvent(ereignis);
}

void KOBGrid::mouseReleaseEvent(QMouseEvent *ereignis)
{
    QTableView::mouseReleaseEvent(ereignis);
    fenster_.MouseUp(ereignis->position().toPoint(), ereignis->modifiers());
}

void KOBGrid::wheelEvent(QWheelEvent *ereignis)
{
    if (fenster_.MouseWheel())
        ereignis->accept();
    else
        QTableView::wheelEvent(ereignis);
}

void KOBGrid::keyPressEvent(QKeyEvent *ereignis)
{
    // Keys the open editor leaves alone reach the grid too; they must not act on rows.
    if (editorOffen()) {
        ereignis->ignore();
        return;
    }
    fenster_.Tastendruck(ereignis->key(), ereignis->modifiers(), false);
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        // Enter opens the closed cell editor, as the grid always did.
        edit(currentIndex(), QAbstractItemView::EditKeyPressed, ereignis);
        return;
    }
    if (ereignis->key() == Qt::Key_Insert || ereignis->key() == Qt::Key_Delete)
        return;
    QTableView::keyPressEvent(ereignis);
}

bool KOBGrid::edit(const QModelIndex &index, EditTrigger ausloeser, QEvent *ereignis)
{
    // Only cells the plan window lets the user select are ever edited.
    if (!fenster_.zelleWaehlbar(index.column()))
        return false;
    if (auto *delegate = qobject_cast<ZellenDelegate *>(itemDelegate()); delegate && !editorOffen())
        delegate->setTippenErsetzt(ausloeser == QAbstractItemView::AnyKeyPressed);
    return QTableView::edit(index, ausloeser, ereignis);
}

} // namespace kob
