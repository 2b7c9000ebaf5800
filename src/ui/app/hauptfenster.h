#pragma once
// The main window: a multi-document frame with the menu, the tool bar and the
// command handlers. Handlers run a dialog through the prompt seam and then an
// operation of the active plan window or of a calendar dialog.

#include "core/settings/programmeinstellungen.h"

#include <QMainWindow>
#include <QList>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QStackedWidget;
class QToolButton;

namespace kob {

class Autosicherung;
class Prompts;
struct DateiDialog;
class PlanFenster;
class Rechtschreibung;
class InfoDialog;
class EinstellungsDialog;
class KalenderErstellenDialog;
class KalenderBearbeitenDialog;
class LehrplanSteuerung;
class ZuletztMenue;
class Startseite;

// The commands of the menus and the tool bar, one member each.
struct Befehle {
    QAction *neu = nullptr;
    QAction *oeffnen = nullptr;
    QAction *schliessen = nullptr;
    QAction *speichern = nullptr;
    QAction *speichernUnter = nullptr;
    QAction *neuerLehrgang = nullptr;
    QAction *alsKalenderExportieren = nullptr;
    QAction *drucken = nullptr;
    QAction *druckenAlles = nullptr;
    QAction *druckvorschau = nullptr;
    QAction *druckvorschauAlles = nullptr;
    QAction *druckerEinrichten = nullptr;
    QAction *beenden = nullptr;
    QAction *ausschneiden = nullptr;
    QAction *kopieren = nullptr;
    QAction *einfuegen = nullptr;
    QAction *rueckgaengig = nullptr;
    QAction *wiederholen = nullptr;
    QAction *suchen = nullptr;
    QAction *ersetzen = nullptr;
    QAction *weiterSuchen = nullptr;
    QAction *zurueckSuchen = nullptr;
    QAction *rechtschreibung = nullptr;
    QAction *kalenderErstellen = nullptr;
    QAction *kalenderBearbeiten = nullptr;
    QAction *kalenderVerbinden = nullptr;
    std::array<QAction *, 3> kalenderDrucken{}; // list, student and teacher calendar
    QAction *textImport = nullptr;
    QAction *textExport = nullptr;
    QAction *csvImport = nullptr;
    QAction *csvExport = nullptr;
    QAction *einstellungen = nullptr;
    QAction *erweiterteBearbeitung = nullptr;
    QAction *ueberlappend = nullptr;
    QAction *horizontal = nullptr;
    QAction *vertikal = nullptr;
    QAction *alleVerkleinern = nullptr;
    QAction *alleAnordnen = nullptr;
    QAction *hilfeIndex = nullptr;
    QAction *info = nullptr;
    // The commands that need a plan window.
    QList<QAction *> planBefehle;
};

class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(Prompts &prompts, QWidget *parent = nullptr);
    ~Hauptfenster() override;

    // Opens a plan window for a file. A plan open already comes to the front
    // instead. A plan another program holds open is opened read-only or
    // anyway, as the teacher chooses; null when the teacher cancels.
    PlanFenster *FensterOeffnen(const QString &name);
    // A window with a new plan, shown as "Temp<n>" until it is saved.
    PlanFenster *NeuenPlanOeffnen();
    void BefehleSperren();
    void EinstellungenSchreiben();
    // Opens the plans named on the command line, in order.
    void start(const QStringList &dateien);

    PlanFenster *aktivesFenster() const;
    QList<PlanFenster *> planFenster() const;
    QMdiArea &mdiArea() { return *mdi_; }
    // Shown instead of the plan windows while none is open.
    Startseite &startseite() { return *startseite_; }
    const Befehle &befehle() const { return befehle_; }
    // The settings in force while the program runs, read at start and written at the end.
    Programmeinstellungen &einstellungen() { return einstellungen_; }
    bool einstellungenGeschrieben() const { return einstellungenGeschrieben_; }
    Autosicherung &autosicherung() { return *autosicherung_; }
    // The curriculum panel, its menu and its commands.
    LehrplanSteuerung &lehrplan() { return *lehrplan_; }

    enum class Bearbeitung { Ausschneiden, Kopieren, Einfuegen };

