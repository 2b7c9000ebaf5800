#include "ui/gemeinsam/bilder.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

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
    const QImage bild = zeichnen(index);
    return bild.isNull() ? QIcon() : QIcon(QPixmap::fromImage(bild));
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
