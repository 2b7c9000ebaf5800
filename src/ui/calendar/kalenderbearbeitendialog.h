#pragma once
// "Kalender bearbeiten": the course calendar as 12-week pages; a double click
// or the space key switches a day between lessons and no lessons, a free day
// says why in its tooltip and the status line, OK writes
// the calendar back, Abbrechen forgets the changes. The calendar is loaded
// each time the dialog is shown and released when it closes.

#include "core/calendar/kalendergruende.h"
#include "core/calendar/kalenderseiten.h"

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kob {

class Prompts;
struct AppSettingsRecord;

class KalenderBearbeitenDialog : public QDialog {
    Q_OBJECT
public:
    KalenderBearbeitenDialog(Prompts &prompts, const AppSettingsRecord &einstellungen,
                        QWidget *parent = nullptr);

    // Loads the calendar file and shows page 0; a missing, unreadable or
    // empty file is reported and leaves the dialog without days.
    void KalDialogSetup();
    void TageVerwerfen();
    void naechstes_Monat();
    void voriges_Monat();
    // Switches the lessons mark of the day in the cell last chosen.
    void Schultag();
    // Writes every day back; without loaded days nothing is written.
    // False when writing failed (the error has been shown).
    bool Speichern();

    const KalenderSeiten &seiten() const { return seiten_; }

    QTableWidget *tageGitter;
    QLabel *bereichAnzeige;
    QLabel *grundAnzeige; // the status line: why the day under the mouse or chosen is free
    QPushButton *okKnopf; // OK
    QPushButton *abbrechenKnopf; // Abbrechen
    QPushButton *zurueckKnopf; // "<"
    QPushButton *weiterKnopf; // ">"

protected:
    void showEvent(QShowEvent *ereignis) override;
    void hideEvent(QHideEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void anordnen();
    // Titles, colours and days of the current page, and the label.
    void ZellenFuellen();
    // The grid's handlers: remember the cell the user chose or tried to.
    void zelleGewaehlt(int zeile, int spalte);
    void zelleDoppelklick(int zeile, int spalte);
    bool tasteGedrueckt(const QKeyEvent &taste);
    void okGeklickt();
    // The reason of the day in that cell, as the status line and the tooltip show it.
    QString grundText(int zeile, int spalte) const;
    void grundZeigen(int zeile, int spalte);

    Prompts &prompts_;
    const AppSettingsRecord &einstellungen_;
    KalenderSeiten seiten_;
    KalenderGruende gruende_; // from the record beside the calendar; none without it
    QString geladenAus_; // the file the days came from, written back on OK
    int gemerkteZeile_ = -1;
    int gemerkteSpalte_ = -1;
};

} // namespace kob
