// Word wrap of a cell text to a width in characters.
//
// Existing CR LF pairs stay and start a new line. Within a line the break
// points are blank, tab and hyphen. When a character would make the line
// longer than the width, the line is broken behind its last break point (a
// CR LF goes in behind that character); everything after it, blanks
// included, begins the next line. A line without a break point grows until
// the first break point that follows it.
//
// Text between a pair of double quotes, or a pair of single quotes, on the
// same line is never broken: break points inside it do not count. A quote
// character without a partner later on its line pairs with nothing and is an
// ordinary character; otherwise an apostrophe ("geht's") would make the whole
// rest of the text unbreakable.
#include "core/util/kobtools.h"

namespace kob {

namespace {

bool istUmbruchstelle(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'-';
}

bool istAnfuehrungszeichen(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Marks the characters of one line (no CR LF inside) that lie within a quote
// pair, the quote characters included.
QList<bool> geschuetzteZeichen(QStringView zeile)
{
    QList<bool> geschuetzt(zeile.size(), false);
    bool nochDa[2] = {true, true}; // is there still a " / ' further right?
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (!istAnfuehrungszeichen(c))
            continue;
        const int art = c == u'"' ? 0 : 1;
        if (!nochDa[art])
            continue;
        const qsizetype partner = zeile.indexOf(c, i + 1);
        if (partner < 0) {
            nochDa[art] = false; // unpaired: no later one of this kind pairs either
            continue;
        }
        for (qsizetype k = i; k <= partner; ++k)
            geschuetzt[k] = true;
        i = partner;
    }
    return geschuetzt;
}

// Wraps one line that holds no CR LF and appends the result to `aus`.
void zeileUmbrechen(QStringView zeile, qsizetype breite, QString &aus)
{
    // A line no longer than the width is never broken: most lines of a plan.
    if (zeile.size() <= breite) {
        aus += zeile;
        return;
    }
    const QList<bool> geschuetzt = geschuetzteZeichen(zeile);
    qsizetype anfang = 0;        // where the output line being built starts
    qsizetype letzteStelle = -1; // its last break point, or -1
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (i - anfang >= breite && letzteStelle >= 0) {
            aus += zeile.sliced(anfang, letzteStelle + 1 - anfang);
            aus += crlf();
            // Behind the last break point there is no other one.
            anfang = letzteStelle + 1;
            letzteStelle = -1;
        }
        if (!geschuetzt.at(i) && istUmbruchstelle(zeile.at(i)))
            letzteStelle = i;
    }
    aus += zeile.sliced(anfang);
}

// Whether no line of the text is longer than the width: then wrapping
// changes nothing, and the text is kept as it is, without a copy.
bool passtInBreite(QStringView text, qsizetype breite)
{
    qsizetype anfang = 0;
    for (qsizetype i = text.indexOf(u'\n', 1); i > 0; i = text.indexOf(u'\n', i + 1)) {
        if (text.at(i - 1) != u'\r')
            continue;
        if (i - 1 - anfang > breite)
            return false;
        anfang = i + 1;
    }
    return text.size() - anfang <= breite;
}

} // namespace

QString Umbrechen(const QString &text, int breite)
{
    if (breite <= 0 || passtInBreite(text, breite))
        return text;
    const QString trenner = crlf();
    QString aus;
    aus.reserve(text.size() + text.size() / qMax(breite, 1) * 2 + 2);
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype ende = text.indexOf(trenner, anfang);
        const qsizetype laenge = (ende < 0 ? text.size() : ende) - anfang;
        zeileUmbrechen(QStringView(text).mid(anfang, laenge), breite, aus);
        if (ende < 0)
            break;
        aus += trenner;
        anfang = ende + trenner.size();
    }
    return aus;
}

} // namespace kob
