#include "ui/app/autosicherung.h"

#include "ui/gemeinsam/prompts.h"
#include "ui/app/hauptfenster.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/planfenster.h"
#include "core/plan/wiederherstellung.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QString zeitText(const QDateTime &zeit)
{
    return zeit.toLocalTime().toString(u"dd.MM.yyyy, HH:mm 'Uhr'"_s);
}

bool ungesichert(const PlanFenster &fenster)
{
    return fenster.plan().Geaendert() || fenster.zelleneditorOffen();
}

// The first "Temp<n>" that no open plan window is called.
QString freierTempName(const QList<PlanFenster *> &fenster)
{
    QStringList namen;
    for (const PlanFenster *f : fenster)
        namen << f->caption();
    int n = 1;
    while (namen.contains(u"Temp%1"_s.arg(n)))
        ++n;
    return u"Temp%1"_s.arg(n);
}

} // namespace

Autosicherung::Autosicherung(Hauptfenster &hauptfenster, Prompts &prompts)
    : QObject(&hauptfenster), hauptfenster_(hauptfenster), prompts_(prompts),
      sitzung_(std::make_unique<Sitzung>(WiederherstellungsOrdner())),
      intervall_(StandardIntervall)
{
    schreiber_.setMaxThreadCount(1);
}

// A normal end: the plan windows closed before and took their copies with
// them. Copies that are still there belong to plans that were never closed,
// and stay for the next start.
Autosicherung::~Autosicherung()
{
    schreiber_.waitForDone();
    sitzung_->beenden();
}

void Autosicherung::setzeIntervall(int ms) { intervall_ = ms; }

QString Autosicherung::sitzungsOrdner() const { return sitzung_->ordner(); }

void Autosicherung::beobachten(PlanFenster &fenster)
{
    Eintrag eintrag;
    eintrag.nummer = naechsteNummer_++;
    eintrag.uhr = new QTimer(&fenster);
    eintrag.uhr->setSingleShot(true);
    connect(eintrag.uhr, &QTimer::timeout, this, [this, &fenster] { sichern(fenster); });
    eintraege_.insert(&fenster, eintrag);

    PlanDokument &plan = fenster.plan();
    auto aenderung = [this, &fenster] { geaendert(fenster); };
    connect(&plan, &PlanDokument::zeilenGeaendert, this, aenderung);
    connect(&plan, &PlanDokument::zeilenZahlGeaendert, this, aenderung);
    connect(&plan, &PlanDokument::kopfGeaendert, this, aenderung);
    connect(&plan, &PlanDokument::geaendertGeaendert, this, [this, &fenster](bool geaendert) {
        if (geaendert)
            this->geaendert(fenster);
        else
            gespeichert(fenster);
    });
    // Closed with "Nein", after saving, or without a question: the copy goes.
    connect(&fenster, &PlanFenster::schliesst, this, [this, &fenster] { kopieEntfernen(fenster); });
    connect(&fenster, &QObject::destroyed, this, [this](QObject *o) { eintraege_.remove(o); });
}

void Autosicherung::geaendert(PlanFenster &fenster)
{
    auto eintrag = eintraege_.find(&fenster);
    if (!aktiv_ || eintrag == eintraege_.end())
        return;
    eintrag->faellig = true;
    if (!eintrag->uhr->isActive())
        eintrag->uhr->start(intervall_);
}

void Autosicherung::gespeichert(PlanFenster &fenster)
{
    if (!fenster.zelleneditorOffen())
        kopieEntfernen(fenster);
}

void Autosicherung::kopieEntfernen(PlanFenster &fenster)
{
    auto eintrag = eintraege_.find(&fenster);
    if (eintrag == eintraege_.end())
        return;
    eintrag->faellig = false;
    eintrag->uhr->stop();
    // Before the session is open there is no copy; the writer thread only
    // ever works in an open session. It removes the copy after any copy of it
    // that is still being written.
    if (sitzung_->offen())
        schreiber_.start([this, nummer = eintrag->nummer] { sitzung_->entfernen(nummer); });
}

