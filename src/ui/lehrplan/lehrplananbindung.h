#pragma once
// A plan window's curriculum: the file its plan is linked to, read, and the
// hours accounting of its rows kept up to date edit by edit. It lives with
// its window, made on first use; it reads the curriculum again when the
// plan's link changes, when the plan is saved into another folder (a link
// relative to the plan's folder then names another file) or on request.
//
// A curriculum that cannot be read loses nothing: the plan keeps its links,
// every id counts as unresolved, and the reason is told.

#include "core/lehrplan/abdeckung.h"
#include "core/lehrplan/planbilanz.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace kob {

class PlanFenster;

class LehrplanAnbindung : public QObject {
    Q_OBJECT
public:
    // The window's own, made now when it has none.
    static LehrplanAnbindung &von(PlanFenster &fenster);
    // The window's own, or null when it has none yet.
    static LehrplanAnbindung *vorhanden(const PlanFenster &fenster);

    PlanFenster &fenster() const { return fenster_; }

    // The plan names a curriculum (file, Gegenstand or Schulstufe).
    bool verbunden() const;
    // The curriculum read; null when the plan names none or it cannot serve.
    const LehrplanDesPlans *lehrplan();
    // Why the curriculum the plan names cannot serve; empty when it serves
    // or none is named.
    const QString &fehler();
    // The areas of the plan's Gegenstand and Schulstufe, in order; none
    // without a curriculum.
    std::vector<const Kompetenzbereich *> bereiche();
    const Kompetenzbereich *bereich(const QString &id);
    // The accounting as of the last edit.
    const Stundenbilanz &bilanz();

    // The area marked in the panel: its rows are highlighted in the grid.
    const QString &markiert() const { return markiert_; }
    void setMarkiert(const QString &id);

    // Reads the curriculum's file again.
    void neuLesen();

signals:
    // The curriculum was read (again): its areas may differ.
    void gelesen();
    // The figures changed.
    void zahlenGeaendert();

private:
    explicit LehrplanAnbindung(PlanFenster &fenster);
    void veralten();
    void sicherstellen();
    void lesen();
    void nachDemSpeichern(const QString &name);
    void anzeigeSetzen();

    PlanFenster &fenster_;
    std::optional<LehrplanDesPlans> lehrplan_;
    QString fehler_;
    PlanBilanz *bilanz_ = nullptr;
    bool veraltet_ = false; // a read is due (and queued)
    QString planOrdner_; // the folder a relative link was read from
    QString markiert_;
};

} // namespace kob
