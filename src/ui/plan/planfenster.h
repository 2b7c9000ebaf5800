#pragma once
// A plan window: the seven header fields over the plan grid. The plan itself
// lives in a PlanDokument; this window decides selection, editing, keys, the
// mouse, the clipboard and the close question, and forwards the plan
// operations to the document and the file formats.

#include "core/plan/dateiabdruck.h"
#include "core/plan/plandokument.h"
#include "core/plan/planschritt.h"
#include "ui/plan/planbefehle.h"
#include "ui/plan/zwischenablage.h"

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QLineEdit;
class QMdiSubWindow;
class QPlainTextEdit;
class QUndoStack;

namespace kob {

class KOBGrid;
class HinweisLeiste;
class PlanDokument;
class PlanModell;
class PlanVerlauf;
class Prompts;
class SuchLeiste;
class Rechtschreibung;
struct Fundstelle;
struct Programmeinstellungen;
class ZellenDelegate;
class ZeilenMenue;
class Canvas;
class Sperrdatei;
struct Ergebnis;
enum class Antwort;

class PlanFenster : public QWidget {
    Q_OBJECT
public:
    // How long a note stays in the main window's status bar.
    static constexpr int HinweisDauerMs = 8000;

    PlanFenster(Prompts &prompts, Programmeinstellungen &einstellungen, QWidget *parent = nullptr);
    ~PlanFenster() override;

    const Programmeinstellungen &einstellungen() const { return einstellungen_; }
    PlanDokument &plan() { return *plan_; }
    const PlanDokument &plan() const { return *plan_; }
    KOBGrid &grid() { return *grid_; }
    QLineEdit &kopfFeld(int feld) { return *kopfFelder_[size_t(feld)]; }
    // The plan's file name (or "Temp" name); the title adds the read-only mark.
    QString caption() const { return caption_; }
    void setCaption(const QString &name);

    // The current cell (plan row, column) as the grid last reported it.
    int aktuelleZeile() const { return aktZeile_; }
    int aktuelleSpalte() const { return aktSpalte_; }
    // The row a drag with Shift or Ctrl starts from, pressed on by the mouse.
    void aktuelleZeileSetzen(int zeile) { aktZeile_ = zeile; }
    bool zelleneditorOffen() const { return editOffen_; }

    // Files. A plan that was not read completely is never saved over its file
    // without asking.
    void DateiEinlesen(const QString &name, bool neu);
    bool unvollstaendigGelesen() const { return !unvollstaendigeDatei_.isEmpty(); }
    // Saving over the file read asks first when somebody else changed it
    // since; a read-only window saves only under another name.
    bool DateiSpeichern(const QString &name);
    // Save As: the file dialog, then the save under the name chosen.
    bool speichernUnterFragen();
    QString namensVorschlag() const;

    // Other programs and the file on disk. The window follows the file it read
    // or last wrote; when somebody else changes it, the bar above the grid
    // offers to read it again.
    bool schreibgeschuetzt() const { return schreibgeschuetzt_; }
    void setSchreibgeschuetzt(bool schreibgeschuetzt);
    // Writes the lock beside the plan file; false when the folder takes none.
    bool sperreNehmen();
    bool sperreGehalten() const;
    HinweisLeiste &neuLadenLeiste() { return *neuLadenLeiste_; }
    HinweisLeiste &schreibschutzLeiste() { return *schreibschutzLeiste_; }
    // Cells and header take changes: not while opened read-only, unless the
    // teacher chose to edit a copy.
    bool bearbeitbar() const;
    void alsKopieBearbeiten();
    // Find and replace: the bar under the grid, starting at the current cell;
    // F3 and Shift+F3 go on from the last match (the bar opens when closed).
    SuchLeiste &suchLeiste() { return *suchLeiste_; }
    void suchen(bool ersetzen);
    void weitersuchen(bool vorwaerts);
    // Spelling: the checker marks the cell editor and the header fields and
    // adds its entries to their context menus; null switches it off.
    void setRechtschreibung(Rechtschreibung *pruefung);
    Rechtschreibung *rechtschreibung() const { return pruefung_; }
    // „Rechtschreibung prüfen…“ through the whole plan.
    void rechtschreibungPruefen();
    // Reads the file again; unsaved changes are dropped only on request.
    void neuLaden();
    void TextExportieren(const QString &name);
    void TextImportieren(const QString &name);
    void CSVExportieren(const QString &name);
    void CSVImportieren(const QString &name);