void Autosicherung::sichern(PlanFenster &fenster)
{
    auto eintrag = eintraege_.find(&fenster);
    if (!aktiv_ || eintrag == eintraege_.end())
        return;
    if (!ungesichert(fenster)) {
        kopieEntfernen(fenster);
        return;
    }
    if (!eintrag->faellig)
        return;
    eintrag->faellig = false;
    if (!sitzungOeffnen())
        return;
    std::unique_ptr<PlanDokument> eigen = PlanAbzug(fenster.plan());
    eigen->moveToThread(nullptr); // the writer thread reads and deletes it
    std::shared_ptr<const PlanDokument> abzug(std::move(eigen));
    const QString name = fenster.caption();
    const int nummer = eintrag->nummer;
    const int jahr = QDate::currentDate().year();
    schreiber_.start([this, abzug, name, nummer, jahr] {
        const Ergebnis e = sitzung_->sichern(nummer, *abzug, name, jahr);
        if (!e.ok())
            QMetaObject::invokeMethod(this, [this, name, e] {
                kopieFehlgeschlagen(name, e.status == Ergebnis::Status::OrdnerFehler, e.meldung);
            }, Qt::QueuedConnection);
    });
}

void Autosicherung::kopieFehlgeschlagen(const QString &planName, bool ordnerFehler,
                                        const QString &meldung)
{
    if (ordnerFehler && aktiv_)
        ausschalten(meldung);
    else if (!ordnerFehler)
        qWarning("Keine Sicherungskopie von %ls: %ls", qUtf16Printable(planName),
                 qUtf16Printable(meldung));
}

bool Autosicherung::sitzungOeffnen()
{
    if (!aktiv_)
        return false;
    if (const Ergebnis e = sitzung_->oeffnen(); !e.ok())
        ausschalten(e.meldung);
    return aktiv_;
}

// One message, then the program goes on as if autosave did not exist.
void Autosicherung::ausschalten(const QString &grund)
{
    aktiv_ = false;
    for (Eintrag &eintrag : eintraege_)
        eintrag.uhr->stop();
    prompts_.meldung(&hauptfenster_, u"Fehler"_s,
                     u"Die automatische Sicherung ist ausgeschaltet.\n\n%1\n\nIhre Änderungen "
                     "werden nur beim Speichern gesichert."_s.arg(grund),
                     true);
}

// ---- recovery at start ----

void Autosicherung::wiederherstellenAnbieten()
{
    Wiederherstellung fund(WiederherstellungsOrdner(), sitzung_->ordner());
    if (!fund.kopien().empty()) {
        switch (prompts_.wiederherstellen(&hauptfenster_, frageText(fund))) {
        case WiederherstellenWahl::Wiederherstellen:
            wiederherstellen(fund);
            break;
        case WiederherstellenWahl::Verwerfen:
            fund.verwerfen();
            break;
        case WiederherstellenWahl::Spaeter:
            fund.freigeben();
            break;
        }
    } else {
        fund.abschliessen(); // sessions that ended before they had anything to copy
    }
    beschaedigteMelden(fund);
    sitzungOeffnen();
}

QString Autosicherung::frageText(const Wiederherstellung &fund) const
{
    QString liste;
    for (const WiederherstellbareKopie &kopie : fund.kopien()) {
        liste += u"\n    %1 (Sicherung vom %2)"_s.arg(QDir::toNativeSeparators(kopie.anzeigeName),
                                                      zeitText(kopie.angaben.zeit));
        if (kopie.angabenBeschaedigt)
            liste += u" – die Angaben zur Sicherung sind beschädigt, der Plan öffnet als neuer Plan"_s;
    }
    return u"KOB wurde zuletzt nicht ordnungsgemäß beendet. Von diesen Plänen gibt es "
           "ungespeicherte Änderungen:\n%1\n\n\"Wiederherstellen\" öffnet sie als geänderte "
           "Pläne; erst \"Speichern\" ersetzt die Dateien. \"Später\" behält die Sicherungen "
           "bis zum nächsten Start."_s.arg(liste);
}

void Autosicherung::wiederherstellen(Wiederherstellung &fund)
{
    QStringList hinweise;
    bool alleGesichert = true;
    for (const WiederherstellbareKopie &kopie : fund.kopien())
        alleGesichert &= kopieOeffnen(fund, kopie, hinweise);
    // Old copies go only when this session holds them now.
    if (alleGesichert)
        fund.abschliessen();
    else
        fund.freigeben();
    if (!hinweise.isEmpty())
        prompts_.meldung(&hauptfenster_, u"Meldung"_s, hinweise.join(u"\n\n"_s));
}

