#include "ui/gemeinsam/rechtschreibmarkierung.h"

#include "ui/gemeinsam/rechtschreibung.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <optional>

namespace kob {

using namespace Qt::Literals::StringLiterals;

QTextCharFormat fehlerFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

RechtschreibHervorhebung::RechtschreibHervorhebung(QTextDocument *dokument,
                                                   Rechtschreibung &pruefung)
    : QSyntaxHighlighter(dokument), pruefung_(pruefung)
{
    connect(&pruefung_, &Rechtschreibung::woerterGeaendert, this,
            &RechtschreibHervorhebung::rehighlight);
}

void RechtschreibHervorhebung::setAn(bool an)
{
    if (an_ == an)
        return;
    an_ = an;
    rehighlight();
}

void RechtschreibHervorhebung::highlightBlock(const QString &text)
{
    if (!an_)
        return;
    const QTextCharFormat format = fehlerFormat();
    for (const WortStelle &w : pruefung_.fehler(text))
        setFormat(w.position, w.laenge, format);
}

FeldPruefung::FeldPruefung(QLineEdit &feld, Rechtschreibung &pruefung)
    : QObject(&feld), feld_(feld), pruefung_(pruefung)
{
    connect(&feld_, &QLineEdit::textChanged, this, &FeldPruefung::pruefen);
    connect(&pruefung_, &Rechtschreibung::woerterGeaendert, this, &FeldPruefung::pruefen);
    feld_.installEventFilter(this);
    pruefen();
}

bool FeldPruefung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == &feld_ && ereignis->type() == QEvent::InputMethod)
        komponiert_ = !static_cast<QInputMethodEvent *>(ereignis)->preeditString().isEmpty();
    return QObject::eventFilter(objekt, ereignis);
}

void FeldPruefung::setAn(bool an)
{
    if (an_ == an)
        return;
    an_ = an;
    pruefen();
}

void FeldPruefung::pruefen()
{
    fehler_ = an_ ? pruefung_.fehler(feld_.text()) : std::vector<WortStelle>{};
    // Our event would end what an input method is composing; the marks
    // follow with the next change.
    if (komponiert_)
        return;
    // The line edit counts the format ranges from its cursor.
    QList<QInputMethodEvent::Attribute> formate;
    const QTextCharFormat format = fehlerFormat();
    for (const WortStelle &w : fehler_)
        formate << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                w.position - feld_.cursorPosition(), w.laenge,
                                                format);
    QInputMethodEvent ereignis(QString(), formate);
    QCoreApplication::sendEvent(&feld_, &ereignis);
}

namespace {

// The misspelt word of text that the offset lies in or touches.
std::optional<WortStelle> fehlerBei(Rechtschreibung &pruefung, const QString &text, int offset)
{
    for (const WortStelle &w : pruefung.fehler(text)) {
        if (offset >= w.position && offset <= w.position + w.laenge)
            return w;
    }
    return std::nullopt;
}

void eintraegeEinsetzen(QMenu &menu, Rechtschreibung &pruefung, const QString &wort,
                        const std::function<void(const QString &)> &ersetzen)
{
    QAction *vorne = menu.actions().value(0);
    QList<QAction *> neu;
    const QStringList vorschlaege = pruefung.vorschlaege(wort);
    for (const QString &v : vorschlaege) {
        auto *a = new QAction(v, &menu);
        QObject::connect(a, &QAction::triggered, &menu, [ersetzen, v] { ersetzen(v); });
        neu << a;
    }
    if (vorschlaege.isEmpty()) {
        auto *a = new QAction(u"Keine Vorschläge"_s, &menu);
        a->setEnabled(false);
        neu << a;
    }
    auto *sep = new QAction(&menu);
    sep->setSeparator(true);
    auto *hinzu = new QAction(u"Zum Wörterbuch hinzufügen"_s, &menu);
    QObject::connect(hinzu, &QAction::triggered, &pruefung,
                     [&pruefung, wort] { pruefung.hinzufuegen(wort); });
    auto *ignorieren = new QAction(u"Ignorieren"_s, &menu);
    QObject::connect(ignorieren, &QAction::triggered, &pruefung,
                     [&pruefung, wort] { pruefung.ignorieren(wort); });
    neu << sep << hinzu << ignorieren;
    if (vorne) {
        auto *ende = new QAction(&menu);
        ende->setSeparator(true);
        neu << ende;
    }
    menu.insertActions(vorne, neu);
}

} // namespace

bool rechtschreibEintraege(QMenu &menu, Rechtschreibung &pruefung, QPlainTextEdit &editor,
                           const QPoint &punkt)
{
    const QTextCursor cursor = editor.cursorForPosition(punkt);
    const QTextBlock block = cursor.block();
    const auto w = fehlerBei(pruefung, block.text(), cursor.positionInBlock());
    if (!w)
        return false;
    const int anfang = block.position() + w->position;
    const int laenge = w->laenge;
    QPlainTextEdit *e = &editor;
    eintraegeEinsetzen(menu, pruefung, block.text().mid(w->position, w->laenge),
                       [e, anfang, laenge](const QString &ersatz) {
                           QTextCursor c(e->document());
                           c.setPosition(anfang);
                           c.setPosition(anfang + laenge, QTextCursor::KeepAnchor);
                           c.insertText(ersatz);
                       });
    return true;
}

bool rechtschreibEintraege(QMenu &menu, Rechtschreibung &pruefung, QLineEdit &feld,
                           const QPoint &punkt)
{
    const QString text = feld.text();
    const auto w = fehlerBei(pruefung, text, feld.cursorPositionAt(punkt));
    if (!w)
        return false;
    QLineEdit *f = &feld;
    const WortStelle stelle = *w;
    eintraegeEinsetzen(menu, pruefung, text.mid(w->position, w->laenge),
                       [f, stelle](const QString &ersatz) {
                           f->setSelection(stelle.position, stelle.laenge);
                           f->insert(ersatz);
                       });
    return true;
}

} // namespace kob
