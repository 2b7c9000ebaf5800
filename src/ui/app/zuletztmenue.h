#pragma once
// The recent plans in the "Datei" menu: the last eight plans opened or saved,
// newest first, numbered 1 to 8 with their digit as access key. The list is
// read from and written to the user's settings at every change, so a second
// running program sees it too. Choosing a plan whose file is gone says so and
// takes it off the list.

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace kob {

class Prompts;

class ZuletztMenue : public QObject {
    Q_OBJECT
public:
    // The entries stand in `menue` before `davor`, followed by a separator.
    ZuletztMenue(QMenu &menue, QAction *davor, Prompts &prompts, QWidget *fenster);

    // A plan was opened or saved under this name.
    void merken(const QString &datei);
    // The entries as the menu shows them now.
    QList<QAction *> eintraege() const { return eintraege_; }
    // The plans of the list, newest first, as stored now.
    QStringList dateien() const;
    void aufbauen();
    // Opens a plan of the list, or says that its file is gone and drops it.
    void gewaehlt(const QString &datei);

signals:
    void oeffnen(const QString &datei);
    // The entries were built anew.
    void aufgebaut();

private:

    QMenu &menue_;
    QAction *davor_;
    Prompts &prompts_;
    QWidget *fenster_;
    QList<QAction *> eintraege_;
    QAction *trenner_ = nullptr;
};

} // namespace kob
