#include "ui/lehrplan/lehrplansteuerung.h"

#include "core/calendar/letzteverbindung.h"
#include "core/lehrplan/abdeckung.h"
#include "core/lehrplan/lehrplanlesen.h"
#include "core/plan/plandokument.h"
#include "core/settings/appsettings.h"
#include "core/settings/einstellungsschreiber.h"
#include "core/settings/programmeinstellungen.h"
#include "ui/gemeinsam/prompts.h"
#include "ui/lehrplan/bereichsablage.h"
#include "ui/lehrplan/bereichsbefehle.h"
#include "ui/lehrplan/lehrplananbindung.h"
#include "ui/lehrplan/lehrplanleiste.h"
#include "ui/lehrplan/lehrplanverbindendialog.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/zeilenmenue.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QString leisteSchluessel = u"Lehrplanansicht/Leiste"_s;
const QString abdeckungSchluessel = u"Lehrplanansicht/AbdeckungDrucken"_s;

// "Zeile 4", "Zeilen 4 bis 9"
QString zeilenText(PlanFenster::ZeilenBereich zeilen)
{
    return zeilen.anzahl == 1
               ? u"Zeile %1"_s.arg(zeilen.von)
               : u"Zeilen %1 bis %2"_s.arg(zeilen.von).arg(zeilen.von + zeilen.anzahl - 1);
}

QString wochenstundenText(const WochenStunden &stunden)
{
    const QStringList tage = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s};
    QStringList teile;
    for (int tag = 0; tag < int(tage.size()); ++tag)
        teile << u"%1 %2"_s.arg(tage[tag]).arg(stunden.stunden(tag));
    return teile.join(u", "_s);
}

// The cell current and alone selected. The view's own way takes held keys
// for a wider selection (Shift+F8 holds Shift); then the selection is set
// directly.
void zelleZeigen(KOBGrid &grid, const QModelIndex &ziel)
{
    if (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        grid.selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect);
    else
        grid.setCurrentIndex(ziel);
    grid.scrollTo(ziel);
}

} // namespace

LehrplanSteuerung::LehrplanSteuerung(QMainWindow &hauptfenster, QMdiArea &mdi, Prompts &prompts,
                                     Programmeinstellungen &einstellungen)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), mdi_(mdi), prompts_(prompts),
      einstellungen_(einstellungen), leiste_(new LehrplanLeiste(&hauptfenster))
{
    hauptfenster_.addDockWidget(Qt::RightDockWidgetArea, leiste_);
    befehleAnlegen();
    einstellungenLesen();
    fensterFolgenEinrichten();
    leisteVerbinden();
    befehleAbgleichen();
}

void LehrplanSteuerung::einstellungenLesen()
{
    const auto speicher = OeffneEinstellungsSpeicher();
    leiste_->setVisible(speicher->value(leisteSchluessel, false).toBool());
    befehle_.abdeckungDrucken->setChecked(speicher->value(abdeckungSchluessel, false).toBool());
}

// The window the panel follows is taken once the change is done: a window
// activated as it opens reads its plan first.
void LehrplanSteuerung::fensterFolgenEinrichten()
{
    folgenTakt_.setSingleShot(true);
    folgenTakt_.setInterval(0);
    connect(&folgenTakt_, &QTimer::timeout, this, &LehrplanSteuerung::fensterFolgen);
    kalenderTakt_.setSingleShot(true);
    kalenderTakt_.setInterval(0);
    connect(&kalenderTakt_, &QTimer::timeout, this, &LehrplanSteuerung::kalenderZeigen);
    connect(&mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *rahmen) {
        if (auto *fenster = rahmen ? qobject_cast<PlanFenster *>(rahmen->widget()) : nullptr)
            fensterEinrichten(*fenster);
        folgenTakt_.start();
    });
}

