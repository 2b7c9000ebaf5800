#include "ui/app/hauptfenster.h"

#include "ui/app/infodialog.h"
#include "ui/app/autosicherung.h"
#include "ui/gemeinsam/bilder.h"
#include "ui/gemeinsam/prompts.h"
#include "ui/app/startseite.h"
#include "ui/app/zuletztmenue.h"
#include "ui/gemeinsam/rechtschreibung.h"
#include "ui/calendar/kalenderbearbeitendialog.h"
#include "ui/lehrplan/lehrplansteuerung.h"
#include "core/calendar/neuerlehrgang.h"
#include "ui/calendar/kalendererstellendialog.h"
#include "core/calendar/kalenderdatei.h"
#include "core/ical/icalexport.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "core/plan/sperrdatei.h"
#include "ui/print/druckablauf.h"
#include "core/settings/appsettings.h"
#include "ui/settings/einstellungsdialog.h"
#include "core/settings/kalenderregeln.h"
#include "core/settings/einstellungsschreiber.h"
#include "core/settings/lehrplanordner.h"
#include "core/settings/programmeinstellungen.h"
#include "core/util/dieselbedatei.h"
#include "core/util/kobtools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QKeyEvent>
#include <QSet>
#include <QStackedWidget>
#include <QScreen>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <optional>
#include <utility>
#include <vector>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {


QString gesperrtText(const QString &name, const SperrAngaben &sperre)
{
    const QDateTime seit = sperre.seit.toLocalTime();
    return u"„%1“ ist seit %2 um %3 Uhr von %4 auf dem Rechner „%5“ geöffnet.\n\n"
           u"Schreibgeschützt geöffnet lässt sich der Plan lesen, drucken, exportieren und "
           u"unter einem anderen Namen speichern."_s
        .arg(QFileInfo(name).fileName(), seit.toString(u"dd.MM.yyyy"_s),
             seit.toString(u"HH:mm"_s), sperre.benutzer, sperre.rechner);
}

QString keineSperreText(const QString &name)
{
    return u"Neben „%1“ kann keine Sperrdatei angelegt werden: andere Programme sehen nicht, "
           u"dass der Plan geöffnet ist."_s
        .arg(QFileInfo(name).fileName());
}

// A place stored on a larger or another screen, fitted into the available
// area of the screen it would mostly lie on (else the primary one).
FensterGeometrie aufDemBildschirm(const FensterGeometrie &fenster)
{
    const QPoint mitte(fenster.left + fenster.width / 2, fenster.top + fenster.height / 2);
    QScreen *schirm = QGuiApplication::screenAt(mitte);
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    return schirm ? EinpassenIn(fenster, schirm->availableGeometry()) : fenster;
}

// The maximised state of the main window, in a group of its own beside the 23 values.
const QString maximiertSchluessel = u"Hauptfenster/Maximiert"_s;

// The help's section for each dialog that has one.
QString hilfeAnker(const QWidget *fenster)
{
    static const std::pair<const char *, const char16_t *> anker[] = {
        {"kob::KalenderErstellenDialog", u"kalender-erstellen"},
        {"kob::KalenderBearbeitenDialog", u"kalender-bearbeiten"},
        {"kob::KalenderVerbindenDialog", u"kalender-verbinden"},
        {"kob::EinstellungsDialog", u"einstellungen"},
        {"kob::LehrplanVerbindenDialog", u"lehrplan-leiste"},
        {"kob::BereichsAuswahl", u"lehrplan-leiste"},
    };
    for (const auto &[klasse, name] : anker)
        if (fenster && fenster->inherits(klasse))
            return QString::fromUtf16(name);
    return {};
}

// Where the access key of a menu text stands ("Ö&ffnen": 2), -1 for none.
qsizetype zugriffsStelle(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return i + 1;
        ++i; // "&&" is an ampersand shown
    }
    return -1;
}

// Every access key once per menu: an entry whose key an earlier entry has
// takes the first letter of its text that is still free.
void zugriffstastenEntflechten(QMenu &menue)
{
    QSet<QChar> vergeben;
    for (QAction *a : menue.actions()) {
        if (a->menu())
            zugriffstastenEntflechten(*a->menu());
        QString text = a->text();
        const qsizetype stelle = zugriffsStelle(text);
        if (a->isSeparator() || stelle < 0)
            continue;
        if (!vergeben.contains(text[stelle].toLower())) {
            vergeben.insert(text[stelle].toLower());
            continue;
        }
        text.remove(stelle - 1, 1);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar zeichen = text[i].toLower();
            if (zeichen.isLetter() && !vergeben.contains(zeichen)) {
                text.insert(i, u'&');
                vergeben.insert(zeichen);
                break;
            }
        }
        a->setText(text);
    }
}

Startseite::KalenderBereich kalenderBereich(const QString &pfad)
{
    if (!QFileInfo(pfad).isFile())
        return std::nullopt;
    const ErgebnisMit<std::vector<TDtm>> tage = KalenderLesen(pfad);
    if (!tage.ok() || tage.wert.empty())
        return std::nullopt;
    return std::pair(DatumAusWert(tage.wert.front().Datum), DatumAusWert(tage.wert.back().Datum));
}

} // namespace

Hauptfenster::Hauptfenster(Prompts &prompts, QWidget *parent)
    : QMainWindow(parent), prompts_(prompts), mitte_(new QStackedWidget(this)),
      mdi_(new QMdiArea(mitte_)), startseite_(new Startseite(mitte_))
{
    setObjectName(u"MainForm"_s);
    setWindowTitle(u"KOB-PLANUNG"_s);
    setWindowIcon(ProgrammSymbol());
    mdi_->setBackground(palette().brush(QPalette::Dark));
    mitte_->addWidget(startseite_);
    mitte_->addWidget(mdi_);
    setCentralWidget(mitte_);
    statusBar();
    menuesAufbauen();
    werkzeugleisteAufbauen();
    planBefehleSetzen(false);
    befehle_.schliessen->setEnabled(false);
    Einstellungen();

    about_ = new InfoDialog(this);
    einstell_ = new EinstellungsDialog(prompts_, einstellungen_, this);
    kalenderErstellen_ = new KalenderErstellenDialog(prompts_, einstellungen_.werte, einstellungen_.regeln, this);
    kalenderBearbeiten_ = new KalenderBearbeitenDialog(prompts_, einstellungen_.werte, this);
    autosicherung_ = new Autosicherung(*this, prompts_);
    connect(einstell_, &EinstellungsDialog::einstellungenGespeichert, this,
            &Hauptfenster::einstellungenSpeichern);
    connect(einstell_, &EinstellungsDialog::textfarbeGeaendert, this, [this] {
        for (PlanFenster *fenster : planFenster())
            fenster->grid().viewport()->update();
    });
    connect(einstell_, &EinstellungsDialog::rechtschreibungGeaendert, this, [this] {
        for (PlanFenster *fenster : planFenster())
            fenster->setRechtschreibung(rechtschreibung());
    });
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *fenster) {
        befehle_.schliessen->setEnabled(fenster != nullptr);
        BefehleAbgleichen();
    });
    fokusVerbindung_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *neu) { fokusBeobachten(neu); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &Hauptfenster::bearbeitenBefehleSetzen);
    bearbeitenBefehleSetzen();
    startseiteEinrichten();
    qApp->installEventFilter(this);
}

