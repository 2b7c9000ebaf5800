#include "core/print/textkasten.h"

#include "core/print/canvas.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets the font as large as the text allows in the given width, but not below
// kleinste; returns whether the text now fits.
bool verkleinern(Canvas &c, const QString &text, int platz, int hoehe, int kleinste)
{
    const int breite = c.textBreite(text);
    int h = std::max(kleinste, int(qint64(hoehe) * platz / std::max(breite, 1)));
    c.setSchriftHoehe(h);
    while (h > kleinste && c.textBreite(text) > platz)
        c.setSchriftHoehe(--h);
    return c.textBreite(text) <= platz;
}

// The text smaller, or cut off at rechts, in a box starting at links; the
// font height is restored afterwards.
void kleinerOderGeschnitten(Canvas &c, int links, int y, const QString &text, int rechts,
                            bool zentriert, int kleinste)
{
    const int hoehe = c.schriftHoehe();
    if (kleinste <= 0 || kleinste > hoehe)
        kleinste = (2 * hoehe + 2) / 3;
    const int platz = rechts - links;
    const bool passt = verkleinern(c, text, platz, hoehe, kleinste);
    const int yMitte = y + (hoehe - c.schriftHoehe()) / 2;
    if (passt) {
        const int x = zentriert ? links + (platz - c.textBreite(text)) / 2 : links;
        c.text(x, yMitte, text);
    } else {
        c.textBis(links, yMitte, text, rechts);
    }
    c.setSchriftHoehe(hoehe);
}

} // namespace

void TextLinksImKasten(Canvas &c, int x, int y, const QString &text, int rechts,
                       int kleinsteHoehe)
{
    if (text.isEmpty() || x + c.textBreite(text) <= rechts) {
        c.text(x, y, text);
        return;
    }
    kleinerOderGeschnitten(c, x, y, text, rechts, false, kleinsteHoehe);
}

void TextZentriertImKasten(Canvas &c, int x, int y, const QString &text, int links, int rechts,
                           int kleinsteHoehe)
{
    const int breite = c.textBreite(text);
    if (text.isEmpty() || (x >= links && x + breite <= rechts)) {
        c.text(x, y, text);
        return;
    }
    if (breite <= rechts - links) {
        c.text(std::clamp(x, links, rechts - breite), y, text);
        return;
    }
    kleinerOderGeschnitten(c, links, y, text, rechts, true, kleinsteHoehe);
}