// What the panel asks for, on the active plan window.
void LehrplanSteuerung::leisteVerbinden()
{
    connect(leiste_, &QDockWidget::visibilityChanged, this, [this](bool sichtbar) {
        if (sichtbar)
            kalenderTakt_.start();
        if (sichtbar && std::exchange(ersteAnzeige_, false))
            anfangsbreiteSetzen();
    });
    const auto aufFenster = [this](std::function<void(PlanFenster &, const QString &)> befehl) {
        return [this, befehl = std::move(befehl)](const QString &id) {
            if (PlanFenster *fenster = aktivesFenster())
                befehl(*fenster, id);
        };
    };
    connect(leiste_, &LehrplanLeiste::zuordnenGewuenscht, this,
            aufFenster([this](PlanFenster &f, const QString &id) { zuordnen(f, id); }));
    connect(leiste_, &LehrplanLeiste::loesenGewuenscht, this,
            aufFenster([this](PlanFenster &f, const QString &id) { loesen(f, id); }));
    connect(leiste_, &LehrplanLeiste::textGewuenscht, this,
            aufFenster([this](PlanFenster &f, const QString &id) { textUebernehmen(f, id); }));
    connect(leiste_, &LehrplanLeiste::naechsteZeileGewuenscht, this,
            aufFenster([this](PlanFenster &f, const QString &id) { naechsteZeile(f, id, true); }));
    connect(leiste_, &LehrplanLeiste::verbindenGewuenscht, this, [this] {
        if (PlanFenster *fenster = aktivesFenster())
            lehrplanVerbinden(*fenster);
    });
    connect(leiste_, &LehrplanLeiste::zurueckGewuenscht, this, [this] {
        if (PlanFenster *fenster = aktivesFenster())
            fenster->grid().setFocus(Qt::ShortcutFocusReason);
    });
}

QAction *LehrplanSteuerung::befehl(const QString &text, const QKeySequence &taste,
                                   std::function<void(PlanFenster &)> handler)
{
    auto *a = new QAction(text, &hauptfenster_);
    a->setShortcut(taste);
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (PlanFenster *fenster = aktivesFenster())
            handler(*fenster);
    });
    return a;
}

void LehrplanSteuerung::befehleAnlegen()
{
    LehrplanBefehle &b = befehle_;
    b.leisteZeigen = leiste_->toggleViewAction();
    b.leisteZeigen->setText(u"Lehrplan-&Leiste"_s);
    b.leisteZeigen->setStatusTip(u"Die Kompetenzbereiche des Lehrplans neben dem Plan zeigen"_s);
    b.zurLeiste = new QAction(u"In die Lehrplan-Leiste &wechseln"_s, &hauptfenster_);
    b.zurLeiste->setShortcut(QKeySequence(Qt::Key_F6));
    connect(b.zurLeiste, &QAction::triggered, this, &LehrplanSteuerung::zurLeiste);
    b.verbinden = befehl(u"Plan mit Lehrplan &verbinden…"_s, {},
                         [this](PlanFenster &f) { lehrplanVerbinden(f); });
    b.neuLesen = befehl(u"Lehrplan neu l&esen"_s, {},
                        [](PlanFenster &f) { LehrplanAnbindung::von(f).neuLesen(); });
    b.zuordnen = befehl(u"Kompetenzbereich &zuordnen…"_s, QKeySequence(u"Ctrl+L"_s),
                        [this](PlanFenster &f) { zuordnenMitAuswahl(f); });
    b.loesen = befehl(u"Kompetenzbereich l&ösen…"_s, QKeySequence(u"Ctrl+Shift+L"_s),
                      [this](PlanFenster &f) { loesenMitAuswahl(f); });
    b.textUebernehmen = befehl(u"&Text aus dem Lehrplan übernehmen…"_s, {},
                               [this](PlanFenster &f) { textUebernehmen(f, QString()); });
    b.naechsteZeile = befehl(u"&Nächste Zeile des Bereichs"_s, QKeySequence(Qt::Key_F8),
                             [this](PlanFenster &f) { naechsteZeile(f, QString(), true); });
    b.vorigeZeile = befehl(u"V&orige Zeile des Bereichs"_s, QKeySequence(Qt::SHIFT | Qt::Key_F8),
                           [this](PlanFenster &f) { naechsteZeile(f, QString(), false); });
    b.abdeckungDrucken = new QAction(u"Mit Lehr&plan-Abdeckung drucken"_s, &hauptfenster_);
    b.abdeckungDrucken->setCheckable(true);
    b.abdeckungDrucken->setStatusTip(
        u"Der Druck des Plans endet mit einer Seite über die Stunden der Kompetenzbereiche"_s);
}

