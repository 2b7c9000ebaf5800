#include "ui/plan/planfenster.h"

#include "ui/gemeinsam/prompts.h"
#include "ui/plan/planbefehle.h"
#include "ui/plan/zeilenmenue.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/festespalten.h"
#include "ui/plan/hinweisleiste.h"
#include "ui/plan/suchleiste.h"
#include "ui/plan/rechtschreibdialog.h"
#include "ui/gemeinsam/rechtschreibmarkierung.h"
#include "ui/gemeinsam/rechtschreibung.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/planverlauf.h"
#include "ui/plan/zellendelegate.h"
#include "ui/plan/zwischenablage.h"
#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/plan/sperrdatei.h"
#include "core/plan/zeichensatz.h"
#include "ui/calendar/kalenderverbindendialog.h"
#include "core/print/plandruck.h"
#include "core/settings/programmeinstellungen.h"
#include "core/util/dieselbedatei.h"
#include "core/util/kobtools.h"

#include <QApplication>
#include <QDate>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

struct KopfFeldForm {
    KopfFeld feld;
    const char16_t *label;
    const char16_t *name; // the field's object name
    int laenge;
    int zeile; // 0: the upper row, 1: the lower one
};

// Header fields in their order, row by row: label, object name, maximum
// length (the prints place the texts at fixed places, so the limits stay).
const KopfFeldForm kopfFormen[] = {
    {KfSchuljahr, u"Schuljahr:", u"schuljahrFeld", 7, 0},
    {KfLehrgang, u"Lehrgang:", u"lehrgangFeld", 1, 0},
    {KfKlasse, u"Klasse:", u"klasseFeld", 8, 0},
    {KfGruppe, u"Gruppe:", u"gruppeFeld", 3, 0},
    {KfGegenstand, u"Gegenstand:", u"gegenstandFeld", 12, 0},
    {KfLehrbuch, u"Lehrbuch:", u"lehrbuchFeld", 55, 1},
    {KfRaum, u"Raum:", u"raumFeld", 12, 1},
};

constexpr int kopfSchrift = 11; // pixel size of labels and fields
constexpr int kopfZeilen[] = {8, 32}; // the rows' top edges
constexpr int kopfFeldHoehe = 21;

// Wide enough for the allowed text, with the field's frame, inner margins and
// room for the cursor. Short fields hold codes and names, often in capitals:
// as many of the widest capital; the book's title takes the average letter.
int kopfFeldBreite(const QLineEdit &feld, int laenge)
{
    const QFontMetrics masse(feld.font());
    const int text = laenge <= 12 ? masse.horizontalAdvance(QString(laenge, u'W'))
                                  : masse.averageCharWidth() * laenge;
    const int rahmen = feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &feld);
    return text + 2 * rahmen + 6;
}

} // namespace

PlanFenster::PlanFenster(Prompts &prompts, Programmeinstellungen &einstellungen, QWidget *parent)
    : QWidget(parent), prompts_(prompts), einstellungen_(einstellungen), plan_(new PlanDokument(this)),
      modell_(new PlanModell(*plan_, this)), grid_(new KOBGrid(*this)),
      delegate_(new ZellenDelegate(*this, this)), verlauf_(new PlanVerlauf(*plan_, this)),
      beobachter_(new QFileSystemWatcher(this)), neuLadenLeiste_(new HinweisLeiste(u"Neu laden"_s, HinweisLeiste::Schliessen::Moeglich, this)),
      schreibschutzLeiste_(new HinweisLeiste(u"Als Kopie bearbeiten"_s,
                                             HinweisLeiste::Schliessen::Nicht, this)),
      suchLeiste_(new SuchLeiste(
          *plan_,
          [this](const QString &name, const std::function<void()> &aenderung) {
              aufzeichnen(name, aenderung);
          },
          [this](const QString &name, PlanSchritt schritt) { ausfuehren(name, std::move(schritt)); },
          this)),
      sperre_(std::make_unique<Sperrdatei>())
{
    connect(plan_, &PlanDokument::geaendertGeaendert, this, &PlanFenster::geaendertVerfolgen);
    setObjectName(u"PlanFenster"_s);
    resize(994, 423);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *kopf = new QWidget(this);
    kopf->setFixedHeight(64);
    layout->addWidget(kopf);
    layout->addWidget(schreibschutzLeiste_);
    layout->addWidget(neuLadenLeiste_);
    layout->addWidget(grid_);
    layout->addWidget(suchLeiste_);
    suchLeiste_->hide();
    connect(suchLeiste_, &SuchLeiste::gefunden, this, &PlanFenster::fundZeigen);
    connect(suchLeiste_, &SuchLeiste::geschlossen, grid_, [this] { grid_->setFocus(); });
    neuLadenLeiste_->setObjectName(u"neuLadenLeiste"_s);
    schreibschutzLeiste_->setObjectName(u"schreibschutzLeiste"_s);
    connect(neuLadenLeiste_, &HinweisLeiste::gewaehlt, this, &PlanFenster::neuLaden);
    connect(schreibschutzLeiste_, &HinweisLeiste::gewaehlt, this, &PlanFenster::alsKopieBearbeiten);
    // Saving replaces the file by a rename, which ends the watch on it; the
    // folder's changes tell when a file by that name is back.
    connect(beobachter_, &QFileSystemWatcher::fileChanged, this,
            &PlanFenster::aussenAenderungPruefen);
    connect(beobachter_, &QFileSystemWatcher::directoryChanged, this,
            &PlanFenster::aussenAenderungPruefen);
    kopfAufbauen(*kopf);

    // As created, before any plan is read: two empty rows and no captions.
    plan_->setZeilenZahl(3);
    grid_->setItemDelegate(delegate_);
    grid_->setModel(modell_);
    connect(plan_, &PlanDokument::zeilenGeaendert, grid_, &KOBGrid::zeilenHoehenSetzen);
    connect(plan_, &PlanDokument::zeilenZahlGeaendert, grid_, [this](int alt, int neu) {
        if (neu > alt)
            grid_->zeilenHoehenSetzen(alt, neu - 1);
    });
    connect(plan_, &PlanDokument::kopfGeaendert, this, &PlanFenster::kopfZeigen);
}