    // Command handlers, reachable from tests.
    void neuerPlan();
    void planOeffnen();
    void planSpeichern();
    void planSpeichernUnter();
    void neuerLehrgangAusPlan();
    void alsKalenderExportieren();
    void programmBeenden();
    void DruckenBefehl(bool alles);
    void Druckvorschau(bool alles);
    void druckerEinrichten();
    void rueckgaengig();
    void wiederholen();
    void suchen(bool ersetzen);
    void weitersuchen(bool vorwaerts);
    void rechtschreibungPruefen();
    // The spell checker the plan windows share, loaded on first use; null
    // when switched off or without a dictionary (then the status bar says so once).
    Rechtschreibung *rechtschreibung();
    void kalenderErstellen();
    void KalBearbeiten();
    void AktivenPlanVerbinden();
    void KalenderDrucken(int art);
    void TextDateiImportieren();
    void TextDateiExportieren();
    void ImportCSV();
    void ExportCSV();
    void einstellungenZeigen();
    void infoZeigen();
    void hilfeZeigen();
    // The help at a section ("kalender-erstellen"); empty: at its beginning.
    void hilfeZeigenBei(const QString &anker);

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    // F1 in any window of the program opens the help at that window's section.
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void Einstellungen();
    void anfangsPlatz();
    void rahmenEinpassen();
    FensterGeometrie gespeicherterPlatz() const;
    Ergebnis einstellungenSpeichern() const;
    void planFensterImSichtbarenBereich(QMdiSubWindow &rahmen) const;
    void startseiteEinrichten();
    void startseiteAktualisieren();
    void startseiteWennLeer();
    // True when the calendar exists, or the teacher has just created it.
    bool kalenderDa();
    void menuesAufbauen();
    void dateiMenueAufbauen();
    void bearbeitenMenueAufbauen();
    void kalenderMenueAufbauen();
    void lehrplanMenueAufbauen();
    void optionenMenueAufbauen();
    void fensterMenueAufbauen();
    void hilfeMenueAufbauen();
    void werkzeugleisteAufbauen();
    QAction *neueAktion(const QString &text, int bild = -1, const QString &hinweis = QString());
    template <typename Handler>
    QAction *befehl(const QString &text, int bild, const QString &hinweis, Handler handler);
    void planBefehleSetzen(bool an);
    void BefehleAbgleichen();
    void bearbeitenBefehleSetzen();
    void fokusBeobachten(QWidget *fokus);
    void dialogPosition(QWidget &dialog) const;
    void bearbeitenAktion(Bearbeitung was);
    QWidget *bearbeitungsFokus() const;
    bool alleSchliessen();
    void fensterKacheln(bool horizontal);
    void fensterUeberlappen();
    QSize anfangsGroesse() const;
    void maximiertVerfolgen(QMdiSubWindow *rahmen);
    void planOrdnerMerken(const QString &name);
    PlanFenster *fensterMitDatei(const QString &name) const;
    void nachVorne(PlanFenster &kind);
    // true: read-only, false: as usual; no value: not at all.
    std::optional<bool> schreibgeschuetztOeffnen(const QString &name);
    QString neuerTempName() const;
    PlanFenster *fensterAnlegen(const QString &name, bool neu, bool schreibgeschuetzt);
    void importieren(DateiDialog dialog, void (PlanFenster::*import)(const QString &));
    void exportieren(DateiDialog dialog, void (PlanFenster::*export_)(const QString &));
    QPrinter &drucker();

    Prompts &prompts_;
    Programmeinstellungen einstellungen_;
    Befehle befehle_;
    QStackedWidget *mitte_;
    QMdiArea *mdi_;
    Startseite *startseite_;
    std::unique_ptr<QPrinter> drucker_;
    InfoDialog *about_ = nullptr;
    EinstellungsDialog *einstell_ = nullptr;
    KalenderErstellenDialog *kalenderErstellen_ = nullptr;
    KalenderBearbeitenDialog *kalenderBearbeiten_ = nullptr;
    ZuletztMenue *zuletzt_ = nullptr;
    Autosicherung *autosicherung_ = nullptr;
    LehrplanSteuerung *lehrplan_ = nullptr;
    Rechtschreibung *rechtschreibung_ = nullptr;
    QPointer<PlanFenster> undoFenster_;
    bool einstellungenGeschrieben_ = false;
    bool ersteAnzeige_ = true;
    QRect anfangsGeometrie_; // as placed from the settings, before any frame
    // Set while the program itself rearranges the plan windows: the
    // maximised state it causes is not the teacher's choice.
    bool fensterWerdenGeordnet_ = false;
    QMetaObject::Connection auswahlVerbindung_;
    QPointer<QWidget> letzterFokus_;
    QMetaObject::Connection fokusVerbindung_;
};

} // namespace kob
