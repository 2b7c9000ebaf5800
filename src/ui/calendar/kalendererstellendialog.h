#pragma once
// "Kalender erstellen": the first and last day of a course, from which OK
// creates the calendar file by the holiday rules. Created once; the pickers
// keep their dates from one showing to the next.

#include "settings/kalenderregeln.h"

#include <QDialog>

class QDate;
class QDateEdit;
class QPrinter;
class QLabel;
class QPushButton;

namespace kob {

class Prompts;
struct AppSettingsRecord;

class KalenderErstellenDialog : public QDialog {
    Q_OBJECT
public:
    // The settings are read when OK is clicked (path and holiday options), the
    // calendar rules (state, autumn break, extra free days) too.
    KalenderErstellenDialog(Prompts &prompts, const AppSettingsRecord &einstellungen,
                        const KalenderRegelEinstellungen &regeln, QWidget *parent = nullptr);

    // Both pickers show heute; the end picker is free of bounds until a
    // picker is changed.
    void DialogSetup(const QDate &heute);
    // The end lies 1 to 300 days after the start; an end outside moves to
    // the nearer bound.
    void EingabePruefung();
    // OK: writes the calendar. An end before the start is refused and the
    // dialog stays open; a file error is shown and the dialog closes.
    void Kalender_speichern();
    // Shows which rules OK will create the calendar by; runs each time the
    // dialog is shown, as the settings may have changed.
    void RegelnAnzeigen();

    // The three calendar prints, each after the print dialog.
    void Drucken(QPrinter &drucker);
    void SchuelerKalenderDrucken(QPrinter &drucker);
    void LehrerKalenderDrucken(QPrinter &drucker);

    QLabel *hinweis;
    QLabel *beginnBeschriftung;
    QLabel *endeBeschriftung;
    QDateEdit *beginnWahl; // first day
    QDateEdit *endeWahl; // last day
    QLabel *RegelAnzeige;       // "Regeln: Steiermark (1 Regeln ungeprüft)"
    QPushButton *okKnopf;       // OK
    QPushButton *abbrechenKnopf;       // Abbrechen

protected:
    void showEvent(QShowEvent *event) override;

private:
    Prompts &prompts_;
    const AppSettingsRecord &einstellungen_;
    const KalenderRegelEinstellungen &regeln_;
};

} // namespace kob
