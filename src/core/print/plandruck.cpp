#include "core/print/plandruck.h"

#include "core/print/ganzzahl.h"
#include "core/print/haekchen.h"
#include "core/print/jpegbild.h"
#include "core/plan/plandokument.h"
#include "core/print/rahmendrucken.h"
#include "core/print/textkasten.h"
#include "core/print/textteilen.h"
#include "core/util/fehler.h"
#include "core/util/kobtools.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// Texts keep this many units away from the rules of their box.
constexpr int abstand = 5;

} // namespace

PlanDruck::PlanDruck(const PlanDokument &plan, Canvas &canvas,
                     const AppSettingsRecord &einstellungen)
    : plan_(plan), c_(canvas), e_(einstellungen)
{
}

void PlanDruck::Drucken(int kopien) { auftrag(Form::Einfach, kopien); }

void PlanDruck::VollstaendigDrucken(int kopien) { auftrag(Form::Alles, kopien); }

void PlanDruck::auftrag(Form form, int kopien)
{
    c_.setTitel(u"KOB - "_s + plan_.dateiName());
    haken_ = Haekchen();
    c_.beginnen();
    try {
        m_ = Seitenmodell::vonCanvas(c_);
        m_.planLayout(e_.Komprimiert);
        // Decoded once for the job: every copy draws the same picture.
        if (kopien > 0)
            logo_ = logoLesen();
        for (int k = 1; k <= kopien; ++k) {
            kopie(form);
            if (k < kopien)
                c_.neueKopie();
        }
    } catch (...) {
        // No half job stays open: what was drawn goes out, then the error.
        c_.beenden();
        haken_ = logo_ = Bild();
        throw;
    }
    c_.beenden();
    haken_ = logo_ = Bild();
}

Bild PlanDruck::logoLesen() const
{
    if (e_.DruckeLogo && !e_.LogoName.isEmpty() && QFileInfo(e_.LogoName).isFile())
        return JpegDateiLesen(e_.LogoName);
    return Bild();
}

void PlanDruck::kopie(Form form)
{
    zeile_ = 1;
    offenerStift_.reset();
    letzteWocheGedruckt_ = 0;
    letzteWocheGeregelt_ = 1;
    umbrueche_ = 0;
    KopfHoehe = 400;
    SeitenZeile = 0;

    c_.setSchriftName(u"Arial"_s);
    schrift(50);
    if (e_.Farbe)
        c_.setSchriftFarbe(Farbe::ausWert(e_.Textfarbe));
    lh_ = c_.schriftHoehe();
    if (lh_ <= 0)
        throw Fehler(u"Die Auflösung des Druckers ist zu gering für den Druck."_s);
    ZeilenJeSeite = (m_.H - m_.py(KopfHoehe + 400)) / lh_;

    if (form == Form::Einfach)
        kopfWerte(1200, 1980);
    else
        kopfWerte(1150, 1960);
    dickerStift();
    rahmen(0);
    duennerStift();
    rahmen(1);

    for (; zeile_ < plan_.zeilenZahl(); ++zeile_)
        zeile(form);
    kopieEnde(form);
}

void PlanDruck::kopfWerte(int xKlasse, int xRaum)
{
    const int a = m_.a;
    logoOderAdresse();
    links(a + 360, m_.py(320), plan_.kopf(KfSchuljahr), m_.px(a + 550 - abstand));
    links(a + 850, m_.py(320), plan_.kopf(KfLehrgang), m_.px(a + 920 - abstand));
    links(a + xKlasse, m_.py(320), plan_.kopf(KfKlasse), m_.px(a + 1400 - abstand));

    // The subject is centred in its box, which reaches to the right edge.
    schrift(70, true);
    const QString fach = plan_.kopf(KfGegenstand);
    const double mitte = (m_.R * m_.fx - 1800 - a) / 2.0 + (a + 1800);
    const int halbeBreite = Runden(c_.textBreite(fach) * m_.fx) / 2;
    // The subject is the largest text of the page: it may shrink to half.
    TextZentriertImKasten(c_, m_.px(mitte - halbeBreite), m_.py(200), fach,
                          m_.px(a + 1800 + abstand), rechterRand(), m_.py(35));

    schrift(50);
    links(a + 400, m_.py(420), plan_.kopf(KfLehrbuch), rechterRand());
    links(a + 1650, m_.py(320), plan_.kopf(KfGruppe), m_.px(a + 1800 - abstand));
    links(a + xRaum, m_.py(320), plan_.kopf(KfRaum), rechterRand());
}