// Cut and copy work on a selection in the focused text field or cell editor,
// paste while the clipboard holds text.
void Hauptfenster::bearbeitenBefehleSetzen()
{
    QWidget *fokus = bearbeitungsFokus();
    bool textFeld = false;
    bool auswahl = false;
    if (auto *zeile = qobject_cast<QLineEdit *>(fokus)) {
        textFeld = !zeile->isReadOnly();
        auswahl = zeile->hasSelectedText();
    } else if (auto *editor = qobject_cast<QPlainTextEdit *>(fokus)) {
        textFeld = !editor->isReadOnly();
        auswahl = editor->textCursor().hasSelection();
    }
    // The grid always has a cell to cut or copy.
    const bool raster = qobject_cast<KOBGrid *>(fokus) && aktivesFenster();
    befehle_.ausschneiden->setEnabled((textFeld && auswahl) || raster);
    befehle_.kopieren->setEnabled((textFeld && auswahl) || raster);
    befehle_.einfuegen->setEnabled((textFeld || raster)
                                   && !QGuiApplication::clipboard()->text().isEmpty());
}

void Hauptfenster::fokusBeobachten(QWidget *fokus)
{
    if (qobject_cast<QMenuBar *>(fokus) || qobject_cast<QMenu *>(fokus))
        return; // the field the teacher works in stays the one the commands act on
    letzterFokus_ = fokus;
    disconnect(auswahlVerbindung_);
    if (auto *zeile = qobject_cast<QLineEdit *>(fokus))
        auswahlVerbindung_ = connect(zeile, &QLineEdit::selectionChanged, this,
                                     &Hauptfenster::bearbeitenBefehleSetzen);
    else if (auto *editor = qobject_cast<QPlainTextEdit *>(fokus))
        auswahlVerbindung_ = connect(editor, &QPlainTextEdit::copyAvailable, this,
                                     &Hauptfenster::bearbeitenBefehleSetzen);
    bearbeitenBefehleSetzen();
}

Hauptfenster::~Hauptfenster()
{
    // Hiding the widgets while they are destroyed moves the focus, the
    // active plan window and the plan windows' states; by then this window
    // can no longer follow them.
    qApp->removeEventFilter(this);
    delete lehrplan_;
    disconnect(fokusVerbindung_);
    disconnect(auswahlVerbindung_);
    mdi_->disconnect(this);
    for (QMdiSubWindow *rahmen : mdi_->subWindowList())
        rahmen->disconnect(this);
    // Also the histories of windows closed but not yet deleted.
    for (QUndoStack *verlauf : findChildren<QUndoStack *>())
        verlauf->disconnect(this);
}

// Reads the settings; with FPosition the window returns to its stored place.
void Hauptfenster::Einstellungen()
{
    einstellungen_.werte.Top = 100;
    einstellungen_.werte.Left = 100;
    auto speicher = OeffneEinstellungsSpeicher();
    const auto ergebnis = LeseRegister(*speicher, einstellungen_.werte, StandardKalenderPfad());
    if (const std::optional<FensterGeometrie> &fenster = ergebnis.wert) {
        const FensterGeometrie platz = aufDemBildschirm(*fenster);
        move(platz.left, platz.top);
        resize(platz.width, platz.height);
        // Shown maximised; its stored place is where it goes back to.
        if (speicher->value(maximiertSchluessel).toBool())
            setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        anfangsPlatz();
    }
    einstellungen_.werte.Top = y();
    einstellungen_.werte.Left = x();
    anfangsGeometrie_ = geometry();
    if (!ergebnis.ok())
        prompts_.meldung(this, u"Fehler"_s, ergebnis.meldung, true);
    // The calendar rules live in a group of their own beside the 23 values.
    const ErgebnisMit<KalenderRegelEinstellungen> regeln = KalenderRegelnLesen(*speicher);
    einstellungen_.regeln = regeln.wert;
    if (!regeln.ok())
        prompts_.meldung(this, u"Fehler"_s, regeln.meldung, true);
    einstellungen_.lehrplanordner = LehrplanordnerLesen(*speicher);
}

void Hauptfenster::EinstellungenSchreiben()
{
    if (einstellungenGeschrieben_)
        return;
    if (const Ergebnis geschrieben = einstellungenSpeichern(); !geschrieben.ok())
        prompts_.meldung(this, u"Fehler"_s, geschrieben.meldung, true);
    einstellungenGeschrieben_ = true;
}

// The one place the settings are written: the 23 values with the window's
// place and state, and the calendar rules in their group.
Ergebnis Hauptfenster::einstellungenSpeichern() const
{
    auto speicher = OeffneEinstellungsSpeicher();
    return ProgrammeinstellungenSchreiben(
        *speicher, einstellungen_, gespeicherterPlatz(), [this](EinstellungsSchreiber &schreiber) {
            schreiber.setzen(maximiertSchluessel, isMaximized(), u"Fensterplatz"_s);
            lehrplan_->einstellungenVormerken(schreiber);
        });
}

// Without a stored place: nine tenths of the screen's available area, centred.
void Hauptfenster::anfangsPlatz()
{
    const QScreen *schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schirm) {
        resize(1024, 700);
        return;
    }
    const QRect platz = schirm->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, platz.size() * 0.9, platz));
}

// Once the window has its frame: the whole frame, title bar included, lies in
// the screen's available area (the stored size was fitted without the frame).
void Hauptfenster::rahmenEinpassen()
{
    // A size given since (by the teacher or a command) stays as it is.
    if (isMaximized() || isFullScreen() || !screen() || geometry() != anfangsGeometrie_)
        return;
    const QRect rahmen = frameGeometry();
    const QRect innen = geometry();
    if (rahmen == innen)
        return; // no frame: the window was fitted when it was placed
    const FensterGeometrie passend = EinpassenIn(
        {rahmen.top(), rahmen.left(), rahmen.width(), rahmen.height()},
        screen()->availableGeometry());
    const QRect ziel(passend.left, passend.top, passend.width, passend.height);
    if (ziel == rahmen)
        return;
    const QMargins rand(innen.left() - rahmen.left(), innen.top() - rahmen.top(),
                        rahmen.right() - innen.right(), rahmen.bottom() - innen.bottom());
    setGeometry(ziel.marginsRemoved(rand));
}

// The place to store: that of the normal window also while it is maximised,
// with the frame's corner and the inner size, as the window is placed again.
FensterGeometrie Hauptfenster::gespeicherterPlatz() const
{
    const QRect normal = normalGeometry();
    if ((!isMaximized() && !isFullScreen()) || !normal.isValid())
        return {y(), x(), width(), height()};
    const QPoint rand = geometry().topLeft() - pos();
    return {normal.top() - rand.y(), normal.left() - rand.x(), normal.width(), normal.height()};
}

void Hauptfenster::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    if (std::exchange(ersteAnzeige_, false))
        QTimer::singleShot(0, this, &Hauptfenster::rahmenEinpassen);
}

