#pragma once
// The page model shared by every print. Layouts are written in units of
// 1/300 inch from the top-left corner of the printable area; fx and fy are
// units per printer pixel. Conversions round halves to even, so that the
// same layout lands on the same pixels on every run.

namespace kob {

class Canvas;

struct Seitenmodell {
    double fx = 1.0;
    double fy = 1.0;
    int H = 0; // printable height in pixels
    int W = 0; // printable width in pixels
    int R = 0; // right edge of every frame, 30 units inside the printable area
    int a = 0; // left offset of the layout in units

    // Scale factors and page metrics of the canvas, with a = 0. Throws
    // Fehler when the device reports a resolution that no print can use.
    static Seitenmodell vonCanvas(const Canvas &canvas);

    int px(double n) const;
    int py(double n) const;
    // The quotient cut toward zero instead of rounded.
    int pxAbgeschnitten(double n) const;
    int pyAbgeschnitten(double n) const;

    // The plan layout is 2350 units wide and hangs from the right side of the
    // printable area. Compressed printing halves every unit length after a and
    // R are fixed, so the frame still reaches the physical page edges.
    void planLayout(bool komprimiert);
};

// Rounds to the nearest integer, halves to even.
int Runden(double wert);
// Cuts toward zero.
int Abschneiden(double wert);

} // namespace kob
