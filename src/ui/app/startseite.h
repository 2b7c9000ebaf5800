#pragma once
// What the main window shows while no plan is open: the first steps (a new
// plan, open a plan, create the calendar), the plans opened last and the range
// of the current calendar, or that there is none yet.

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kob {

class Startseite : public QWidget {
    Q_OBJECT
public:
    explicit Startseite(QWidget *parent = nullptr);

    // First and last day of the current calendar; no value: none yet.
    using KalenderBereich = std::optional<std::pair<QDate, QDate>>;
    void aktualisieren(const QStringList &zuletzt, const KalenderBereich &kalender);

    QPushButton &neuKnopf() { return *neu_; }
    QPushButton &oeffnenKnopf() { return *oeffnen_; }
    QPushButton &kalenderKnopf() { return *kalender_; }
    // One button per recent plan, newest first.
    QList<QPushButton *> zuletztKnoepfe() const { return zuletztKnoepfe_; }
    QString kalenderText() const;

signals:
    void neuerPlan();
    void planOeffnen();
    void kalenderErstellen();
    void zuletztOeffnen(const QString &datei);

private:
    QPushButton *neu_;
    QPushButton *oeffnen_;
    QPushButton *kalender_;
    QLabel *kalenderAngabe_;
    QLabel *zuletztTitel_;
    QVBoxLayout *zuletztListe_;
    QList<QPushButton *> zuletztKnoepfe_;
};

} // namespace kob
