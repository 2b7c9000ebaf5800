#pragma once
// Datum, Std, Wo and KS kept in view at the left while the text columns
// scroll sideways: a second view over the grid's model and selection, laid
// over the grid's left edge while the grid is scrolled. Mouse input goes on
// to the grid, so a click here acts exactly as a click on the grid's cell.

#include <QTableView>

namespace kob {

class KOBGrid;

class FesteSpalten : public QTableView {
    Q_OBJECT
public:
    // Columns 0 to 3 stay fixed.
    static constexpr int Anzahl = 4;

    explicit FesteSpalten(KOBGrid &grid);

    // Takes the grid's model, selection, delegate and column widths.
    void modellUebernehmen();
    // Takes the grid's heights of model rows erste..letzte; true when one changed.
    bool zeilenHoehenUebernehmen(int erste, int letzte);
    // Width of the fixed columns in pixels.
    int breite() const;
    // Covers the grid's left edge while it is scrolled sideways and wide
    // enough to show a whole text column beside it.
    void lageAnpassen();
    bool platzDa() const;

protected:
    bool viewportEvent(QEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QPoint imGrid(const QPoint &punkt) const;
    void mausWeitergeben(const QMouseEvent &ereignis);
    void menueWeitergeben(const QContextMenuEvent &ereignis);

    KOBGrid &grid_;
    // The grid's viewport as it was made: its events still arrive while the
    // grid is being destroyed, when the grid may no longer be asked for it.
    QWidget *gridViewport_;
};

} // namespace kob
