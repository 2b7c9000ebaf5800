#include "core/print/textkasten.h"

#include "core/print/canvas.h"

#include <algorithm>

namespace kob {

namespace {

// Sets the font as large as the text allows in the given width, but not below
// kleinste; returns whether the text now fits.
bool verkleinern(Canvas &c, const QString &text, int platz, int hoehe, int kleinste)
{
    const int breite = c.textBreite(text);
    int h = std::max(kleinste, int(qint64(hoehe) * platz / std::max(breite, 1)));
    c.setSchriftHoehe(h);
    while (h > kleinste && c.textBreite(text) > platz)
        c.setSchriftHoehe(--h);
    return c.textBreite(text) <= platz;
}

// The text smaller, or cut off at rechts, in a box starting at links; the
// font height is restored afterwards.
void kleinerOderGeschnitten(Canvas &c, int links, int y, const QString &text, int rechts,
                            bool zentriert, int kleinste)
{
    const int hoehe = c.schriftHoehe();
    if (kleinste <= 0 || kleinste > hoehe)
        kleinste = (2 * hoehe + 2) / 3;
    const int platz = rechts - links;
    const bool passt = verkleinern(c, text, platz, hoehe, kleinste);
    const int yMitte = y + (hoehe - c.schriftHoehe()) / 2;
    if (passt) {
        const int x = zentriert ? links + (platz - c.textBreite(text)) / 2 : links;
        c.text(x, yMitte, text);
    } else {
        c.textBis(links, yMitte, text, rechts);
    }
    c.setSchriftHoehe(hoehe);
}

} // namespace

void TextLinksImKasten(Canvas &c, int x, int y, const QString &text, int rechts,
                       int kleinsteHoehe)
{
    if (text.isEmpty() || x + c.textBreite(text) <= rechts) {
        c.text(x, y, text);
        return;
    }
    kleinerOderGeschnitten(c, x, y, text, rechts, false, kleinsteHoehe);
}

void TextZentriertImKasten(Canvas &c, int x, int y, const QString &text, int links, int rechts,
                           int kleinsteHoehe)
{
    const int breite = c.textBreite(text);
    if (text.isEmpty() || (x >= links && x + breite <= rechts)) {
        c.text(x, y, text);
        return;
    }
    if (breite <= rechts - links) {
        c.text(std::clamp(x, links, rechts - breite), y, text);
        return;
    }
    kleinerOderGeschnitten(c, links, y, text, rechts, true, kleinsteHoehe);
}

} // namespace kob
