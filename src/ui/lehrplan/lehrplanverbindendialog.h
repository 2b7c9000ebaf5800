#pragma once
// Linking a plan to a curriculum, once its file is chosen: the Gegenstand and
// the Schulstufe the plan teaches, with the hours the curriculum sets for
// them. A Gegenstand whose areas the curriculum splits into Schulstufen needs
// one of them; for another the Schulstufe only names the hours.

#include "core/lehrplan/lehrplan.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace kob {

struct LehrplanVerweis;

class LehrplanVerbindenDialog : public QDialog {
    Q_OBJECT
public:
    // bisher: the plan's link so far, chosen first where the curriculum has it.
    LehrplanVerbindenDialog(Lehrplan lehrplan, const QString &dateiName,
                            const LehrplanVerweis &bisher, QWidget *parent = nullptr);

    // The id of the Gegenstand and the Schulstufe ("" for none) chosen.
    QString gegenstand() const;
    QString stufe() const;

    QComboBox &gegenstandWahl() const { return *gegenstandWahl_; }
    QComboBox &stufeWahl() const { return *stufeWahl_; }

private:
    void stufenZeigen();
    void stundenZeigen();

    Lehrplan lehrplan_;
    QComboBox *gegenstandWahl_;
    QComboBox *stufeWahl_;
    QLabel *stunden_;
};

} // namespace kob