PlanFenster::~PlanFenster() = default;

// Labels and fields left to right in two rows, each field as wide as its
// allowed text. A key past the limit says so in the status bar.
void PlanFenster::kopfAufbauen(QWidget &kopf)
{
    int rechts[2] = {0, 0};
    for (const KopfFeldForm &form : kopfFormen) {
        const int oben = kopfZeilen[form.zeile];
        auto *label = new QLabel(QString::fromUtf16(form.label), &kopf);
        QFont fett = label->font();
        fett.setBold(true);
        fett.setPixelSize(kopfSchrift);
        label->setFont(fett);
        label->adjustSize();
        label->move(rechts[form.zeile], oben + 3);
        auto *edit = new QLineEdit(&kopf);
        edit->setObjectName(QString::fromUtf16(form.name));
        edit->setMaxLength(form.laenge);
        QFont schrift(u"Arial"_s);
        schrift.setPixelSize(kopfSchrift);
        edit->setFont(schrift);
        edit->setTextMargins(0, 0, 0, 0);
        const int links = label->x() + label->width() + 4;
        edit->setGeometry(links, oben, kopfFeldBreite(*edit, form.laenge), kopfFeldHoehe);
        rechts[form.zeile] = edit->geometry().right() + 10;
        const KopfFeld feld = form.feld;
        connect(edit, &QLineEdit::textEdited, this,
                [this, feld](const QString &text) { kopfBearbeitet(feld, text); });
        // Typing after the field was left begins a new step.
        connect(edit, &QLineEdit::editingFinished, this, [this] { ++kopfBearbeitung_; });
        const QString grenze = u"%1 höchstens %2 Zeichen"_s.arg(label->text()).arg(form.laenge);
        connect(edit, &QLineEdit::inputRejected, this, [this, edit, grenze] {
            if (edit->text().size() >= edit->maxLength())
                hinweisZeigen(grenze);
        });
        kopfFelder_[size_t(feld)] = edit;
    }
    QLineEdit *raum = kopfFelder_[size_t(KfRaum)];
    raum->setPlaceholderText(u"wird nicht gespeichert"_s);
    raum->setToolTip(u"Der Raum wird nicht mit dem Plan gespeichert; er gilt nur, solange "
                     u"das Fenster offen ist."_s);
}

void PlanFenster::kopfBearbeitet(KopfFeld feld, const QString &text)
{
    // Typing left in a cell is a step of its own, before this one.
    if (editOffen_ || verlauf_->eingabeOffen())
        EingabeUebernehmen();
    const QString vorher = plan_->kopf(feld);
    plan_->setKopf(feld, text);
    // The room is not stored with the plan, so it is no change to save or undo.
    if (feld == KfRaum || text == vorher)
        return;
    verlauf_->kopfGeaendert(feld, vorher, text, kopfBearbeitung_);
}

void PlanFenster::kopfZeigen(int feld)
{
    QLineEdit *edit = kopfFelder_[size_t(feld)];
    if (edit->text() != plan_->kopf(KopfFeld(feld)))
        edit->setText(plan_->kopf(KopfFeld(feld)));
}

void PlanFenster::setCaption(const QString &name)
{
    caption_ = name;
    titelSetzen();
}

// "[*]" is where the frame shows the changed mark ("Kurs.xml*").
void PlanFenster::titelSetzen()
{
    const QString titel = caption_ + u"[*]"_s;
    setWindowTitle(schreibgeschuetzt_ ? titel + u" (schreibgeschützt)"_s : titel);
}

// Read-only, the plan can be read, printed, exported and saved under another
// name, but not changed until the teacher chooses to edit it as a copy.
void PlanFenster::setSchreibgeschuetzt(bool schreibgeschuetzt)
{
    schreibgeschuetzt_ = schreibgeschuetzt;
    alsKopie_ = false;
    titelSetzen();
    bearbeitbarkeitZeigen();
}

void PlanFenster::alsKopieBearbeiten()
{
    alsKopie_ = true;
    bearbeitbarkeitZeigen();
    grid_->setFocus(Qt::OtherFocusReason);
}

bool PlanFenster::bearbeitbar() const { return !schreibgeschuetzt_ || alsKopie_; }

void PlanFenster::bearbeitbarkeitZeigen()
{
    for (QLineEdit *feld : kopfFelder_)
        feld->setReadOnly(!bearbeitbar());
    if (bearbeitbar())
        schreibschutzLeiste_->hide();
    else
        schreibschutzLeiste_->zeigen(
            u"Schreibgeschützt geöffnet: ein anderes Programm hat den Plan offen. Eine Kopie "
            u"lässt sich bearbeiten und unter einem anderen Namen speichern."_s);
}

void PlanFenster::zeigeFehler(const QString &text)
{
    prompts_.meldung(this, u"Fehler"_s, text, true);
}

// ---- files ----

namespace {

// Reading the file again over unsaved changes: the default keeps them.
const QStringList NeuLadenKnoepfe = {u"Verwerfen und neu laden"_s, u"Änderungen behalten"_s};

QString geaendertText(const QString &name)
{
    return u"„%1“ wurde seit dem Öffnen von außen geändert."_s.arg(QFileInfo(name).fileName());
}

QString unvollstaendigSpeichernFrage(const QString &name)
{
    return u"Der Plan wurde aus „%1“ nicht vollständig gelesen. Speichern ersetzt die Datei "
           u"durch den unvollständigen Plan, und was nicht gelesen wurde, geht verloren.\n\n"
           u"Trotzdem speichern? (Mit „Speichern unter“ bleibt die Datei erhalten.)"_s
        .arg(name);
}

} // namespace