// Wide enough for an area's name beside its figures, never more than a
// third of the window.
void LehrplanSteuerung::anfangsbreiteSetzen()
{
    const int breite = std::min(leiste_->fontMetrics().averageCharWidth() * 60,
                                hauptfenster_.width() / 3);
    hauptfenster_.resizeDocks({leiste_}, {breite}, Qt::Horizontal);
}

// The panel shown, and the keys in its list; Escape there takes them back
// to the plan.
void LehrplanSteuerung::zurLeiste()
{
    leiste_->show();
    leiste_->raise();
    leiste_->listeBedienen();
}

void LehrplanSteuerung::menueFuellen(QMenu &menue)
{
    const LehrplanBefehle &b = befehle_;
    menue.addActions({b.leisteZeigen, b.zurLeiste});
    menue.addSeparator();
    menue.addActions({b.verbinden, b.neuLesen});
    menue.addSeparator();
    menue.addActions({b.zuordnen, b.loesen, b.textUebernehmen, b.naechsteZeile, b.vorigeZeile});
    connect(&menue, &QMenu::aboutToShow, this, &LehrplanSteuerung::befehleAbgleichen);
}

PlanFenster *LehrplanSteuerung::aktivesFenster() const
{
    QMdiSubWindow *rahmen = mdi_.currentSubWindow();
    return rahmen ? qobject_cast<PlanFenster *>(rahmen->widget()) : nullptr;
}

// Once per window: its curriculum, drops on its grid, its row menu's entries
// and the calendar's figure after each of its steps (linking the calendar is one).
void LehrplanSteuerung::fensterEinrichten(PlanFenster &fenster)
{
    if (LehrplanAnbindung::vorhanden(fenster))
        return;
    LehrplanAnbindung::von(fenster);
    BereichsAblage::einrichten(fenster);
    connect(&fenster, &PlanFenster::lehrplanBefehl, this,
            [this, f = &fenster](int wahl) { lehrplanBefehl(*f, wahl); });
    connect(&fenster.verlauf(), &QUndoStack::indexChanged, &kalenderTakt_,
            qOverload<>(&QTimer::start));
}

void LehrplanSteuerung::fensterFolgen()
{
    PlanFenster *fenster = aktivesFenster();
    if (fenster)
        fensterEinrichten(*fenster);
    LehrplanAnbindung *anbindung = fenster ? &LehrplanAnbindung::von(*fenster) : nullptr;
    if (anbindung != leiste_->anbindung())
        leiste_->setAnbindung(anbindung);
    befehleAbgleichen();
    kalenderZeigen();
}

void LehrplanSteuerung::lehrplanBefehl(PlanFenster &fenster, int wahl)
{
    switch (wahl) {
    case ZeilenMenue::BereichZuordnen: zuordnenMitAuswahl(fenster); break;
    case ZeilenMenue::BereichLoesen: loesenMitAuswahl(fenster); break;
    case ZeilenMenue::TextUebernehmen: textUebernehmen(fenster, QString()); break;
    default: break;
    }
}

void LehrplanSteuerung::befehleAbgleichen()
{
    const PlanFenster *fenster = aktivesFenster();
    const bool bearbeitbar = fenster && fenster->bearbeitbar();
    for (QAction *a : {befehle_.verbinden, befehle_.zuordnen, befehle_.loesen,
                       befehle_.textUebernehmen})
        a->setEnabled(bearbeitbar);
    for (QAction *a : {befehle_.neuLesen, befehle_.naechsteZeile, befehle_.vorigeZeile})
        a->setEnabled(fenster);
}

