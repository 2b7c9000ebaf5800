#include "core/print/haekchen.h"

#include <algorithm>
#include <cmath>

namespace kob {

namespace {

constexpr int seite = 60;

double abstandZurStrecke(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The tick is two strokes: a short one down to the right, a long one up.
bool aufHaken(int x, int y, double versatz)
{
    const double mx = x + 0.5 - versatz, my = y + 0.5 - versatz;
    constexpr double dicke = 4.5;
    return abstandZurStrecke(mx, my, 9, 31, 23, 46) <= dicke
           || abstandZurStrecke(mx, my, 23, 46, 50, 12) <= dicke;
}

void setze(Bild &bild, int x, int y, Farbe f)
{
    std::uint8_t *p = bild.rgb.data() + (std::size_t(y) * seite + x) * 3;
    p[0] = std::uint8_t(f.rot);
    p[1] = std::uint8_t(f.gruen);
    p[2] = std::uint8_t(f.blau);
}

} // namespace

Bild Haekchen()
{
    const Farbe gruen{0, 102, 0}, schatten{187, 187, 187};
    Bild bild;
    bild.breite = bild.hoehe = seite;
    bild.rgb.assign(std::size_t(seite) * seite * 3, 0xff);
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x) {
            if (aufHaken(x, y, 0))
                setze(bild, x, y, gruen);
            else if (aufHaken(x, y, 3))
                setze(bild, x, y, schatten);
        }
    return bild;
}

} // namespace kob
