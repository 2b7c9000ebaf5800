#pragma once
// The canvas on a real paint device: a QPrinter (printer, PDF file, preview)
// or a QPdfWriter. Font heights are cell heights in device pixels, converted
// once here to Qt's em-based pixel size; text is written on an opaque white
// background at the top-left corner of its cell. A page range chosen in the
// print dialog is kept here: pages outside it are drawn nowhere.

#include "core/print/canvas.h"

#include <QFont>
#include <QImage>
#include <QPageRanges>
#include <QPainter>

#include <map>
#include <tuple>

class QPagedPaintDevice;

namespace kob {

class QPainterCanvas : public Canvas {
public:
    explicit QPainterCanvas(QPagedPaintDevice &geraet);
    ~QPainterCanvas() override;

    int dpiX() const override;
    int dpiY() const override;
    int breite() const override;
    int hoehe() const override;
    int farbAnzahl() const override;

    void setTitel(const QString &titel) override;
    // Throws Fehler when the device cannot be painted on.
    void beginnen() override;
    void neueSeite() override;
    void neueKopie() override;
    void beenden() override;

    // Only these pages of every copy reach the device (empty: all pages).
    void setSeitenbereich(const QPageRanges &seiten) { bereich_ = seiten; }
    // Pages that reached the device in the last job.
    int ausgegebeneSeiten() const { return ausgegeben_; }

    void setSchriftName(const QString &name) override;
    void setSchriftHoehe(int pixel) override;
    int schriftHoehe() const override { return hoehe_; }
    void setFett(bool fett) override;
    void setKursiv(bool kursiv) override;
    void setSchriftFarbe(const Farbe &farbe) override;
    void setStiftBreite(int pixel) override { stift_ = pixel; }
    void bewegeZu(int x, int y) override;
    void linieZu(int x, int y) override;
    void text(int x, int y, const QString &text) override;
    void textBis(int x, int y, const QString &text, int rechts) override;
    int textBreite(const QString &text) override;
    void bildStrecken(const Rechteck &ziel, const Bild &bild) override;

    // The font as it is drawn (for tests of the height conversion).
    QFont schrift();

private:
    bool seiteGedruckt() const;
    bool zeichnenMoeglich() const { return painter_.isActive() && seiteGedruckt(); }
    void seiteBetreten();
    void schreiben(int x, int y, const QString &text, int rechts);
    const QImage &geraeteBild(const Bild &bild, int breite, int hoehe);

    QPagedPaintDevice &geraet_;
    QPainter painter_;
    QString name_;
    int hoehe_ = 0;
    bool fett_ = false;
    bool kursiv_ = false;
    QColor farbe_ = Qt::black;
    int stift_ = 1;
    int posX_ = 0, posY_ = 0;
    QFont schrift_;
    bool schriftGueltig_ = false;
    QPageRanges bereich_;
    int seiteInKopie_ = 1;
    bool geraetSeiteBelegt_ = false;
    int ausgegeben_ = 0;
    // Each picture is scaled once a job to the size it is drawn at and then
    // reused, so a PDF holds it once however many copies and pages show it.
    using BildSchluessel = std::tuple<size_t, int, int, int, int>;
    std::map<BildSchluessel, QImage> bilder_;
};

} // namespace kob
