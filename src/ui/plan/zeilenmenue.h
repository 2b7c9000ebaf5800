#pragma once
// The small pop-up "Menue" of the plan grid's right mouse button: cut, copy
// and paste of the current cell, insert and delete of the current row's field.
// Each button closes the dialog with its result; the close button gives 0.

#include <QDialog>

class QPushButton;

namespace kob {

class ZeilenMenue : public QDialog {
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

    explicit ZeilenMenue(QWidget *parent = nullptr);

    QPushButton *ausschneidenKnopf; // "Ausschneiden"
    QPushButton *kopierenKnopf; // "Kopieren"
    QPushButton *einfuegenKnopf; // "Einfügen"
    QPushButton *zeileEinfuegenKnopf; // "Zeile einfügen"
    QPushButton *zeileLoeschenKnopf; // "Zeile löschen"

private:
    QPushButton *knopf(const QString &text, const QRect &ort, int ergebnis);
};

} // namespace kob
