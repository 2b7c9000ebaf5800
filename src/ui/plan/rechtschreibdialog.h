#pragma once
// „Rechtschreibung prüfen“: walks through the unknown words of a whole plan,
// the header fields first, then row by row the four text columns. Each change
// goes to the window's recorder as one undo step.

#include "core/plan/plansuche.h"
#include "ui/plan/suchleiste.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kob {

class PlanDokument;
class Rechtschreibung;

class RechtschreibDialog : public QDialog {
    Q_OBJECT
public:
    RechtschreibDialog(PlanDokument &plan, Rechtschreibung &pruefung,
                       SuchLeiste::Aufzeichner aufzeichnen, QWidget *parent = nullptr);

    // Goes to the first unknown word from the beginning of the plan.
    void starten();
    const std::optional<Fundstelle> &aktuell() const { return fund_; }

    void aendern();
    void alleAendern();
    void ignorieren();
    void hinzufuegen();

    QLabel *ortText = nullptr;
    QLabel *kontext = nullptr;
    QLineEdit *ersatzFeld = nullptr;
    QListWidget *vorschlagListe = nullptr;
    QPushButton *aendernKnopf = nullptr;
    QPushButton *alleAendernKnopf = nullptr;
    QPushButton *ignorierenKnopf = nullptr;
    QPushButton *hinzufuegenKnopf = nullptr;
    QPushButton *schliessenKnopf = nullptr;

signals:
    // The word shown now: the window may make its cell current.
    void gefunden(const kob::Fundstelle &fund);

private:
    void aufbauen();
    void weiter(SuchOrt ort, int position);
    void zeigen();
    QString wort() const;

    PlanDokument &plan_;
    Rechtschreibung &pruefung_;
    SuchLeiste::Aufzeichner aufzeichnen_;
    std::optional<Fundstelle> fund_;
};

} // namespace kob
