#pragma once
// The canvas on a real paint device: a QPrinter (printer, PDF file, preview)
// or a QPdfWriter. Font heights are cell heights in device pixels, converted
// once here to Qt's em-based pixel size; text is written on an opaque white
// background at the top-left corner of its cell.

#include "print/canvas.h"

#include <QFont>
#include <QPainter>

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
    void beenden() override;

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
    int textBreite(const QString &text) override;
    void bildStrecken(const Rechteck &ziel, const Bild &bild) override;

    // The font as it is drawn (for tests of the height conversion).
    QFont schrift();

private:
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
};

} // namespace kob
