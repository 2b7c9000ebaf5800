#pragma once
// The "Info" box: program icon, name, version and a one-line description.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kob {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // True until the box has been shown once. The first showing centres the box
    // on the screen; the main window places every later one itself.
    bool istErsteAnzeige() const { return ersteAnzeige; }

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Comments;
    QPushButton *OKButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool ersteAnzeige = true;
};

} // namespace kob
