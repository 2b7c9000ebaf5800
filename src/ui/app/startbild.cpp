#include "ui/app/startbild.h"

#include "core/print/jpegbild.h"
#include "core/util/fehler.h"

#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QScreen>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int bildBreite = 400;
constexpr int bildHoehe = 266;
constexpr int rand = 1; // the black border around the picture
// The picture is decoded through libjpeg, like the school logo of the prints.
QImage splashBild()
{
    QFile datei(u":/splash.jpg"_s);
    if (!datei.open(QIODevice::ReadOnly))
        return QImage();
    try {
        const Bild bild = JpegDekodieren(datei.readAll());
        return QImage(bild.rgb.data(), bild.breite, bild.hoehe, bild.breite * 3,
                      QImage::Format_RGB888)
            .copy();
    } catch (const Fehler &) {
        return QImage(); // a plain black window is still a splash
    }
}

} // namespace

Startbild::Startbild(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      bildAnzeige(new QLabel(this))
{
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::black);
    setPalette(farben);
    setAutoFillBackground(true);
    setFixedSize(bildBreite + 2 * rand, bildHoehe + 2 * rand);

    bildAnzeige->setGeometry(rand, rand, bildBreite, bildHoehe);
    const QImage bild = splashBild();
    if (!bild.isNull())
        bildAnzeige->setPixmap(QPixmap::fromImage(
            bild.scaled(bildBreite, bildHoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    zentrieren();
}

bool Startbild::hatBild() const
{
    return !bildAnzeige->pixmap().isNull();
}

void Startbild::showEvent(QShowEvent *event)
{
    zentrieren();
    QWidget::showEvent(event);
}

void Startbild::zentrieren()
{
    if (const QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

} // namespace kob