void PlanDruck::logoOderAdresse()
{
    const double mitte = m_.a + 520;
    if (!logo_.leer()) {
        // Always 190 units high, proportions kept, centred on the logo box; a
        // picture wider than the box is made narrower instead, still centred.
        const double verhaeltnis = double(logo_.breite) / double(logo_.hoehe);
        const double halbeBreite = std::min(95 * verhaeltnis, 400.0 - abstand);
        const double halbeHoehe = halbeBreite / verhaeltnis;
        const Rechteck ziel{m_.pxAbgeschnitten(mitte - halbeBreite),
                            m_.pyAbgeschnitten(200 - halbeHoehe),
                            m_.pxAbgeschnitten(mitte + halbeBreite),
                            m_.pyAbgeschnitten(200 + halbeHoehe)};
        c_.bildStrecken(ziel, logo_);
        return;
    }
    const QString zeilen[] = {e_.Schule, e_.Strasse, e_.Ort};
    for (int k = 0; k < 3; ++k) {
        const int w = c_.textBreite(zeilen[k]);
        TextZentriertImKasten(c_, Runden(mitte / m_.fx - Runden(w / 2.0)),
                              Runden(132 / m_.fy + k * lh_), zeilen[k],
                              m_.px(m_.a + 120 + abstand), m_.px(m_.a + 920 - abstand));
    }
}

void PlanDruck::zeile(Form form)
{
    platzSchaffen();
    const int y = zeilenOben(SeitenZeile);
    zentriert(plan_.zelle(zeile_, SpDatum), 215, y, 120, 310);
    zentriert(plan_.zelle(zeile_, SpStd), 350, y, 310, 390);

    // The week number stands only on the first row of its week; a week cell
    // that is no number is simply not printed.
    const QString wocheText = plan_.zelle(zeile_, SpWo);
    int woche = 0;
    if (GanzzahlLesen(wocheText, woche) && woche > letzteWocheGedruckt_) {
        zentriert(wocheText, 430, y, 390, 470);
        letzteWocheGedruckt_ = woche;
    }

    if (plan_.zelle(zeile_, SpKS) == u"1"_s) {
        const int oben = SeitenZeile * lh_;
        const Rechteck ziel{m_.pxAbgeschnitten(m_.a + 480),
                            oben + m_.pyAbgeschnitten(KopfHoehe + 240),
                            m_.pxAbgeschnitten(m_.a + 540),
                            oben + m_.pyAbgeschnitten(KopfHoehe + 300)};
        c_.bildStrecken(ziel, haken_);
    }

    lehrstoff();
    if (form == Form::Einfach) {
        wochenRegel();
    } else {
        zielZeilen(SpKernstoff, 620, Stil::Unveraendert);
        zielZeilen(SpErweitert, 620, Stil::Kursiv);
        zielZeilen(SpKompetenzen, 570, Stil::Fett);
        schrift(50);
        zeilenRegel();
    }
}

void PlanDruck::lehrstoff()
{
    const QString text = plan_.zelle(zeile_, SpLehrstoff);
    TextZeilen zeilen(text, u"\r\n");
    QStringView z;
    if (!zeilen.naechste(z)) {
        // An empty cell still takes a line, so date and lessons stand alone.
        c_.text(m_.px(m_.a + 570), zeilenOben(SeitenZeile), u" "_s);
        ++SeitenZeile;
        return;
    }
    do {
        platzSchaffen();
        textZeile(570, z.toString());
        ++SeitenZeile;
    } while (zeilen.naechste(z));
}

void PlanDruck::zielZeilen(int spalte, int x, Stil stil)
{
    const QString text = plan_.zelle(zeile_, spalte);
    TextZeilen zeilen(text, u"\r\n");
    for (QStringView z; zeilen.naechste(z);) {
        platzSchaffen();
        // Set again before every line: a page break in between resets the font.
        c_.setSchriftHoehe(m_.py(40));
        if (stil != Stil::Unveraendert) {
            c_.setFett(stil == Stil::Fett);
            c_.setKursiv(stil == Stil::Kursiv);
        }
        textZeile(x, z.toString());
        ++SeitenZeile;
    }
}

// The week rule of the simple print: before the first row of a new week.
void PlanDruck::wochenRegel()
{
    if (zeile_ >= plan_.zeilenZahl() - 1)
        return;
    const QString naechste = plan_.zelle(zeile_ + 1, SpWo);
    if (naechste.isEmpty())
        return;
    const int woche = StrToInt(naechste);
    if (woche <= letzteWocheGeregelt_)
        return;
    duennerStift();
    letzteWocheGeregelt_ = woche;
    if (SeitenZeile > 0 && !seiteVoll())
        regelInZeile();
}

