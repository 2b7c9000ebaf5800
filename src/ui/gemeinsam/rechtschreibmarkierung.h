#pragma once
// Showing the checker's verdict where the teacher types: the red wavy
// underline in the cell editor and in the header fields, and the entries of
// the editors' context menus for a misspelt word.

#include <QObject>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

#include "core/plan/plansuche.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace kob {

class Rechtschreibung;

// The red wavy underline of a misspelt word.
QTextCharFormat fehlerFormat();

// Marks the misspelt words of a text document (the cell editor's).
class RechtschreibHervorhebung : public QSyntaxHighlighter {
    Q_OBJECT
public:
    RechtschreibHervorhebung(QTextDocument *dokument, Rechtschreibung &pruefung);
    void setAn(bool an);
    bool an() const { return an_; }

protected:
    void highlightBlock(const QString &text) override;

private:
    Rechtschreibung &pruefung_;
    bool an_ = true;
};

// The same marks in a one-line field: handed to the field as formats of an
// input method event, which a plain QLineEdit draws. Lives as the field's child.
class FeldPruefung : public QObject {
    Q_OBJECT
public:
    FeldPruefung(QLineEdit &feld, Rechtschreibung &pruefung);
    void setAn(bool an);
    bool an() const { return an_; }
    const std::vector<WortStelle> &fehlerStellen() const { return fehler_; }
    void pruefen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QLineEdit &feld_;
    bool komponiert_ = false; // an input method is composing: leave the field alone
    Rechtschreibung &pruefung_;
    bool an_ = true;
    std::vector<WortStelle> fehler_;
};

// Puts the entries for the misspelt word at punkt (the editor's viewport or
// the field's coordinates) at the top of menu: up to five suggestions that
// replace the word, „Zum Wörterbuch hinzufügen“ and „Ignorieren“. False, and
// the menu unchanged, when no misspelt word is there.
bool rechtschreibEintraege(QMenu &menu, Rechtschreibung &pruefung, QPlainTextEdit &editor,
                           const QPoint &punkt);
bool rechtschreibEintraege(QMenu &menu, Rechtschreibung &pruefung, QLineEdit &feld,
                           const QPoint &punkt);

} // namespace kob
