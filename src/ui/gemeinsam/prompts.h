#pragma once
// Every modal question the program asks goes through this seam: message
// boxes, file dialogs, the colour and print dialogs, and our own dialogs.
// The real implementation shows Qt's dialogs; tests install a scripted one
// that answers and records what was asked, so no test waits on a window.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QAction;
class QDialog;
class QMenu;
class QPrinter;
class QPoint;
class QWidget;

namespace kob {

enum class Antwort { Ja, Nein, Abbrechen };
// The choice after a crash: recover the listed plans, delete their copies, or
// keep the copies for the next start.
enum class WiederherstellenWahl { Wiederherstellen, Verwerfen, Spaeter };

struct DateiDialog {
    QString titel;
    QString filter;       // "KOB-Datei(*.XML)" style, Qt filter syntax
    QString endung;       // default suffix without dot, e.g. "XML"
    bool mehrere = false; // open: several files
    bool ueberschreibenFragen = true; // save: ask before replacing a file
    QString ordner{};     // where the dialog starts; empty: where it started last
    QString vorschlag{};  // save: the file proposed, with its folder; empty: none
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A box with an OK button; istFehler picks the error icon.
    virtual void meldung(QWidget *eltern, const QString &titel, const QString &text,
                         bool istFehler = false) = 0;
    // The confirmation box "Bestätigung" with "&Ja", "&Nein", "Abbrechen".
    virtual Antwort frage(QWidget *eltern, const QString &text) = 0;
    // A question with buttons of its own, in order: the index of the button
    // chosen. standard is the default button; Escape and closing the box
    // choose the last one.
    virtual int auswahl(QWidget *eltern, const QString &titel, const QString &text,
                        const QStringList &knoepfe, int standard) = 0;
    // Empty list / empty name when cancelled.
    virtual QStringList oeffnen(QWidget *eltern, const DateiDialog &d) = 0;
    virtual QString speichern(QWidget *eltern, const DateiDialog &d) = 0;
    virtual std::optional<QColor> farbe(QWidget *eltern, const QColor &start) = 0;
    // The print dialog; true when confirmed (copies are set on the printer).
    virtual bool drucken(QWidget *eltern, QPrinter &drucker) = 0;
    virtual bool druckerEinrichten(QWidget *eltern, QPrinter &drucker) = 0;
    // Shows one of our own dialogs modally and returns its result code.
    virtual int zeigen(QDialog &dialog) = 0;
    // Pops a menu up at ort (global) and returns the entry chosen, null for none.
    virtual QAction *menue(QMenu &menue, const QPoint &ort) = 0;
    // The recovery question with "Wiederherstellen" (default), "Verwerfen" and
    // "Später"; closing the box answers "Später".
    virtual WiederherstellenWahl wiederherstellen(QWidget *eltern, const QString &text) = 0;
};

// Qt's own dialogs.
class QtPrompts : public Prompts {
public:
    void meldung(QWidget *eltern, const QString &titel, const QString &text,
                 bool istFehler) override;
    Antwort frage(QWidget *eltern, const QString &text) override;
    int auswahl(QWidget *eltern, const QString &titel, const QString &text,
                const QStringList &knoepfe, int standard) override;
    QStringList oeffnen(QWidget *eltern, const DateiDialog &d) override;
    QString speichern(QWidget *eltern, const DateiDialog &d) override;
    std::optional<QColor> farbe(QWidget *eltern, const QColor &start) override;
    bool drucken(QWidget *eltern, QPrinter &drucker) override;
    bool druckerEinrichten(QWidget *eltern, QPrinter &drucker) override;
    int zeigen(QDialog &dialog) override;
    QAction *menue(QMenu &menue, const QPoint &ort) override;
    WiederherstellenWahl wiederherstellen(QWidget *eltern, const QString &text) override;
};

} // namespace kob
