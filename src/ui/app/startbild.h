#pragma once
// The start-up picture: a borderless black window, always on top and centred
// on the screen, showing the program's own JPEG picture. The entry point alone
// shows, hides and destroys it.

#include <QWidget>

class QLabel;

namespace kob {

class Startbild : public QWidget {
    Q_OBJECT
public:
    explicit Startbild(QWidget *parent = nullptr);

    // False when the picture could not be decoded; the window is then plain black.
    bool hatBild() const;

    QLabel *bildAnzeige; // the picture control, 400 x 266

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zentrieren();
};

} // namespace kob
