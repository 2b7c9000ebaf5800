#include "core/print/kalenderdruck.h"

#include "core/calendar/kalenderverbindung.h"
#include "core/print/rahmendrucken.h"
#include "core/print/seitenmodell.h"
#include "core/print/textkasten.h"
#include "core/util/fehler.h"
#include "core/util/kobtools.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// Offsets from R, in units, of the five day columns.
constexpr int datumAb[5] = {1700, 1350, 1000, 650, 300};
constexpr int schulfreiAb[5] = {1710, 1360, 1010, 660, 310};
constexpr int unterrichtsfreiAb[5] = {1760, 1410, 1060, 710, 360};
// Offsets from R, in units, of the lines left of the five day columns and of
// the frame that ends Friday's.
constexpr int spalteAb[6] = {1800, 1450, 1100, 750, 400, 0};
// The room, in units, a reason keeps from the lines left and right of it.
constexpr int grundAbstand = 8;

const Farbe schwarz{0, 0, 0};
const Farbe gruen{0, 128, 0};
const Farbe rot{255, 0, 0};

} // namespace

struct KalenderDruck::Seite {
    Seitenmodell m;
    int lh = 0;
    int N = 0; // rows per page of the list and the student calendar
    int dick = 0;  // pen of the frame, the columns and the rules between weeks and lessons
    int duenn = 0; // pen of the rules inside a week band or a lesson

    int zeileText(int j) const { return m.py(345) + j * lh; }
    int zeileRegel(int j) const { return m.py(390) + j * lh; }
    int zeileMarke(int j) const { return m.py(320) + j * lh; }
};

KalenderDruck::KalenderDruck(const std::vector<TDtm> &tage, Canvas &canvas,
                             const AppSettingsRecord &einstellungen)
    : tage_(tage), c_(canvas), e_(einstellungen)
{
}

QString KalenderDruck::TagUndMonat(double datum)
{
    const QDate d = DatumAusWert(datum);
    if (!d.isValid())
        return {};
    return u"%1. %2"_s.arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale().monthName(d.month(), QLocale::ShortFormat));
}

QString KalenderDruck::KurzesDatum(double datum)
{
    const QDate d = DatumAusWert(datum);
    return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
}

KalenderDruck::Seite KalenderDruck::vorbereiten(const QString &titel)
{
    index_ = 0;
    c_.setTitel(titel);
    Seite s;
    s.m = Seitenmodell::vonCanvas(c_);
    c_.setSchriftHoehe(s.m.py(50));
    s.lh = c_.schriftHoehe();
    if (s.lh <= 0)
        throw Fehler(u"Die Auflösung des Druckers ist zu gering für den Druck."_s);
    s.N = (s.m.H - s.m.py(500)) / s.lh;
    s.dick = s.m.px(2 * e_.Linienstaerke);
    s.duenn = s.m.px(e_.Linienstaerke);
    return s;
}

template <typename Zeichnen> void KalenderDruck::auftrag(int kopien, Zeichnen zeichnen)
{
    c_.beginnen();
    try {
        for (int k = 1; k <= kopien; ++k) {
            index_ = 0;
            zeichnen();
            if (k < kopien && !tage_.empty())
                c_.neueKopie();
        }
    } catch (...) {
        c_.beenden();
        throw;
    }
    c_.beenden();
}

void KalenderDruck::Drucken(int kopien)
{
    const Seite s = vorbereiten(u"KOB - Kalender"_s);
    if (!tage_.empty() && s.N < 0)
        throw Fehler(u"Die Seite des Druckers ist zu niedrig für den Kalender: keine Zeile "
                     "passt darauf."_s);
    const bool farbig = c_.farbAnzahl() > 2 || c_.farbAnzahl() == -1 || e_.Farbe;
    auftrag(kopien, [&] {
        int schultag = 1;
        while (index_ < tage_.size()) {
            c_.setStiftBreite(s.m.px(2 * e_.Linienstaerke));
            RahmenDrucken(c_, 0, 0, s.m.H, s.m.R, 0, s.m.fx, s.m.fy);
            c_.setStiftBreite(s.m.px(e_.Linienstaerke));
            RahmenDrucken(c_, 3, 0, s.m.H, s.m.R, 0, s.m.fx, s.m.fy);
            schuleUndSchuljahr(s, 140, 900, 160);
            for (int i = 0; i <= s.N; ++i)
                if (index_ < tage_.size()) {
                    listenZeile(s, i, farbig, schultag);
                    ++index_;
                }
            if (index_ < tage_.size())
                c_.neueSeite();
        }
    });
}

