#pragma once
// The settings dialog "Einstellungen": shows einstellungen.werte on three pages and
// takes the changes over on OK. The text colour and the logo file chosen with
// its two buttons are in force at once, even when the dialog is then cancelled.

#include "core/settings/kalenderregeln.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kob {

struct Regelwerk;

class Prompts;
class RadioGruppe;
struct Programmeinstellungen;

class EinstellungsDialog : public QDialog {
    Q_OBJECT
public:
    EinstellungsDialog(Prompts &prompts, Programmeinstellungen &einstellungen,
                       QWidget *parent = nullptr);

    // Sets every control from einstellungen.werte and einstellungen.regeln; runs each time
    // the dialog is shown.
    void SetupForm();
    // OK: takes the controls over into einstellungen.werte and einstellungen.regeln, then
    // asks for the settings to be written (einstellungenGespeichert). With a
    // state chosen, the semester and 19 March settings keep their own values.
    void EinstellungenSpeichern();
    // The extra free days as typed; a malformed entry is shown and refused.
    // The lists and the Monday on the Kalender page; a malformed one is named
    // in a message and gets the focus.
    bool FreieTagePruefen();
    // "Textfarbe": a confirmed colour becomes einstellungen.werte.Textfarbe at once.
    void textfarbeWaehlen();
    // "Logo suchen": a chosen file becomes einstellungen.werte.LogoName at once.
    void SucheLogo();

    QTabWidget *seiten;
    QWidget *allgemeinSeite; // "Allgemein"
    QWidget *kalenderSeite; // "Kalender"
    QWidget *druckSeite; // "Drucken"

    QCheckBox *fensterpositionSpeichern;
    QCheckBox *stilvorlageAnlegen;
    QCheckBox *anSpeichernErinnern;
    QCheckBox *logoDrucken;
    QCheckBox *rechtschreibungPruefen; // stored beside the settings record
    QPushButton *logoSuchen;
    QLabel *schuleBeschriftung;
    QLineEdit *schuleFeld;
    QLabel *strasseBeschriftung;
    QLineEdit *strasseFeld;
    QLabel *ortBeschriftung;
    QLineEdit *ortFeld;
    QLabel *lehrplanordnerBeschriftung;
    QLineEdit *lehrplanordnerFeld; // the school's curriculum folder, stored beside the settings record

    QGroupBox *vorgabenRahmen;
    QCheckBox *samstagFrei;
    QCheckBox *semesterferien;
    QCheckBox *joseftag;
    RadioGruppe *lehrgaengeWahl;
    RadioGruppe *semesterwocheWahl;
    QCheckBox *eigenerKalenderOrdner;
    QComboBox *kalenderPfad;
    QLabel *bundeslandBeschriftung;
    QComboBox *bundeslandWahl; // "Allgemein (bisherige Regeln)" and the nine states
    QCheckBox *herbstferienFrei;
    QLabel *freieTageBeschriftung;
    QLineEdit *freieTageFeld;      // "04.11.2024, 20.12.2024..23.12.2024"
    QLabel *semesterferienAbBeschriftung;
    QLineEdit *semesterferienAbFeld; // a Monday that moves the rules' semester week
    QLabel *schultageBeschriftung;
    QLineEdit *schultageFeld;        // rule-free days the school teaches on
    QLabel *regelHinweis;      // how far the chosen rules are checked, why no autumn break

    QCheckBox *farbigDrucken;
    QCheckBox *komprimiertDrucken;
    RadioGruppe *linienstaerkeWahl;
    QPushButton *textfarbeKnopf;
    QFrame *farbfeld;

    QPushButton *okKnopf; // OK
    QPushButton *abbrechenKnopf; // Abbrechen

signals:
    // The settings were taken over on OK and should now be stored.
    void einstellungenGespeichert();
    // einstellungen.werte.Textfarbe changed; the plan grids repaint in it.
    void textfarbeGeaendert();
    // The spelling switch was changed.
    void rechtschreibungGeaendert(bool an);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void anordnen();
    void seiteAllgemein();
    void seiteKalender();
    void seiteDrucken();
    void druckSeiteAnordnen();
    void knoepfe();
    void farbfensterFuellen(quint32 farbwert);
    void seiteKalenderRegeln();
    Bundesland gewaehltesLand() const;
    void bundeslandGewechselt();
    void landesVorgabenZeigen();
    void herbstferienZeigen(const Regelwerk &werk);
    QGridLayout *regelRaster();

    // The general rules' own choices, kept while a state shows its fixed ones.
    struct EigeneVorgaben {
        bool semester = false;
        bool josef = false;
        int woche = 0;
    };
    EigeneVorgaben eigeneVorgaben;
    // The autumn break as chosen, kept while a state that does not offer it is shown.
    bool herbstferienGewuenscht = false;
    Bundesland angezeigtesLand = Bundesland::Allgemein;

    Programmeinstellungen &einstellungen;
    Prompts &prompts;
};

// Spell checking as the teacher types: on unless switched off, stored in a
// group of its own ("Rechtschreibung") beside the settings record.
bool RechtschreibungAn();
void setRechtschreibungAn(bool an);

} // namespace kob