namespace {

// A piece of a text on its way into lines: a word, or a part of a word too
// wide for its row, which ends in the hyphen that marks the split.
struct Stueck {
    QString text;
    bool getrennt = false;
};

// A line of pieces; getrennt when it ends in the part of a split word.
struct Zeile {
    QString text;
    bool getrennt = false;
};

// The words, each one wider than breite split into parts that fit with
// their hyphen.
std::vector<Stueck> stuecke(Canvas &c, const QStringList &woerter, int breite)
{
    std::vector<Stueck> ergebnis;
    for (QString wort : woerter) {
        while (wort.size() > 1 && c.textBreite(wort) > breite) {
            qsizetype n = 1;
            while (n + 1 < wort.size() && c.textBreite(wort.left(n + 1) + u'-') <= breite)
                ++n;
            if (wort.at(n - 1).isHighSurrogate())
                n += n + 1 < wort.size() ? 1 : -1; // never between the halves of a character
            if (n <= 0)
                break;
            ergebnis.push_back({wort.left(n) + u'-', true});
            wort.remove(0, n);
        }
        ergebnis.push_back({wort, false});
    }
    return ergebnis;
}

// The pieces in lines, each filled as far as breite allows; a split word
// ends its line.
std::vector<Zeile> zeilenAus(Canvas &c, const std::vector<Stueck> &stuecke, int breite)
{
    std::vector<Zeile> zeilen;
    for (const Stueck &s : stuecke) {
        if (!zeilen.empty() && !zeilen.back().getrennt
            && c.textBreite(zeilen.back().text + u' ' + s.text) <= breite)
            zeilen.back().text += u' ' + s.text;
        else
            zeilen.push_back({s.text, false});
        zeilen.back().getrennt = s.getrennt;
    }
    return zeilen;
}

// The lines at the canvas's current height, if the words fit into that many
// rows of width breite without a split.
std::optional<std::vector<Zeile>> ungetrennt(Canvas &c, const QStringList &woerter, int breite,
                                             size_t anzahl)
{
    std::vector<Stueck> ganz;
    for (const QString &wort : woerter) {
        if (c.textBreite(wort) > breite)
            return std::nullopt;
        ganz.push_back({wort, false});
    }
    std::vector<Zeile> zeilen = zeilenAus(c, ganz, breite);
    if (zeilen.size() > anzahl)
        return std::nullopt;
    return zeilen;
}

// The lines of a text that does not fit whole: split words, and the last
// row ending in „…“ where text is left over, the mark after a space where
// whole words are left out.
std::vector<Zeile> gekuerzt(Canvas &c, const QStringList &woerter, int breite, size_t anzahl)
{
    std::vector<Zeile> zeilen = zeilenAus(c, stuecke(c, woerter, breite), breite);
    if (zeilen.size() <= anzahl)
        return zeilen;
    zeilen.resize(anzahl);
    Zeile &letzte = zeilen.back();
    if (letzte.getrennt)
        letzte.text.chop(1); // the hyphen gives way to the mark
    QString marke = letzte.getrennt ? u"…"_s : u" …"_s;
    while (!letzte.text.isEmpty() && c.textBreite(letzte.text + marke) > breite) {
        if (const qsizetype leer = letzte.text.lastIndexOf(u' '); leer > 0) {
            letzte.text.truncate(leer);
            marke = u" …"_s;
        } else {
            letzte.text.chop(letzte.text.size() > 1 && letzte.text.back().isLowSurrogate() ? 2 : 1);
            marke = u"…"_s;
        }
    }
    letzte.text = letzte.text.isEmpty() ? u"…"_s : letzte.text + marke;
    return zeilen;
}

void hoeheSetzen(Canvas &c, int hoehe)
{
    if (c.schriftHoehe() != hoehe)
        c.setSchriftHoehe(hoehe);
}

// The largest height from kleinste to groesste at which the words fit whole
// into that many rows, 0 for none. Most texts fit at the largest height;
// otherwise it is searched by halving, as a smaller font never makes a text
// wider. The canvas is left at some height.
int passendeHoehe(Canvas &c, const QStringList &woerter, int breite, size_t anzahl, int kleinste,
                  int groesste)
{
    hoeheSetzen(c, groesste);
    if (ungetrennt(c, woerter, breite, anzahl))
        return groesste;
    int gefunden = 0;
    for (int unten = kleinste, oben = groesste - 1; unten <= oben;) {
        const int h = unten + (oben - unten + 1) / 2;
        hoeheSetzen(c, h);
        if (ungetrennt(c, woerter, breite, anzahl)) {
            gefunden = h;
            unten = h + 1;
        } else {
            oben = h - 1;
        }
    }
    return gefunden;
}

} // namespace

void TextInZeilen(Canvas &c, const std::vector<Rechteck> &zeilen, const QString &text,
                  bool zentriert, int kleinsteHoehe)
{
    const QStringList woerter = text.split(u' ', Qt::SkipEmptyParts);
    int breite = std::numeric_limits<int>::max();
    int zeilenHoehe = std::numeric_limits<int>::max();
    for (const Rechteck &r : zeilen) {
        breite = std::min(breite, r.rechts - r.links);
        zeilenHoehe = std::min(zeilenHoehe, r.unten - r.oben);
    }
    const int hoehe = c.schriftHoehe();
    const int groesste = std::min(hoehe, zeilenHoehe);
    if (woerter.isEmpty() || zeilen.empty() || groesste <= 0 || breite <= 0)
        return;
    const int kleinste =
        std::clamp(kleinsteHoehe > 0 ? kleinsteHoehe : (2 * hoehe + 2) / 3, 1, groesste);

    const int passend = passendeHoehe(c, woerter, breite, zeilen.size(), kleinste, groesste);
    hoeheSetzen(c, passend > 0 ? passend : kleinste);
    const std::vector<Zeile> gesetzt = passend > 0
                                           ? *ungetrennt(c, woerter, breite, zeilen.size())
                                           : gekuerzt(c, woerter, breite, zeilen.size());
    for (size_t k = 0; k < gesetzt.size(); ++k) {
        const Rechteck &r = zeilen[k];
        const int x = zentriert ? r.links + (r.rechts - r.links - c.textBreite(gesetzt[k].text)) / 2
                                : r.links;
        c.text(x, r.oben + (r.unten - r.oben - c.schriftHoehe()) / 2, gesetzt[k].text);
    }
    hoeheSetzen(c, hoehe);
}

} // namespace kob