// The school days of the calendar the plans are linked to, with the lessons
// of the last linking.
void LehrplanSteuerung::kalenderZeigen()
{
    if (!leiste_->isVisible())
        return;
    const QString &pfad = einstellungen_.werte.Kalender;
    const WochenStunden stunden = LetzteVerbindungLesen(*OeffneEinstellungsSpeicher());
    const std::optional<KalenderAngebot> angebot = kalender_.lesen(pfad, stunden);
    const QString name = QFileInfo(pfad).fileName();
    const QString erklaerung =
        !angebot ? u"Der Kalender „%1“ kann nicht gelesen werden."_s.arg(name)
                 : u"%1 Schultage im Kalender „%2“ mal die Wochenstunden der letzten Verbindung "
                   "mit dem Kalender (%3)"_s.arg(angebot->schultage)
                       .arg(name, wochenstundenText(stunden));
    leiste_->setKalender(angebot, erklaerung);
}

void LehrplanSteuerung::melden(const QString &text) const
{
    hauptfenster_.statusBar()->showMessage(text, 8000);
}

DruckAuftrag LehrplanSteuerung::planDruckAuftrag(PlanFenster &fenster, bool alles)
{
    const PlanDokument &plan = fenster.plan();
    if (befehle_.abdeckungDrucken->isChecked() && !plan.lehrplanVerweis().leer()) {
        ErgebnisMit<AbdeckungsBericht> bericht = PlanAbdeckungsBericht(plan, fenster.caption());
        if (bericht.ok())
            return PlanDruckAuftrag(plan, alles, einstellungen_.werte, std::move(bericht.wert));
        melden(u"Ohne Seite zur Lehrplan-Abdeckung: "_s + bericht.meldung);
    }
    return PlanDruckAuftrag(plan, alles, einstellungen_.werte);
}

void LehrplanSteuerung::einstellungenVormerken(EinstellungsSchreiber &schreiber) const
{
    schreiber.setzen(leisteSchluessel, befehle_.leisteZeigen->isChecked(), u"Lehrplan-Leiste"_s);
    schreiber.setzen(abdeckungSchluessel, befehle_.abdeckungDrucken->isChecked(),
                     u"Mit Lehrplan-Abdeckung drucken"_s);
}

// ---- linking the plan ----

// Where the plan's curriculum lies, else the school's folder, else the plan's.
QString LehrplanSteuerung::lehrplanStartordner(PlanFenster &fenster) const
{
    const LehrplanVerweis &verweis = fenster.plan().lehrplanVerweis();
    const QFileInfo bisher(LehrplanDateiDesPlans(fenster.caption(), verweis.datei));
    if (!verweis.datei.isEmpty() && bisher.absoluteDir().exists())
        return bisher.absolutePath();
    if (!einstellungen_.lehrplanordner.isEmpty() && QDir(einstellungen_.lehrplanordner).exists())
        return einstellungen_.lehrplanordner;
    return fenster.plan().nieGespeichert() ? QString() : QFileInfo(fenster.caption()).absolutePath();
}

void LehrplanSteuerung::lehrplanVerbinden(PlanFenster &fenster)
{
    if (!fenster.bearbeitbar())
        return;
    fenster.offeneBearbeitungAbschliessen();
    DateiDialog dialog{u"Lehrplan wählen"_s, u"Lehrplan (*.lehrplan.xml);;XML-Datei (*.xml *.XML)"_s,
                       u"xml"_s};
    dialog.ordner = lehrplanStartordner(fenster);
    const QStringList dateien = prompts_.oeffnen(&hauptfenster_, dialog);
    if (dateien.isEmpty())
        return;
    const QString datei = dateien.constFirst();
    ErgebnisMit<Lehrplan> lehrplan = LehrplanLesen(datei);
    if (!lehrplan.ok()) {
        prompts_.meldung(&hauptfenster_, u"Fehler"_s, lehrplan.meldung, true);
        return;
    }
    LehrplanVerbindenDialog wahl(std::move(lehrplan.wert), QFileInfo(datei).fileName(),
                                 fenster.plan().lehrplanVerweis(), &hauptfenster_);
    if (prompts_.zeigen(wahl) != QDialog::Accepted)
        return;
    // A plan without a file yet has no folder to name the curriculum from.
    const QString angabe = fenster.plan().nieGespeichert()
                               ? QFileInfo(datei).absoluteFilePath()
                               : LehrplanAngabeFuer(fenster.caption(), datei);
    LehrplanVerweisSetzen(fenster, {angabe, wahl.gegenstand(), wahl.stufe()});
    LehrplanAnbindung::von(fenster).neuLesen();
    leiste_->show();
}

