#pragma once
// A titled group of radio buttons with an item index, as the settings dialog
// shows its choices: -1 means no item is chosen.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace kob {

class RadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    // The items fill the columns top to bottom, then left to right.
    RadioGruppe(
        const QString &titel, const QStringList &eintraege, int spalten, QWidget *parent = nullptr);

    int itemIndex() const;
    // An index below 0 clears the choice; one past the end chooses the last item.
    void setItemIndex(int index);
    int anzahl() const;
    QRadioButton *knopf(int index) const;

private:
    QButtonGroup *gruppe;
};

} // namespace kob
