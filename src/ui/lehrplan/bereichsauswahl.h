#pragma once
// The pick list of competence areas: typing narrows the list to the areas
// whose id, name or texts hold every word typed; the arrow keys move in the
// list while the keys stay in the search field, Enter takes the area chosen
// and Escape none.

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kob {

class BereichsAuswahl : public QDialog {
    Q_OBJECT
public:
    struct Eintrag {
        QString id;
        QString name;     // empty where the curriculum lacks the id
        QString suchtext; // what else the search looks in (the area's texts)
    };

    // frage says what the choice is for ("Den markierten Zeilen zuordnen:");
    // vorwahl is chosen first where the list has it.
    BereichsAuswahl(const QString &titel, const QString &frage, std::vector<Eintrag> eintraege,
                    const QString &vorwahl, QWidget *parent = nullptr);

    // The id of the area chosen; empty when none is.
    QString gewaehlt() const;
    QLineEdit &suchfeld() const { return *suchfeld_; }
    QListWidget &liste() const { return *liste_; }
    // The areas the list shows now.
    QStringList sichtbare() const;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void filtern(const QString &suche);
    void ersteSichtbareWaehlen();
    void annehmen();

    std::vector<Eintrag> eintraege_;
    QLineEdit *suchfeld_;
    QListWidget *liste_;
};

} // namespace kob
