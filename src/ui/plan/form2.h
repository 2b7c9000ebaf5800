#pragma once
// The small pop-up "Menue" of the plan grid's right mouse button: cut, copy
// and paste of the current cell, insert and delete of the current row's field.
// Each button closes the dialog with its result; the close button gives 0.

#include <QDialog>

class QPushButton;

namespace kob {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    enum Ergebnis : int {
        Geschlossen = 0,
        Ausschneiden = 101,
        Kopieren = 102,
        Einfuegen = 103,
        ZeileEinfuegen = 104,
        ZeileLoeschen = 105,
    };

    explicit TForm2(QWidget *parent = nullptr);

    QPushButton *Button2; // "Ausschneiden"
    QPushButton *Button1; // "Kopieren"
    QPushButton *Button3; // "Einfügen"
    QPushButton *Button4; // "Zeile einfügen"
    QPushButton *Button5; // "Zeile löschen"

private:
    QPushButton *knopf(const QString &text, const QRect &ort, int ergebnis);
};

} // namespace kob