// The row rule of the full print: thick before a new week, thin otherwise,
// and unchanged when the next row has no week.
void PlanDruck::zeilenRegel()
{
    if (zeile_ < plan_.zeilenZahl() - 1) {
        const QString naechste = plan_.zelle(zeile_ + 1, SpWo);
        if (!naechste.isEmpty()) {
            const int woche = StrToInt(naechste);
            if (woche > letzteWocheGeregelt_) {
                dickerStift();
                letzteWocheGeregelt_ = woche;
            } else {
                duennerStift();
            }
        }
    }
    if (SeitenZeile > 0 && !seiteVoll())
        regelInZeile();
}

// A rule through the middle of the next free slot, which it takes.
void PlanDruck::regelInZeile()
{
    const int y = zeilenOben(SeitenZeile) + lh_ / 2;
    c_.linie(m_.px(m_.a + 120), y, m_.px(m_.a + 2180), y);
    ++SeitenZeile;
}

void PlanDruck::platzSchaffen()
{
    if (!seiteVoll())
        return;
    NeueSeite(m_.H, m_.R, m_.fx, m_.fy, m_.a, lh_, umbrueche_);
    ++umbrueche_;
    if (offenerStift_)
        c_.setStiftBreite(*offenerStift_);
    offenerStift_.reset();
}

void PlanDruck::stift(int breite)
{
    if (seiteVoll())
        offenerStift_ = breite;
    else
        c_.setStiftBreite(breite);
}

void PlanDruck::kopieEnde(Form form)
{
    if (form == Form::Alles) {
        // A full last page is closed by its own column lines, with no page after it.
        rahmen(umbrueche_ == 0 ? 7 : 8);
        return;
    }
    // The signature never stands on a full page.
    platzSchaffen();
    // The signature needs its own room; with two slots or fewer left it goes
    // on a page of its own.
    if (SeitenZeile >= ZeilenJeSeite - 2) {
        NeueSeite(m_.H, m_.R, m_.fx, m_.fy, m_.a, lh_, umbrueche_);
        ++umbrueche_;
        rahmen(8, 150);
    } else {
        rahmen(umbrueche_ == 0 ? 7 : 8, 150);
    }
    rahmen(9);
}

void PlanDruck::NeueSeite(int H, int R, double fx, double fy, int a, int lh, int Seitenwechsel)
{
    if (lh <= 0)
        throw Fehler(u"Die Auflösung des Druckers ist zu gering für den Druck."_s);
    RahmenDrucken(c_, Seitenwechsel == 0 ? 7 : 8, a, H, R, 0, fx, fy);
    c_.neueSeite();
    c_.setSchriftHoehe(Runden(50 / fy));
    c_.setFett(false);
    c_.setKursiv(false);
    c_.setStiftBreite(Runden(2 * e_.Linienstaerke / fx));
    RahmenDrucken(c_, 0, a, H, R, 0, fx, fy);
    c_.setStiftBreite(Runden(e_.Linienstaerke / fx));
    RahmenDrucken(c_, 2, a, H, R, 0, fx, fy);
    ZeilenJeSeite = (H - Runden(400 / fy)) / lh;
    KopfHoehe = 0;
    SeitenZeile = 0;
}

void PlanDruck::zentriert(const QString &text, double mitte, int y, int links, int rechts)
{
    const int halbeBreite = Runden(c_.textBreite(text) * m_.fx) / 2;
    TextZentriertImKasten(c_, m_.px(m_.a + mitte - halbeBreite), y, text,
                          m_.px(m_.a + links + abstand), m_.px(m_.a + rechts - abstand));
}

void PlanDruck::links(double x, int y, const QString &text, int rechts)
{
    TextLinksImKasten(c_, m_.px(x), y, text, rechts);
}

// A line of a text column, up to the rule of the "Bem." column.
void PlanDruck::textZeile(int x, const QString &text)
{
    links(m_.a + x, zeilenOben(SeitenZeile), text, m_.px(m_.a + 2180 - abstand));
}

// Boxes that reach to the right edge of the frame.
int PlanDruck::rechterRand() const { return m_.R - m_.px(abstand); }

void PlanDruck::schrift(int hoehe, bool fett, bool kursiv)
{
    c_.setSchriftHoehe(m_.py(hoehe));
    c_.setFett(fett);
    c_.setKursiv(kursiv);
}

void PlanDruck::duennerStift() { stift(m_.px(e_.Linienstaerke)); }

void PlanDruck::dickerStift() { stift(m_.px(2 * e_.Linienstaerke)); }

void PlanDruck::rahmen(int art, int reserve)
{
    RahmenDrucken(c_, art, m_.a, m_.H, m_.R, reserve, m_.fx, m_.fy);
}

} // namespace kob