// ---- linking rows ----

LehrplanAnbindung *LehrplanSteuerung::bereicheDa(PlanFenster &fenster)
{
    LehrplanAnbindung &anbindung = LehrplanAnbindung::von(fenster);
    if (!anbindung.bereiche().empty())
        return &anbindung;
    if (!anbindung.verbunden()) {
        const int wahl = prompts_.auswahl(
            &hauptfenster_, u"Kein Lehrplan"_s,
            u"Der Plan ist mit keinem Lehrplan verbunden. Jetzt einen Lehrplan wählen?"_s,
            {u"Lehrplan verbinden…"_s, u"Abbrechen"_s}, 0);
        if (wahl == 0)
            lehrplanVerbinden(fenster);
        return anbindung.bereiche().empty() ? nullptr : &anbindung;
    }
    prompts_.meldung(&hauptfenster_, u"Lehrplan"_s,
                     anbindung.fehler().isEmpty()
                         ? u"Der Lehrplan hat für diesen Gegenstand und diese Schulstufe keine "
                           "Kompetenzbereiche."_s
                         : anbindung.fehler());
    return nullptr;
}

std::vector<BereichsAuswahl::Eintrag>
LehrplanSteuerung::auswahlEintraege(LehrplanAnbindung &anbindung, const QStringList &ids)
{
    std::vector<BereichsAuswahl::Eintrag> eintraege;
    for (const QString &id : ids) {
        const Kompetenzbereich *b = anbindung.bereich(id);
        eintraege.push_back(b ? BereichsAuswahl::Eintrag{b->id, b->name,
                                                         b->aufgabe + u' ' + b->lehrstoff + u' '
                                                             + b->vertiefung}
                              : BereichsAuswahl::Eintrag{id, QString(), QString()});
    }
    return eintraege;
}

QString LehrplanSteuerung::auswaehlen(const QString &titel, const QString &frage,
                                      std::vector<BereichsAuswahl::Eintrag> eintraege,
                                      const QString &vorwahl)
{
    BereichsAuswahl auswahl(titel, frage, std::move(eintraege), vorwahl, &hauptfenster_);
    return prompts_.zeigen(auswahl) == QDialog::Accepted ? auswahl.gewaehlt() : QString();
}

void LehrplanSteuerung::zuordnenMitAuswahl(PlanFenster &fenster)
{
    if (!fenster.bearbeitbar())
        return;
    fenster.offeneBearbeitungAbschliessen();
    LehrplanAnbindung *anbindung = bereicheDa(fenster);
    if (!anbindung)
        return;
    const PlanFenster::ZeilenBereich zeilen = DatenZeilen(fenster.plan(), fenster.auswahlZeilen());
    QStringList ids;
    for (const Kompetenzbereich *b : anbindung->bereiche())
        ids << b->id;
    const QString id = auswaehlen(u"Kompetenzbereich zuordnen"_s,
                                  u"Welchen Kompetenzbereich unterrichtet %1?"_s.arg(zeilenText(zeilen)),
                                  auswahlEintraege(*anbindung, ids), anbindung->markiert());
    if (!id.isEmpty())
        zuordnen(fenster, id);
}

