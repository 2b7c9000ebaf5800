#include "ui/plan/kobgrid.h"

#include "ui/plan/festespalten.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/zellendelegate.h"
#include "core/plan/plandokument.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace kob {

using namespace Qt::Literals::StringLiterals;

KOBGrid::KOBGrid(PlanFenster &fenster, QWidget *parent) : QTableView(parent), fenster_(fenster)
{
    setObjectName(u"KOBGrid"_s);
    // Cells, blocks and whole rows are selected as in a spreadsheet.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Sideways by pixels, so the text columns slide under the fixed ones.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(true);
    setWordWrap(false);
    // Tab moves from cell to cell and never leaves the grid.
    setTabKeyNavigation(true);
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

KOBGrid::HoehenSammlung::HoehenSammlung(KOBGrid &grid) : grid_(grid), aussen_(!grid.sammelt_)
{
    if (aussen_) {
        grid_.sammelt_ = true;
        grid_.sammelVon_ = 0;
        grid_.sammelBis_ = -1;
    }
}

KOBGrid::HoehenSammlung::~HoehenSammlung()
{
    if (!aussen_)
        return;
    grid_.sammelt_ = false;
    if (grid_.sammelVon_ <= grid_.sammelBis_)
        grid_.zeilenHoehenSetzen(grid_.sammelVon_, grid_.sammelBis_);
}

void KOBGrid::zeilenHoehenSetzen(int von, int bis)
{
    if (sammelt_) {
        if (von > bis)
            return;
        const bool leer = sammelBis_ < sammelVon_;
        sammelVon_ = leer ? von : std::min(sammelVon_, von);
        sammelBis_ = leer ? bis : std::max(sammelBis_, bis);
        return;
    }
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

// The cell a key moves to among the cells the plan window lets the user
// select: Tab and Shift+Tab wrap to the next and previous row and stop at the
// grid's ends; Home and End go to the row's first and last cell, with Ctrl to
// the first and last row.
QModelIndex KOBGrid::zielZelle(CursorAction aktion, Qt::KeyboardModifiers modifier)
{
    const QModelIndex aktuell = currentIndex();
    if (!aktuell.isValid() || model()->rowCount() == 0)
        return QModelIndex();
    int erste = 0;
    while (erste < SpZeilen && !fenster_.zelleWaehlbar(erste))
        ++erste;
    int letzte = SpZeilen - 1;
    while (letzte > erste && !fenster_.zelleWaehlbar(letzte))
        --letzte;
    const int letzteZeile = model()->rowCount() - 1;
    int zeile = aktuell.row();
    int spalte = std::clamp(aktuell.column(), erste, letzte);
    const bool strg = modifier & Qt::ControlModifier;
    switch (aktion) {
    case MoveNext:
        if (spalte < letzte)
            ++spalte;
        else if (zeile < letzteZeile)
            ++zeile, spalte = erste;
        break;
    case MovePrevious:
        if (spalte > erste)
            --spalte;
        else if (zeile > 0)
            --zeile, spalte = letzte;
        break;
    case MoveHome:
        if (strg)
            zeile = 0;
        else
            spalte = erste;
        break;
    case MoveEnd:
        if (strg)
            zeile = letzteZeile;
        else
            spalte = letzte;
        break;
    default:
        return QTableView::moveCursor(aktion, modifier);
    }
    return model()->index(zeile, spalte);
}

QModelIndex KOBGrid::moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifier)
{
    const QModelIndex ziel = zielZelle(aktion, modifier);
    if (!ziel.isValid() || ziel == currentIndex())
        return ziel;
    if (!fenster_.zelleWaehlen(PlanModell::planZeile(ziel.row()), ziel.column()))
        return currentIndex();
    return ziel;
}

// Every move of the current cell, by key or by program, brings it into view,
// so nothing is typed or toggled unseen. A row drag scrolls on its own terms.
void KOBGrid::currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher)
{
    QTableView::currentChanged(aktuell, vorher);
    if (aktuell.isValid() && !fenster_.ZeilenZugLaeuft())
        scrollTo(aktuell);
}