    // Cells and keys.
    bool zelleWaehlen(int zeile, int spalte);
    bool zelleWaehlbar(int spalte) const;
    void Editieren(int zeile, int spalte, const QString &text);
    void EditierenAbbrechen();
    void EditorGeoeffnet(int zeile, int spalte);
    void EingabeUebernehmen();
    void Tastendruck(int taste, Qt::KeyboardModifiers modifier, bool editorOffen);
    bool ZeilenZugLaeuft() const { return ziehen_; }

    // Field operations on the current row, the pop-up and the clipboard.
    // Each a step of the history.
    void FeldEinfuegen(int zeile);
    void FeldLoeschen(int zeile);
    // The context menu at ort (global) for the current cell.
    void ZeilenMenueZeigen(const QPoint &ort);
    void KontextMenue(int zeile, int spalte, const QPoint &ort);
    void ZwischenablageBefehl(int wahl);
    // The clipboard on the selected cells (the current cell without a
    // selection): tab-separated text plus the plan's own cells. Cut, paste
    // and emptying are one step each.
    void kopieren();
    void ausschneiden();
    void einfuegen();
    // Insert and Delete on the rows of the selection, as one step.
    void felderEinfuegen();
    void felderLoeschen();

    // The undo history: every change the plan file would store is a step.
    // Undoing back to the last save clears the changed mark. While a cell
    // editor is open, undo takes back its typing first; during a row drag
    // neither runs.
    QUndoStack &verlauf();
    PlanVerlauf &planVerlauf() { return *verlauf_; }
    void rueckgaengig();
    void wiederholen();
    // Runs a change of the plan as one step named name.
    void aufzeichnen(const QString &name, const std::function<void()> &aenderung);
    // Does a step a change gave before it was done, as one step named name.
    void ausfuehren(const QString &name, PlanSchritt schritt);
    // The plan's content was replaced outside the history (a recovered copy):
    // the history starts afresh, and a changed plan has no state to return to
    // without the question.
    void inhaltErsetzt(bool geaendert);

    // Mouse on the grid: start, follow and end a row drag. Shift moves the
    // rows, Ctrl copies them: the row pressed on, or the selected whole rows
    // when it is one of them, which stay selected at their new place.
    struct ZeilenBereich {
        int von = 0;
        int anzahl = 0;
    };
    // The selected rows when the selection is whole rows in one block.
    std::optional<ZeilenBereich> gewaehlteZeilen() const;
    // The rows of the selected cells, the current row without a selection.
    ZeilenBereich auswahlZeilen() const;
    void MouseDown(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers modifier, bool doppelklick);
    bool MouseMove(const QPoint &punkt, Qt::KeyboardModifiers modifier);
    void MouseUp(const QPoint &punkt, Qt::KeyboardModifiers modifier);

    // Prints and the calendar.
    void Drucken(Canvas &canvas, int kopien);
    void VollstaendigDrucken(Canvas &canvas, int kopien);
    // The rows that got a lesson slot; no value when nothing was linked.
    std::optional<int> KalenderVerbinden();

    // What the grid shows of the plan's curriculum: the rows linked to the
    // area marked (empty: none) are highlighted, and a row's mark names its
    // areas by these names (an id without one by itself).
    struct BereichsAnzeige {
        QString markiert;
        QHash<QString, QString> namen;
    };
    const BereichsAnzeige &bereichsAnzeige() const { return bereichsAnzeige_; }
    void setBereichsAnzeige(BereichsAnzeige anzeige);

    // Posts an open cell edit (before saving, printing or closing).
    void offeneBearbeitungAbschliessen();