bool Hauptfenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && objekt->isWidgetType()
        && static_cast<QKeyEvent *>(ereignis)->key() == Qt::Key_F1
        && static_cast<QKeyEvent *>(ereignis)->modifiers() == Qt::NoModifier) {
        hilfeZeigenBei(hilfeAnker(static_cast<QWidget *>(objekt)->window()));
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

QAction *Hauptfenster::neueAktion(const QString &text, int bild, const QString &hinweis)
{
    auto *a = new QAction(text, this);
    if (bild >= 0)
        a->setIcon(ListenBild(bild));
    if (!hinweis.isEmpty()) {
        const QStringList teile = hinweis.split(QLatin1Char('|'));
        a->setToolTip(teile.value(0));
        a->setStatusTip(teile.value(1));
    }
    return a;
}

template <typename Handler>
QAction *Hauptfenster::befehl(const QString &text, int bild, const QString &hinweis,
                              Handler handler)
{
    QAction *a = neueAktion(text, bild, hinweis);
    connect(a, &QAction::triggered, this, handler);
    return a;
}

void Hauptfenster::menuesAufbauen()
{
    lehrplan_ = new LehrplanSteuerung(*this, *mdi_, prompts_, einstellungen_);
    dateiMenueAufbauen();
    bearbeitenMenueAufbauen();
    kalenderMenueAufbauen();
    lehrplanMenueAufbauen();
    optionenMenueAufbauen();
    fensterMenueAufbauen();
    hilfeMenueAufbauen();
    // The titles with their access keys in one place, so that none is taken twice.
    const QStringList titel = {u"&Datei"_s,    u"&Bearbeiten"_s, u"&Kalender"_s, u"&Lehrplan"_s,
                               u"&Optionen"_s, u"&Fenster"_s,    u"&Hilfe"_s};
    const QList<QAction *> menues = menuBar()->actions();
    for (qsizetype i = 0; i < std::min(titel.size(), menues.size()); ++i) {
        menues[i]->setText(titel[i]);
        zugriffstastenEntflechten(*menues[i]->menu());
    }
    befehle_.planBefehle = {befehle_.speichern,        befehle_.speichernUnter,
                            befehle_.drucken,          befehle_.druckenAlles,
                            befehle_.kalenderVerbinden, befehle_.textImport,
                            befehle_.textExport,       befehle_.csvImport,
                            befehle_.csvExport,        befehle_.druckvorschau,
                            befehle_.druckvorschauAlles, befehle_.neuerLehrgang,
                            befehle_.suchen,           befehle_.ersetzen,
                            befehle_.weiterSuchen,     befehle_.zurueckSuchen,
                            befehle_.rechtschreibung,
                            befehle_.alsKalenderExportieren};
}

void Hauptfenster::dateiMenueAufbauen()
{
    Befehle &b = befehle_;
    QMenu *datei = menuBar()->addMenu(u"&Datei"_s);
    b.neu = befehl(u"&Neu"_s, 6, u"Neu|Neue Datei erstellen"_s, &Hauptfenster::neuerPlan);
    b.neu->setShortcut(QKeySequence(u"Ctrl+N"_s));
    b.oeffnen = befehl(u"Ö&ffnen"_s, 7, u"Öffnen|Eine Datei öffnen"_s, &Hauptfenster::planOeffnen);
    b.oeffnen->setShortcut(QKeySequence(u"Ctrl+O"_s));
    b.schliessen = neueAktion(u"S&chließen"_s, -1, u"Schließen|Aktuelle Datei schließen"_s);
    connect(b.schliessen, &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
    b.speichern = befehl(u"&Speichern"_s, 8, u"Speichern|Aktuelle Datei speichern"_s,
                         &Hauptfenster::planSpeichern);
    b.speichern->setShortcut(QKeySequence(u"Ctrl+S"_s));
    b.speichernUnter = befehl(u"Speichern &unter..."_s, -1,
                              u"Speichern unter|Eine Datei unter einem anderen Namen speichern"_s,
                              &Hauptfenster::planSpeichernUnter);
    b.neuerLehrgang = befehl(u"Neuer &Lehrgang aus diesem Plan…"_s, -1,
                             u"Neuer Lehrgang|Den Lehrstoff dieses Plans in einen neuen Plan "
                             "übernehmen und mit dem Kalender verbinden"_s,
                             &Hauptfenster::neuerLehrgangAusPlan);
    b.alsKalenderExportieren = befehl(
        u"Als &Kalender exportieren (iCal)…"_s, -1,
        u"Als Kalender exportieren|Die Termine des Plans als iCalendar-Datei für einen "
        "Terminkalender speichern"_s,
        &Hauptfenster::alsKalenderExportieren);
    b.drucken = befehl(u"&Drucken einfach"_s, 14, u"einfacher Druck|einfacher Druck der KOB"_s,
                       [this] { DruckenBefehl(false); });
    b.drucken->setShortcut(QKeySequence(u"Ctrl+P"_s));
    b.druckenAlles = befehl(u"Drucken &alles"_s, 22,
                            u"Alles drucken|KOB mit Lehrstoff und Lernzielen drucken"_s,
                            [this] { DruckenBefehl(true); });
    b.druckenAlles->setShortcut(QKeySequence(u"Ctrl+Shift+P"_s));
    b.druckvorschau = befehl(u"Druck&vorschau"_s, -1, {}, [this] { Druckvorschau(false); });
    b.druckvorschauAlles = befehl(u"Druckvorschau all&es"_s, -1, {}, [this] { Druckvorschau(true); });
    b.druckerEinrichten = befehl(u"Drucker einr&ichten"_s, -1, {}, &Hauptfenster::druckerEinrichten);
    b.druckerEinrichten->setShortcut(QKeySequence(u"Ctrl+E"_s));
    b.beenden = befehl(u"&Beenden"_s, 21, u"Beenden|Das Programm beenden"_s,
                       &Hauptfenster::programmBeenden);
    datei->addActions({b.neu, b.oeffnen, b.schliessen, b.speichern, b.speichernUnter});
    datei->addSeparator();
    datei->addActions({b.neuerLehrgang, b.alsKalenderExportieren});
    datei->addSeparator();
    datei->addActions({b.drucken, b.druckenAlles, b.druckvorschau, b.druckvorschauAlles,
                       lehrplan_->befehle().abdeckungDrucken, b.druckerEinrichten});
    datei->addSeparator();
    datei->addAction(b.beenden);
    zuletzt_ = new ZuletztMenue(*datei, b.beenden, prompts_, this);
    connect(zuletzt_, &ZuletztMenue::oeffnen, this,
            [this](const QString &plan) { FensterOeffnen(plan); });
}

void Hauptfenster::bearbeitenMenueAufbauen()
{
    Befehle &b = befehle_;
    QMenu *bearbeiten = menuBar()->addMenu(u"B&earbeiten"_s);
    bearbeiten->setToolTip(u"Anweisungen zur Bearbeitung"_s);
    b.ausschneiden = befehl(u"&Ausschneiden"_s, 0,
                            u"Ausschneiden|Das markierte Objekt in die Zwischenablage verschieben"_s,
                            [this] { bearbeitenAktion(Bearbeitung::Ausschneiden); });
    b.ausschneiden->setShortcut(QKeySequence(u"Ctrl+X"_s));
    b.kopieren = befehl(u"&Kopieren"_s, 1,
                        u"Kopieren|Das markierte Objekt in die Zwischenablage kopieren"_s,
                        [this] { bearbeitenAktion(Bearbeitung::Kopieren); });
    b.kopieren->setShortcut(QKeySequence(u"Ctrl+C"_s));
    b.einfuegen = befehl(u"&Einfügen"_s, 2, u"Einfügen|Den Inhalt der Zwischenablage einfügen"_s,
                         [this] { bearbeitenAktion(Bearbeitung::Einfuegen); });
    b.einfuegen->setShortcut(QKeySequence(u"Ctrl+V"_s));
    for (QAction *a : {b.ausschneiden, b.kopieren, b.einfuegen})
        a->setShortcutContext(Qt::ApplicationShortcut);
    bearbeiten->addActions({b.ausschneiden, b.kopieren, b.einfuegen});

    b.rueckgaengig = befehl(u"Rückgän&gig"_s, 3, u"letzte Änderung zurücknehmen"_s,
                            &Hauptfenster::rueckgaengig);
    b.wiederholen = befehl(u"&Zurück nehmen"_s, 4, u"Wiederherstellen"_s, &Hauptfenster::wiederholen);
    b.rueckgaengig->setShortcut(QKeySequence::Undo);
    b.wiederholen->setShortcuts({QKeySequence(u"Ctrl+Y"_s), QKeySequence(u"Ctrl+Shift+Z"_s)});
    b.rueckgaengig->setEnabled(false);
    b.wiederholen->setEnabled(false);
    bearbeiten->addSeparator();
    bearbeiten->addActions({b.rueckgaengig, b.wiederholen});

    b.suchen = befehl(u"&Suchen…"_s, -1, u"Suchen|Text im Plan suchen"_s, [this] { suchen(false); });
    b.suchen->setShortcut(QKeySequence::Find);
    b.ersetzen = befehl(u"E&rsetzen…"_s, -1, u"Ersetzen|Text im Plan suchen und ersetzen"_s,
                        [this] { suchen(true); });
    b.ersetzen->setShortcut(QKeySequence(u"Ctrl+H"_s));
    b.weiterSuchen = befehl(u"&Weitersuchen"_s, -1, u"Weitersuchen|Zum nächsten Fund"_s,
                            [this] { weitersuchen(true); });
    b.weiterSuchen->setShortcut(QKeySequence(Qt::Key_F3));
    b.zurueckSuchen = befehl(u"&Rückwärts suchen"_s, -1, u"Rückwärts suchen|Zum vorigen Fund"_s,
                             [this] { weitersuchen(false); });
    b.zurueckSuchen->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    bearbeiten->addSeparator();
    b.rechtschreibung = befehl(u"Rechtschreibung &prüfen…"_s, -1,
                               u"Rechtschreibung|Die Rechtschreibung des ganzen Plans prüfen"_s,
                               &Hauptfenster::rechtschreibungPruefen);
    b.rechtschreibung->setShortcut(QKeySequence(Qt::Key_F7));
    bearbeiten->addActions({b.suchen, b.ersetzen, b.weiterSuchen, b.zurueckSuchen});
    bearbeiten->addSeparator();
    bearbeiten->addAction(b.rechtschreibung);
}

void Hauptfenster::kalenderMenueAufbauen()
{
    Befehle &b = befehle_;
    QMenu *kalender = menuBar()->addMenu(u"&Kalender"_s);
    b.kalenderErstellen = befehl(u"&erstellen"_s, 18, u"Kalender erstellen"_s,
                                 &Hauptfenster::kalenderErstellen);
    b.kalenderBearbeiten = befehl(u"&bearbeiten"_s, 19, u"Kalender bearbeiten"_s,
                                  &Hauptfenster::KalBearbeiten);
    b.kalenderVerbinden = befehl(u"mit KOB &verbinden"_s, 20, u"Kalender mit KOB verbinden"_s,
                                 &Hauptfenster::AktivenPlanVerbinden);
    kalender->addActions({b.kalenderErstellen, b.kalenderBearbeiten, b.kalenderVerbinden});
    QMenu *kalDrucken = kalender->addMenu(u"&drucken"_s);
    const QStringList druckTexte = {u"einfache &Liste"_s, u"&Schülerkalender"_s, u"Le&hrerkalender"_s};
    for (int art = 0; art < 3; ++art) {
        b.kalenderDrucken[size_t(art)]
            = befehl(druckTexte[art], -1, {}, [this, art] { KalenderDrucken(art); });
        kalDrucken->addAction(b.kalenderDrucken[size_t(art)]);
    }
}

void Hauptfenster::lehrplanMenueAufbauen()
{
    lehrplan_->menueFuellen(*menuBar()->addMenu(u"&Lehrplan"_s));
}

void Hauptfenster::optionenMenueAufbauen()
{
    Befehle &b = befehle_;
    QMenu *optionen = menuBar()->addMenu(u"&Optionen"_s);
    b.textImport = befehl(u"&Import aus Textdatei"_s, -1, {}, &Hauptfenster::TextDateiImportieren);
    b.textExport = befehl(u"&Export als Textdatei"_s, -1, {}, &Hauptfenster::TextDateiExportieren);
    b.csvImport = befehl(u"Import aus &CSV-Datei"_s, -1, {}, &Hauptfenster::ImportCSV);
    b.csvExport = befehl(u"Export als C&SV-Datei"_s, -1, {}, &Hauptfenster::ExportCSV);
    b.einstellungen = befehl(u"Ein&stellungen…"_s, -1, {}, &Hauptfenster::einstellungenZeigen);
    optionen->addActions({b.textImport, b.textExport, b.csvImport, b.csvExport, b.einstellungen});
    // Kept for the extended editing of dates; nothing shows or enables it.
    b.erweiterteBearbeitung = neueAktion(u"erweiterte Bearbeitung"_s);
    b.erweiterteBearbeitung->setCheckable(true);
    b.erweiterteBearbeitung->setVisible(false);
    b.erweiterteBearbeitung->setEnabled(false);
    connect(b.erweiterteBearbeitung, &QAction::toggled, this,
            [this](bool an) { einstellungen_.erweiterteBearbeitung = an; });
    optionen->addAction(b.erweiterteBearbeitung);
}

void Hauptfenster::fensterMenueAufbauen()
{
    Befehle &b = befehle_;
    QMenu *fenster = menuBar()->addMenu(u"&Fenster"_s);
    fenster->setToolTip(u"Fensterbezogene Anweisungen"_s);
    b.ueberlappend = befehl(u"Ü&berlappend"_s, 17, u"Überlappend"_s,
                            &Hauptfenster::fensterUeberlappen);
    b.horizontal = befehl(u"Hori&zontal anordnen"_s, 15, u"Horizontal anordnen"_s,
                          [this] { fensterKacheln(true); });
    b.vertikal = befehl(u"&Vertikal anordnen"_s, 16, u"Vertikal anordnen"_s,
                        [this] { fensterKacheln(false); });
    b.alleVerkleinern = befehl(u"&Alle verkleinern"_s, -1, u"Alle verkleinern"_s, [this] {
        const QScopedValueRollback<bool> ordnen(fensterWerdenGeordnet_, true);
        for (QMdiSubWindow *w : mdi_->subWindowList())
            w->showMinimized();
    });
    b.alleAnordnen = befehl(u"Alle an&ordnen"_s, -1, u"Alle anordnen"_s, [this] {
        const QScopedValueRollback<bool> ordnen(fensterWerdenGeordnet_, true);
        mdi_->tileSubWindows();
    });
    const QList<QAction *> feste
        = {b.ueberlappend, b.horizontal, b.vertikal, b.alleVerkleinern, b.alleAnordnen};
    fenster->addActions(feste);
    fenster->addSeparator();
    // The window list: the open plan windows, the active one checked.
    connect(fenster, &QMenu::aboutToShow, this, [this, fenster, anzahl = feste.size() + 1] {
        const QList<QAction *> alle = fenster->actions();
        for (qsizetype i = anzahl; i < alle.size(); ++i)
            delete alle[i];
        int nummer = 1;
        for (QMdiSubWindow *w : mdi_->subWindowList()) {
            // "[*]" in a title is the place of the changed mark
            const QString titel = w->windowTitle().replace(
                u"[*]"_s, w->isWindowModified() ? u"*"_s : QString());
            QAction *a = fenster->addAction(QStringLiteral("&%1 %2").arg(nummer++).arg(titel));
            a->setCheckable(true);
            a->setChecked(w == mdi_->activeSubWindow());
            connect(a, &QAction::triggered, mdi_, [this, w] { mdi_->setActiveSubWindow(w); });
        }
    });
}

void Hauptfenster::hilfeMenueAufbauen()
{
    Befehle &b = befehle_;
    QMenu *hilfe = menuBar()->addMenu(u"&Hilfe"_s);
    hilfe->setToolTip(u"Hilfethemen"_s);
    b.hilfeIndex = befehl(u"In&dex"_s, -1, {}, &Hauptfenster::hilfeZeigen);
    b.hilfeIndex->setShortcut(QKeySequence(Qt::Key_F1));
    b.info = befehl(u"&Info..."_s, -1,
                    u"Info|Anzeige von Informationen, Versionsnummer und Copyright-Vermerk"_s,
                    &Hauptfenster::infoZeigen);
    hilfe->addActions({b.hilfeIndex, b.info});
}

void Hauptfenster::werkzeugleisteAufbauen()
{
    QToolBar *leiste = addToolBar(u"Werkzeuge"_s);
    leiste->setObjectName(u"Werkzeugleiste"_s);
    leiste->setMovable(false);
    leiste->setIconSize(QSize(16, 16));
    const Befehle &b = befehle_;
    const QList<QList<QAction *>> gruppen = {
        {b.neu, b.oeffnen, b.speichern},
        {b.ausschneiden, b.kopieren, b.einfuegen},
        {b.rueckgaengig, b.wiederholen},
        {b.drucken, b.druckenAlles},
        {b.kalenderErstellen, b.kalenderBearbeiten, b.kalenderVerbinden}};
    for (const QList<QAction *> &gruppe : gruppen) {
        leiste->addActions(gruppe);
        leiste->addSeparator();
    }
}

void Hauptfenster::planBefehleSetzen(bool an)
{
    for (QAction *a : befehle_.planBefehle)
        a->setEnabled(an);
}

QList<PlanFenster *> Hauptfenster::planFenster() const
{
    QList<PlanFenster *> liste;
    for (QMdiSubWindow *w : mdi_->subWindowList())
        if (auto *kind = qobject_cast<PlanFenster *>(w->widget()))
            liste << kind;
    return liste;
}

PlanFenster *Hauptfenster::aktivesFenster() const
{
    QMdiSubWindow *w = mdi_->activeSubWindow();
    return w ? qobject_cast<PlanFenster *>(w->widget()) : nullptr;
}

PlanFenster *Hauptfenster::fensterMitDatei(const QString &name) const
{
    for (PlanFenster *kind : planFenster())
        if (!kind->plan().nieGespeichert() && DieselbeDatei(kind->caption(), name))
            return kind;
    return nullptr;
}

void Hauptfenster::nachVorne(PlanFenster &kind)
{
    auto *rahmen = qobject_cast<QMdiSubWindow *>(kind.parentWidget());
    if (!rahmen)
        return;
    if (rahmen->isMinimized())
        rahmen->showNormal();
    mdi_->setActiveSubWindow(rahmen);
}

// A plan another program holds open: read-only, anyway, or not at all.
std::optional<bool> Hauptfenster::schreibgeschuetztOeffnen(const QString &name)
{
    const std::optional<SperrAngaben> sperre = FremdeSperre(name);
    if (!sperre)
        return false;
    const int wahl = prompts_.auswahl(
        this, u"Plan geöffnet"_s, gesperrtText(name, *sperre),
        {u"Schreibgeschützt öffnen"_s, u"Trotzdem öffnen"_s, u"Abbrechen"_s}, 0);
    if (wahl == 0)
        return true;
    if (wahl == 1)
        return false;
    return std::nullopt;
}

PlanFenster *Hauptfenster::FensterOeffnen(const QString &name)
{
    if (PlanFenster *offen = fensterMitDatei(name)) {
        nachVorne(*offen);
        return offen;
    }
    const std::optional<bool> schreibgeschuetzt = schreibgeschuetztOeffnen(name);
    if (!schreibgeschuetzt)
        return nullptr;
    return fensterAnlegen(name, false, *schreibgeschuetzt);
}

PlanFenster *Hauptfenster::NeuenPlanOeffnen() { return fensterAnlegen(neuerTempName(), true, false); }

PlanFenster *Hauptfenster::fensterAnlegen(const QString &name, bool neu, bool schreibgeschuetzt)
{
    mitte_->setCurrentWidget(mdi_);
    auto *kind = new PlanFenster(prompts_, einstellungen_);
    QMdiSubWindow *rahmen = mdi_->addSubWindow(kind);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->setWindowIcon(ProgrammSymbol());
    kind->setCaption(name);
    connect(kind, &PlanFenster::schliesst, this, [this] { BefehleSperren(); });
    connect(kind, &PlanFenster::gespeichert, this, [this](const QString &datei) {
        planOrdnerMerken(datei);
        zuletzt_->merken(datei);
    });
    kind->setRechtschreibung(rechtschreibung());
    connect(&kind->verlauf(), &QUndoStack::indexChanged, this, [this] { BefehleAbgleichen(); });
    connect(&kind->plan(), &PlanDokument::geaendertGeaendert, this, [this] { BefehleAbgleichen(); });
    {
        // Showing a new window un-maximises the others; that is not the teacher's doing.
        const QScopedValueRollback<bool> ordnen(fensterWerdenGeordnet_, true);
        rahmen->resize(anfangsGroesse());
        if (einstellungen_.werte.Maximiert)
            rahmen->showMaximized();
        else
            rahmen->show();
        planFensterImSichtbarenBereich(*rahmen);
    }
    maximiertVerfolgen(rahmen);
    kind->DateiEinlesen(name, neu);
    if (schreibgeschuetzt)
        kind->setSchreibgeschuetzt(true);
    else if (!neu && !kind->sperreNehmen())
        statusBar()->showMessage(keineSperreText(name));
    autosicherung_->beobachten(*kind);
    if (!neu)
        planOrdnerMerken(name);
    if (!neu && kind->plan().dateiName() == name) // read without a fault
        zuletzt_->merken(name);
    kind->grid().setFocus(Qt::OtherFocusReason);
    if (mdi_->subWindowList().size() == 1) {
        planBefehleSetzen(true);
        befehle_.druckerEinrichten->setEnabled(true);
        bearbeitenBefehleSetzen();
        BefehleAbgleichen();
    }
    return kind;
}

// The frame places a new window beside the others; where that would leave it
// partly outside the visible area, it is moved (and if need be shrunk) into it.
void Hauptfenster::planFensterImSichtbarenBereich(QMdiSubWindow &rahmen) const
{
    if (rahmen.isMaximized())
        return;
    const FensterGeometrie passend = EinpassenIn(
        {rahmen.y(), rahmen.x(), rahmen.width(), rahmen.height()}, mdi_->viewport()->rect());
    rahmen.setGeometry(passend.left, passend.top, passend.width, passend.height);
}

void Hauptfenster::startseiteEinrichten()
{
    connect(startseite_, &Startseite::neuerPlan, this, &Hauptfenster::neuerPlan);
    connect(startseite_, &Startseite::planOeffnen, this, &Hauptfenster::planOeffnen);
    connect(startseite_, &Startseite::kalenderErstellen, this, &Hauptfenster::kalenderErstellen);
    connect(startseite_, &Startseite::zuletztOeffnen, zuletzt_, &ZuletztMenue::gewaehlt);
    connect(zuletzt_, &ZuletztMenue::aufgebaut, this, &Hauptfenster::startseiteAktualisieren);
    // The last plan window closed: the start page is back.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *fenster) {
        if (!fenster)
            QTimer::singleShot(0, this, &Hauptfenster::startseiteWennLeer);
    });
    startseiteAktualisieren();
}

