// Paints the start-up picture of KOB (400 x 266) and writes it as a JPEG file
// through libjpeg: a calendar leaf of a course with its school days, a pencil,
// the program name and the version.

#include <QGuiApplication>
#include <QImage>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <jpeglib.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int breite = 400;
constexpr int hoehe = 266;

void hintergrund(QPainter &p)
{
    QLinearGradient verlauf(0, 0, 0, hoehe);
    verlauf.setColorAt(0, QColor(11, 42, 85));
    verlauf.setColorAt(1, QColor(30, 95, 143));
    p.fillRect(0, 0, breite, hoehe, verlauf);
    // a few faint lines like ruled paper
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int y = 20; y < hoehe; y += 22)
        p.drawLine(0, y, breite, y);
}

void kalenderblatt(QPainter &p)
{
    const QRectF blatt(26, 46, 140, 168);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70)); // shadow
    p.drawRoundedRect(blatt.translated(5, 6), 8, 8);
    p.setBrush(Qt::white);
    p.drawRoundedRect(blatt, 8, 8);

    QPainterPath kopf;
    kopf.setFillRule(Qt::WindingFill);
    kopf.addRoundedRect(QRectF(blatt.left(), blatt.top(), blatt.width(), 38), 8, 8);
    kopf.addRect(QRectF(blatt.left(), blatt.top() + 20, blatt.width(), 18));
    p.setBrush(QColor(200, 30, 30));
    p.drawPath(kopf);

    // the rings of the binding
    p.setBrush(QColor(60, 60, 60));
    for (int i = 0; i < 4; ++i) {
        const qreal x = blatt.left() + 22 + i * 32;
        p.drawRoundedRect(QRectF(x, blatt.top() - 9, 6, 18), 3, 3);
    }

    QFont schrift(u"DejaVu Sans"_s);
    schrift.setBold(true);
    schrift.setPixelSize(15);
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(QRectF(blatt.left(), blatt.top() + 12, blatt.width(), 24), Qt::AlignCenter,
               u"LEHRGANG"_s);

    // five school days a week, four weeks; a holiday in the third week
    schrift.setPixelSize(10);
    p.setFont(schrift);
    const QStringList tage = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s};
    const qreal x0 = blatt.left() + 10;
    const qreal spalte = 24;
    for (int s = 0; s < 5; ++s) {
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(x0 + s * spalte, blatt.top() + 44, spalte, 14), Qt::AlignCenter,
                   tage[s]);
    }
    schrift.setBold(false);
    schrift.setPixelSize(11);
    p.setFont(schrift);
    for (int w = 0; w < 4; ++w) {
        for (int s = 0; s < 5; ++s) {
            const QRectF zelle(x0 + s * spalte + 1, blatt.top() + 62 + w * 25, spalte - 3, 21);
            const bool feiertag = (w == 2 && s >= 3);
            p.setPen(Qt::NoPen);
            p.setBrush(feiertag ? QColor(250, 215, 215) : QColor(214, 236, 214));
            p.drawRoundedRect(zelle, 3, 3);
            p.setPen(feiertag ? QColor(190, 20, 20) : QColor(0, 100, 0));
            p.drawText(zelle, Qt::AlignCenter, QString::number(w * 7 + s + 1));
        }
    }
}

void bleistift(QPainter &p)
{
    p.save();
    p.translate(172, 218);
    p.rotate(-16);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(0, -6, 92, 12));
    p.setBrush(QColor(235, 120, 130));
    p.drawRect(QRectF(92, -6, 12, 12));
    QPainterPath spitze;
    spitze.moveTo(0, -6);
    spitze.lineTo(-20, 0);
    spitze.lineTo(0, 6);
    spitze.closeSubpath();
    p.setBrush(QColor(240, 215, 170));
    p.drawPath(spitze);
    QPainterPath mine;
    mine.moveTo(-13, -2.1);
    mine.lineTo(-20, 0);
    mine.lineTo(-13, 2.1);
    mine.closeSubpath();
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(mine);
    p.restore();
}

void texte(QPainter &p)
{
    QFont schrift(u"DejaVu Sans"_s);
    schrift.setBold(true);
    // as large as the space right of the calendar leaf allows
    for (int groesse = 30; groesse > 12; --groesse) {
        schrift.setPixelSize(groesse);
        if (QFontMetrics(schrift).horizontalAdvance(u"KOB-PLANUNG"_s) <= 200)
            break;
    }
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(QRectF(182, 56, 212, 44), Qt::AlignLeft | Qt::AlignVCenter, u"KOB-PLANUNG"_s);

    p.setPen(QPen(QColor(250, 200, 40), 3));
    p.drawLine(182, 106, 380, 106);

    schrift.setBold(false);
    schrift.setPixelSize(14);
    p.setFont(schrift);
    p.setPen(QColor(230, 240, 250));
    p.drawText(QRectF(182, 116, 210, 60), Qt::AlignLeft | Qt::TextWordWrap,
               u"Lehrstoffverteilung für lehrgangsmäßig geführte Berufsschulen"_s);

    schrift.setPixelSize(12);
    p.setFont(schrift);
    p.setPen(QColor(190, 210, 230));
    p.drawText(QRectF(182, 226, 204, 20), Qt::AlignRight | Qt::AlignVCenter,
               u"Version 4.0.3"_s);
}

bool alsJpegSchreiben(const QImage &bild, const char *dateiName)
{
    std::FILE *datei = std::fopen(dateiName, "wb");
    if (!datei)
        return false;
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr fehler;
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, datei);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW zeile = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(datei) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: splashbild ZIEL.jpg\n");
        return 2;
    }
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    hintergrund(p);
    kalenderblatt(p);
    bleistift(p);
    texte(p);
    p.end();
    if (!alsJpegSchreiben(bild, argv[1])) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", argv[1]);
        return 1;
    }
    return 0;
}
