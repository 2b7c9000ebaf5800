#pragma once
// Draws the plan's cells and provides the cell editor, a plain text field in
// which Ctrl+Enter starts a new line and Enter posts the edit.

#include <QPointer>
#include <QStyledItemDelegate>

class QKeyEvent;
class QPlainTextEdit;

namespace kob {

class PlanFenster;

class ZellenDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ZellenDelegate(PlanFenster &fenster, QObject *parent = nullptr);

    void paint(QPainter *maler, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *eltern, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    bool helpEvent(QHelpEvent *ereignis, QAbstractItemView *ansicht,
                   const QStyleOptionViewItem &option, const QModelIndex &index) override;

    QWidget *offenerEditor() const { return editor_; }
    // Typing a character into a closed cell replaces its text.
    void setTippenErsetzt(bool ersetzt) { tippenErsetzt_ = ersetzt; }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void tastaturZurueckgeben(bool zurueck) const;
    static bool gibtVerlaufstasteWeiter(const QPlainTextEdit &editor, const QKeyEvent &taste);
    // The row's competence areas: its cells tinted while the area marked is
    // among them, and a corner mark on its material.
    bool zeileMarkiert(int zeile) const;
    void bereichsMarkeZeichnen(QPainter &maler, const QRect &zelle) const;
    QString bereichsHinweis(int zeile) const;

    PlanFenster &fenster_;
    mutable QPointer<QWidget> editor_;
    bool tippenErsetzt_ = false;
};

} // namespace kob
