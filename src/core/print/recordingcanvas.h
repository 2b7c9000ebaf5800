#pragma once
// A canvas that keeps every call, for tests and benchmarks. Its device is
// given by the caller (a 600 dpi A4 page, a 300 dpi page, ...) and its text
// width is a fixed rule, half the font height per character, so that every
// position a print computes from a text width can be checked exactly.

#include "core/print/canvas.h"

#include <QStringList>
#include <vector>

namespace kob {

class RecordingCanvas : public Canvas {
public:
    enum class Art {
        Titel,
        Beginnen,
        NeueSeite,
        Beenden,
        SchriftName,
        SchriftHoehe,
        Fett,
        Kursiv,
        SchriftFarbe,
        Stift,
        BewegeZu,
        LinieZu,
        Text,
        Bild,
    };

    // One call with the canvas state at that moment. Points: x/y; lines run
    // from x/y to x2/y2; pictures fill x/y to x2/y2 and keep their size in
    // bildBreite/bildHoehe; setters keep their value in wert. A text cut off
    // by textBis keeps its right limit in x2 (0 for a whole text).
    struct Aufruf {
        Art art = Art::Titel;
        int seite = -1; // page of the running job, counted from 0
        int x = 0, y = 0, x2 = 0, y2 = 0;
        int wert = 0;
        int bildBreite = 0, bildHoehe = 0;
        QString text;
        QString schriftName;
        int schriftHoehe = 0;
        bool fett = false;
        bool kursiv = false;
        Farbe farbe;
        int stift = 1;
    };

    RecordingCanvas(int dpiX, int dpiY, int breite, int hoehe, int farben = 2);

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }
    int breite() const override { return breite_; }
    int hoehe() const override { return hoehe_; }
    int farbAnzahl() const override { return farben_; }

    void setTitel(const QString &titel) override;
    void beginnen() override;
    void neueSeite() override;
    void beenden() override;

    void setSchriftName(const QString &name) override;
    void setSchriftHoehe(int pixel) override;
    int schriftHoehe() const override { return zustand_.schriftHoehe; }
    void setFett(bool fett) override;
    void setKursiv(bool kursiv) override;
    void setSchriftFarbe(const Farbe &farbe) override;
    void setStiftBreite(int pixel) override;
    void bewegeZu(int x, int y) override;
    void linieZu(int x, int y) override;
    void text(int x, int y, const QString &text) override;
    void textBis(int x, int y, const QString &text, int rechts) override;
    int textBreite(const QString &text) override;
    void bildStrecken(const Rechteck &ziel, const Bild &bild) override;

    // Every call so far, and views on them.
    const std::vector<Aufruf> &aufrufe() const { return aufrufe_; }
    std::vector<Aufruf> nur(Art art) const;
    std::vector<Aufruf> texte() const { return nur(Art::Text); }
    std::vector<Aufruf> linien() const { return nur(Art::LinieZu); }
    std::vector<Aufruf> bilder() const { return nur(Art::Bild); }
    // Where a text call ends on the right: its limit when cut, else its start
    // plus its width at the height it was drawn with.
    static int textEnde(const Aufruf &a);
    // The texts of one page in drawing order.
    QStringList texteAufSeite(int seite) const;

    QString titel() const { return titel_; }
    int jobs() const { return jobs_; }           // jobs begun
    int beendeteJobs() const { return beendet_; }
    bool imJob() const { return imJob_; }
    int seiten() const { return seiten_; }       // pages of the last job
    // Drawing calls made while no job was running: always a fault of the print.
    int ausserhalbGezeichnet() const { return ausserhalb_; }
    // One line of text per call, for comparing whole prints; without the page
    // numbers two copies of a print compare equal.
    QStringList protokoll(bool mitSeite = true) const;
    void leeren();

private:
    void merke(Art art, int x = 0, int y = 0, int x2 = 0, int y2 = 0, const QString &text = {});
    void zeichnen();

    int dpiX_, dpiY_, breite_, hoehe_, farben_;
    Aufruf zustand_;
    int posX_ = 0, posY_ = 0;
    QString titel_;
    int jobs_ = 0, beendet_ = 0, seiten_ = 0, ausserhalb_ = 0;
    bool imJob_ = false;
    std::vector<Aufruf> aufrufe_;
};

} // namespace kob
