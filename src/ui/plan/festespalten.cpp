#include "ui/plan/festespalten.h"

#include "ui/plan/kobgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace kob {

using namespace Qt::Literals::StringLiterals;

FesteSpalten::FesteSpalten(KOBGrid &grid) : QTableView(&grid), grid_(grid)
{
    setObjectName(u"FesteSpalten"_s);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(true);
    setWordWrap(false);
    setAutoScroll(false);
    setFont(grid.font());
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(KOBGrid::ZeilenPixel);
    horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(grid.horizontalHeader()->defaultAlignment());
    horizontalHeader()->setFont(grid.horizontalHeader()->font());
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.viewport()->stackUnder(this);
    gridViewport_ = grid.viewport();
    gridViewport_->installEventFilter(this);
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FesteSpalten::lageAnpassen);
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int spalte, int, int neu) {
                if (spalte < Anzahl) {
                    setColumnWidth(spalte, neu);
                    lageAnpassen();
                }
            });
    hide();
}

void FesteSpalten::modellUebernehmen()
{
    setModel(grid_.model());
    setSelectionModel(grid_.selectionModel());
    // It paints with the grid's delegate but never edits: the editors, and
    // the signals that end them, are the grid's alone.
    QAbstractItemDelegate *delegate = grid_.itemDelegate();
    setItemDelegate(delegate);
    disconnect(delegate, &QAbstractItemDelegate::closeEditor, this, nullptr);
    disconnect(delegate, &QAbstractItemDelegate::commitData, this, nullptr);
    for (int s = 0; s < horizontalHeader()->count(); ++s) {
        setColumnHidden(s, s >= Anzahl);
        if (s < Anzahl)
            setColumnWidth(s, grid_.columnWidth(s));
    }
    zeilenHoehenUebernehmen(0, verticalHeader()->count() - 1);
    lageAnpassen();
}

bool FesteSpalten::zeilenHoehenUebernehmen(int erste, int letzte)
{
    if (!KOBGrid::sektionenAnpassen(*verticalHeader(), erste, letzte,
                                    [this](int zeile) { return grid_.rowHeight(zeile); }))
        return false;
    updateGeometries();
    verticalScrollBar()->setValue(grid_.verticalScrollBar()->value());
    viewport()->update();
    return true;
}

int FesteSpalten::breite() const
{
    int summe = 0;
    for (int s = 0; s < Anzahl; ++s)
        summe += columnWidth(s);
    return summe;
}

bool FesteSpalten::platzDa() const
{
    // Beside the fixed part the widest text column must show whole; in a
    // window narrower than that, covering the grid would hide more than it shows.
    int breiteste = 0;
    for (int s = Anzahl; s < grid_.horizontalHeader()->count(); ++s)
        breiteste = std::max(breiteste, grid_.isColumnHidden(s) ? 0 : grid_.columnWidth(s));
    return grid_.viewport()->width() >= breite() + breiteste;
}

void FesteSpalten::lageAnpassen()
{
    const int rand = grid_.frameWidth();
    setGeometry(rand, rand, breite() + 1,
                grid_.viewport()->height() + grid_.horizontalHeader()->height());
    // Unscrolled, the grid shows these columns itself.
    const bool noetig = grid_.horizontalScrollBar()->value() > 0 && platzDa();
    if (noetig && isHidden()) {
        show();
        updateGeometries();
        verticalScrollBar()->setValue(grid_.verticalScrollBar()->value());
    } else if (!noetig && !isHidden()) {
        hide();
    }
}

QPoint FesteSpalten::imGrid(const QPoint &punkt) const
{
    // Same rows at the same height; the column moves to where the grid has it,
    // left of its viewport while it is scrolled sideways.
    const int spalte = columnAt(punkt.x());
    if (spalte < 0)
        return punkt;
    return {grid_.columnViewportPosition(spalte) + punkt.x() - columnViewportPosition(spalte),
            punkt.y()};
}

void FesteSpalten::mausWeitergeben(const QMouseEvent &ereignis)
{
    QMouseEvent weiter(ereignis.type(), imGrid(ereignis.position().toPoint()),
                       ereignis.globalPosition(), ereignis.button(), ereignis.buttons(),
                       ereignis.modifiers(), ereignis.pointingDevice());
    if (ereignis.type() == QEvent::MouseButtonPress)
        grid_.setFocus(Qt::MouseFocusReason);
    QApplication::sendEvent(grid_.viewport(), &weiter);
}

void FesteSpalten::menueWeitergeben(const QContextMenuEvent &ereignis)
{
    QContextMenuEvent weiter(ereignis.reason(), imGrid(ereignis.pos()), ereignis.globalPos(),
                             ereignis.modifiers());
    QApplication::sendEvent(grid_.viewport(), &weiter);
}

bool FesteSpalten::viewportEvent(QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        mausWeitergeben(*static_cast<QMouseEvent *>(ereignis));
        return true;
    case QEvent::ContextMenu:
        menueWeitergeben(*static_cast<QContextMenuEvent *>(ereignis));
        return true;
    case QEvent::Wheel:
        QApplication::sendEvent(grid_.viewport(), ereignis);
        return true;
    default:
        return QTableView::viewportEvent(ereignis);
    }
}

bool FesteSpalten::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // A cell editor opens in the grid, at the cell's place there: for a fixed
    // column the grid scrolls back to the left so the editor is seen.
    if (ereignis->type() == QEvent::ChildAdded && objekt == gridViewport_
        && grid_.currentIndex().column() < Anzahl && !isHidden())
        grid_.horizontalScrollBar()->setValue(0);
    return QTableView::eventFilter(objekt, ereignis);
}

} // namespace kob
