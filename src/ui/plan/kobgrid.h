#pragma once
// The plan grid: a table view whose selection, keys, mouse and wheel are
// decided by its plan window, and whose rows are 18 pixels per text line.

#include "ui/plan/planmodell.h"

#include <QTableView>

#include <functional>

class QHeaderView;

namespace kob {

class FesteSpalten;
class PlanFenster;

class KOBGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int ZeilenPixel = PlanModell::ZeilenPixel;

    KOBGrid(PlanFenster &fenster, QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Row heights of plan rows von..bis from their line counts, in time for
    // the rows changed, however many rows the plan has.
    void zeilenHoehenSetzen(int von, int bis);
    // While one lives, the rows reported to zeilenHoehenSetzen are gathered
    // and sized in one pass when the outermost one ends: a change of many
    // cells sizes its rows once, not after each cell.
    class HoehenSammlung {
    public:
        explicit HoehenSammlung(KOBGrid &grid);
        ~HoehenSammlung();
        HoehenSammlung(const HoehenSammlung &) = delete;
        HoehenSammlung &operator=(const HoehenSammlung &) = delete;

    private:
        KOBGrid &grid_;
        bool aussen_;
    };
    // Sizes sections erste..letzte of a header to hoehe(section), each without
    // a walk over all rows; true when one changed.
    static bool sektionenAnpassen(QHeaderView &kopf, int erste, int letzte,
                                  const std::function<int(int)> &hoehe);
    // Datum, Std, Wo and KS, kept in view while the grid scrolls sideways.
    FesteSpalten &festeSpalten() const { return *festeSpalten_; }
    void spaltenEinrichten();
    // The font of the four text columns: narrow, so that a line wrapped at the
    // column's width shows whole.
    QFont textSchrift() const;
    bool editorOffen() const { return state() == QAbstractItemView::EditingState; }
    void editorSchliessen(QWidget *editor);
    // Plan row under a point of the viewport, 0 when there is none.
    int planZeileBei(const QPoint &punkt) const;
    void zuPlanZeileScrollen(int ersteSichtbare);
    // Selects plan rows von..bis whole, the current cell left where it is.
    void planZeilenWaehlen(int von, int bis);
    int ersteSichtbarePlanZeile() const;

    // The menu's cut, copy and paste when the grid has the focus: they act on
    // the selected cells.
    void cut();
    void copy();
    void paste();

    void scrollTo(const QModelIndex &index, ScrollHint hinweis = EnsureVisible) override;

protected:
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifier) override;
    void currentChanged(const QModelIndex &aktuell, const QModelIndex &vorher) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    bool edit(const QModelIndex &index, EditTrigger ausloeser, QEvent *ereignis) override;

private:
    bool ablageTaste(QKeyEvent *ereignis);
    // The plan row belongs to the selected whole rows.
    bool zeileGewaehlt(int planZeile) const;
    // Selects the model rows von..bis, text columns and dates.
    void zeilenWaehlen(int von, int bis);
    QModelIndex zielZelle(CursorAction aktion, Qt::KeyboardModifiers modifier);

    PlanFenster &fenster_;
    FesteSpalten *festeSpalten_ = nullptr;
    QMetaObject::Connection modellZurueckgesetzt_;
    bool sammelt_ = false;
    int sammelVon_ = 0; // plan rows gathered, none while sammelBis_ < sammelVon_
    int sammelBis_ = -1;
};

} // namespace kob
