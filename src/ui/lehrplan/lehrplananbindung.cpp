#include "ui/lehrplan/lehrplananbindung.h"

#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace kob {

LehrplanAnbindung &LehrplanAnbindung::von(PlanFenster &fenster)
{
    if (LehrplanAnbindung *da = vorhanden(fenster))
        return *da;
    return *new LehrplanAnbindung(fenster);
}

LehrplanAnbindung *LehrplanAnbindung::vorhanden(const PlanFenster &fenster)
{
    return fenster.findChild<LehrplanAnbindung *>(QString(), Qt::FindDirectChildrenOnly);
}

LehrplanAnbindung::LehrplanAnbindung(PlanFenster &fenster) : QObject(&fenster), fenster_(fenster)
{
    connect(&fenster_.plan(), &PlanDokument::lehrplanVerweisGeaendert, this,
            &LehrplanAnbindung::veralten);
    connect(&fenster_, &PlanFenster::gespeichert, this, &LehrplanAnbindung::nachDemSpeichern);
    veralten();
}

bool LehrplanAnbindung::verbunden() const { return !fenster_.plan().lehrplanVerweis().leer(); }

const LehrplanDesPlans *LehrplanAnbindung::lehrplan()
{
    sicherstellen();
    return lehrplan_ ? &*lehrplan_ : nullptr;
}

const QString &LehrplanAnbindung::fehler()
{
    sicherstellen();
    return fehler_;
}

std::vector<const Kompetenzbereich *> LehrplanAnbindung::bereiche()
{
    sicherstellen();
    if (!lehrplan_)
        return {};
    return lehrplan_->lehrplan.bereiche(lehrplan_->gegenstand, lehrplan_->stufe);
}

const Kompetenzbereich *LehrplanAnbindung::bereich(const QString &id)
{
    for (const Kompetenzbereich *b : bereiche())
        if (b->id == id)
            return b;
    return nullptr;
}

const Stundenbilanz &LehrplanAnbindung::bilanz()
{
    sicherstellen();
    return bilanz_->bilanz();
}

void LehrplanAnbindung::setMarkiert(const QString &id)
{
    if (markiert_ == id)
        return;
    markiert_ = id;
    PlanFenster::BereichsAnzeige anzeige = fenster_.bereichsAnzeige();
    anzeige.markiert = id;
    fenster_.setBereichsAnzeige(std::move(anzeige));
}

void LehrplanAnbindung::neuLesen() { lesen(); }

// Read once the change that caused it is done: a plan being read names its
// curriculum before its rows arrive.
void LehrplanAnbindung::veralten()
{
    if (std::exchange(veraltet_, true))
        return;
    QTimer::singleShot(0, this, &LehrplanAnbindung::sicherstellen);
}

void LehrplanAnbindung::sicherstellen()
{
    if (veraltet_)
        lesen();
}

void LehrplanAnbindung::lesen()
{
    veraltet_ = false;
    const QString planDatei = fenster_.caption();
    const LehrplanVerweis &verweis = fenster_.plan().lehrplanVerweis();
    planOrdner_ = QFileInfo(planDatei).absolutePath();
    lehrplan_.reset();
    fehler_.clear();
    if (!verweis.leer()) {
        ErgebnisMit<LehrplanDesPlans> gelesen = LehrplanDesPlansLesen(
            planDatei, verweis.datei, verweis.gegenstand, verweis.stufe);
        if (gelesen.ok())
            lehrplan_ = std::move(gelesen.wert);
        else
            fehler_ = gelesen.meldung;
    }
    Stundenbilanz leer = lehrplan_ ? lehrplan_->bilanz() : Stundenbilanz();
    if (bilanz_) {
        bilanz_->setBilanz(std::move(leer));
    } else {
        bilanz_ = new PlanBilanz(fenster_.plan(), std::move(leer), this);
        connect(bilanz_, &PlanBilanz::geaendert, this, &LehrplanAnbindung::zahlenGeaendert);
    }
    anzeigeSetzen();
    emit gelesen();
    emit zahlenGeaendert();
}

// A link relative to the plan's folder names another file once the plan
// lies in another folder.
void LehrplanAnbindung::nachDemSpeichern(const QString &name)
{
    const QString &datei = fenster_.plan().lehrplanVerweis().datei;
    if (!datei.isEmpty() && !QDir::isAbsolutePath(datei)
        && QFileInfo(name).absolutePath() != planOrdner_)
        veralten();
}

void LehrplanAnbindung::anzeigeSetzen()
{
    PlanFenster::BereichsAnzeige anzeige;
    anzeige.markiert = markiert_;
    for (const Kompetenzbereich *b : bereiche())
        anzeige.namen.insert(b->id, b->name);
    fenster_.setBereichsAnzeige(std::move(anzeige));
}

} // namespace kob
