#include "core/print/rahmendrucken.h"

#include "core/print/canvas.h"
#include "core/print/seitenmodell.h"

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

struct Zeichner {
    Canvas &c;
    int a, H, R;
    double fx, fy;

    int px(double n) const { return Runden(n / fx); }
    int py(double n) const { return Runden(n / fy); }

    // A rule between two points in units, relative to a.
    void regel(int x1, int y1, int x2, int y2) { c.linie(px(a + x1), py(y1), px(a + x2), py(y2)); }
    // A rule from a point in units to the right edge R.
    void regelBisR(int x1, int y) { c.linie(px(a + x1), py(y), R, py(y)); }
    void text(int x, int y, const QString &t) { c.text(px(a + x), py(y), t); }

    void schrift(int hoehe, bool fett)
    {
        c.setSchriftHoehe(py(hoehe));
        c.setFett(fett);
        c.setKursiv(false);
    }

    void spaltenUeberschriften(int y)
    {
        text(150, y, u"Datum"_s);
        text(316, y, u"Std"_s);
        text(397, y, u"Wo"_s);
        text(480, y, u"KS"_s);
        text(1000, y, u"Lehrstoff, Lernziele und Kompetenzen"_s);
        text(2200, y, u"Bem."_s);
    }

    void rahmen()
    {
        const int links = px(a + 120), oben = py(100), unten = H - py(150);
        c.bewegeZu(links, oben);
        c.linieZu(R, oben);
        c.linieZu(R, unten);
        c.linieZu(links, unten);
        c.linieZu(links, oben);
    }

    void planKopf()
    {
        regelBisR(120, 300);
        regel(920, 300, 920, 100);
        regel(1800, 300, 1800, 100);
        regelBisR(120, 400);
        regelBisR(120, 500);
        regelBisR(120, 600);
        regel(550, 300, 550, 400);
        regel(920, 300, 920, 400);
        regel(1800, 300, 1800, 400);
        regel(1400, 300, 1400, 400);

        schrift(70, true);
        text(980, 180, u"KOBPLANUNG"_s);
        schrift(40, false);
        text(1880, 132, u"Unterrichtsgegenstand:"_s);
        schrift(50, false);
        text(150, 320, u"Schuljahr:"_s);
        text(600, 320, u"Lehrgang:"_s);
        text(980, 320, u"Klasse:"_s);
        text(1450, 320, u"Gruppe:"_s);
        text(1820, 320, u"Raum:"_s);
        text(150, 420, u"Lehrbuch:"_s);
        spaltenUeberschriften(520);
    }

    void folgeKopf()
    {
        spaltenUeberschriften(130);
        regelBisR(120, 210);
    }

    void listenKopf()
    {
        c.text(px(900), py(160), u"LEHRGANGSKALENDER"_s);
        c.linie(px(120), py(220), R, py(220));
        for (int x : {220, 530, 650})
            c.linie(px(x), py(220), px(x), H - py(150));
    }

    void wochenKopf()
    {
        text(1000, 140, u"LEHRGANGSKALENDER"_s);
        regelBisR(120, 220);
        regelBisR(120, 340);
        const QString tage[] = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s};
        const int abstand[] = {1650, 1300, 950, 600, 250};
        for (int i = 0; i < 5; ++i)
            c.text(R - px(abstand[i]), py(250), tage[i]);
        for (int x : {400, 750, 1100, 1450, 1800})
            c.linie(R - px(x), py(220), R - px(x), H - py(150));
    }

    void spaltenLinien(int oben, int reserve)
    {
        for (int x : {310, 390, 470, 550, 2180})
            c.linie(px(a + x), py(oben), px(a + x), H - py(reserve + 150));
    }

    void unterschrift()
    {
        c.linie(px(a + 120), H - py(300), R, H - py(300));
        c.text(px(a + 1600), H - py(205), u"Unterschrift des Lehrers"_s);
    }
};

} // namespace

void RahmenDrucken(Canvas &canvas, int art, int a, int H, int R, int reserve, double fx,
                   double fy)
{
    Zeichner z{canvas, a, H, R, fx, fy};
    switch (art) {
    case 0: z.rahmen(); break;
    case 1: z.planKopf(); break;
    case 2: z.folgeKopf(); break;
    case 3: z.listenKopf(); break;
    case 4: z.wochenKopf(); break;
    case 7: z.spaltenLinien(500, reserve); break;
    case 8: z.spaltenLinien(100, reserve); break;
    case 9: z.unterschrift(); break;
    default: break;
    }
}

} // namespace kob
