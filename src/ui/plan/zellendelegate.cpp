#include "ui/plan/zellendelegate.h"

#include "ui/gemeinsam/bilder.h"
#include "ui/plan/planmodell.h"
#include "core/plan/plandokument.h"
#include "core/settings/programmeinstellungen.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/planfenster.h"
#include "ui/gemeinsam/rechtschreibmarkierung.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolTip>
#include <memory>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QColor farbeAusWert(quint32 wert)
{
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

// The corner of a row's material that marks its competence areas.
QRect bereichsMarke(const QRect &zelle)
{
    constexpr int seite = 9;
    return QRect(zelle.right() - seite + 1, zelle.top(), seite, seite);
}

QColor markeFarbe() { return QColor(0, 110, 160); }

// Rows of the area marked in the curriculum panel.
QColor markiertFarbe() { return QColor(200, 228, 245); }

bool istEnter(const QKeyEvent *taste)
{
    return taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
}

} // namespace

ZellenDelegate::ZellenDelegate(PlanFenster &fenster, QObject *parent)
    : QStyledItemDelegate(parent), fenster_(fenster)
{
}

void ZellenDelegate::paint(QPainter *maler, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const int spalte = index.column();
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool ausgewaehlt = option.state & QStyle::State_Selected;
    const int zeile = PlanModell::planZeile(index.row());
    maler->save();
    maler->fillRect(option.rect, ausgewaehlt ? option.palette.highlight() : option.palette.base());
    if (!ausgewaehlt && zeileMarkiert(zeile))
        maler->fillRect(option.rect, markiertFarbe());
    if ((option.state & QStyle::State_HasFocus) && spalte > SpKS)
        maler->fillRect(option.rect, QColor(192, 192, 192));
    maler->setPen(farbeAusWert(fenster_.einstellungen().werte.Textfarbe));
    maler->setFont(spalte > SpKS ? fenster_.grid().textSchrift() : option.font);
    maler->setClipRect(option.rect);
    if (spalte < SpKS) {
        maler->drawText(option.rect, Qt::AlignHCenter | Qt::AlignTop, text);
    } else if (spalte == SpKS) {
        if (text == u"1"_s)
            maler->drawPixmap(option.rect.topLeft() + QPoint(4, 2), HakenBild());
    } else {
        maler->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop,
                        PlanModell::zumEditor(text));
    }
    if (spalte == SpLehrstoff && !fenster_.plan().kompetenzbereiche(zeile).isEmpty())
        bereichsMarkeZeichnen(*maler, option.rect);
    maler->restore();
}

bool ZellenDelegate::zeileMarkiert(int zeile) const
{
    const QString &markiert = fenster_.bereichsAnzeige().markiert;
    return !markiert.isEmpty() && fenster_.plan().kompetenzbereiche(zeile).contains(markiert);
}

void ZellenDelegate::bereichsMarkeZeichnen(QPainter &maler, const QRect &zelle) const
{
    const QRect ecke = bereichsMarke(zelle);
    const QPolygon dreieck({ecke.topLeft(), ecke.topRight(), ecke.bottomRight()});
    maler.setPen(Qt::NoPen);
    maler.setBrush(markeFarbe());
    maler.drawPolygon(dreieck);
}

// "Kompetenzbereiche:" and one area a line, by its name where it has one.
QString ZellenDelegate::bereichsHinweis(int zeile) const
{
    QStringList zeilen{u"Kompetenzbereiche:"_s};
    const auto &namen = fenster_.bereichsAnzeige().namen;
    for (const QString &id : fenster_.plan().kompetenzbereiche(zeile)) {
        const QString name = namen.value(id);
        zeilen << (name.isEmpty() ? id : u"%1 %2"_s.arg(id, name));
    }
    return zeilen.join(u'\n');
}

bool ZellenDelegate::helpEvent(QHelpEvent *ereignis, QAbstractItemView *ansicht,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int zeile = PlanModell::planZeile(index.row());
    if (ereignis->type() == QEvent::ToolTip && index.column() == SpLehrstoff
        && !fenster_.plan().kompetenzbereiche(zeile).isEmpty()
        && bereichsMarke(option.rect).adjusted(-6, 0, 0, 6).contains(ereignis->pos())) {
        QToolTip::showText(ereignis->globalPos(), bereichsHinweis(zeile), ansicht->viewport());
        return true;
    }
    return QStyledItemDelegate::helpEvent(ereignis, ansicht, option, index);
}

