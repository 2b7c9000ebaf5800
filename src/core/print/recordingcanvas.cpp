#include "core/print/recordingcanvas.h"

using namespace Qt::Literals::StringLiterals;

namespace kob {

RecordingCanvas::RecordingCanvas(int dpiX, int dpiY, int breite, int hoehe, int farben)
    : dpiX_(dpiX), dpiY_(dpiY), breite_(breite), hoehe_(hoehe), farben_(farben)
{
    zustand_.schriftName = u"Arial"_s;
}

void RecordingCanvas::merke(Art art, int x, int y, int x2, int y2, const QString &text)
{
    Aufruf a = zustand_;
    a.art = art;
    a.seite = imJob_ ? seiten_ - 1 : -1;
    a.x = x;
    a.y = y;
    a.x2 = x2;
    a.y2 = y2;
    a.text = text;
    aufrufe_.push_back(a);
}

void RecordingCanvas::zeichnen()
{
    if (!imJob_)
        ++ausserhalb_;
}

void RecordingCanvas::setTitel(const QString &titel)
{
    titel_ = titel;
    merke(Art::Titel, 0, 0, 0, 0, titel);
}

void RecordingCanvas::beginnen()
{
    if (imJob_)
        ++ausserhalb_; // a job inside a job
    imJob_ = true;
    ++jobs_;
    seiten_ = 1;
    merke(Art::Beginnen);
}

void RecordingCanvas::neueSeite()
{
    zeichnen();
    ++seiten_;
    merke(Art::NeueSeite);
}

void RecordingCanvas::beenden()
{
    zeichnen();
    merke(Art::Beenden);
    imJob_ = false;
    ++beendet_;
}

void RecordingCanvas::setSchriftName(const QString &name)
{
    zustand_.schriftName = name;
    merke(Art::SchriftName, 0, 0, 0, 0, name);
}

void RecordingCanvas::setSchriftHoehe(int pixel)
{
    zustand_.schriftHoehe = pixel;
    merke(Art::SchriftHoehe);
    aufrufe_.back().wert = pixel;
}

void RecordingCanvas::setFett(bool fett)
{
    zustand_.fett = fett;
    merke(Art::Fett);
    aufrufe_.back().wert = fett;
}

void RecordingCanvas::setKursiv(bool kursiv)
{
    zustand_.kursiv = kursiv;
    merke(Art::Kursiv);
    aufrufe_.back().wert = kursiv;
}

void RecordingCanvas::setSchriftFarbe(const Farbe &farbe)
{
    zustand_.farbe = farbe;
    merke(Art::SchriftFarbe);
}

void RecordingCanvas::setStiftBreite(int pixel)
{
    zustand_.stift = pixel;
    merke(Art::Stift);
    aufrufe_.back().wert = pixel;
}

void RecordingCanvas::bewegeZu(int x, int y)
{
    posX_ = x;
    posY_ = y;
    merke(Art::BewegeZu, x, y);
}

void RecordingCanvas::linieZu(int x, int y)
{
    zeichnen();
    merke(Art::LinieZu, posX_, posY_, x, y);
    posX_ = x;
    posY_ = y;
}

void RecordingCanvas::text(int x, int y, const QString &text)
{
    zeichnen();
    merke(Art::Text, x, y, 0, 0, text);
}

void RecordingCanvas::textBis(int x, int y, const QString &text, int rechts)
{
    zeichnen();
    merke(Art::Text, x, y, rechts, 0, text);
}

int RecordingCanvas::textBreite(const QString &text)
{
    return int(text.size()) * zustand_.schriftHoehe / 2;
}

int RecordingCanvas::textEnde(const Aufruf &a)
{
    const int ende = a.x + int(a.text.size()) * a.schriftHoehe / 2;
    return a.x2 > 0 ? qMin(ende, a.x2) : ende;
}

void RecordingCanvas::bildStrecken(const Rechteck &ziel, const Bild &bild)
{
    zeichnen();
    merke(Art::Bild, ziel.links, ziel.oben, ziel.rechts, ziel.unten);
    aufrufe_.back().bildBreite = bild.breite;
    aufrufe_.back().bildHoehe = bild.hoehe;
}

std::vector<RecordingCanvas::Aufruf> RecordingCanvas::nur(Art art) const
{
    std::vector<Aufruf> ergebnis;
    for (const Aufruf &a : aufrufe_)
        if (a.art == art)
            ergebnis.push_back(a);
    return ergebnis;
}

QStringList RecordingCanvas::texteAufSeite(int seite) const
{
    QStringList ergebnis;
    for (const Aufruf &a : aufrufe_)
        if (a.art == Art::Text && a.seite == seite)
            ergebnis << a.text;
    return ergebnis;
}

QStringList RecordingCanvas::protokoll(bool mitSeite) const
{
    QStringList zeilen;
    for (const Aufruf &a : aufrufe_) {
        QStringList teile;
        for (int zahl : {int(a.art), mitSeite ? a.seite : 0, a.x, a.y, a.x2, a.y2, a.wert, a.bildBreite,
                         a.bildHoehe, a.schriftHoehe, int(a.fett), int(a.kursiv), a.farbe.rot,
                         a.farbe.gruen, a.farbe.blau, a.stift})
            teile << QString::number(zahl);
        teile << a.schriftName << a.text;
        zeilen << teile.join(u' ');
    }
    return zeilen;
}

void RecordingCanvas::leeren()
{
    aufrufe_.clear();
    jobs_ = beendet_ = seiten_ = ausserhalb_ = 0;
    imJob_ = false;
}

} // namespace kob
