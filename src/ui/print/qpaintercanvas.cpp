#include "ui/print/qpaintercanvas.h"

#include "core/util/fehler.h"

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
    bilder_.clear();
    seiteInKopie_ = 1;
    geraetSeiteBelegt_ = false;
    ausgegeben_ = 0;
    seiteBetreten();
}

bool QPainterCanvas::seiteGedruckt() const
{
    return bereich_.isEmpty() || bereich_.contains(seiteInKopie_);
}

// The device starts with one page; every further page that is printed needs
// a new one, pages outside the range none.
void QPainterCanvas::seiteBetreten()
{
    if (!seiteGedruckt())
        return;
    if (geraetSeiteBelegt_)
        geraet_.newPage();
    geraetSeiteBelegt_ = true;
    ++ausgegeben_;
}

void QPainterCanvas::neueSeite()
{
    ++seiteInKopie_;
    seiteBetreten();
}

void QPainterCanvas::neueKopie()
{
    seiteInKopie_ = 1;
    seiteBetreten();
}

void QPainterCanvas::beenden()
{
    if (painter_.isActive())
        painter_.end();
    bilder_.clear();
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
    if (zeichnenMoeglich()) {
        painter_.setPen(QPen(Qt::black, stift_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawLine(QPoint(posX_, posY_), QPoint(x, y));
    }
    posX_ = x;
    posY_ = y;
}

void QPainterCanvas::text(int x, int y, const QString &text) { schreiben(x, y, text, -1); }

void QPainterCanvas::textBis(int x, int y, const QString &text, int rechts)
{
    if (rechts > x)
        schreiben(x, y, text, rechts);
}

// rechts < 0: the whole text.
void QPainterCanvas::schreiben(int x, int y, const QString &text, int rechts)
{
    if (!zeichnenMoeglich() || text.isEmpty())
        return;
    const QFont f = schrift();
    painter_.setFont(f);
    const QFontMetricsF fm(f, &geraet_);
    const QRectF zelle(x, y, fm.horizontalAdvance(text), fm.height());
    const bool schneiden = rechts >= 0 && zelle.right() > rechts;
    const QRectF sichtbar = schneiden ? zelle & QRectF(x, y, rechts - x, fm.height()) : zelle;
    // Only a text that is cut gets a clip: a clip on every text would bloat
    // the PDF.
    if (schneiden) {
        painter_.save();
        painter_.setClipRect(sichtbar);
    }
    painter_.fillRect(sichtbar, Qt::white);
    painter_.setPen(farbe_);
    painter_.drawText(QPointF(x, y + fm.ascent()), text);
    if (schneiden)
        painter_.restore();
}

int QPainterCanvas::textBreite(const QString &text)
{
    return qRound(QFontMetricsF(schrift(), &geraet_).horizontalAdvance(text));
}

void QPainterCanvas::bildStrecken(const Rechteck &ziel, const Bild &bild)
{
    const int breite = ziel.rechts - ziel.links;
    const int hoehe = ziel.unten - ziel.oben;
    if (!zeichnenMoeglich() || bild.leer() || breite <= 0 || hoehe <= 0
        || bild.rgb.size() < size_t(bild.breite) * size_t(bild.hoehe) * 3)
        return;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(QRect(ziel.links, ziel.oben, breite, hoehe),
                       geraeteBild(bild, breite, hoehe));
}

// The picture at the size it is drawn at: a large one is scaled down once,
// a small one is kept as it is and stretched by the device.
const QImage &QPainterCanvas::geraeteBild(const Bild &bild, int breite, int hoehe)
{
    const size_t inhalt = qHash(QByteArrayView(reinterpret_cast<const char *>(bild.rgb.data()),
                                               qsizetype(bild.rgb.size())));
    const BildSchluessel schluessel{inhalt, bild.breite, bild.hoehe, breite, hoehe};
    const auto gefunden = bilder_.find(schluessel);
    if (gefunden != bilder_.end())
        return gefunden->second;
    const QImage quelle(bild.rgb.data(), bild.breite, bild.hoehe, bild.breite * 3,
                        QImage::Format_RGB888);
    QImage geraet = bild.breite > breite || bild.hoehe > hoehe
                        ? quelle.scaled(breite, hoehe, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation)
                        : quelle.copy();
    return bilder_.emplace(schluessel, std::move(geraet)).first->second;
}

} // namespace kob