void PlanFenster::DateiEinlesen(const QString &name, bool neu)
{
    DateiAbdruck gelesen;
    const Ergebnis ergebnis = [&] {
        const PlanModell::Neuaufbau neuaufbau(*modell_);
        return neu ? kob::DateiEinlesen(*plan_, name, true)
                   : kob::DateiEinlesen(*plan_, name, gelesen);
    }();
    verlauf_->leeren();
    if (!ergebnis.ok())
        unvollstaendigeDatei_ = name;
    if (!neu)
        dateiFolgen(name, gelesen);
    grid_->zeilenHoehenSetzen(1, plan_->zeilenZahl() - 1);
    const QModelIndex start = modell_->index(0, SpKS);
    if (start.isValid())
        grid_->setCurrentIndex(start);
    aktSpalte_ = SpKS;
    aktZeile_ = 1;
    // The keys go to the grid at once, also after the message below.
    grid_->setFocus(Qt::OtherFocusReason);
    // The message comes last: behind it the teacher sees the plan as it was
    // read, and the file is already watched.
    if (ergebnis.status == Ergebnis::Status::KeineKobDatei)
        prompts_.meldung(this, KeineKobDateiTitel(), KeineKobDateiMeldung());
    else if (!ergebnis.ok())
        zeigeFehler(ergebnis.meldung + u"\n\nBeim Speichern wird gefragt, bevor die Datei "
                                       u"ersetzt wird; mit „Speichern unter“ bleibt sie "
                                       u"erhalten."_s);
}

bool PlanFenster::DateiSpeichern(const QString &name)
{
    offeneBearbeitungAbschliessen();
    // A new plan has no file yet: the teacher names one.
    const bool nurAngezeigt = plan_->nieGespeichert() && name == plan_->dateiName();
    if (nurAngezeigt || (schreibgeschuetzt_ && DieselbeDatei(name, datei_)))
        return speichernUnterFragen();
    if (vonAussenGeaendert(name) && !ueberschreibenErlaubt(name))
        return false;
    // A plan read only in part would replace the whole file: only on request.
    if (unvollstaendigGelesen() && DieselbeDatei(name, unvollstaendigeDatei_)
        && QFileInfo::exists(name)
        && prompts_.frage(this, unvollstaendigSpeichernFrage(name)) != Antwort::Ja)
        return false;
    const Ergebnis ergebnis =
        kob::DateiSpeichern(*plan_, name, einstellungen_.werte, QDate::currentDate().year());
    const bool planGeschrieben = ergebnis.ok()
        || ergebnis.status == Ergebnis::Status::BegleitdateiFehler;
    if (planGeschrieben) {
        unvollstaendigeDatei_.clear();
        nachDemSpeichern(name);
    }
    if (!ergebnis.ok())
        zeigeFehler(ergebnis.meldung);
    if (planGeschrieben && ergebnis.ersetzt > 0)
        prompts_.meldung(this, u"Meldung"_s, SteuerzeichenHinweis(ergebnis.ersetzt));
    return ergebnis.ok();
}

// A name for a plan without one, from its class and subject („2AK_Rechnungswes.xml“).
QString PlanFenster::namensVorschlag() const
{
    QStringList teile;
    for (const KopfFeld feld : {KfKlasse, KfGegenstand})
        if (const QString text = plan_->kopf(feld).trimmed(); !text.isEmpty())
            teile << text;
    if (teile.isEmpty())
        return {};
    static const QRegularExpression verboten(u"[/\\\\:*?\"<>|\\s]+"_s);
    return teile.join(u'_').replace(verboten, u"_"_s) + u".xml"_s;
}

bool PlanFenster::speichernUnterFragen()
{
    DateiDialog dialog{u"Speichern unter"_s, u"XML-Datei(*.XML *.xml)"_s, u"XML"_s};
    // A plan with a file starts beside it; a new one where the last plan was.
    const QFileInfo datei(caption_);
    dialog.ordner = plan_->nieGespeichert() ? einstellungen_.letzterPlanOrdner : datei.absolutePath();
    const QString vorschlag = plan_->nieGespeichert() ? namensVorschlag() : datei.fileName();
    if (!vorschlag.isEmpty())
        dialog.vorschlag = dialog.ordner.isEmpty() ? vorschlag
                                                   : QDir(dialog.ordner).filePath(vorschlag);
    const QString gewaehlt = prompts_.speichern(this, dialog);
    if (gewaehlt.isEmpty())
        return false;
    const QString name = MitEndung(gewaehlt, u".xml"_s);
    // The dialog asked about the name chosen; ask again when the extension
    // changed it into a file that exists.
    if (name != gewaehlt && QFileInfo::exists(name)
        && prompts_.frage(this, QStringLiteral("%1 existiert bereits. Ersetzen?").arg(name))
            != Antwort::Ja)
        return false;
    return DateiSpeichern(name);
}

// ---- the file on disk and other programs ----

bool PlanFenster::vonAussenGeaendert(const QString &name) const
{
    return DieselbeDatei(name, datei_) && abdruck_.geaendertSeit(name);
}

// Somebody else wrote the file since this window read or saved it.
bool PlanFenster::ueberschreibenErlaubt(const QString &name)
{
    const int wahl = prompts_.auswahl(
        this, u"Datei geändert"_s, geaendertText(name),
        {u"Überschreiben"_s, u"Als Kopie speichern…"_s, u"Abbrechen"_s}, 2);
    if (wahl == 0)
        return true;
    if (wahl == 1)
        speichernUnterFragen();
    return false;
}

