#include "ui/gemeinsam/bilder.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// The pictures are pixel maps in the 16 colours of the classic palette; one
// character a pixel, '.' transparent.
QRgb palettenFarbe(char c)
{
    switch (c) {
    case 'k': return qRgb(0, 0, 0);
    case 'w': return qRgb(255, 255, 255);
    case 's': return qRgb(192, 192, 192);
    case 'g': return qRgb(128, 128, 128);
    case 'r': return qRgb(255, 0, 0);
    case 'm': return qRgb(128, 0, 0);
    case 'y': return qRgb(255, 255, 0);
    case 'o': return qRgb(128, 128, 0);
    case 'n': return qRgb(0, 0, 128);
    case 'b': return qRgb(0, 0, 255);
    case 't': return qRgb(0, 128, 128);
    case 'c': return qRgb(0, 255, 255);
    case 'G': return qRgb(0, 128, 0);
    case 'l': return qRgb(0, 255, 0);
    default: return qRgba(0, 0, 0, 0);
    }
}

using Muster = std::initializer_list<const char *>;

QImage ausMuster(Muster zeilen, int breite)
{
    QImage bild(breite, int(zeilen.size()), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    int y = 0;
    for (const char *zeile : zeilen) {
        for (int x = 0; x < breite && zeile[x] != '\0'; ++x)
            bild.setPixel(x, y, palettenFarbe(zeile[x]));
        ++y;
    }
    return bild;
}

QImage bild16(Muster zeilen)
{
    Q_ASSERT(zeilen.size() == 16);
    return ausMuster(zeilen, 16);
}

// Paints the non-transparent pixels of a small pattern onto a picture.
void auftragen(QImage &bild, int x0, int y0, Muster zeilen, int breite)
{
    const QImage teil = ausMuster(zeilen, breite);
    QPainter p(&bild);
    p.drawImage(x0, y0, teil);
}

QImage schere()
{
    return bild16({"...k........k...", "...ks......sk...", "....ks....sk....",
                   ".....ks..sk.....", "......ksks......", ".......kk.......",
                   "......kkkk......", "......n..n......", ".....n....n.....",
                   "..nnnn....nnnn..", ".n...n....n...n.", ".n...n....n...n.",
                   ".n...n....n...n.", "..nnn......nnn..", "................",
                   "................"});
}

QImage zweiBlaetter()
{
    return bild16({"kkkkkkkkk.......", "kwwwwwwwk.......", "kwkkkkkwk.......",
                   "kwwwwwwwk.......", "kwkkkkkwk.......", "kwwwwwnnnnnnnnnn",
                   "kwkkkknwwwwwwwwn", "kwwwwwnwkkkkkkwn", "kwkkkknwwwwwwwwn",
                   "kwwwwwnwkkkkkkwn", "kkkkkknwwwwwwwwn", "......nwkkkkkkwn",
                   "......nwwwwwwwwn", "......nwkkkkkkwn", "......nwwwwwwwwn",
                   "......nnnnnnnnnn"});
}

QImage klemmbrett()
{
    return bild16({"....kkkkkk......", ".kkkksssskkk....", ".kookkkkkkok....",
                   ".koooooooook....", ".koooooooook....", ".kooookkkkkkkkkk",
                   ".kooookwwwwwwwwk", ".kooookwnnnnnnwk", ".kooookwwwwwwwwk",
                   ".kooookwnnnnnnwk", ".kooookwwwwwwwwk", ".kooookwnnnnnwwk",
                   ".kooookwwwwwwwwk", ".kooookwnnnnnnwk", ".kkkkkkwwwwwwwwk",
                   "......kkkkkkkkkk"});
}

QImage pfeilLinks()
{
    return bild16({"................", "................", "................",
                   ".......nnnn.....", ".....nnnnnnnn...", "....nnn....nnn..",
                   "...nn........nn.", "...nn........nn.", "nnnnnnnn.....nn.",
                   ".nnnnnn......nn.", "..nnnn......nn..", "...nn......nnn..",
                   "..........nnn...", "........nnn.....", "................",
                   "................"});
}

QImage leeresBlatt()
{
    return bild16({"..kkkkkkkk......", "..kwwwwwwkk.....", "..kwwwwwwkwk....",
                   "..kwwwwwwkwwk...", "..kwwwwwwkkkkk..", "..kwwwwwwwwwwk..",
                   "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..",
                   "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..",
                   "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..",
                   "..kkkkkkkkkkkk.."});
}

QImage offenerOrdner()
{
    return bild16({"................", "................", ".kkkk...........",
                   "kooookkkkkkk....", "kooooooooook....", "kooooooooook....",
                   "koookkkkkkkkkkkk", "koookyyyyyyyyyk.", "kookyyyyyyyyyk..",
                   "kookyyyyyyyyyk..", "kokyyyyyyyyyk...", "kokyyyyyyyyyk...",
                   "kkyyyyyyyyyk....", "kkkkkkkkkkkk....", "................",
                   "................"});
}

QImage diskette()
{
    return bild16({"................", ".kkkkkkkkkkkkkk.", ".knwwwwwwwwwwnk.",
                   ".knwggggggggwnk.", ".knwwwwwwwwwwnk.", ".knwggggggggwnk.",
                   ".knwwwwwwwwwwnk.", ".knnnnnnnnnnnnk.", ".knnnnnnnnnnnnk.",
                   ".knnssssssssnnk.", ".knnsnnsssssnnk.", ".knnsnnsssssnnk.",
                   ".knnsnnsssssnnk.", ".knnssssssssnnk.", ".kkkkkkkkkkkkkk.",
                   "................"});
}

QImage drucker(bool mitA)
{
    QImage bild = bild16({"....kkkkkkkk....", "....kwwwwwwk....", "....kwwwwwwk....",
                          "....kwwwwwwk....", "....kwwwwwwk....", "....kwwwwwwk....",
                          "..kkkkkkkkkkkk..", ".kssssssssssssk.", ".kssssssssssGsk.",
                          ".kssssssssssssk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.",
                          "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...",
                          "................"});
    if (mitA)
        auftragen(bild, 6, 1, {".rr.", "r..r", "rrrr", "r..r", "r..r"}, 4);
    else
        auftragen(bild, 6, 2, {"kkkk", "....", "kkk."}, 4);
    return bild;
}

QImage horizontalAngeordnet()
{
    return bild16({"kkkkkkkkkkkkkkkk", "knnnnnnnnnnnnnnk", "kwwwwwwwwwwwwwwk",
                   "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
                   "kwwwwwwwwwwwwwwk", "kkkkkkkkkkkkkkkk", "knnnnnnnnnnnnnnk",
                   "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
                   "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
                   "kkkkkkkkkkkkkkkk"});
}

QImage vertikalAngeordnet()
{
    return bild16({"kkkkkkkkkkkkkkkk", "knnnnnnknnnnnnnk", "kwwwwwwkwwwwwwwk",
                   "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk",
                   "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk",
                   "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk",
                   "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk",
                   "kkkkkkkkkkkkkkkk"});
}

QImage ueberlappend()
{
    return bild16({"kkkkkkkkkk......", "knnnnnnnnk......", "kwwwwwwwwk......",
                   "kwwwwwwwwk......", "kwwkkkkkkkkkk...", "kwwknnnnnnnnk...",
                   "kwwkwwwwwwwwk...", "kkkkwwwwwwwwk...", "...kwwkkkkkkkkkk",
                   "...kwwknnnnnnnnk", "...kwwkwwwwwwwwk", "...kkkkwwwwwwwwk",
                   "......kwwwwwwwwk", "......kwwwwwwwwk", "......kwwwwwwwwk",
                   "......kkkkkkkkkk"});
}

QImage kalenderBlatt()
{
    return bild16({"....g......g....", ".kkkgkkkkkkgkkk.", ".krrgrrrrrrgrrk.",
                   ".krrrrrrrrrrrrk.", ".krrrrrrrrrrrrk.", ".kwwwwwwwwwwwwk.",
                   ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.",
                   ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.",
                   ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.",
                   ".kkkkkkkkkkkkkk."});
}

QImage kalenderEins()
{
    QImage bild = kalenderBlatt();
    auftragen(bild, 5, 6, {"..kk", ".kkk", "k.kk", "..kk", "..kk", "..kk", "..kk", ".kkkk"},
              5);
    return bild;
}

QImage kalenderEinsZweiDrei()
{
    QImage bild = kalenderBlatt();
    auftragen(bild, 3, 7,
              {".k.kkk.kkk", "kk...k...k", ".k.kkk.kkk", ".k.k.....k", ".k.kkk.kkk"}, 10);
    return bild;
}

QImage rotLiniertesBlatt()
{
    QImage bild = leeresBlatt();
    for (int y = 6; y <= 12; y += 2)
        auftragen(bild, 4, y, {"rrrrrrrr"}, 8);
    return bild;
}

QImage tuerMitPfeil()
{
    return bild16({"................", "......kkkkkkkk..", "......kmmmmmmk..",
                   "......kmmmmmmk..", "......kmmmmmmk..", "...r..kmmmmmmk..",
                   "..rr..kmmmmmmk..", ".rrrrrrrrrrmmk..", "rrrrrrrrrrrmyk..",
                   ".rrrrrrrrrrmmk..", "..rr..kmmmmmmk..", "...r..kmmmmmmk..",
                   "......kmmmmmmk..", "......kmmmmmmk..", "......kmmmmmmk..",
                   "....kkkkkkkkkkkk"});
}

QImage zeichnen(int index)
{
    switch (index) {
    case BildAusschneiden: return schere();
    case BildKopieren: return zweiBlaetter();
    case BildEinfuegen: return klemmbrett();
    case BildRueckgaengig: return pfeilLinks();
    case BildWiederherstellen: return pfeilLinks().mirrored(true, false);
    case BildNeu: return leeresBlatt();
    case BildOeffnen: return offenerOrdner();
    case BildSpeichern: return diskette();
    case BildDrucken: return drucker(false);
    case BildHorizontal: return horizontalAngeordnet();
    case BildVertikal: return vertikalAngeordnet();
    case BildUeberlappend: return ueberlappend();
    case BildKalenderErstellen: return kalenderEins();
    case BildKalenderBearbeiten: return kalenderEinsZweiDrei();
    case BildKalenderVerbinden: return rotLiniertesBlatt();
    case BildBeenden: return tuerMitPfeil();
    case BildDruckenAlles: return drucker(true);
    default: return QImage();
    }
}

// The same pictures as drawings on a 32-unit grid, for every size but 16
// pixels: a desktop scaled to 150 or 200 % gets them sharp at its own pixel
// size instead of the pixel maps enlarged. Outlines lie on half units, so
// that they fall on whole pixels at 32 and 64 pixels.
namespace zeichnung {

QColor farbe(char c) { return QColor::fromRgba(palettenFarbe(c)); }

QPen stift(char c, qreal breite = 1.0)
{
    return QPen(farbe(c), breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void flaeche(QPainter &p, const QPolygonF &umriss, char fuellung, char rand = 'k')
{
    p.setPen(stift(rand));
    p.setBrush(farbe(fuellung));
    p.drawPolygon(umriss);
}

void kasten(QPainter &p, const QRectF &r, char fuellung, char rand = 'k')
{
    p.setPen(stift(rand));
    p.setBrush(farbe(fuellung));
    p.drawRect(r);
}

// Lines of text on a sheet: from x1 to x2, from y on every 3 units.
void zeilen(QPainter &p, qreal x1, qreal x2, qreal y, int anzahl, char c)
{
    p.setPen(stift(c));
    for (int i = 0; i < anzahl; ++i)
        p.drawLine(QPointF(x1, y + 3 * i), QPointF(i == anzahl - 1 ? x2 - 3 : x2, y + 3 * i));
}

void schere(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto &[oben, unten] : {std::pair{QPointF(7, 1.5), QPointF(19.5, 19)},
                                      std::pair{QPointF(25, 1.5), QPointF(12.5, 19)}}) {
        p.setPen(QPen(farbe('k'), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(oben, unten);
        p.setPen(QPen(farbe('s'), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(oben, unten);
    }
    p.setPen(QPen(farbe('n'), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.5, 24.5), 4.8, 4.8);
    p.drawEllipse(QPointF(22.5, 24.5), 4.8, 4.8);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe('k'));
    p.drawEllipse(QPointF(16, 13.2), 1.3, 1.3);
}

void zweiBlaetter(QPainter &p)
{
    kasten(p, QRectF(1.5, 1.5, 16, 20), 'w');
    zeilen(p, 4, 15, 5.5, 5, 'k');
    kasten(p, QRectF(12.5, 10.5, 18, 20), 'w', 'n');
    zeilen(p, 15, 28, 14.5, 5, 'k');
}

void klemmbrett(QPainter &p)
{
    kasten(p, QRectF(2.5, 3.5, 21, 26), 'o');
    kasten(p, QRectF(8.5, 1.5, 9, 5), 's');
    kasten(p, QRectF(13.5, 11.5, 17, 19), 'w');
    zeilen(p, 16, 28, 15.5, 5, 'n');
}

void pfeilLinks(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bogen;
    bogen.moveTo(8, 16);
    bogen.cubicTo(8, 9.5, 12, 6.5, 17, 6.5);
    bogen.cubicTo(23, 6.5, 27.5, 10.5, 27.5, 16);
    bogen.cubicTo(27.5, 21.5, 23.5, 25.5, 17, 26);
    p.setPen(QPen(farbe('n'), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bogen);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe('n'));
    p.drawPolygon(QPolygonF({QPointF(0.5, 15), QPointF(15.5, 15), QPointF(8, 23.5)}));
}

QPolygonF blattUmriss()
{
    return QPolygonF({QPointF(5.5, 1.5), QPointF(20.5, 1.5), QPointF(26.5, 7.5),
                      QPointF(26.5, 30.5), QPointF(5.5, 30.5)});
}

void leeresBlatt(QPainter &p)
{
    flaeche(p, blattUmriss(), 'w');
    flaeche(p, QPolygonF({QPointF(20.5, 1.5), QPointF(20.5, 7.5), QPointF(26.5, 7.5)}), 's');
}

void offenerOrdner(QPainter &p)
{
    flaeche(p,
            QPolygonF({QPointF(1.5, 27.5), QPointF(1.5, 6.5), QPointF(3.5, 4.5), QPointF(9.5, 4.5),
                       QPointF(11.5, 6.5), QPointF(23.5, 6.5), QPointF(23.5, 13.5),
                       QPointF(1.5, 27.5)}),
            'o');
    p.setRenderHint(QPainter::Antialiasing);
    flaeche(p,
            QPolygonF({QPointF(7.5, 13.5), QPointF(30.5, 13.5), QPointF(24.5, 27.5),
                       QPointF(1.5, 27.5)}),
            'y');
}

void diskette(QPainter &p)
{
    kasten(p, QRectF(2.5, 2.5, 27, 27), 'n');
    kasten(p, QRectF(6.5, 3.5, 19, 10), 'w', 'w');
    zeilen(p, 9, 26, 6.5, 2, 'g');
    p.fillRect(QRectF(8, 18, 16, 11), farbe('s'));
    p.fillRect(QRectF(11, 20, 3, 7), farbe('n'));
}

void drucker(QPainter &p, bool mitA)
{
    kasten(p, QRectF(8.5, 1.5, 15, 12), 'w');
    kasten(p, QRectF(2.5, 12.5, 27, 11), 's');
    p.fillRect(QRectF(3, 20, 26, 3), farbe('g'));
    p.fillRect(QRectF(24, 15, 3, 2), farbe('G'));
    kasten(p, QRectF(6.5, 23.5, 19, 6), 'w');
    if (mitA) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(farbe('r'), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(QPolygonF({QPointF(12, 12), QPointF(16, 3), QPointF(20, 12)}));
        p.drawLine(QPointF(13.5, 9), QPointF(18.5, 9));
    } else {
        zeilen(p, 11, 21, 4.5, 3, 'k');
    }
}

// A window with its dark blue title bar.
void fenster(QPainter &p, const QRectF &r)
{
    kasten(p, r, 'w');
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3), farbe('n'));
}

void horizontalAngeordnet(QPainter &p)
{
    fenster(p, QRectF(0.5, 0.5, 31, 15));
    fenster(p, QRectF(0.5, 15.5, 31, 16));
}

void vertikalAngeordnet(QPainter &p)
{
    fenster(p, QRectF(0.5, 0.5, 15, 31));
    fenster(p, QRectF(15.5, 0.5, 16, 31));
}

void ueberlappend(QPainter &p)
{
    fenster(p, QRectF(0.5, 0.5, 19, 15));
    fenster(p, QRectF(6.5, 8.5, 19, 15));
    fenster(p, QRectF(12.5, 16.5, 19, 15));
}

void kalenderBlatt(QPainter &p)
{
    kasten(p, QRectF(2.5, 3.5, 27, 27), 'w');
    kasten(p, QRectF(2.5, 3.5, 27, 6), 'r');
    for (qreal x : {8.5, 21.5})
        kasten(p, QRectF(x, 0.5, 2, 6), 'g');
}

// Digits as strokes of a seven-segment display, in a box of w x h units.
void ziffer(QPainter &p, int z, const QRectF &r)
{
    const QPointF a = r.topLeft(), b = r.topRight(), c = QPointF(r.right(), r.center().y()),
                  d = QPointF(r.left(), r.center().y()), e = r.bottomRight(), f = r.bottomLeft();
    switch (z) {
    case 1:
        p.drawPolyline(QPolygonF({QPointF(a.x(), a.y() + 2), QPointF(r.center().x(), a.y()),
                                  QPointF(r.center().x(), f.y())}));
        break;
    case 2: p.drawPolyline(QPolygonF({a, b, c, d, f, e})); break;
    case 3:
        p.drawPolyline(QPolygonF({a, b, e, f}));
        p.drawLine(d, c);
        break;
    default: break;
    }
}

void kalenderEins(QPainter &p)
{
    kalenderBlatt(p);
    p.setPen(stift('k', 2.5));
    ziffer(p, 1, QRectF(11.5, 13, 6, 13.5));
    p.drawLine(QPointF(11, 26.5), QPointF(20, 26.5));
}

void kalenderEinsZweiDrei(QPainter &p)
{
    kalenderBlatt(p);
    p.setPen(stift('k', 2));
    ziffer(p, 1, QRectF(5, 14, 4, 11));
    ziffer(p, 2, QRectF(12, 14, 5, 11));
    ziffer(p, 3, QRectF(20, 14, 5, 11));
}

void rotLiniertesBlatt(QPainter &p)
{
    leeresBlatt(p);
    p.setPen(stift('r', 2));
    for (qreal y = 13; y <= 25; y += 4)
        p.drawLine(QPointF(9, y), QPointF(23, y));
}

void tuerMitPfeil(QPainter &p)
{
    kasten(p, QRectF(13.5, 2.5, 14, 27), 'm');
    p.setPen(stift('k'));
    p.drawLine(QPointF(8, 30.5), QPointF(32, 30.5));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe('y'));
    p.drawEllipse(QPointF(24, 17), 1.5, 1.5);
    p.setBrush(farbe('r'));
    p.drawPolygon(QPolygonF({QPointF(0.5, 16), QPointF(8.5, 8.5), QPointF(8.5, 13.5),
                             QPointF(22, 13.5), QPointF(22, 18.5), QPointF(8.5, 18.5),
                             QPointF(8.5, 23.5)}));
}

// Draws picture index on a 32-unit grid; false for a free index and for
// the mirrored ones.
bool zeichnen(QPainter &p, int index)
{
    switch (index) {
    case BildAusschneiden: schere(p); break;
    case BildKopieren: zweiBlaetter(p); break;
    case BildEinfuegen: klemmbrett(p); break;
    case BildRueckgaengig: pfeilLinks(p); break;
    case BildNeu: leeresBlatt(p); break;
    case BildOeffnen: offenerOrdner(p); break;
    case BildSpeichern: diskette(p); break;
    case BildDrucken: drucker(p, false); break;
    case BildHorizontal: horizontalAngeordnet(p); break;
    case BildVertikal: vertikalAngeordnet(p); break;
    case BildUeberlappend: ueberlappend(p); break;
    case BildKalenderErstellen: kalenderEins(p); break;
    case BildKalenderBearbeiten: kalenderEinsZweiDrei(p); break;
    case BildKalenderVerbinden: rotLiniertesBlatt(p); break;
    case BildBeenden: tuerMitPfeil(p); break;
    case BildDruckenAlles: drucker(p, true); break;
    default: return false;
    }
    return true;
}

} // namespace zeichnung

// The picture of an index at a size in device pixels: the pixel map at 16,
// the drawing at any other size.
QImage listenBildIn(int index, int groesse)
{
    if (index == BildWiederherstellen)
        return listenBildIn(BildRueckgaengig, groesse).mirrored(true, false);
    if (groesse == 16)
        return zeichnen(index);
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.scale(groesse / 32.0, groesse / 32.0);
    zeichnung::zeichnen(p, index);
    return bild;
}

// Paints an image-list picture at the size it is asked for, so that menus and
// tool bars are sharp at any scale of the desktop. Pictures are kept in the
// application's pixmap cache by index, size and mode.
class ListenBildMaler : public QIconEngine {
public:
    explicit ListenBildMaler(int index) : index_(index) {}

    QIconEngine *clone() const override { return new ListenBildMaler(index_); }
    QString key() const override { return u"kob-listenbild"_s; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        const int seite = std::min(groesse.width(), groesse.height());
        return {seite, seite};
    }

    QPixmap pixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State) override
    {
        const int seite = std::min(groesse.width(), groesse.height());
        if (seite <= 0)
            return {};
        const QString schluessel =
            u"kob-bild-%1-%2-%3"_s.arg(index_).arg(seite).arg(int(modus));
        QPixmap bild;
        if (QPixmapCache::find(schluessel, &bild))
            return bild;
        bild = QPixmap::fromImage(listenBildIn(index_, seite));
        if (modus == QIcon::Disabled || modus == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            bild = QApplication::style()->generatedIconPixmap(modus, bild, &option);
        }
        QPixmapCache::insert(schluessel, bild);
        return bild;
    }

    void paint(QPainter *p, const QRect &ziel, QIcon::Mode modus, QIcon::State zustand) override
    {
        const qreal dpr = p->device() ? p->device()->devicePixelRatio() : 1.0;
        QPixmap bild = pixmap(ziel.size() * dpr, modus, zustand);
        bild.setDevicePixelRatio(dpr);
        p->drawPixmap(ziel.topLeft(), bild);
    }

private:
    int index_;
};

// The program icon: a plan sheet with the red head of a calendar leaf, ruled
// lines and a green tick, drawn on a 32-unit grid and scaled to each size.
QPixmap symbolZeichnen(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 32.0, groesse / 32.0);

    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 2.5, 25, 28), 2.5, 2.5);
    QPainterPath kopf;
    kopf.setFillRule(Qt::WindingFill);
    kopf.addRoundedRect(QRectF(3.5, 2.5, 25, 8), 2.5, 2.5);
    kopf.addRect(QRectF(3.5, 6.5, 25, 4));
    p.setBrush(QColor(200, 30, 30));
    p.drawPath(kopf);

    p.setPen(QPen(QColor(0, 0, 128), 1.6));
    for (qreal y = 15; y <= 27; y += 4)
        p.drawLine(QPointF(7, y), QPointF(17, y));

    QPainterPath haken;
    haken.moveTo(18, 19);
    haken.lineTo(21.5, 23.5);
    haken.lineTo(28, 13);
    p.setPen(QPen(QColor(0, 128, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(haken);
    return bild;
}

} // namespace

QIcon ListenBild(int index)
{
    return zeichnen(index).isNull() ? QIcon() : QIcon(new ListenBildMaler(index));
}

// The grid draws the tick in every set KS cell, so it is made once and kept in
// the application's pixmap cache.
QPixmap HakenBild()
{
    const QString schluessel = u"kob-haken"_s;
    QPixmap haken;
    if (QPixmapCache::find(schluessel, &haken))
        return haken;
    haken = QPixmap::fromImage(ausMuster(
        {"wwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwsww", "wwwwwwwwwwwwwwsGsw",
         "wwwwwwwwwwwwwsGGsw", "wwwwwwwwwwwwsGGsww", "wwwwwwwwwwwsGGswww",
         "wwwsswwwwwsGGswwww", "wwsGGswwwsGGswwwww", "wwwsGGswsGGswwwwww",
         "wwwwsGGsGGswwwwwww", "wwwwwsGGGswwwwwwww", "wwwwwwsGswwwwwwwww",
         "wwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwww"},
        18));
    QPixmapCache::insert(schluessel, haken);
    return haken;
}

QIcon ProgrammSymbol()
{
    QIcon symbol;
    for (int groesse : {16, 32, 48, 64})
        symbol.addPixmap(symbolZeichnen(groesse));
    return symbol;
}

} // namespace kob
