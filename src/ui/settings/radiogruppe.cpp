#include "ui/settings/radiogruppe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kob {

RadioGruppe::RadioGruppe(
    const QString &titel, const QStringList &eintraege, int spalten, QWidget *parent)
    : QGroupBox(titel, parent)
    , gruppe(new QButtonGroup(this))
{
    auto *raster = new QGridLayout(this);
    raster->setContentsMargins(8, 2, 8, 2);
    raster->setVerticalSpacing(0);
    const int proSpalte = int((eintraege.size() + spalten - 1) / qMax(spalten, 1));
    for (int i = 0; i < eintraege.size(); ++i) {
        auto *k = new QRadioButton(eintraege.at(i), this);
        gruppe->addButton(k, i);
        raster->addWidget(k, i % proSpalte, i / proSpalte);
    }
}

int RadioGruppe::itemIndex() const
{
    return gruppe->checkedId();
}

void RadioGruppe::setItemIndex(int index)
{
    if (index >= anzahl())
        index = anzahl() - 1;
    if (index < 0) {
        // an exclusive group never lets the last checked button go by itself
        if (QAbstractButton *gewaehlt = gruppe->checkedButton()) {
            gruppe->setExclusive(false);
            gewaehlt->setChecked(false);
            gruppe->setExclusive(true);
        }
        return;
    }
    gruppe->button(index)->setChecked(true);
}

int RadioGruppe::anzahl() const
{
    return int(gruppe->buttons().size());
}

QRadioButton *RadioGruppe::knopf(int index) const
{
    return qobject_cast<QRadioButton *>(gruppe->button(index));
}

} // namespace kob