// The copy opens in a window with the plan's own name, marked changed, so that
// only Save decides whether it replaces the file; a copy whose record is
// damaged opens as a new plan. The copy becomes this session's copy of that
// window; false when it could not (the old one stays).
bool Autosicherung::kopieOeffnen(Wiederherstellung &fund, const WiederherstellbareKopie &kopie,
                                 QStringList &hinweise)
{
    PlanFenster *fenster = hauptfenster_.NeuenPlanOeffnen();
    PlanDokument &plan = fenster->plan();
    if (!KopieLesen(plan, kopie.planDatei).ok()) {
        fund.beiseiteLegen(kopie, u"Die Kopie ist beschädigt oder unvollständig."_s);
        plan.setGeaendert(false);
        fenster->schliessenEntschieden();
        fenster->parentWidget()->close();
        return true;
    }
    if (kopie.angabenBeschaedigt)
        alsNeuerPlan(*fenster, kopie, hinweise);
    else
        unterEigenemNamen(*fenster, kopie.angaben, hinweise);
    fenster->grid().zeilenHoehenSetzen(1, plan.zeilenZahl() - 1);
    fenster->inhaltErsetzt(true);
    const int nummer = eintraege_.value(fenster).nummer;
    if (sitzung_->uebernehmen(nummer, kopie))
        return true;
    // The old copy goes only once this one is written: here and now.
    const Ergebnis e =
        sitzung_->sichern(nummer, plan, fenster->caption(), QDate::currentDate().year());
    if (!e.ok())
        kopieFehlgeschlagen(fenster->caption(), e.status == Ergebnis::Status::OrdnerFehler, e.meldung);
    return e.ok();
}

void Autosicherung::unterEigenemNamen(PlanFenster &fenster, const KopieAngaben &angaben,
                                      QStringList &hinweise)
{
    fenster.plan().setKopf(KfRaum, angaben.raum);
    fenster.setCaption(angaben.planName);
    fenster.plan().setDateiName(angaben.planName);
    fenster.plan().setNieGespeichert(angaben.neu);
    if (angaben.neu || DateiStand::von(angaben.planName) == angaben.datei)
        return;
    const QString wie = QFileInfo::exists(angaben.planName) ? u"geändert"_s : u"entfernt"_s;
    hinweise << u"Die Datei \"%1\" wurde nach der Sicherung vom %2 %3. Der "
                "wiederhergestellte Plan ersetzt sie erst, wenn Sie ihn speichern; "
                "mit \"Speichern unter\" bleiben beide Fassungen erhalten."_s
                    .arg(QDir::toNativeSeparators(angaben.planName), zeitText(angaben.zeit), wie);
}

// Without a sound record the name is no more than a guess: the plan gets a
// name of its own, and only "Speichern unter" writes it anywhere.
void Autosicherung::alsNeuerPlan(PlanFenster &fenster, const WiederherstellbareKopie &kopie,
                                 QStringList &hinweise)
{
    QList<PlanFenster *> andere = hauptfenster_.planFenster();
    andere.removeOne(&fenster);
    const QString name = freierTempName(andere);
    fenster.setCaption(name);
    fenster.plan().setDateiName(name);
    hinweise << u"Die Angaben zur Sicherung von „%1“ waren beschädigt. Der Plan wurde als „%2“ "
                "geöffnet; speichern Sie ihn mit \"Speichern unter\"."_s
                    .arg(QDir::toNativeSeparators(kopie.anzeigeName), name);
}

void Autosicherung::beschaedigteMelden(const Wiederherstellung &fund)
{
    if (fund.beschaedigt().empty())
        return;
    QString liste;
    for (const BeschaedigteKopie &kopie : fund.beschaedigt())
        liste += u"\n    %1: %2"_s.arg(QDir::toNativeSeparators(kopie.datei), kopie.grund);
    prompts_.meldung(&hauptfenster_, u"Fehler"_s,
                     u"Diese Sicherungskopien können nicht wiederhergestellt werden. Sie wurden "
                     "nicht gelöscht, sondern beiseitegelegt:\n%1"_s.arg(liste),
                     true);
}

} // namespace kob
