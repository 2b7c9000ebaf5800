#pragma once
// "Kalender verbinden": the lessons per weekday and how a day's lessons are
// laid out in the plan, with the calendar the linking will use named above
// the buttons. Created anew for each linking; it starts from the lessons of
// the last linking.

#include "core/calendar/kalenderverbindung.h"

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
    WochenStunden Stunden() const;
    void setStunden(const WochenStunden &stunden);
    // "Kalender: Kalender.str, 07.09.2009 bis 13.09.2009, 5 Schultage"; the
    // tooltip has the whole path.
    void setKalender(const QString &pfad, const std::vector<TDtm> &tage);

    QLabel *Montag;
    QLabel *Dienstag;
    QLabel *Mittwoch;
    QLabel *Donnerstag;
    QLabel *Freitag;
    QLabel *Samstag;
    QLabel *hinweis;
    QLabel *kalenderAnzeige;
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
    void anordnen();
    QLabel *tagBeschriftung(const QString &text);
    QLineEdit *stundenFeld(QLabel *tag);
};

// The whole linking of the plan window's command: reports a missing,
// unreadable or empty calendar, asks for the lessons, and links. Returns the
// number of rows that got a lesson slot; no value when the plan was left
// unchanged (also on Abbrechen). The lessons given with OK are kept in the
// settings store for the next linking.
std::optional<int> KalenderVerbindenImDialog(QWidget *eltern, PlanDokument &plan, Prompts &prompts,
                                     const AppSettingsRecord &einstellungen);

} // namespace kob