// The window follows the file written; saved under another name, it holds
// that file's lock instead and is no longer read-only.
void PlanFenster::nachDemSpeichern(const QString &name)
{
    const bool andereDatei = !DieselbeDatei(name, datei_);
    setCaption(name);
    dateiFolgen(name, DateiAbdruck::von(name));
    if (andereDatei || schreibgeschuetzt_) {
        setSchreibgeschuetzt(false);
        sperreNehmen();
    }
    emit gespeichert(name);
}

void PlanFenster::dateiFolgen(const QString &name, const DateiAbdruck &abdruck)
{
    datei_ = QFileInfo(name).absoluteFilePath();
    abdruck_ = abdruck;
    neuLadenLeiste_->hide();
    if (!beobachter_->files().isEmpty() || !beobachter_->directories().isEmpty())
        beobachter_->removePaths(beobachter_->files() + beobachter_->directories());
    beobachter_->addPath(QFileInfo(datei_).absolutePath());
    if (QFileInfo::exists(datei_))
        beobachter_->addPath(datei_);
}

void PlanFenster::aussenAenderungPruefen()
{
    if (datei_.isEmpty())
        return;
    if (!beobachter_->files().contains(datei_) && QFileInfo::exists(datei_))
        beobachter_->addPath(datei_);
    if (abdruck_.geaendertSeit(datei_) && neuLadenLeiste_->isHidden())
        neuLadenLeiste_->zeigen(geaendertText(datei_));
}

void PlanFenster::neuLaden()
{
    if (datei_.isEmpty())
        return;
    offeneBearbeitungAbschliessen();
    // Keeping the changes is the default and what Escape chooses.
    if (plan_->Geaendert()
        && prompts_.auswahl(this, u"Neu laden"_s,
                            u"Der Plan hat Änderungen, die nicht gespeichert sind. Neu laden "
                            u"verwirft sie und liest „%1“ so, wie die Datei jetzt ist."_s.arg(
                                QFileInfo(datei_).fileName()),
                            NeuLadenKnoepfe, 1)
            != 0)
        return;
    unvollstaendigeDatei_.clear();
    DateiEinlesen(caption_, false);
}

bool PlanFenster::sperreNehmen()
{
    return !datei_.isEmpty() && sperre_->nehmen(datei_, QDateTime::currentDateTime());
}

bool PlanFenster::sperreGehalten() const { return sperre_->gehalten(); }

QString MitEndung(const QString &name, const QString &endung)
{
    const QFileInfo info(name);
    const QString basis = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
    return basis + endung;
}

void PlanFenster::TextExportieren(const QString &name)
{
    offeneBearbeitungAbschliessen();
    austauschMelden(kob::TextExportieren(*plan_, name));
}

void PlanFenster::TextImportieren(const QString &name)
{
    offeneBearbeitungAbschliessen();
    Ergebnis ergebnis;
    aufzeichnen(u"Import aus Textdatei"_s,
                [&] { ergebnis = kob::TextImportieren(*plan_, name); });
    austauschMelden(ergebnis);
}

void PlanFenster::CSVExportieren(const QString &name)
{
    offeneBearbeitungAbschliessen();
    austauschMelden(kob::CSVExportieren(*plan_, name));
}

void PlanFenster::CSVImportieren(const QString &name)
{
    offeneBearbeitungAbschliessen();
    Ergebnis ergebnis;
    aufzeichnen(u"Import aus CSV-Datei"_s, [&] { ergebnis = kob::CSVImportieren(*plan_, name); });
    austauschMelden(ergebnis);
}

void PlanFenster::austauschMelden(const Ergebnis &ergebnis)
{
    if (!ergebnis.ok())
        zeigeFehler(ergebnis.meldung);
    else if (ergebnis.ersetzt > 0)
        prompts_.meldung(this, u"Meldung"_s, ergebnis.meldung);
    else if (ergebnis.zusammengefasst > 0)
        prompts_.meldung(this, u"Meldung"_s, ZusammengefasstHinweis(ergebnis.zusammengefasst));
}

// ---- prints ----

void PlanFenster::Drucken(Canvas &canvas, int kopien)
{
    PlanDruck(*plan_, canvas, einstellungen_.werte).Drucken(kopien);
}

void PlanFenster::VollstaendigDrucken(Canvas &canvas, int kopien)
{
    PlanDruck(*plan_, canvas, einstellungen_.werte).VollstaendigDrucken(kopien);
}

std::optional<int> PlanFenster::KalenderVerbinden()
{
    offeneBearbeitungAbschliessen();
    std::optional<int> belegt;
    aufzeichnen(u"Mit Kalender verbinden"_s, [&] {
        belegt = kob::KalenderVerbindenImDialog(this, *plan_, prompts_, einstellungen_.werte);
    });
    return belegt;
}

// ---- cells and keys ----

bool PlanFenster::zelleWaehlbar(int spalte) const
{
    return einstellungen_.erweiterteBearbeitung ? spalte < SpZeilen : spalte >= SpKS && spalte <= SpKompetenzen;
}

bool PlanFenster::zelleWaehlen(int zeile, int spalte)
{
    aktSpalte_ = spalte;
    aktZeile_ = zeile;
    const bool erlaubt = zelleWaehlbar(spalte);
    if (editOffen_)
        EingabeUebernehmen();
    return erlaubt;
}

void PlanFenster::EditorGeoeffnet(int zeile, int spalte)
{
    editOriginal_ = plan_->zelle(zeile, spalte);
    verlauf_->eingabeBeginnt();
}