void Hauptfenster::startseiteAktualisieren()
{
    startseite_->aktualisieren(zuletzt_->dateien(), kalenderBereich(einstellungen_.werte.Kalender));
}

void Hauptfenster::startseiteWennLeer()
{
    if (!mdi_->subWindowList().isEmpty())
        return;
    BefehleAbgleichen();
    startseiteAktualisieren();
    mitte_->setCurrentWidget(startseite_);
}

// A plan window's outer size as it opens, within the frame when that is smaller.
QSize Hauptfenster::anfangsGroesse() const
{
    return QSize(994, 423).boundedTo(mdi_->viewport()->size());
}

// Maximising or restoring a plan window decides how the next ones open, but
// only when the teacher does it: the frame also restores and maximises
// windows by itself while it opens, activates and arranges them. A change is
// judged once the frame has settled, by the window that is then active.
void Hauptfenster::maximiertVerfolgen(QMdiSubWindow *rahmen)
{
    connect(rahmen, &QMdiSubWindow::windowStateChanged, this,
            [this, rahmen](Qt::WindowStates alt, Qt::WindowStates neu) {
                if (fensterWerdenGeordnet_ || !((alt ^ neu) & Qt::WindowMaximized))
                    return;
                QTimer::singleShot(0, rahmen, [this, rahmen, neu] {
                    if (rahmen == mdi_->activeSubWindow() && rahmen->windowState() == neu)
                        einstellungen_.werte.Maximiert = neu & Qt::WindowMaximized;
                });
            });
}

