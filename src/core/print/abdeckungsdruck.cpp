#include "core/print/abdeckungsdruck.h"

#include "core/print/seitenmodell.h"
#include "core/util/fehler.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// Columns, in units from the left edge of the printable area: id, name,
// set, planned, weeks; the right end of the table.
constexpr int spalteId = 120, spalteName = 420, spalteSoll = 1450, spalteGeplant = 1650,
              spalteWochen = 1850, tabelleEnde = 2330;

class AbdeckungsSeiten {
public:
    AbdeckungsSeiten(Canvas &c, const AbdeckungsBericht &b) : c_(c), b_(b)
    {
        m_ = Seitenmodell::vonCanvas(c_);
        c_.setSchriftName(u"Arial"_s);
        c_.setSchriftHoehe(m_.py(42));
        zeile_ = c_.schriftHoehe() * 3 / 2;
        if (zeile_ <= 0 || m_.py(600) + 3 * zeile_ > m_.H)
            throw Fehler(u"Die Seite des Druckers ist zu klein für die Abdeckung des Lehrplans."_s);
    }

    void zeichnen(bool neueSeiteZuerst)
    {
        seite(neueSeiteZuerst);
        for (const AbdeckungsBericht::Zeile &z : b_.zeilen) {
            platz(1);
            zeile({z.id, z.name, z.soll ? QString::number(*z.soll) : QString(),
                   QString::number(z.geplant), z.wochen});
        }
        platz(1);
        c_.setFett(true);
        zeile({u"Summe"_s, QString(), b_.stufenStunden ? QString::number(*b_.stufenStunden) : QString(),
               QString::number(b_.geplant), QString()});
        c_.setFett(false);
        if (!b_.warnungen.isEmpty()) {
            platz(2);
            y_ += zeile_;
            c_.setFett(true);
            text(spalteId, u"Warnungen"_s, tabelleEnde);
            c_.setFett(false);
            y_ += zeile_;
            for (const QString &w : b_.warnungen) {
                platz(1);
                text(spalteId, w, tabelleEnde);
                y_ += zeile_;
            }
        }
    }

private:
    void seite(bool neu)
    {
        if (neu)
            c_.neueSeite();
        y_ = m_.py(120);
        c_.setFett(true);
        text(spalteId, u"Abdeckung des Lehrplans"_s, tabelleEnde);
        c_.setFett(false);
        y_ += zeile_;
        text(spalteId, b_.lehrplan, tabelleEnde);
        y_ += zeile_;
        text(spalteId, b_.gegenstand, tabelleEnde);
        y_ += 2 * zeile_;
        c_.setFett(true);
        zeile({u"Bereich"_s, u"Kompetenzbereich"_s, u"Soll"_s, u"geplant"_s, u"Wochen"_s});
        c_.setFett(false);
    }

    // A new page unless n more lines fit.
    void platz(int n)
    {
        if (y_ + n * zeile_ > m_.H - m_.py(120))
            seite(true);
    }

    void text(int links, const QString &t, int rechts)
    {
        c_.textBis(m_.px(links), y_, t, m_.px(rechts) - m_.px(20));
    }

    // One table row with its rule below.
    void zeile(const std::array<QString, 5> &felder)
    {
        const int grenzen[] = {spalteId, spalteName, spalteSoll, spalteGeplant, spalteWochen,
                               tabelleEnde};
        for (int i = 0; i < 5; ++i)
            text(grenzen[i], felder[i], grenzen[i + 1]);
        y_ += zeile_;
        c_.linie(m_.px(spalteId), y_ - zeile_ / 6, m_.px(tabelleEnde), y_ - zeile_ / 6);
    }

    Canvas &c_;
    const AbdeckungsBericht &b_;
    Seitenmodell m_;
    int zeile_ = 0;
    int y_ = 0;
};

} // namespace

void AbdeckungZeichnen(Canvas &canvas, const AbdeckungsBericht &bericht, bool neueSeiteZuerst)
{
    AbdeckungsSeiten(canvas, bericht).zeichnen(neueSeiteZuerst);
}

void AbdeckungDrucken(Canvas &canvas, const AbdeckungsBericht &bericht)
{
    canvas.setTitel(u"KOB - Abdeckung des Lehrplans"_s);
    AbdeckungsSeiten seiten(canvas, bericht); // refuses a page too small before the job begins
    canvas.beginnen();
    try {
        seiten.zeichnen(false);
    } catch (...) {
        canvas.beenden();
        throw;
    }
    canvas.beenden();
}

} // namespace kob