void PlanFenster::Editieren(int zeile, int spalte, const QString &text)
{
    if (!editOffen_ || spalte != editSpalte_ || zeile != editZeile_)
        EditorGeoeffnet(zeile, spalte);
    editSpalte_ = spalte;
    editZeile_ = zeile;
    editOffen_ = true;
    plan_->setZelle(zeile, spalte, text);
}

void PlanFenster::EditierenAbbrechen()
{
    if (!editOffen_)
        return;
    plan_->setZelle(editZeile_, editSpalte_, editOriginal_);
    editOffen_ = false;
    // What stays (a line added with Ctrl+Enter) is a step like any other.
    verlauf_->eingabeAblegen();
}

void PlanFenster::EingabeUebernehmen()
{
    // The edit of the cell editor since it opened becomes one step.
    if (editOffen_)
        verlauf_->nachbearbeiten([this] { plan_->ZelleNachbearbeiten(editZeile_, editSpalte_); });
    editOffen_ = false;
    verlauf_->eingabeAblegen();
}

void PlanFenster::offeneBearbeitungAbschliessen()
{
    grid_->editorSchliessen(delegate_->offenerEditor());
    EingabeUebernehmen();
}

void PlanFenster::Tastendruck(int taste, Qt::KeyboardModifiers modifier, bool editorOffen)
{
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const Qt::KeyboardModifiers ohneKeypad = modifier & ~Qt::KeypadModifier;
    if (editorOffen) {
        if (enter && ohneKeypad == Qt::ControlModifier)
            plan_->setZelle(aktZeile_, SpZeilen, QString::number(plan_->zeilenHoeheZahl(aktZeile_) + 1));
        else if (enter)
            EingabeUebernehmen();
        return;
    }
    const bool leertaste = taste == Qt::Key_Space && ohneKeypad == Qt::NoModifier;
    if ((enter || leertaste) && aktSpalte_ == SpKS) {
        aufzeichnen(u"KS ändern"_s, [this] { plan_->KSUmschalten(aktZeile_); });
    } else if (taste == Qt::Key_Insert) {
        felderEinfuegen();
        aktuelleZeileAbgleichen();
    } else if (taste == Qt::Key_Delete) {
        felderLoeschen();
        aktuelleZeileAbgleichen();
        hinweisZeigen(u"Entf hat den Lehrstoff der Zeile entfernt; die folgenden Zeilen sind "
                      u"nachgerückt. Strg+Z nimmt es zurück, die Rücktaste leert nur Zellen."_s);
    } else if (taste == Qt::Key_Backspace) {
        aufzeichnen(u"Zellen leeren"_s, [this] { auswahlLeeren(); });
    }
}

// A note in the main window's status bar that goes after a while, as a
// spreadsheet's would.
void PlanFenster::hinweisZeigen(const QString &text)
{
    if (auto *hauptfenster = qobject_cast<QMainWindow *>(window()))
        hauptfenster->statusBar()->showMessage(text, HinweisDauerMs);
}

// After a row operation the highlighted row is the row that Insert and Delete
// act on; deleting the last row takes both to the new last row.
void PlanFenster::aktuelleZeileAbgleichen()
{
    aktZeile_ = std::clamp(aktZeile_, 1, std::max(plan_->zeilenZahl() - 1, 1));
    const QModelIndex aktuell = grid_->currentIndex();
    const int spalte = aktuell.isValid() ? aktuell.column() : int(SpKS);
    const QModelIndex ziel = modell_->index(PlanModell::modellZeile(aktZeile_), spalte);
    if (ziel.isValid() && ziel != aktuell)
        grid_->setCurrentIndex(ziel);
}

// ---- field operations, pop-up, clipboard, undo ----

void PlanFenster::FeldEinfuegen(int zeile)
{
    aufzeichnen(u"Zeile einfügen"_s, [&] { plan_->FeldEinfuegen(zeile); });
}

void PlanFenster::FeldLoeschen(int zeile)
{
    aufzeichnen(u"Zeile löschen"_s, [&] { plan_->FeldLoeschen(zeile); });
}

// Nothing changes in a window opened read-only; row heights are set once
// for all rows the change touched.
void PlanFenster::aufzeichnen(const QString &name, const std::function<void()> &aenderung)
{
    if (!bearbeitbar())
        return;
    const KOBGrid::HoehenSammlung einmal(*grid_);
    verlauf_->aufzeichnen(name, aenderung);
}

void PlanFenster::ausfuehren(const QString &name, PlanSchritt schritt)
{
    if (!bearbeitbar())
        return;
    const KOBGrid::HoehenSammlung einmal(*grid_);
    verlauf_->ausfuehren(name, std::move(schritt));
}

void PlanFenster::geaendertVerfolgen(bool geaendert) { setWindowModified(geaendert); }

QUndoStack &PlanFenster::verlauf() { return verlauf_->stapel(); }

void PlanFenster::inhaltErsetzt(bool geaendert) { verlauf_->neuBeginnen(geaendert); }

// An editor the view has closed may wait for its deletion; it is not open.
QPlainTextEdit *PlanFenster::offenerZelleneditor() const
{
    auto *editor = qobject_cast<QPlainTextEdit *>(delegate_->offenerEditor());
    return editor && editOffen_ && editor->isVisible() ? editor : nullptr;
}

void PlanFenster::rueckgaengig()
{
    if (ziehen_)
        return;
    if (auto *editor = offenerZelleneditor()) {
        if (editor->document()->isUndoAvailable()) {
            editor->undo();
            return;
        }
        offeneBearbeitungAbschliessen();
    }
    verlauf_->rueckgaengig();
    aktuelleZeileAbgleichen();
}

void PlanFenster::wiederholen()
{
    if (ziehen_)
        return;
    if (auto *editor = offenerZelleneditor()) {
        if (editor->document()->isRedoAvailable()) {
            editor->redo();
            return;
        }
        offeneBearbeitungAbschliessen();
    }
    verlauf_->wiederholen();
    aktuelleZeileAbgleichen();
}