void Hauptfenster::planOrdnerMerken(const QString &name)
{
    einstellungen_.letzterPlanOrdner = QFileInfo(name).absolutePath();
}

void Hauptfenster::BefehleSperren()
{
    if (mdi_->subWindowList().size() == 1)
        planBefehleSetzen(false);
}

void Hauptfenster::start(const QStringList &dateien)
{
    autosicherung_->wiederherstellenAnbieten();
    for (const QString &datei : dateien)
        FensterOeffnen(datei);
}

// Undo and redo follow the active plan's history; without a plan window
// there is nothing to take back.
void Hauptfenster::BefehleAbgleichen()
{
    PlanFenster *kind = aktivesFenster();
    if (!kind && !mdi_->subWindowList().isEmpty())
        return; // between two windows: the next activation sets them
    const QUndoStack *verlauf = kind ? &kind->verlauf() : nullptr;
    const bool zurueck = verlauf && verlauf->canUndo();
    const bool vor = verlauf && verlauf->canRedo();
    befehle_.rueckgaengig->setEnabled(zurueck);
    befehle_.wiederholen->setEnabled(vor);
    // The menu names the step; the tool buttons keep their hints.
    befehle_.rueckgaengig->setText(zurueck ? u"Rückgän&gig: "_s + verlauf->undoText()
                                           : u"Rückgän&gig"_s);
    befehle_.wiederholen->setText(vor ? u"&Zurück nehmen: "_s + verlauf->redoText()
                                      : u"&Zurück nehmen"_s);
}

