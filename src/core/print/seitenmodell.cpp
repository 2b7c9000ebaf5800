#include "core/print/seitenmodell.h"

#include "core/print/canvas.h"
#include "core/util/fehler.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

int begrenzt(double wert)
{
    // Keeps absurd device values from overflowing the integer conversion.
    constexpr double grenze = std::numeric_limits<int>::max();
    if (std::isnan(wert))
        return 0;
    return int(std::fmax(-grenze, std::fmin(grenze, wert)));
}

} // namespace

int Runden(double wert)
{
    // Halves to even, independent of the process's rounding mode.
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    double ergebnis = unten;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0))
        ergebnis = unten + 1.0;
    return begrenzt(ergebnis);
}

int Abschneiden(double wert)
{
    return begrenzt(std::trunc(wert));
}

Seitenmodell Seitenmodell::vonCanvas(const Canvas &canvas)
{
    if (canvas.dpiX() <= 0 || canvas.dpiY() <= 0)
        throw Fehler(u"Der Drucker meldet keine gültige Auflösung."_s);
    Seitenmodell m;
    m.fx = 300.0 / canvas.dpiX();
    m.fy = 300.0 / canvas.dpiY();
    m.H = canvas.hoehe();
    m.W = canvas.breite();
    m.R = m.W - Abschneiden(30.0 / m.fx);
    m.a = 0;
    return m;
}

int Seitenmodell::px(double n) const { return Runden(n / fx); }
int Seitenmodell::py(double n) const { return Runden(n / fy); }
int Seitenmodell::pxAbgeschnitten(double n) const { return Abschneiden(n / fx); }
int Seitenmodell::pyAbgeschnitten(double n) const { return Abschneiden(n / fy); }

void Seitenmodell::planLayout(bool komprimiert)
{
    a = Abschneiden(W * fx) - 2350;
    if (komprimiert) {
        fx *= 2.0;
        fy *= 2.0;
        a = 250;
    }
}

} // namespace kob
