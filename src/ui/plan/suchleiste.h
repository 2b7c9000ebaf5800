#pragma once
// The find bar under the plan grid: a search field, next and previous, match
// case and whole words, and in replace mode a second row to replace one match
// or all. It tells the window where a match is (the window makes that cell
// current) and hands every change to the window's recorder, so that each
// replacement, and replacing all, is one step of the undo history. Messages
// show in the bar itself, never in a box.

#include "core/plan/plansuche.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kob {

class PlanDokument;

class SuchLeiste : public QWidget {
    Q_OBJECT
public:
    // Runs a change of the plan as one undo step with the name given.
    using Aufzeichner =
        std::function<void(const QString &name, const std::function<void()> &aenderung)>;
    // Does a step given before its change, as one undo step with the name given.
    using Ausfuehrer = std::function<void(const QString &name, PlanSchritt schritt)>;

    SuchLeiste(PlanDokument &plan, Aufzeichner aufzeichnen, Ausfuehrer ausfuehren,
               QWidget *parent = nullptr);

    // Shows the bar (with the replace row when ersetzen) and puts the keyboard
    // into the search field, its text selected.
    void oeffnen(bool ersetzen);
    bool ersetzenModus() const;
    // Where the next search starts while there is no current match: the
    // window's current cell.
    void setAusgangspunkt(SuchOrt ort, int position = 0);
    const std::optional<Fundstelle> &aktuellerFund() const { return fund_; }
    SuchOptionen optionen() const;

    bool weitersuchen();
    bool zuruecksuchen();
    void ersetzen();
    int alleErsetzen();

    QLineEdit *suchFeld = nullptr;
    QLineEdit *ersatzFeld = nullptr;
    QPushButton *weiterKnopf = nullptr;
    QPushButton *zurueckKnopf = nullptr;
    QCheckBox *schreibweiseKnopf = nullptr;
    QCheckBox *ganzeWoerterKnopf = nullptr;
    QPushButton *ersetzenKnopf = nullptr;
    QPushButton *alleErsetzenKnopf = nullptr;
    QToolButton *schliessenKnopf = nullptr;
    QLabel *status = nullptr;
    QWidget *ersetzenZeile = nullptr;

signals:
    // A match to show: the window makes its cell (or header field) current.
    void gefunden(const kob::Fundstelle &fund);
    // The bar closed (Escape or its button): the grid takes the keyboard.
    void geschlossen();

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void aufbauen();
    void suchtextGeaendert();
    void melden(const Suchergebnis &ergebnis, bool vorwaerts);
    void schliessen();

    PlanDokument &plan_;
    Aufzeichner aufzeichnen_;
    Ausfuehrer ausfuehren_;
    std::optional<Fundstelle> fund_;
    SuchOrt ausgangsOrt_;
    int ausgangsPosition_ = 0;
};

} // namespace kob
