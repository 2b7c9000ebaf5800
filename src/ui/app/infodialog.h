#pragma once
// The "Info" box: program icon, name, version, a one-line description, the
// licence and the system the program runs on.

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

    // The operating system by its own name and the Qt version the program runs on.
    static QString systemText();

    QFrame *rahmen;
    QLabel *symbolAnzeige;
    QLabel *produktName;
    QLabel *versionAnzeige;
    QLabel *beschreibung;
    QLabel *lizenzAnzeige;
    QLabel *systemAnzeige;
    QPushButton *okKnopf;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void anordnen();

    bool ersteAnzeige = true;
};

} // namespace kob