// 200 pixels right of and below the main window's stored place, moved up or
// left as far as needed for the whole dialog, title bar included, to lie on
// the screen, so that its buttons stay within reach.
void Hauptfenster::dialogPosition(QWidget &dialog) const
{
    QPoint ort(einstellungen_.werte.Left + 200, einstellungen_.werte.Top + 200);
    if (const QScreen *schirm = screen()) {
        constexpr int titelleiste = 40;
        const QRect platz = schirm->availableGeometry();
        const QSize groesse = dialog.size().expandedTo(dialog.sizeHint());
        ort.setX(std::max(platz.left(), std::min(ort.x(), platz.right() - groesse.width())));
        ort.setY(std::max(platz.top(),
                          std::min(ort.y(), platz.bottom() - groesse.height() - titelleiste)));
    }
    dialog.move(ort);
}

namespace {

template <typename Feld>
void bearbeiten(Feld &feld, Hauptfenster::Bearbeitung was)
{
    switch (was) {
    case Hauptfenster::Bearbeitung::Ausschneiden:
        feld.cut();
        break;
    case Hauptfenster::Bearbeitung::Kopieren:
        feld.copy();
        break;
    case Hauptfenster::Bearbeitung::Einfuegen:
        feld.paste();
        break;
    }
}

} // namespace

// On the field the teacher works in, also while the menu bar has the keys.
void Hauptfenster::bearbeitenAktion(Bearbeitung was)
{
    QWidget *fokus = bearbeitungsFokus();
    if (auto *zeile = qobject_cast<QLineEdit *>(fokus))
        bearbeiten(*zeile, was);
    else if (auto *editor = qobject_cast<QPlainTextEdit *>(fokus))
        bearbeiten(*editor, was);
    else if (auto *grid = qobject_cast<KOBGrid *>(fokus))
        bearbeiten(*grid, was);
}

// The widget with the keys, or the one that had them before the menu bar or
// a menu took them.
QWidget *Hauptfenster::bearbeitungsFokus() const
{
    QWidget *fokus = QApplication::focusWidget();
    if (qobject_cast<QMenuBar *>(fokus) || qobject_cast<QMenu *>(fokus) || !fokus)
        return letzterFokus_;
    return fokus;
}

// ---- file commands ----