QWidget *ZellenDelegate::createEditor(QWidget *eltern, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    if (!fenster_.bearbeitbar())
        return nullptr;
    auto *editor = new QPlainTextEdit(eltern);
    editor->setObjectName(u"Zelleneditor"_s);
    editor->setFrameStyle(0);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setTabChangesFocus(true);
    editor->document()->setDocumentMargin(0);
    editor->setFont(fenster_.grid().textSchrift());
    const int spalte = index.column();
    const int zeile = PlanModell::planZeile(index.row());
    // The editor writes into the cell as the user types; the edit is posted later.
    connect(editor, &QPlainTextEdit::textChanged, this, [this, editor, spalte, zeile] {
        fenster_.Editieren(zeile, spalte, PlanModell::vomEditor(editor->toPlainText()));
    });
    if (Rechtschreibung *pruefung = fenster_.rechtschreibung()) {
        new RechtschreibHervorhebung(editor->document(), *pruefung);
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(editor, &QWidget::customContextMenuRequested, editor, [editor, pruefung](QPoint punkt) {
            std::unique_ptr<QMenu> menue(editor->createStandardContextMenu(punkt));
            rechtschreibEintraege(*menue, *pruefung, *editor, punkt);
            menue->exec(editor->viewport()->mapToGlobal(punkt));
        });
    }
    editor_ = editor;
    return editor;
}

void ZellenDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *feld = static_cast<QPlainTextEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (feld->toPlainText() == text)
        return;
    const QSignalBlocker sperre(feld);
    feld->setPlainText(text);
    if (tippenErsetzt_)
        feld->selectAll();
    else
        feld->moveCursor(QTextCursor::End);
}

void ZellenDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    // Nothing to do: every keystroke already reached the cell.
}

void ZellenDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

// The view hands the keyboard back from a closed editor only while its window
// is the active one; where the window system has not activated it (or the
// activation is still on its way), the keys typed next would go nowhere.
void ZellenDelegate::tastaturZurueckgeben(bool zurueck) const
{
    if (zurueck)
        fenster_.grid().setFocus();
}

// Undo and redo keys belong to the editor while it has typing to take back
// or bring again; then they go on to the plan's history, as in any editor.
bool ZellenDelegate::gibtVerlaufstasteWeiter(const QPlainTextEdit &editor, const QKeyEvent &taste)
{
    const bool rueck = taste.matches(QKeySequence::Undo);
    const bool vor = taste.matches(QKeySequence::Redo)
        || (taste.key() == Qt::Key_Y && taste.modifiers() == Qt::ControlModifier);
    const QTextDocument *text = editor.document();
    return (rueck && !text->isUndoAvailable()) || (vor && !text->isRedoAvailable());
}

bool ZellenDelegate::eventFilter(QObject *objekt, QEvent *ereignis)
{
    auto *editor = qobject_cast<QPlainTextEdit *>(objekt);
    if (editor && ereignis->type() == QEvent::ShortcutOverride
        && gibtVerlaufstasteWeiter(*editor, static_cast<QKeyEvent &>(*ereignis)))
        return true;
    if (editor && ereignis->type() == QEvent::KeyPress) {
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (istEnter(taste) && taste->modifiers() == Qt::ControlModifier) {
            fenster_.Tastendruck(taste->key(), taste->modifiers(), true);
            editor->insertPlainText(u"\n"_s);
            return true;
        }
        if (istEnter(taste)) {
            const bool tastaturZurueck = editor->window()->focusWidget() == editor;
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            fenster_.Tastendruck(taste->key(), taste->modifiers(), true);
            tastaturZurueckgeben(tastaturZurueck);
            return true;
        }
        // Insert belongs to the editor, which has no use for it: it must not
        // travel on to the grid and insert a row under the text being typed.
        if (taste->key() == Qt::Key_Insert)
            return true;
        if (taste->key() == Qt::Key_Escape) {
            const bool tastaturZurueck = editor->window()->focusWidget() == editor;
            fenster_.EditierenAbbrechen();
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            tastaturZurueckgeben(tastaturZurueck);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

} // namespace kob
