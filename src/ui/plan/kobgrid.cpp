#include "kobgrid.h"

#include "festespalten.h"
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
    // Sideways by pixels, so the text columns slide under the fixed ones.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    festeSpalten_ = new FesteSpalten(*this);
}

void KOBGrid::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    spaltenEinrichten();
    festeSpalten_->modellUebernehmen();
    // A reset gives the headers fresh sections: the columns are set up again,
    // the rows get their heights from whoever replaced the plan.
    disconnect(modellZurueckgesetzt_);
    if (model)
        modellZurueckgesetzt_ = connect(model, &QAbstractItemModel::modelReset, this, [this] {
            spaltenEinrichten();
            festeSpalten_->modellUebernehmen();
        });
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

bool KOBGrid::sektionenAnpassen(QHeaderView &kopf, int erste, int letzte,
                                 const std::function<int(int)> &hoehe)
{
    // A header that does not update takes a new section size without finding
    // the section's place, which walks all sections before it; so a change
    // costs the rows it touched, not the rows times the plan's length. The
    // places are found once, at the next paint. Quiet too: the view is told
    // once by the caller.
    const QSignalBlocker sperre(&kopf);
    const bool aktualisiert = kopf.updatesEnabled();
    kopf.setUpdatesEnabled(false);
    bool geaendert = false;
    for (int z = std::max(erste, 0); z <= letzte && z < kopf.count(); ++z) {
        const int soll = hoehe(z);
        if (kopf.sectionSize(z) != soll) {
            kopf.resizeSection(z, soll);
            geaendert = true;
        }
    }
    kopf.setUpdatesEnabled(aktualisiert);
    return geaendert;
}

void KOBGrid::zeilenHoehenSetzen(int von, int bis)
{
    const auto *modell = qobject_cast<const PlanModell *>(model());
    if (!modell || modell->imNeuaufbau())
        return;
    const int erste = PlanModell::modellZeile(std::max(von, 1));
    const int letzte = PlanModell::modellZeile(bis);
    const bool geaendert =
        sektionenAnpassen(*verticalHeader(), erste, letzte,
                          [modell](int zeile) { return modell->zeilenPixel(zeile); });
    if (festeSpalten_->zeilenHoehenUebernehmen(erste, letzte) || geaendert) {
        // The rows below move at once, and an open editor takes its row's new height.
        updateGeometries();
        viewport()->update();
    }
}

void KOBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (festeSpalten_)
        festeSpalten_->lageAnpassen();
}

void KOBGrid::scrollTo(const QModelIndex &index, ScrollHint hinweis)
{
    const int seitlich = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hinweis);
    if (!index.isValid())
        return;
    if (index.column() < FesteSpalten::Anzahl) {
        // The fixed columns show it already: only the rows scroll.
        horizontalScrollBar()->setValue(seitlich);
        return;
    }
    // A text cell must not end up under the fixed columns.
    if (festeSpalten_->isHidden())
        return;
    const int verdeckt = festeSpalten_->breite() - visualRect(index).left();
    if (verdeckt > 0 && horizontalScrollBar()->value() > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - verdeckt);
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