void KalenderDruck::listenZeile(const Seite &s, int i, bool farbig, int &schultag)
{
    const TDtm &tag = tage_[index_];
    const int y = s.m.py(240) + i * s.lh;
    if (farbig) {
        if (tag.Unterricht == 0)
            c_.setSchriftFarbe(gruen);
        if (tag.Feiertag == 1)
            c_.setSchriftFarbe(rot);
    }
    if (tag.Unterricht == 1)
        c_.text(s.m.px(140), y, QString::number(schultag++));
    c_.text(s.m.px(260), y, KurzesDatum(tag.Datum));
    // A damaged file may hold a weekday past Sunday: it gets no weekday text.
    if (tag.Wochentag <= 6)
        c_.text(s.m.px(560), y, WochentagKurz[tag.Wochentag]);
    if (const QString grund = gruende_.grund(tag); !grund.isEmpty())
        TextInZeilen(c_, {{s.m.px(760), y, s.m.R - s.m.px(20), y + s.lh}}, grund, false);
    if (farbig)
        c_.setSchriftFarbe(schwarz);
    const int regel = s.m.py(285) + i * s.lh;
    c_.linie(s.m.px(120), regel, s.m.R, regel);
}

void KalenderDruck::SchuelerKalenderDrucken(int kopien)
{
    const Seite s = vorbereiten(u"KOB - Schueler - Kalender"_s);
    if (!tage_.empty() && !bandPasst(s, 0))
        throw Fehler(u"Die Seite des Druckers ist zu niedrig für den Kalender: keine Woche "
                     "passt darauf."_s);
    // The frame hangs from the right edge R, not from the page width.
    const int a = Abschneiden(s.m.R * s.m.fx) - 2350;
    const int dick = s.dick;
    const int duenn = s.duenn;
    auftrag(kopien, [&] {
        int woche = 1;
        while (index_ < tage_.size()) {
            c_.setStiftBreite(dick);
            RahmenDrucken(c_, 0, a, s.m.H, s.m.R, 0, s.m.fx, s.m.fy);
            RahmenDrucken(c_, 4, a, s.m.H, s.m.R, 0, s.m.fx, s.m.fy);
            schuleUndSchuljahr(s, a + 140, a + 1000, 140);
            for (int r = 0; index_ < tage_.size() && bandPasst(s, r); r += 4) {
                wochenTage(s, r, false);
                const int links = s.m.R - s.m.px(1800);
                c_.setStiftBreite(duenn);
                c_.linie(links, s.zeileRegel(r), s.m.R, s.zeileRegel(r));
                c_.linie(links, s.zeileRegel(r + 1), s.m.R, s.zeileRegel(r + 1));
                c_.text(s.m.px(a + 250), s.zeileMarke(r + 2), u"LGW "_s + QString::number(woche));
                c_.linie(links, s.zeileRegel(r + 2), s.m.R, s.zeileRegel(r + 2));
                c_.setStiftBreite(dick);
                c_.linie(s.m.px(a + 120), s.zeileRegel(r + 3), s.m.R, s.zeileRegel(r + 3));
                wochenendeUeberspringen();
                ++woche;
            }
            if (index_ < tage_.size())
                c_.neueSeite();
        }
    });
}

// A week band starts on a page only when its closing rule still lies inside
// the frame; otherwise its rows would run over the frame's bottom rule.
bool KalenderDruck::bandPasst(const Seite &s, int r)
{
    return s.zeileRegel(r + 3) <= s.m.H - s.m.py(150);
}

