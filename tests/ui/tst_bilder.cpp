// The program's own pictures and the two windows that show them: the image
// list, the tick of the grid, the program icon, the splash picture and the
// About box.
#include "ui/app/infodialog.h"
#include "ui/gemeinsam/bilder.h"
#include "ui/app/startbild.h"
#include "core/print/jpegbild.h"
#include "dialoganzeige.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QList<int> &benutzteIndexe()
{
    static const QList<int> indexe = {BildAusschneiden, BildKopieren, BildEinfuegen,
        BildRueckgaengig, BildWiederherstellen, BildNeu, BildOeffnen, BildSpeichern, BildDrucken,
        BildHorizontal, BildVertikal, BildUeberlappend, BildKalenderErstellen,
        BildKalenderBearbeiten, BildKalenderVerbinden, BildBeenden, BildDruckenAlles};
    return indexe;
}

QImage bild16(int index)
{
    return ListenBild(index).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture as a tool bar of 16 x 16 asks for it on a scaled desktop.
QImage skaliert(int index, qreal skalierung, QIcon::Mode modus = QIcon::Normal)
{
    return ListenBild(index)
        .pixmap(QSize(16, 16), skalierung, modus)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Pixels that blur an edge: partly transparent, or of a colour the 16 x 16
// map does not use.
int unscharfePixel(const QImage &bild, const QImage &karte)
{
    QSet<QRgb> farben;
    for (int y = 0; y < karte.height(); ++y)
        for (int x = 0; x < karte.width(); ++x)
            farben.insert(karte.pixel(x, y));
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if ((qAlpha(p) > 0 && qAlpha(p) < 255) || (qAlpha(p) == 255 && !farben.contains(p)))
                ++anzahl;
        }
    return anzahl;
}

} // namespace

class TestBilder : public QObject {
    Q_OBJECT

private slots:
    void listenbilder_data()
    {
        QTest::addColumn<int>("index");
        for (int i : benutzteIndexe())
            QTest::addRow("%d", i) << i;
    }
    void listenbilder()
    {
        QFETCH(int, index);
        const QIcon symbol = ListenBild(index);
        QVERIFY(!symbol.isNull());
        QVERIFY(symbol.availableSizes().contains(QSize(16, 16)));
        const QImage bild = bild16(index);
        QCOMPARE(bild.size(), QSize(16, 16));
        // a picture with its transparency mask: some pixels see through, some not
        int deckend = 0;
        int durchsichtig = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                (qAlpha(bild.pixel(x, y)) == 255 ? deckend : durchsichtig)++;
        QVERIFY2(deckend > 20, "the picture is nearly empty");
        QVERIFY2(durchsichtig > 0 || index == BildHorizontal || index == BildVertikal,
                 "the picture has no transparent pixel");
    }

    void jedesBildIstAnders()
    {
        QSet<QByteArray> gesehen;
        for (int i : benutzteIndexe()) {
            const QImage bild = bild16(i);
            const QByteArray pixel(reinterpret_cast<const char *>(bild.constBits()),
                                   bild.sizeInBytes());
            QVERIFY2(!gesehen.contains(pixel), qPrintable(QString::number(i)));
            gesehen.insert(pixel);
        }
    }

    void redoIstDasGespiegelteUndo()
    {
        QCOMPARE(bild16(BildWiederherstellen), bild16(BildRueckgaengig).mirrored(true, false));
        QCOMPARE(skaliert(BildWiederherstellen, 2),
                 skaliert(BildRueckgaengig, 2).mirrored(true, false));
    }