void KOBGrid::mousePressEvent(QMouseEvent *ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    // Shift or Ctrl on one of the selected whole rows grabs them for a drag:
    // the selection stays as it is.
    if (ereignis->button() == Qt::LeftButton && index.isValid()
        && (ereignis->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        && zeileGewaehlt(PlanModell::planZeile(index.row()))) {
        fenster_.offeneBearbeitungAbschliessen();
        fenster_.aktuelleZeileSetzen(PlanModell::planZeile(index.row()));
        fenster_.MouseDown(ereignis->buttons(), ereignis->modifiers(), false);
        return;
    }
    // Shift and a click on a row's date select whole rows from the current one.
    if (ereignis->button() == Qt::LeftButton && index.isValid() && index.column() < SpKS
        && (ereignis->modifiers() & Qt::ShiftModifier) && currentIndex().isValid()) {
        zeilenWaehlen(currentIndex().row(), index.row());
        return;
    }
    if (ereignis->button() == Qt::RightButton) {
        // The open cell editor shows its own menu, with the spelling entries.
        auto *delegate = qobject_cast<ZellenDelegate *>(itemDelegate());
        QWidget *editor = delegate ? delegate->offenerEditor() : nullptr;
        if (editor && editor->isVisible()
            && editor->geometry().contains(ereignis->position().toPoint()))
            return;
        if (index.isValid())
            fenster_.KontextMenue(PlanModell::planZeile(index.row()), index.column(),
                                  ereignis->globalPosition().toPoint());
        return;
    }
    if (ereignis->button() == Qt::LeftButton && index.isValid()) {
        if (fenster_.zelleWaehlen(PlanModell::planZeile(index.row()), index.column()))
            QTableView::mousePressEvent(ereignis);
    }
    fenster_.MouseDown(ereignis->buttons(), ereignis->modifiers(), false);
}

bool KOBGrid::zeileGewaehlt(int planZeile) const
{
    const auto block = fenster_.gewaehlteZeilen();
    return block && planZeile >= block->von && planZeile < block->von + block->anzahl;
}

void KOBGrid::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (ereignis->button() == Qt::LeftButton && index.isValid()) {
        if (!fenster_.zelleWaehlen(PlanModell::planZeile(index.row()), index.column()))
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
    if (fenster_.ZeilenZugLaeuft())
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
    if (ablageTaste(ereignis))
        return;
    const int taste = ereignis->key();
    fenster_.Tastendruck(taste, ereignis->modifiers(), false);
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const bool ks = currentIndex().column() == SpKS;
    // Enter and Space on the KS column toggled the tick; nothing opens.
    if (ks && (enter || taste == Qt::Key_Space))
        return;
    if (enter && currentIndex().isValid()) {
        // Enter opens the closed cell editor, as the grid always did.
        edit(currentIndex(), QAbstractItemView::EditKeyPressed, ereignis);
        return;
    }
    // The row operations and Backspace, which clears the selected cells, open no editor.
    if (taste == Qt::Key_Insert || taste == Qt::Key_Delete || taste == Qt::Key_Backspace)
        return;
    QTableView::keyPressEvent(ereignis);
    // At the grid's ends Tab stays in it instead of moving the focus on.
    if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
        ereignis->accept();
}

bool KOBGrid::ablageTaste(QKeyEvent *ereignis)
{
    if (ereignis->matches(QKeySequence::Copy))
        copy();
    else if (ereignis->matches(QKeySequence::Cut))
        cut();
    else if (ereignis->matches(QKeySequence::Paste))
        paste();
    else
        return false;
    ereignis->accept();
    return true;
}

void KOBGrid::zeilenWaehlen(int von, int bis)
{
    const auto [oben, unten] = std::minmax(von, bis);
    selectionModel()->select(QItemSelection(model()->index(oben, 0), model()->index(unten, SpKompetenzen)),
                             QItemSelectionModel::ClearAndSelect);
}

void KOBGrid::planZeilenWaehlen(int von, int bis)
{
    zeilenWaehlen(PlanModell::modellZeile(von), PlanModell::modellZeile(bis));
}

void KOBGrid::cut() { fenster_.ausschneiden(); }

void KOBGrid::copy() { fenster_.kopieren(); }

void KOBGrid::paste() { fenster_.einfuegen(); }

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
