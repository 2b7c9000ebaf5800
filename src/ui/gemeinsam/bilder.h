#pragma once
// The program's own pictures: the pictures of the image list shared by menu
// and tool bar, the tick of the plan grid's KS column and the program icon.
// All are drawn here, so they look the same on every desktop.

#include <QIcon>
#include <QPixmap>

namespace kob {

// Indexes of the image list. 5 and 9 to 13 are free: no command shows them.
enum BildIndex : int {
    BildAusschneiden = 0,
    BildKopieren = 1,
    BildEinfuegen = 2,
    BildRueckgaengig = 3,
    BildWiederherstellen = 4,
    BildNeu = 6,
    BildOeffnen = 7,
    BildSpeichern = 8,
    BildDrucken = 14,
    BildHorizontal = 15,
    BildVertikal = 16,
    BildUeberlappend = 17,
    BildKalenderErstellen = 18,
    BildKalenderBearbeiten = 19,
    BildKalenderVerbinden = 20,
    BildBeenden = 21,
    BildDruckenAlles = 22,
};

// The picture of an image-list index; a null icon for a free index. At 16 x 16
// pixels it is the classic pixel map; at every other size, such as 32 x 32 on
// a desktop scaled to 200 %, it is drawn at that size and stays sharp.
QIcon ListenBild(int index);
// The tick drawn in a set KS cell: 18 x 14, dark green on white.
QPixmap HakenBild();
// The program icon (16, 32 and 48 pixels).
QIcon ProgrammSymbol();

} // namespace kob
