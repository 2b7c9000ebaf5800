#include "qpaintercanvas.h"

#include "util/fehler.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace kob {

QPainterCanvas::QPainterCanvas(QPagedPaintDevice &geraet)
    : geraet_(geraet), name_(u"Arial"_s)
{
}

QPainterCanvas::~QPainterCanvas()
{
    if (painter_.isActive())
        painter_.end();
}

int QPainterCanvas::dpiX() const { return geraet_.logicalDpiX(); }
int QPainterCanvas::dpiY() const { return geraet_.logicalDpiY(); }
int QPainterCanvas::breite() const { return geraet_.width(); }
int QPainterCanvas::hoehe() const { return geraet_.height(); }

int QPainterCanvas::farbAnzahl() const
{
    if (auto *drucker = dynamic_cast<QPrinter *>(&geraet_))
        if (drucker->colorMode() == QPrinter::GrayScale)
            return 2;
    const int farben = geraet_.colorCount();
    return farben > 256 ? -1 : farben;
}

void QPainterCanvas::setTitel(const QString &titel)
{
    if (auto *drucker = dynamic_cast<QPrinter *>(&geraet_))
        drucker->setDocName(titel);
    else if (auto *pdf = dynamic_cast<QPdfWriter *>(&geraet_))
        pdf->setTitle(titel);
}

void QPainterCanvas::beginnen()
{
    if (!painter_.begin(&geraet_))
        throw Fehler(u"Der Druck kann nicht beginnen: der Drucker oder die Ausgabedatei ist "
                     "nicht bereit."_s);
}

void QPainterCanvas::neueSeite() { geraet_.newPage(); }

void QPainterCanvas::beenden()
{
    if (painter_.isActive())
        painter_.end();
}

void QPainterCanvas::setSchriftName(const QString &name)
{
    if (name_ == name)
        return;
    name_ = name;
    schriftGueltig_ = false;
}

void QPainterCanvas::setSchriftHoehe(int pixel)
{
    if (hoehe_ == pixel)
        return;
    hoehe_ = pixel;
    schriftGueltig_ = false;
}

void QPainterCanvas::setFett(bool fett)
{
    if (fett_ == fett)
        return;
    fett_ = fett;
    schriftGueltig_ = false;
}

void QPainterCanvas::setKursiv(bool kursiv)
{
    if (kursiv_ == kursiv)
        return;
    kursiv_ = kursiv;
    schriftGueltig_ = false;
}

void QPainterCanvas::setSchriftFarbe(const Farbe &farbe)
{
    farbe_ = QColor(farbe.rot, farbe.gruen, farbe.blau);
}

QFont QPainterCanvas::schrift()
{
    if (schriftGueltig_)
        return schrift_;
    // Qt's pixel size is the em height; the prints ask for the cell height.
    // Measure the cell at a large probe size and scale.
    constexpr int probe = 1000;
    QFont f(name_);
    f.setBold(fett_);
    f.setItalic(kursiv_);
    f.setPixelSize(probe);
    const qreal zelle = QFontMetricsF(f, &geraet_).height();
    const int pixel = zelle > 0 ? qRound(hoehe_ * probe / zelle) : hoehe_;
    f.setPixelSize(qMax(1, pixel));
    schrift_ = f;
    schriftGueltig_ = true;
    return schrift_;
}

void QPainterCanvas::bewegeZu(int x, int y)
{
    posX_ = x;
    posY_ = y;
}

void QPainterCanvas::linieZu(int x, int y)
{
    if (painter_.isActive()) {
        painter_.setPen(QPen(Qt::black, stift_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawLine(QPoint(posX_, posY_), QPoint(x, y));
    }
    posX_ = x;
    posY_ = y;
}

void QPainterCanvas::text(int x, int y, const QString &text)
{
    if (!painter_.isActive() || text.isEmpty())
        return;
    const QFont f = schrift();
    painter_.setFont(f);
    const QFontMetricsF fm(f, &geraet_);
    painter_.fillRect(QRectF(x, y, fm.horizontalAdvance(text), fm.height()), Qt::white);
    painter_.setPen(farbe_);
    painter_.drawText(QPointF(x, y + fm.ascent()), text);
}

int QPainterCanvas::textBreite(const QString &text)
{
    return qRound(QFontMetricsF(schrift(), &geraet_).horizontalAdvance(text));
}

void QPainterCanvas::bildStrecken(const Rechteck &ziel, const Bild &bild)
{
    if (!painter_.isActive() || bild.leer()
        || bild.rgb.size() < size_t(bild.breite) * size_t(bild.hoehe) * 3)
        return;
    const QImage bildQt(bild.rgb.data(), bild.breite, bild.hoehe, bild.breite * 3,
                        QImage::Format_RGB888);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(QRect(ziel.links, ziel.oben, ziel.rechts - ziel.links,
                             ziel.unten - ziel.oben),
                       bildQt);
}

} // namespace kob