void LehrplanSteuerung::loesenMitAuswahl(PlanFenster &fenster)
{
    if (!fenster.bearbeitbar())
        return;
    fenster.offeneBearbeitungAbschliessen();
    const PlanFenster::ZeilenBereich zeilen = DatenZeilen(fenster.plan(), fenster.auswahlZeilen());
    const QStringList ids = BereicheDerZeilen(fenster.plan(), zeilen);
    if (ids.isEmpty()) {
        melden(u"%1 ist keinem Kompetenzbereich zugeordnet."_s.arg(zeilenText(zeilen)));
        return;
    }
    LehrplanAnbindung &anbindung = LehrplanAnbindung::von(fenster);
    const QString id = auswaehlen(u"Kompetenzbereich lösen"_s,
                                  u"Von welchem Kompetenzbereich %1 lösen?"_s.arg(zeilenText(zeilen)),
                                  auswahlEintraege(anbindung, ids), anbindung.markiert());
    if (!id.isEmpty())
        loesen(fenster, id);
}

void LehrplanSteuerung::zuordnen(PlanFenster &fenster, const QString &id)
{
    fenster.offeneBearbeitungAbschliessen();
    const PlanFenster::ZeilenBereich zeilen = DatenZeilen(fenster.plan(), fenster.auswahlZeilen());
    const int neu = BereichZuordnen(fenster, id, zeilen);
    melden(u"„%1“: %2 zugeordnet, %3 neu."_s.arg(id, zeilenText(zeilen)).arg(neu));
}

void LehrplanSteuerung::loesen(PlanFenster &fenster, const QString &id)
{
    fenster.offeneBearbeitungAbschliessen();
    const PlanFenster::ZeilenBereich zeilen = DatenZeilen(fenster.plan(), fenster.auswahlZeilen());
    const int weg = BereichLoesen(fenster, id, zeilen);
    melden(weg == 0 ? u"„%1“ ist %2 nicht zugeordnet."_s.arg(id, zeilenText(zeilen))
                    : u"„%1“: %2 gelöst."_s.arg(id, zeilenText(zeilen)));
}

void LehrplanSteuerung::textUebernehmen(PlanFenster &fenster, const QString &gewaehlt)
{
    if (!fenster.bearbeitbar())
        return;
    fenster.offeneBearbeitungAbschliessen();
    LehrplanAnbindung *anbindung = bereicheDa(fenster);
    if (!anbindung)
        return;
    const PlanFenster::ZeilenBereich zeilen = DatenZeilen(fenster.plan(), fenster.auswahlZeilen());
    QString id = gewaehlt;
    if (id.isEmpty()) {
        QStringList ids;
        for (const Kompetenzbereich *b : anbindung->bereiche())
            ids << b->id;
        id = auswaehlen(u"Text übernehmen"_s,
                        u"Lehrstoff und Lernziele welches Kompetenzbereichs in %1 "
                        "übernehmen?"_s.arg(zeilenText(zeilen)),
                        auswahlEintraege(*anbindung, ids), anbindung->markiert());
    }
    const Kompetenzbereich *bereich = anbindung->bereich(id);
    if (!bereich)
        return;
    const int zellen = TextUebernehmen(fenster, *bereich, zeilen);
    melden(u"„%1“: %2 Zellen gefüllt; Zellen mit Text bleiben, wie sie sind."_s.arg(bereich->name)
               .arg(zellen));
}

void LehrplanSteuerung::naechsteZeile(PlanFenster &fenster, const QString &gewaehlt,
                                      bool vorwaerts)
{
    const QString id = gewaehlt.isEmpty() ? LehrplanAnbindung::von(fenster).markiert() : gewaehlt;
    if (id.isEmpty()) {
        melden(u"Erst in der Lehrplan-Leiste einen Kompetenzbereich wählen."_s);
        return;
    }
    fenster.offeneBearbeitungAbschliessen();
    const int zeile = NaechsteZeileMit(fenster.plan(), id, fenster.aktuelleZeile(), vorwaerts);
    if (zeile == 0) {
        melden(u"Keine Zeile ist „%1“ zugeordnet."_s.arg(id));
        return;
    }
    const int spalte = fenster.zelleWaehlbar(fenster.aktuelleSpalte()) ? fenster.aktuelleSpalte()
                                                                        : int(SpLehrstoff);
    fenster.zelleWaehlen(zeile, spalte);
    zelleZeigen(fenster.grid(), fenster.grid().model()->index(PlanModell::modellZeile(zeile), spalte));
}

} // namespace kob
