#pragma once
// "Kalender verbinden": the lessons per weekday and how a day's lessons are
// laid out in the plan. Created anew for each linking.

#include "calendar/kalenderverbindung.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kob {

class PlanDokument;
class Prompts;
struct AppSettingsRecord;

class KalenderVerbindenDialog : public QDialog {
    Q_OBJECT
public:
    explicit KalenderVerbindenDialog(QWidget *parent = nullptr);

    // The digits of the six edits (an empty edit is 0) and the chosen layout.
    WStd Stunden() const;

    QLabel *Montag;
    QLabel *Dienstag;
    QLabel *Mittwoch;
    QLabel *Donnerstag;
    QLabel *Freitag;
    QLabel *Samstag;
    QLabel *hinweis;
    QLineEdit *EMo;
    QLineEdit *EDi;
    QLineEdit *EMi;
    QLineEdit *EDo;
    QLineEdit *EFr;
    QLineEdit *ESa;
    QGroupBox *anordnungRahmen;
    QRadioButton *Einzeln;
    QRadioButton *Zusammengefasst;
    QRadioButton *Geblockt;
    QPushButton *okKnopf; // OK
    QPushButton *abbrechenKnopf; // Abbrechen

private:
    QLabel *tagBeschriftung(const QString &text, int zeile);
    QLineEdit *stundenFeld(int zeile);
};

// The whole linking of the plan window's command: reports a missing,
// unreadable or empty calendar, asks for the lessons, and links. Returns the
// number of rows that got a lesson slot; no value when the plan was left
// unchanged (also on Abbrechen).
std::optional<int> KalenderVerbinden(QWidget *eltern, PlanDokument &plan, Prompts &prompts,
                                     const AppSettingsRecord &einstellungen);

} // namespace kob