void Hauptfenster::neuerPlan() { NeuenPlanOeffnen(); }

QString Hauptfenster::neuerTempName() const
{
    return QStringLiteral("Temp%1").arg(mdi_->subWindowList().size() + 1);
}

// The material of the active plan in a new plan, linked to the current
// calendar: the same subject for the next course. The old plan stays as it is.
void Hauptfenster::neuerLehrgangAusPlan()
{
    PlanFenster *vorlage = aktivesFenster();
    if (!vorlage)
        return;
    vorlage->offeneBearbeitungAbschliessen();
    PlanFenster *kind = NeuenPlanOeffnen();
    kind->aufzeichnen(u"Neuer Lehrgang"_s, [&] { NeuerLehrgangAus(vorlage->plan(), kind->plan()); });
    const std::optional<int> belegt = kind->KalenderVerbinden();
    if (!belegt)
        return;
    const int ohne = ZeilenOhneTermin(kind->plan(), *belegt);
    if (ohne > 0)
        prompts_.meldung(this, u"Meldung"_s,
                         (ohne == 1 ? u"1 Zeile mit Lehrstoff hat im neuen Lehrgang kein Datum"_s
                                    : u"%1 Zeilen mit Lehrstoff haben im neuen Lehrgang kein "
                                      "Datum"_s.arg(ohne)) +
                             u"; sie stehen am Ende des Plans."_s);
}

void Hauptfenster::alsKalenderExportieren()
{
    PlanFenster *kind = aktivesFenster();
    if (!kind)
        return;
    DateiDialog dialog{u"Als Kalender exportieren (iCal)"_s, u"iCalendar-Datei(*.ics *.ICS)"_s,
                       u"ics"_s};
    // Beside the plan, under the plan's name.
    const QFileInfo plan(kind->caption());
    dialog.ordner = kind->plan().nieGespeichert() ? einstellungen_.letzterPlanOrdner : plan.absolutePath();
    dialog.vorschlag = dialog.ordner.isEmpty()
        ? plan.completeBaseName() + u".ics"_s
        : QDir(dialog.ordner).filePath(plan.completeBaseName() + u".ics"_s);
    const QString gewaehlt = prompts_.speichern(this, dialog);
    if (gewaehlt.isEmpty())
        return;
    kind->offeneBearbeitungAbschliessen();
    const ErgebnisMit<ICalKalender> ergebnis =
        ICalExportieren(kind->plan(), kind->caption(), MitEndung(gewaehlt, u".ics"_s),
                        QDateTime::currentDateTimeUtc(), QDate::currentDate().year());
    if (ergebnis.ok())
        prompts_.meldung(this, u"Meldung"_s, ICalHinweis(ergebnis.wert));
    else
        prompts_.meldung(this, u"Fehler"_s, ergebnis.meldung, true);
}

void Hauptfenster::planOeffnen()
{
    DateiDialog dialog{u"Öffnen"_s, u"KOB-Datei(*.XML *.xml)"_s, u"XML"_s, true};
    dialog.ordner = einstellungen_.letzterPlanOrdner;
    for (const QString &datei : prompts_.oeffnen(this, dialog))
        FensterOeffnen(datei);
}

// A saved plan goes to the recent list and names the folder of the next dialog
// (the window tells when it has written its file).
void Hauptfenster::planSpeichern()
{
    if (PlanFenster *kind = aktivesFenster())
        kind->DateiSpeichern(kind->caption());
}

void Hauptfenster::planSpeichernUnter()
{
    if (PlanFenster *kind = aktivesFenster())
        kind->speichernUnterFragen();
}

// Quitting hears every changed plan's answer before anything happens: the
// first "Abbrechen", or a save that fails, ends the whole quit with every
// window and every change as it was.
bool Hauptfenster::alleSchliessen()
{
    std::vector<std::pair<PlanFenster *, std::optional<Antwort>>> antworten;
    for (QMdiSubWindow *rahmen : mdi_->subWindowList()) {
        auto *kind = qobject_cast<PlanFenster *>(rahmen->widget());
        if (!kind)
            continue;
        kind->offeneBearbeitungAbschliessen();
        if (kind->plan().Geaendert())
            mdi_->setActiveSubWindow(rahmen); // the teacher sees the plan asked about
        const std::optional<Antwort> antwort = kind->SchliessenFragen();
        if (antwort == Antwort::Abbrechen)
            return false;
        antworten.emplace_back(kind, antwort);
    }
    for (const auto &[kind, antwort] : antworten)
        if (!kind->SchliessenBeantworten(antwort))
            return false;
    for (const auto &[kind, antwort] : antworten)
        kind->schliessenEntschieden();
    mdi_->closeAllSubWindows();
    return mdi_->subWindowList().isEmpty();
}

void Hauptfenster::programmBeenden()
{
    // Unsaved plans are offered for saving on this road too; a refusal keeps
    // the program running.
    if (!alleSchliessen())
        return;
    EinstellungenSchreiben();
    QApplication::quit();
}

void Hauptfenster::closeEvent(QCloseEvent *ereignis)
{
    if (!alleSchliessen()) {
        ereignis->ignore();
        return;
    }
    EinstellungenSchreiben();
    ereignis->accept();
}

// ---- prints ----

QPrinter &Hauptfenster::drucker()
{
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The same page as the command line's PDF, until the teacher sets up another.
        DruckerVorbereiten(*drucker_);
    }
    return *drucker_;
}

void Hauptfenster::DruckenBefehl(bool alles)
{
    PlanFenster *kind = aktivesFenster();
    if (!kind)
        return;
    kind->offeneBearbeitungAbschliessen();
    DruckeMitDialog(this, prompts_, drucker(), lehrplan_->planDruckAuftrag(*kind, alles),
                    kind->caption());
}

void Hauptfenster::Druckvorschau(bool alles)
{
    PlanFenster *kind = aktivesFenster();
    if (!kind)
        return;
    kind->offeneBearbeitungAbschliessen();
    DruckVorschau(this, prompts_, drucker(), lehrplan_->planDruckAuftrag(*kind, alles),
                  kind->caption());
}

void Hauptfenster::druckerEinrichten() { prompts_.druckerEinrichten(this, drucker()); }

void Hauptfenster::KalenderDrucken(int art)
{
    if (!kalenderDa())
        return;
    switch (art) {
    case 0: kalenderErstellen_->Drucken(drucker()); break;
    case 1: kalenderErstellen_->SchuelerKalenderDrucken(drucker()); break;
    default: kalenderErstellen_->LehrerKalenderDrucken(drucker()); break;
    }
}

// ---- undo ----

void Hauptfenster::rueckgaengig()
{
    if (PlanFenster *kind = aktivesFenster())
        kind->rueckgaengig();
}

void Hauptfenster::wiederholen()
{
    if (PlanFenster *kind = aktivesFenster())
        kind->wiederholen();
}

// ---- find ----

void Hauptfenster::suchen(bool ersetzen)
{
    if (PlanFenster *kind = aktivesFenster())
        kind->suchen(ersetzen);
}

void Hauptfenster::weitersuchen(bool vorwaerts)
{
    if (PlanFenster *kind = aktivesFenster())
        kind->weitersuchen(vorwaerts);
}

