#pragma once
// The "Info" box: program icon, name, version and a one-line description.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kob {

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit InfoDialog(QWidget *parent = nullptr);

    // True until the box has been shown once. The first showing centres the box
    // on the screen; the main window places every later one itself.
    bool istErsteAnzeige() const { return ersteAnzeige; }

    QFrame *rahmen;
    QLabel *symbolAnzeige;
    QLabel *produktName;
    QLabel *versionAnzeige;
    QLabel *beschreibung;
    QPushButton *okKnopf;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool ersteAnzeige = true;
};

} // namespace kob
