#include "ui/calendar/datumsfeld.h"

#include "core/calendar/lehrgangseingabe.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

using namespace Qt::Literals::StringLiterals;

namespace kob {

DatumsFeld::DatumsFeld(QWidget *parent)
    : QWidget(parent), eingabe(new QLineEdit(this)), kalenderKnopf(new QToolButton(this)),
      aufklapp_(new QMenu(this))
{
    kalender = new QCalendarWidget(aufklapp_);
    kalender->setFirstDayOfWeek(Qt::Monday);
    kalender->setGridVisible(true);
    auto *aktion = new QWidgetAction(aufklapp_);
    aktion->setDefaultWidget(kalender);
    aufklapp_->addAction(aktion);

    eingabe->setPlaceholderText(u"TT.MM.JJJJ"_s);
    eingabe->setToolTip(u"Datum als Tag.Monat.Jahr, zum Beispiel 11.01.2027 oder 1.1.27"_s);
    kalenderKnopf->setArrowType(Qt::DownArrow);
    kalenderKnopf->setToolTip(u"Kalender aufklappen"_s);
    kalenderKnopf->setFocusPolicy(Qt::NoFocus);

    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(2);
    zeile->addWidget(eingabe, 1);
    zeile->addWidget(kalenderKnopf);
    setFocusProxy(eingabe);

    connect(kalenderKnopf, &QToolButton::clicked, this, &DatumsFeld::kalenderZeigen);
    connect(kalender, &QCalendarWidget::clicked, this, &DatumsFeld::gewaehlt);
    connect(kalender, &QCalendarWidget::activated, this, &DatumsFeld::gewaehlt);
}

void DatumsFeld::benennen(const QString &name)
{
    eingabe->setAccessibleName(name);
    kalenderKnopf->setAccessibleName(u"Kalender für „%1“ aufklappen"_s.arg(name));
}

void DatumsFeld::setDatum(const QDate &datum)
{
    zuletzt_ = datum;
    eingabe->setText(datum.toString(u"dd.MM.yyyy"_s));
}

QString DatumsFeld::text() const { return eingabe->text(); }

void DatumsFeld::kalenderZeigen()
{
    const int jahr = zuletzt_.isValid() ? zuletzt_.year() : QDate::currentDate().year();
    const std::optional<QDate> getippt = EingabeDatumLesen(eingabe->text(), jahr);
    const QDate start = getippt.value_or(zuletzt_);
    if (start.isValid())
        kalender->setSelectedDate(start);
    aufklapp_->popup(mapToGlobal(QPoint(0, height())));
}

void DatumsFeld::gewaehlt(const QDate &datum)
{
    setDatum(datum);
    aufklapp_->close();
    eingabe->setFocus();
}

} // namespace kob
