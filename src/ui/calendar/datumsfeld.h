#pragma once
// A date as the teacher types it, with the pop-up calendar beside it. The
// field keeps exactly what was typed: it neither completes nor moves a date;
// reading and checking the text is the dialog's business when it is
// confirmed (core/calendar/lehrgangseingabe.h).

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QMenu;
class QToolButton;

namespace kob {

class DatumsFeld : public QWidget {
    Q_OBJECT
public:
    explicit DatumsFeld(QWidget *parent = nullptr);

    // The name a screen reader gives the field ("Beginn") and its calendar button.
    void benennen(const QString &name);
    // Shows the date as dd.MM.yyyy.
    void setDatum(const QDate &datum);
    QString text() const;

    // Opens the pop-up calendar at the typed date (or the last one set).
    void kalenderZeigen();

    QLineEdit *eingabe;
    QToolButton *kalenderKnopf;
    QCalendarWidget *kalender; // inside the pop-up

private:
    void gewaehlt(const QDate &datum);

    QMenu *aufklapp_;
    QDate zuletzt_;
};

} // namespace kob