void Hauptfenster::rechtschreibungPruefen()
{
    if (PlanFenster *kind = aktivesFenster())
        kind->rechtschreibungPruefen();
}

Rechtschreibung *Hauptfenster::rechtschreibung()
{
    if (!RechtschreibungAn())
        return nullptr;
    if (!rechtschreibung_) {
        rechtschreibung_ = new Rechtschreibung(Rechtschreibung::standardOrdner(),
                                               Rechtschreibung::standardListe(), this);
        if (!rechtschreibung_->aktiv())
            statusBar()->showMessage(rechtschreibung_->hinweis());
    }
    return rechtschreibung_->aktiv() ? rechtschreibung_ : nullptr;
}

// ---- calendar ----

void Hauptfenster::kalenderErstellen()
{
    dialogPosition(*kalenderErstellen_);
    prompts_.zeigen(*kalenderErstellen_);
    startseiteAktualisieren();
}

// The commands that work on the calendar offer to create it when there is none.
bool Hauptfenster::kalenderDa()
{
    const QString &pfad = einstellungen_.werte.Kalender;
    if (QFileInfo(pfad).isFile())
        return true;
    const int wahl = prompts_.auswahl(
        this, u"Kein Kalender"_s,
        u"Es gibt noch keinen Kalender („%1“). Er wird aus den schulfreien Tagen des "
        u"Bundeslands erstellt; danach lässt er sich bearbeiten, drucken und mit Plänen "
        u"verbinden.\n\nJetzt einen Kalender erstellen?"_s.arg(QDir::toNativeSeparators(pfad)),
        {u"Kalender erstellen…"_s, u"Abbrechen"_s}, 0);
    if (wahl != 0)
        return false;
    kalenderErstellen();
    return QFileInfo(pfad).isFile();
}

void Hauptfenster::KalBearbeiten()
{
    if (!kalenderDa())
        return;
    dialogPosition(*kalenderBearbeiten_);
    prompts_.zeigen(*kalenderBearbeiten_);
}

void Hauptfenster::AktivenPlanVerbinden()
{
    PlanFenster *kind = aktivesFenster();
    if (kind && kalenderDa())
        kind->KalenderVerbinden();
}

// ---- exchange ----

namespace {

DateiDialog textDialog(const QString &titel)
{
    return {titel, u"Text-Datei(*.TXT *.txt)"_s, u"TXT"_s};
}

DateiDialog csvDialog(const QString &titel)
{
    return {titel, u"CSV-Datei(*.CSV *.csv)"_s, u"CSV"_s};
}

} // namespace

void Hauptfenster::importieren(DateiDialog dialog, void (PlanFenster::*import)(const QString &))
{
    dialog.ordner = einstellungen_.letzterPlanOrdner;
    const QStringList dateien = prompts_.oeffnen(this, dialog);
    if (PlanFenster *kind = aktivesFenster(); kind && !dateien.isEmpty())
        (kind->*import)(dateien.constFirst());
}

void Hauptfenster::exportieren(DateiDialog dialog, void (PlanFenster::*export_)(const QString &))
{
    dialog.ordner = einstellungen_.letzterPlanOrdner;
    const QString name = prompts_.speichern(this, dialog);
    if (PlanFenster *kind = aktivesFenster(); kind && !name.isEmpty())
        (kind->*export_)(MitEndung(name, u"."_s + dialog.endung));
}

void Hauptfenster::TextDateiImportieren() { importieren(textDialog(u"Import aus Textdatei"_s), &PlanFenster::TextImportieren); }

void Hauptfenster::TextDateiExportieren() { exportieren(textDialog(u"Export als Textdatei"_s), &PlanFenster::TextExportieren); }

void Hauptfenster::ImportCSV() { importieren(csvDialog(u"Import aus CSV-Datei"_s), &PlanFenster::CSVImportieren); }

void Hauptfenster::ExportCSV() { exportieren(csvDialog(u"Export als CSV-Datei"_s), &PlanFenster::CSVExportieren); }

// ---- options and help ----

void Hauptfenster::einstellungenZeigen()
{
    dialogPosition(*einstell_);
    prompts_.zeigen(*einstell_);
}

void Hauptfenster::infoZeigen()
{
    // The box centres itself at its first showing; later it opens at the dialog position.
    if (!about_->istErsteAnzeige())
        dialogPosition(*about_);
    prompts_.zeigen(*about_);
}

void Hauptfenster::hilfeZeigen()
{
    hilfeZeigenBei(hilfeAnker(QApplication::activeWindow()));
}

// Beside a modal dialog the help is that dialog's child, so that it can be used.
void Hauptfenster::hilfeZeigenBei(const QString &anker)
{
    QWidget *modal = QApplication::activeModalWidget();
    auto *hilfe = new QDialog(modal ? modal : this);
    hilfe->setAttribute(Qt::WA_DeleteOnClose);
    hilfe->setObjectName(u"Hilfe"_s);
    hilfe->setWindowTitle(u"KOB - Hilfe"_s);
    hilfe->resize(640, 560);
    auto *layout = new QVBoxLayout(hilfe);
    auto *browser = new QTextBrowser(hilfe);
    QUrl seite(u"qrc:/help/index.html"_s);
    if (!anker.isEmpty())
        seite.setFragment(anker);
    browser->setSource(seite);
    layout->addWidget(browser);
    hilfe->show();
}

void Hauptfenster::fensterKacheln(bool horizontal)
{
    const QList<QMdiSubWindow *> fenster = mdi_->subWindowList();
    if (fenster.isEmpty())
        return;
    const QScopedValueRollback<bool> ordnen(fensterWerdenGeordnet_, true);
    const QSize flaeche = mdi_->viewport()->size();
    const int n = int(fenster.size());
    for (int i = 0; i < n; ++i) {
        fenster[i]->showNormal();
        if (horizontal) {
            const int h = flaeche.height() / n;
            fenster[i]->setGeometry(0, i * h, flaeche.width(), h);
        } else {
            const int b = flaeche.width() / n;
            fenster[i]->setGeometry(i * b, 0, b, flaeche.height());
        }
    }
}

// Cascading keeps every window at the size a plan window opens with, each
// one title bar lower and further right, the active one on top.
void Hauptfenster::fensterUeberlappen()
{
    const QList<QMdiSubWindow *> fenster = mdi_->subWindowList();
    if (fenster.isEmpty())
        return;
    const QScopedValueRollback<bool> ordnen(fensterWerdenGeordnet_, true);
    QMdiSubWindow *aktiv = mdi_->activeSubWindow();
    const QSize flaeche = mdi_->viewport()->size();
    const QSize groesse = anfangsGroesse();
    const int schritt = std::max(
        style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster.first()), 20);
    QPoint ecke(0, 0);
    for (QMdiSubWindow *w : fenster) {
        w->showNormal();
        if (ecke.x() + groesse.width() > flaeche.width() ||
            ecke.y() + groesse.height() > flaeche.height())
            ecke = QPoint(0, 0);
        w->setGeometry(QRect(ecke, groesse));
        w->raise();
        ecke += QPoint(schritt, schritt);
    }
    if (aktiv)
        mdi_->setActiveSubWindow(aktiv);
}

} // namespace kob