    // The close question in two steps, so that quitting can hear every
    // window's answer before any window closes. SchliessenFragen posts an open
    // edit and asks when there are unsaved changes (no value: nothing to ask);
    // SchliessenBeantworten saves for "Ja" and tells whether the window may close.
    std::optional<Antwort> SchliessenFragen();
    bool SchliessenBeantworten(std::optional<Antwort> antwort);
    // The question was answered already: the next close goes through without it.
    void schliessenEntschieden() { schliessenEntschieden_ = true; }

signals:
    void schliesst(PlanFenster *fenster);
    // The plan was written to the file.
    void gespeichert(const QString &name);
    // A curriculum entry of the row menu was chosen (a ZeilenMenue result);
    // whoever shows the curriculum carries it out.
    void lehrplanBefehl(int wahl);

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    void kopfAufbauen(QWidget &kopf);
    void kopfZeigen(int feld);
    bool SchliessenErlaubt();
    void scrollenWennAmRand(const QPoint &punkt);
    void ziehenAbschliessen(int ziel, bool kopieren, bool verschieben);
    void zeigeFehler(const QString &text);
    void hinweisZeigen(const QString &text);
    void aktuelleZeileAbgleichen();
    QRect auswahlRechteck() const; // columns by plan rows
    ZellenBlock auswahlBlock() const;
    void auswahlLeeren();
    void fundZeigen(const Fundstelle &fund);
    void austauschMelden(const Ergebnis &ergebnis);
    void kopfBearbeitet(KopfFeld feld, const QString &text);
    void geaendertVerfolgen(bool geaendert);
    QPlainTextEdit *offenerZelleneditor() const;
    void titelSetzen();
    void bearbeitbarkeitZeigen();
    // Watches the file as this window read or wrote it; abdruck is its
    // fingerprint then.
    void dateiFolgen(const QString &name, const DateiAbdruck &abdruck);
    void aussenAenderungPruefen();
    bool vonAussenGeaendert(const QString &name) const;
    bool ueberschreibenErlaubt(const QString &name);
    void nachDemSpeichern(const QString &name);
    void lehrplanEintraegeSetzen(ZeilenMenue &menue) const;

    Prompts &prompts_;
    Programmeinstellungen &einstellungen_;
    int aktSpalte_ = 0;
    int aktZeile_ = 0;
    int editSpalte_ = 0;
    int editZeile_ = 0;
    bool editOffen_ = false;
    bool ziehen_ = false;
    bool bewegt_ = false;
    int ziehZeile_ = 0;
    PlanDokument *plan_;
    PlanModell *modell_;
    KOBGrid *grid_;
    ZellenDelegate *delegate_;
    std::array<QLineEdit *, 7> kopfFelder_{};
    QString editOriginal_;
    QElapsedTimer scrollUhr_;
    bool scrollGeplant_ = false;
    QPoint letzterMauspunkt_;
    std::optional<ZeilenBereich> ziehBlock_; // selected whole rows grabbed by the drag
    bool schliessenEntschieden_ = false;
    PlanVerlauf *verlauf_;
    int kopfBearbeitung_ = 0;             // counts the edits of the header fields
    QString unvollstaendigeDatei_; // the file this plan was read from in part only
    QString caption_;
    bool schreibgeschuetzt_ = false;
    bool alsKopie_ = false;
    QString datei_;        // the file read or last written; empty before either
    DateiAbdruck abdruck_; // that file as this window left it
    QFileSystemWatcher *beobachter_;
    HinweisLeiste *neuLadenLeiste_;
    HinweisLeiste *schreibschutzLeiste_;
    SuchLeiste *suchLeiste_;
    Rechtschreibung *pruefung_ = nullptr;
    std::unique_ptr<Sperrdatei> sperre_;
    BereichsAnzeige bereichsAnzeige_;
};

// The name with its extension replaced by endung (".xml"), or endung added.
QString MitEndung(const QString &name, const QString &endung);

} // namespace kob
