#pragma once
// The two plan prints: the simple one (date, lessons, week, tick and the
// material, with week rules and a signature line) and the full one (with the
// learning goals and competences and a rule after every row). Both share the
// job, copy, header and page-break engine below.

#include "core/print/canvas.h"
#include "core/print/seitenmodell.h"
#include "core/settings/appsettings.h"

#include <optional>

namespace kob {

class PlanDokument;

class PlanDruck {
public:
    PlanDruck(const PlanDokument &plan, Canvas &canvas,
              const AppSettingsRecord &einstellungen);

    // Prints the given number of copies, each on fresh sheets. With no copies
    // the job is begun and ended without drawing. An error (a bad week number
    // in the next row, an unreadable logo) ends the job and is rethrown.
    void Drucken(int kopien);
    void VollstaendigDrucken(int kopien);

    // Ends the current page (its column lines) and starts the next with frame
    // and continuation header. Seitenwechsel counts the page breaks already
    // made in the current copy.
    void NeueSeite(int H, int R, double fx, double fy, int a, int lh, int Seitenwechsel);

    // Page state of the running print.
    int SeitenZeile = 0;   // next line slot on the page, from 0
    int KopfHoehe = 0;     // units reserved above the slots: 400 on a copy's first page
    int ZeilenJeSeite = 0; // line slots of the page

    // The layout values of the last job (for tests).
    const Seitenmodell &seite() const { return m_; }
    int zeilenHoehe() const { return lh_; }

private:
    enum class Form { Einfach, Alles };
    enum class Stil { Unveraendert, Kursiv, Fett };

    void auftrag(Form form, int kopien);
    void kopie(Form form);
    void kopfWerte(int xKlasse, int xRaum);
    Bild logoLesen() const;
    void logoOderAdresse();
    void zeile(Form form);
    void lehrstoff();
    void zielZeilen(int spalte, int x, Stil stil);
    void wochenRegel();
    void zeilenRegel();
    void regelInZeile();
    // A page is ended when its slots are full and something more is drawn:
    // so the last row of a plan that fills a page leaves no empty page behind.
    bool seiteVoll() const { return SeitenZeile > 0 && SeitenZeile == ZeilenJeSeite; }
    void platzSchaffen();
    void stift(int breite);
    void kopieEnde(Form form);

    int zeilenOben(int n) const { return n * lh_ + m_.py(KopfHoehe + 240); }
    // Texts inside their boxes (units relative to a, or pixels for rechts).
    void zentriert(const QString &text, double mitte, int y, int links, int rechts);
    void links(double x, int y, const QString &text, int rechts);
    void textZeile(int x, const QString &text);
    int rechterRand() const;
    void schrift(int hoehe, bool fett = false, bool kursiv = false);
    void duennerStift();
    void dickerStift();
    void rahmen(int art, int reserve = 0);

    const PlanDokument &plan_;
    Canvas &c_;
    const AppSettingsRecord e_; // a copy: the settings stay fixed for the whole print
    Seitenmodell m_;
    int lh_ = 0;
    Bild haken_;
    Bild logo_; // empty: the address is printed
    // State of one copy.
    int zeile_ = 1;
    int letzteWocheGedruckt_ = 0;
    int letzteWocheGeregelt_ = 1;
    int umbrueche_ = 0;
    // A pen chosen while the page was full: it belongs to the next page, whose
    // frame the page break draws first.
    std::optional<int> offenerStift_;
};

} // namespace kob