    // On a desktop scaled to 150 or 200 % the tool bar asks for 16 x 16 at
    // that scale: it gets the picture drawn at its pixel size, not the map
    // enlarged, every one its own, and greyed out for a disabled command.
    void listenbilderSkaliert_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("skalierung");
        for (int i : benutzteIndexe())
            for (qreal s : {1.5, 2.0})
                QTest::addRow("%d at %g", i, s) << i << s;
    }
    void listenbilderSkaliert()
    {
        QFETCH(int, index);
        QFETCH(qreal, skalierung);
        const QPixmap pixmap = ListenBild(index).pixmap(QSize(16, 16), skalierung);
        QCOMPARE(pixmap.devicePixelRatio(), skalierung);
        const QImage bild = skaliert(index, skalierung);
        QCOMPARE(bild.size(), QSize(16, 16) * skalierung);
        const QImage vergroessert =
            bild16(index).scaled(bild.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(bild != vergroessert);
        QVERIFY(bild != bild16(index).scaled(bild.size()));
        if (skalierung == 2.0) // at whole pixels: sharper than the enlarged map
            QVERIFY2(unscharfePixel(bild, bild16(index)) < unscharfePixel(vergroessert, bild16(index)),
                     qPrintable(u"%1 against %2"_s.arg(unscharfePixel(bild, bild16(index)))
                                    .arg(unscharfePixel(vergroessert, bild16(index)))));
        const QImage grau = skaliert(index, skalierung, QIcon::Disabled);
        QCOMPARE(grau.size(), bild.size());
        QVERIFY(grau != bild);
        for (int i : benutzteIndexe())
            QVERIFY2(i == index || skaliert(i, skalierung) != bild, qPrintable(QString::number(i)));
    }

    void freieIndexeHabenKeinBild_data()
    {
        QTest::addColumn<int>("index");
        for (int i : {-1, 5, 9, 10, 11, 12, 13, 23, 1000})
            QTest::addRow("%d", i) << i;
    }
    void freieIndexeHabenKeinBild()
    {
        QFETCH(int, index);
        QVERIFY(ListenBild(index).isNull());
    }

    void haken()
    {
        const QImage bild = HakenBild().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.size(), QSize(18, 14));
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        QCOMPARE(farben, (QSet<QRgb>{qRgb(255, 255, 255), qRgb(0, 128, 0), qRgb(192, 192, 192)}));
        // white all around: the tick stays inside its cell
        for (int x = 0; x < bild.width(); ++x) {
            QCOMPARE(bild.pixel(x, 0), qRgb(255, 255, 255));
            QCOMPARE(bild.pixel(x, bild.height() - 1), qRgb(255, 255, 255));
        }
        QCOMPARE(HakenBild().cacheKey(), HakenBild().cacheKey());
    }

    void programmSymbol()
    {
        const QIcon symbol = ProgrammSymbol();
        QVERIFY(!symbol.isNull());
        for (const QSize groesse : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
            QVERIFY(symbol.availableSizes().contains(groesse));
        const QImage bild = symbol.pixmap(32, 32).toImage();
        QVERIFY(qAlpha(bild.pixel(0, 0)) == 0);    // corners see through
        QVERIFY(qAlpha(bild.pixel(16, 16)) == 255); // the sheet does not
    }

    void splashBildUeberLibjpeg()
    {
        QFile datei(QStringLiteral(":/splash.jpg"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const Bild bild = JpegDekodieren(datei.readAll());
        QCOMPARE(bild.breite, 400);
        QCOMPARE(bild.hoehe, 266);
        QCOMPARE(bild.rgb.size(), size_t(400 * 266 * 3));
    }

    void splashFenster()
    {
        Startbild splash;
        QVERIFY(splash.hatBild());
        QCOMPARE(splash.bildAnzeige->geometry(), QRect(1, 1, 400, 266));
        QCOMPARE(splash.bildAnzeige->pixmap().size(), QSize(400, 266));
        QCOMPARE(splash.size(), QSize(402, 268));
        const Qt::WindowFlags flags = splash.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::black));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.geometry().center(), splash.screen()->availableGeometry().center());
        // the picture is on the screen: its top left shows the dark blue sky
        const QImage gezeigt = splash.grab().toImage();
        QCOMPARE(gezeigt.pixelColor(0, 0), QColor(Qt::black));
        QVERIFY(gezeigt.pixelColor(10, 10).blue() > gezeigt.pixelColor(10, 10).red());
    }

    void infoBox()
    {
        InfoDialog info;
        QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(abweichungVomKlassischen(info.size(), QSize(298, 300)), QString());
        QCOMPARE(info.minimumSize(), info.maximumSize());
        QCOMPARE(info.produktName->text(), QStringLiteral("KOB"));
        QCOMPARE(info.versionAnzeige->text(), QStringLiteral("Version 4.0.3"));
        QCOMPARE(info.beschreibung->text(),
                 QStringLiteral("Programm zur Aufteilung des Lehrstoffes für lehrgangsmäßig "
                                "geführte Berufsschulen"));
        QVERIFY(info.beschreibung->wordWrap());
        for (QLabel *l : {info.produktName, info.versionAnzeige, info.beschreibung})
            QVERIFY(l->alignment() & Qt::AlignHCenter);
        QVERIFY(!info.symbolAnzeige->pixmap().isNull());
        QCOMPARE(sichtbarerText(info.okKnopf->text()), QStringLiteral("OK"));
        QVERIFY(info.okKnopf->isDefault());
        QCOMPARE(info.rahmen->frameShadow(), QFrame::Sunken);
    }

    void infoBoxErstMittigDannAmGegebenenOrt()
    {
        InfoDialog info;
        QVERIFY(info.istErsteAnzeige());
        info.move(0, 0);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QVERIFY(!info.istErsteAnzeige());
        QCOMPARE(info.frameGeometry().center(), info.screen()->availableGeometry().center());
        QTest::mouseClick(info.okKnopf, Qt::LeftButton);
        QCOMPARE(info.result(), int(QDialog::Accepted));
        QVERIFY(!info.isVisible());

        // later showings stay where the main window puts the box
        info.move(300, 300);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QCOMPARE(info.pos(), QPoint(300, 300));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestBilder)
#include "tst_bilder.moc"