void PlanFenster::ZeilenMenueZeigen(const QPoint &ort)
{
    ZeilenMenue menue(this);
    lehrplanEintraegeSetzen(menue);
    const int wahl = ZeilenMenue::ergebnis(prompts_.menue(menue, ort));
    switch (wahl) {
    case ZeilenMenue::Ausschneiden:
    case ZeilenMenue::Kopieren:
    case ZeilenMenue::Einfuegen:
        ZwischenablageBefehl(wahl);
        break;
    case ZeilenMenue::ZeileEinfuegen:
        FeldEinfuegen(aktZeile_);
        break;
    case ZeilenMenue::ZeileLoeschen:
        FeldLoeschen(aktZeile_);
        break;
    case ZeilenMenue::BereichZuordnen:
    case ZeilenMenue::BereichLoesen:
    case ZeilenMenue::TextUebernehmen:
        emit lehrplanBefehl(wahl);
        break;
    default:
        break;
    }
    aktuelleZeileAbgleichen();
}

// The right button makes the cell under the mouse current, then pops the
// menu up at the mouse for it.
void PlanFenster::KontextMenue(int zeile, int spalte, const QPoint &ort)
{
    if (!zelleWaehlbar(spalte) || zeile < 1 || zeile >= plan_->zeilenZahl())
        return;
    offeneBearbeitungAbschliessen();
    zelleWaehlen(zeile, spalte);
    grid_->setCurrentIndex(modell_->index(PlanModell::modellZeile(zeile), spalte));
    if (spalte > SpKS)
        ZeilenMenueZeigen(ort);
}

void PlanFenster::ZwischenablageBefehl(int wahl)
{
    switch (wahl) {
    case ZeilenMenue::Ausschneiden:
        ausschneiden();
        break;
    case ZeilenMenue::Kopieren:
        kopieren();
        break;
    case ZeilenMenue::Einfuegen:
        einfuegen();
        break;
    default:
        break;
    }
}

// The selected block of cells; without a selection of several cells the
// current cell alone.
QRect PlanFenster::auswahlRechteck() const
{
    const QModelIndexList gewaehlt = grid_->selectionModel()->selectedIndexes();
    if (gewaehlt.size() < 2)
        return QRect(aktSpalte_, aktZeile_, 1, 1);
    QRect rechteck;
    for (const QModelIndex &i : gewaehlt)
        if (i.column() < SpZeilen)
            rechteck |= QRect(i.column(), PlanModell::planZeile(i.row()), 1, 1);
    return rechteck;
}

ZellenBlock PlanFenster::auswahlBlock() const
{
    const QRect rechteck = auswahlRechteck();
    ZellenBlock block;
    for (int zeile = rechteck.top(); zeile <= rechteck.bottom(); ++zeile) {
        QStringList zellen;
        for (int spalte = rechteck.left(); spalte <= rechteck.right(); ++spalte)
            zellen << plan_->zelle(zeile, spalte);
        block << zellen;
    }
    return block;
}

void PlanFenster::kopieren()
{
    offeneBearbeitungAbschliessen();
    QGuiApplication::clipboard()->setMimeData(AblageDaten(auswahlBlock()));
}

void PlanFenster::ausschneiden()
{
    kopieren();
    aufzeichnen(u"Ausschneiden"_s, [this] { auswahlLeeren(); });
}

void PlanFenster::felderEinfuegen()
{
    const QRect rechteck = auswahlRechteck();
    aufzeichnen(u"Zeile einfügen"_s,
                [&] { plan_->FeldEinfuegen(rechteck.top(), rechteck.height()); });
}

void PlanFenster::felderLoeschen()
{
    const QRect rechteck = auswahlRechteck();
    aufzeichnen(u"Zeile löschen"_s,
                [&] { plan_->FeldLoeschen(rechteck.top(), rechteck.height()); });
}

// Empties the cells of the selection the teacher may edit.
void PlanFenster::auswahlLeeren()
{
    const QRect rechteck = auswahlRechteck();
    for (int zeile = rechteck.top(); zeile <= rechteck.bottom(); ++zeile) {
        for (int spalte = rechteck.left(); spalte <= rechteck.right(); ++spalte)
            if (zelleWaehlbar(spalte))
                plan_->setZelle(zeile, spalte, QString());
        plan_->ZeilenHoehe(zeile);
    }
}

// Fills cells from the current one to the right and down, adding rows at the
// end as needed. The plan's own cells keep their texts; text from other
// programs is wrapped as typed text is.
void PlanFenster::einfuegen()
{
    offeneBearbeitungAbschliessen();
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    if (!daten)
        return;
    const ZellenBlock block = AblageBlock(*daten);
    if (block.isEmpty())
        return;
    const bool eigene = daten->hasFormat(QString::fromLatin1(KobZellenTyp));
    aufzeichnen(u"Einfügen"_s, [&] {
        const int erste = std::max(aktZeile_, 1);
        const int letzte = erste + int(block.size()) - 1;
        if (letzte >= plan_->zeilenZahl())
            plan_->setZeilenZahl(letzte + 1);
        for (int r = 0; r < block.size(); ++r) {
            const int zeile = erste + r;
            for (int c = 0; c < block[r].size() && aktSpalte_ + c < SpZeilen; ++c) {
                const int spalte = aktSpalte_ + c;
                if (!zelleWaehlbar(spalte))
                    continue;
                plan_->setZelle(zeile, spalte, block[r][c]);
                if (!eigene)
                    plan_->ZelleNachbearbeiten(zeile, spalte);
            }
            plan_->ZeilenHoehe(zeile);
        }
    });
}

// ---- find ----