void KalenderDruck::LehrerKalenderDrucken(int kopien)
{
    const Seite s = vorbereiten(u"KOB - Lehrer - Kalender"_s);
    const int dick = s.dick;
    const int duenn = s.duenn;
    const int links = s.m.R - s.m.px(1800);
    const auto quer = [&](int j) { c_.linie(s.m.px(120), s.zeileRegel(j), s.m.R, s.zeileRegel(j)); };
    const auto tagesSpalten = [&](int j) { c_.linie(links, s.zeileRegel(j), s.m.R, s.zeileRegel(j)); };
    auftrag(kopien, [&] {
        int woche = 1;
        while (index_ < tage_.size()) {
            c_.setStiftBreite(dick);
            RahmenDrucken(c_, 0, 0, s.m.H, s.m.R, 0, s.m.fx, s.m.fy);
            RahmenDrucken(c_, 4, 0, s.m.H, s.m.R, 0, s.m.fx, s.m.fy);
            schuleUndSchuljahr(s, 140, 1000, 140);
            wochenTage(s, 0, true);
            c_.text(s.m.px(260), s.zeileMarke(1), u"LGW "_s + QString::number(woche));
            quer(1);
            for (int k = 1; k <= 12; ++k) {
                const int z = 3 * k - 2;
                c_.setStiftBreite(duenn);
                tagesSpalten(z);
                tagesSpalten(z + 1);
                c_.text(s.m.px(230), s.zeileMarke(z + 2), QString::number(k) + u". Stunde "_s);
                tagesSpalten(z + 2);
                c_.setStiftBreite(dick);
                quer(z + 3);
            }
            c_.text(s.m.px(250), s.zeileMarke(39), u"Notizen"_s);
            wochenendeUeberspringen();
            ++woche;
            if (index_ < tage_.size())
                c_.neueSeite();
        }
    });
}

// The heading beside the title (units): the school's name from links, cut
// before the title, and the school year of the first day at the right edge.
void KalenderDruck::schuleUndSchuljahr(const Seite &s, int links, int titel, int y)
{
    if (tage_.empty())
        return;
    const int oben = s.m.py(y);
    if (!e_.Schule.isEmpty())
        c_.textBis(s.m.px(links), oben, e_.Schule, s.m.px(titel - 20));
    const QString jahr = u"Schuljahr "_s + SchuljahrText(SchuljahrVon(tage_.front().Datum));
    c_.text(s.m.R - s.m.px(20) - c_.textBreite(jahr), oben, jahr);
}

// Monday to Friday of one week, from the list index on: the date in row r,
// the note for a day without lessons in row r + 1, and under it the reason,
// in the rows of the day's column that stay empty on such a day (the rest of
// the student's band, the teacher's first lesson).
void KalenderDruck::wochenTage(const Seite &s, int r, bool lehrer)
{
    while (index_ < tage_.size() && tage_[index_].Wochentag < 5) {
        const TDtm &tag = tage_[index_];
        const int w = tag.Wochentag;
        c_.text(s.m.R - s.m.px(datumAb[w]), s.zeileText(r), TagUndMonat(tag.Datum));
        if (tag.Unterricht == 0) {
            const int x = s.m.R - s.m.px(lehrer ? unterrichtsfreiAb[w] : schulfreiAb[w]);
            TextLinksImKasten(c_, x, s.zeileText(r + 1),
                              lehrer ? u"Unterrichtsfrei"_s : u"Schulfrei"_s,
                              tagesZelle(s, w, r + 1).rechts);
            if (const QString grund = gruende_.grund(tag); !grund.isEmpty()) {
                std::vector<Rechteck> zeilen;
                for (int j = r + 2; j <= (lehrer ? r + 4 : r + 3); ++j)
                    zeilen.push_back(tagesZelle(s, w, j));
                TextInZeilen(c_, zeilen, grund, true);
            }
        }
        ++index_;
    }
}

// Row j of day w's column: between the rules above and below it and the
// column's lines, clear of their strokes (every one taken as thick), and a
// little away from the lines left and right.
Rechteck KalenderDruck::tagesZelle(const Seite &s, int w, int j)
{
    const int halb = s.dick / 2;
    return {s.m.R - s.m.px(spalteAb[w]) + (s.dick - halb) + s.m.px(grundAbstand),
            s.zeileRegel(j - 1) + (s.dick - halb),
            s.m.R - s.m.px(spalteAb[w + 1]) - halb - s.m.px(grundAbstand),
            s.zeileRegel(j) - halb};
}

// Past the record that ended the week (normally the Saturday) and a Sunday
// after it.
void KalenderDruck::wochenendeUeberspringen()
{
    if (index_ >= tage_.size())
        return;
    ++index_;
    if (index_ < tage_.size() && tage_[index_].Wochentag == 6)
        ++index_;
}

} // namespace kob
