#pragma once
// "Kalender erstellen": the first and last day of a course, from which OK
// creates the calendar file by the holiday rules. Created once; the fields
// keep their texts from one showing to the next. A typed date is taken as
// typed: nothing moves it, and OK refuses a date or a range the calendar
// cannot hold with a message that says why.

#include "core/settings/kalenderregeln.h"

#include <QDialog>

#include <optional>

#include <QDate>

class QPrinter;
class QLabel;
class QPushButton;

namespace kob {

class DatumsFeld;
class Prompts;
struct AppSettingsRecord;

class KalenderErstellenDialog : public QDialog {
    Q_OBJECT
public:
    // The settings are read when OK is clicked (path and holiday options), the
    // calendar rules (state, autumn break, extra free days) too.
    KalenderErstellenDialog(Prompts &prompts, const AppSettingsRecord &einstellungen,
                        const KalenderRegelEinstellungen &regeln, QWidget *parent = nullptr);

    // Both fields show heute; two-digit years are read around heute's year.
    void DialogSetup(const QDate &heute);
    // OK: reads both fields and writes the calendar. A text that is no date,
    // an end before the start or a course longer than LaengsterLehrgangTage
    // is refused with a message ("Meldung") and the dialog stays open with
    // the field to mend focused; a file error is shown and the dialog closes.
    void KalenderErstellenUndSpeichern();
    // Shows which rules OK will create the calendar by; runs each time the
    // dialog is shown, as the settings may have changed.
    void RegelnAnzeigen();

    // The three calendar prints, each after the print dialog.
    void Drucken(QPrinter &drucker);
    void SchuelerKalenderDrucken(QPrinter &drucker);
    void LehrerKalenderDrucken(QPrinter &drucker);

    QLabel *hinweis;
    DatumsFeld *beginnWahl; // first day
    DatumsFeld *endeWahl; // last day
    QLabel *beginnBeschriftung;
    QLabel *endeBeschriftung;
    QLabel *RegelAnzeige;       // "Regeln: Steiermark (1 Regeln ungeprüft)"
    QPushButton *okKnopf;       // OK
    QPushButton *abbrechenKnopf;       // Abbrechen

protected:
    void showEvent(QShowEvent *event) override;

private:
    void anordnen();
    // The field's date; none after the message, with the field focused.
    std::optional<QDate> feldLesen(DatumsFeld *feld, const QString &was);
    void ablehnen(const QString &meldung, DatumsFeld *feld);

    int aktuellesJahr_ = 0;
    Prompts &prompts_;
    const AppSettingsRecord &einstellungen_;
    const KalenderRegelEinstellungen &regeln_;
};

} // namespace kob