void PlanFenster::suchen(bool ersetzen)
{
    offeneBearbeitungAbschliessen();
    suchLeiste_->setAusgangspunkt(SuchOrt{aktZeile_, aktSpalte_});
    suchLeiste_->oeffnen(ersetzen);
}

void PlanFenster::weitersuchen(bool vorwaerts)
{
    if (suchLeiste_->isHidden()) {
        suchen(false);
        return;
    }
    offeneBearbeitungAbschliessen();
    if (vorwaerts)
        suchLeiste_->weitersuchen();
    else
        suchLeiste_->zuruecksuchen();
}

// A match in the grid becomes the current cell, selected and in view but not
// opened, so that Insert and Delete act on its row; a match in the header
// is selected in its field.
void PlanFenster::fundZeigen(const Fundstelle &fund)
{
    offeneBearbeitungAbschliessen();
    if (fund.ort.imKopf()) {
        QLineEdit *feld = kopfFelder_[size_t(fund.ort.spalte)];
        feld->setSelection(fund.position, fund.laenge);
        return;
    }
    zelleWaehlen(fund.ort.zeile, fund.ort.spalte);
    const QModelIndex ziel = modell_->index(PlanModell::modellZeile(fund.ort.zeile), fund.ort.spalte);
    grid_->setCurrentIndex(ziel);
    grid_->scrollTo(ziel);
}

// ---- spelling ----

void PlanFenster::setRechtschreibung(Rechtschreibung *pruefung)
{
    pruefung_ = pruefung && pruefung->aktiv() ? pruefung : nullptr;
    for (QLineEdit *feld : kopfFelder_) {
        delete feld->findChild<FeldPruefung *>(QString(), Qt::FindDirectChildrenOnly);
        feld->setContextMenuPolicy(Qt::DefaultContextMenu);
        disconnect(feld, &QWidget::customContextMenuRequested, this, nullptr);
        if (!pruefung_)
            continue;
        new FeldPruefung(*feld, *pruefung_);
        feld->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(feld, &QWidget::customContextMenuRequested, this, [this, feld](QPoint punkt) {
            std::unique_ptr<QMenu> menue(feld->createStandardContextMenu());
            if (pruefung_)
                rechtschreibEintraege(*menue, *pruefung_, *feld, punkt);
            menue->exec(feld->mapToGlobal(punkt));
        });
    }
}

void PlanFenster::rechtschreibungPruefen()
{
    if (!pruefung_)
        return;
    offeneBearbeitungAbschliessen();
    RechtschreibDialog dialog(*plan_, *pruefung_,
                              [this](const QString &name, const std::function<void()> &aenderung) {
                                  aufzeichnen(name, aenderung);
                              },
                              this);
    connect(&dialog, &RechtschreibDialog::gefunden, this, &PlanFenster::fundZeigen);
    dialog.starten();
    prompts_.zeigen(dialog);
}

// ---- mouse ----

void PlanFenster::MouseDown(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers modifier,
                          bool doppelklick)
{
    if (knoepfe & Qt::LeftButton) {
        ziehen_ = true;
        bewegt_ = false;
        ziehZeile_ = aktZeile_;
        ziehBlock_ = gewaehlteZeilen();
        if (ziehBlock_ && (ziehZeile_ < ziehBlock_->von
                           || ziehZeile_ >= ziehBlock_->von + ziehBlock_->anzahl))
            ziehBlock_.reset();
        if (modifier & (Qt::ControlModifier | Qt::ShiftModifier))
            grid_->editorSchliessen(delegate_->offenerEditor());
    }
    // The tick is saved with the plan, so toggling it is a change to save.
    if (doppelklick && aktSpalte_ == SpKS)
        aufzeichnen(u"KS ändern"_s, [this] { plan_->KSUmschalten(aktZeile_); });
}

bool PlanFenster::MouseMove(const QPoint &punkt, Qt::KeyboardModifiers modifier)
{
    if (!ziehen_)
        return false;
    if (modifier & Qt::ControlModifier)
        grid_->viewport()->setCursor(Qt::DragCopyCursor);
    else if (modifier & Qt::ShiftModifier)
        grid_->viewport()->setCursor(Qt::DragMoveCursor);
    bewegt_ = true;
    letzterMauspunkt_ = punkt;
    scrollenWennAmRand(punkt);
    // With Ctrl or Shift the drag moves rows; the view must not extend a selection.
    return modifier & (Qt::ControlModifier | Qt::ShiftModifier);
}

// Beyond the top or bottom edge the grid scrolls one row, about 50 ms after
// the move, without keeping the processor busy while it waits.
void PlanFenster::scrollenWennAmRand(const QPoint &punkt)
{
    const int hoehe = grid_->viewport()->height();
    const bool unten = punkt.y() > hoehe;
    const bool oben = punkt.y() < 20;
    if ((!unten && !oben) || scrollGeplant_)
        return;
    scrollGeplant_ = true;
    QTimer::singleShot(50, this, [this] {
        scrollGeplant_ = false;
        if (!ziehen_)
            return;
        const int oberste = grid_->ersteSichtbarePlanZeile();
        const int hoehe = grid_->viewport()->height();
        if (letzterMauspunkt_.y() > hoehe && oberste + hoehe / 25 - 1 < plan_->zeilenZahl())
            grid_->zuPlanZeileScrollen(oberste + 1);
        else if (letzterMauspunkt_.y() < 20 && oberste > 1)
            grid_->zuPlanZeileScrollen(oberste - 1);
    });
}

void PlanFenster::MouseUp(const QPoint &punkt, Qt::KeyboardModifiers modifier)
{
    if (ziehen_ && bewegt_) {
        int ziel = grid_->planZeileBei(punkt);
        if (ziel < 1 || ziel > plan_->zeilenZahl() - 1)
            ziel = 1;
        const bool kopieren = modifier & Qt::ControlModifier;
        const bool verschieben = modifier & Qt::ShiftModifier;
        if (kopieren || verschieben)
            ziehenAbschliessen(ziel, kopieren, verschieben);
        else
            aktZeile_ = ziel;
        ziehZeile_ = aktZeile_;
        const QModelIndex aktuell = grid_->currentIndex();
        const int spalte = aktuell.isValid() ? aktuell.column() : int(SpKS);
        const QModelIndex neu = modell_->index(PlanModell::modellZeile(aktZeile_), spalte);
        if (ziehBlock_ && (kopieren || verschieben)) {
            grid_->selectionModel()->setCurrentIndex(neu, QItemSelectionModel::NoUpdate);
            grid_->planZeilenWaehlen(ziehBlock_->von, ziehBlock_->von + ziehBlock_->anzahl - 1);
        } else {
            grid_->setCurrentIndex(neu);
        }
    }
    ziehen_ = false;
    bewegt_ = false;
    ziehBlock_.reset();
    grid_->viewport()->unsetCursor();
}

// The grabbed row lands on the row ziel, the other rows of a block keep their
// distance to it; a moved block stays within the rows, a copy begins at the
// last row at most. With both keys the rows are copied, then moved. After
// the step the drag block is where the rows went.
void PlanFenster::ziehenAbschliessen(int ziel, bool kopieren, bool verschieben)
{
    const ZeilenBereich block = ziehBlock_.value_or(ZeilenBereich{ziehZeile_, 1});
    const int letzte = plan_->zeilenZahl() - 1;
    const int hoechsterAnfang = kopieren ? letzte : letzte - block.anzahl + 1;
    const int anfang = std::clamp(block.von + ziel - ziehZeile_, 1, std::max(hoechsterAnfang, 1));
    const QString name = block.anzahl > 1
        ? (verschieben ? u"Zeilen verschieben"_s : u"Zeilen kopieren"_s)
        : (verschieben ? u"Zeile verschieben"_s : u"Zeile kopieren"_s);
    aufzeichnen(name, [&] {
        if (kopieren)
            plan_->FeldKopieren(block.von, block.anzahl, anfang);
        if (verschieben)
            plan_->FeldVerschieben(block.von, block.anzahl, anfang);
    });
    aktZeile_ = anfang + ziehZeile_ - block.von;
    if (ziehBlock_)
        ziehBlock_->von = anfang;
}

std::optional<PlanFenster::ZeilenBereich> PlanFenster::gewaehlteZeilen() const
{
    const QItemSelection auswahl = grid_->selectionModel()->selection();
    if (auswahl.isEmpty())
        return std::nullopt;
    int oben = std::numeric_limits<int>::max();
    int unten = -1;
    qint64 zeilen = 0;
    for (const QItemSelectionRange &bereich : auswahl) {
        if (bereich.left() > SpDatum || bereich.right() < SpKompetenzen)
            return std::nullopt;
        oben = std::min(oben, bereich.top());
        unten = std::max(unten, bereich.bottom());
        zeilen += bereich.height();
    }
    if (zeilen != unten - oben + 1)
        return std::nullopt;
    return ZeilenBereich{PlanModell::planZeile(oben), unten - oben + 1};
}

PlanFenster::ZeilenBereich PlanFenster::auswahlZeilen() const
{
    const QRect rechteck = auswahlRechteck();
    return {rechteck.top(), rechteck.height()};
}

// ---- the curriculum in the grid ----

void PlanFenster::setBereichsAnzeige(BereichsAnzeige anzeige)
{
    bereichsAnzeige_ = std::move(anzeige);
    grid_->viewport()->update();
    grid_->festeSpalten().viewport()->update();
}

// Unlinking needs a row with an area; nothing of it in a read-only window.
void PlanFenster::lehrplanEintraegeSetzen(ZeilenMenue &menue) const
{
    const ZeilenBereich zeilen = auswahlZeilen();
    bool verbunden = false;
    for (int z = zeilen.von; z < zeilen.von + zeilen.anzahl && !verbunden; ++z)
        verbunden = !plan_->kompetenzbereiche(z).isEmpty();
    menue.bereichZuordnen->setEnabled(bearbeitbar());
    menue.bereichLoesen->setEnabled(bearbeitbar() && verbunden);
    menue.textUebernehmen->setEnabled(bearbeitbar());
}

// ---- closing ----

std::optional<Antwort> PlanFenster::SchliessenFragen()
{
    // What is typed in an open editor is part of the plan: post it first.
    offeneBearbeitungAbschliessen();
    if (!einstellungen_.werte.Speichern || !plan_->Geaendert())
        return std::nullopt;
    plan_->setDateiName(caption());
    return prompts_.frage(this, QStringLiteral("Änderungen speichern nach %1?").arg(caption()));
}

bool PlanFenster::SchliessenBeantworten(std::optional<Antwort> antwort)
{
    if (!antwort)
        return true;
    switch (*antwort) {
    case Antwort::Abbrechen:
        return false;
    case Antwort::Ja:
        plan_->setDateiName(caption());
        DateiSpeichern(caption());
        return !plan_->nieGespeichert() && !plan_->Geaendert();
    case Antwort::Nein:
        return true;
    }
    return true;
}

bool PlanFenster::SchliessenErlaubt()
{
    if (schliessenEntschieden_)
        return true;
    return SchliessenBeantworten(SchliessenFragen());
}

void PlanFenster::closeEvent(QCloseEvent *ereignis)
{
    if (!SchliessenErlaubt()) {
        ereignis->ignore();
        return;
    }
    emit schliesst(this);
    // Other programs may open the plan from now on, not only once the window is gone.
    sperre_->freigeben();
    ereignis->accept();
}

} // namespace kob
