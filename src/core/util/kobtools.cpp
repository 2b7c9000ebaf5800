// Tag scanning, replacing, line counting and word wrap of cell texts.
#include "kobtools.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// Where an element lies: the opening text at `auf`, the closing text at `zu`
// (0-based, -1 when missing). Both are searched from the start of the text,
// independently of each other, as the plan file has always been read.
struct ErstesElement {
    qsizetype auf = -1;
    qsizetype zu = -1;
};

ErstesElement erstesElement(const QString &auf, const QString &zu, const QString &text)
{
    ErstesElement e;
    // An empty tag never occurs: searching for it must not match everywhere.
    if (auf.isEmpty() || zu.isEmpty())
        return e;
    e.auf = text.indexOf(auf);
    e.zu = text.indexOf(zu);
    return e;
}

} // namespace

QString TagText(const QString &auf, const QString &zu, const QString &text)
{
    const ErstesElement e = erstesElement(auf, zu, text);
    if (e.auf < 0 || e.zu < 0)
        return {};
    const qsizetype anfang = e.auf + auf.size();
    if (e.zu < anfang)
        return {};
    return text.mid(anfang, e.zu - anfang);
}

QString TagEntfernen(const QString &auf, const QString &zu, const QString &text)
{
    const ErstesElement e = erstesElement(auf, zu, text);
    if (e.auf < 0 || e.zu < 0)
        return text;
    const qsizetype ende = e.zu + zu.size(); // one behind the closing text
    if (ende <= e.auf)
        return text;
    QString rest = text;
    rest.remove(e.auf, ende - e.auf);
    return rest;
}

QStringList TagListe(const QString &auf, const QString &zu, const QString &text)
{
    // One pass from left to right: each element is an opening text and the
    // next closing text behind it. A closing text that closes nothing is
    // skipped; an opening text without a closing one behind it ends the scan.
    QStringList inhalte;
    if (auf.isEmpty() || zu.isEmpty())
        return inhalte;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype a = text.indexOf(auf, pos);
        if (a < 0)
            break;
        const qsizetype anfang = a + auf.size();
        const qsizetype b = text.indexOf(zu, anfang);
        if (b < 0)
            break;
        inhalte.append(text.mid(anfang, b - anfang));
        pos = b + zu.size();
    }
    return inhalte;
}

QString TagTexte(const QString &auf, const QString &zu, const QString &text)
{
    return TagListe(auf, zu, text).join(crlf());
}

bool Enthaelt(const QString &teil, const QString &text)
{
    return !teil.isEmpty() && text.contains(teil);
}

QString Ersetzen(const QString &alt, const QString &neu, const QString &text)
{
    // QString::replace scans left to right and does not rescan what it put in;
    // an empty old text would insert the new one between all characters.
    if (alt.isEmpty())
        return text;
    QString ergebnis = text;
    ergebnis.replace(alt, neu, Qt::CaseInsensitive);
    return ergebnis;
}

qint64 DateiGroesse(const QString &dateiName)
{
    if (dateiName.isEmpty())
        return 0;
    const QFileInfo info(dateiName);
    if (!info.exists() || !info.isFile())
        return 0;
    return info.size();
}

const std::array<QString, 8> WochentagKurz = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s,
                                             u"Fr"_s, u"Sa"_s, u"So"_s, u"xx"_s};

int PosAb(const QString &teil, const QString &text, int start)
{
    if (teil.isEmpty())
        return 0;
    const qsizetype ab = start < 1 ? 0 : qsizetype(start) - 1;
    if (ab >= text.size())
        return 0;
    return int(text.indexOf(teil, ab) + 1);
}

int ZeilenZahl(const QString &trenner, const QString &text)
{
    int zahl = 1;
    int pos = PosAb(trenner, text, 1);
    while (pos > 0) {
        ++zahl;
        pos = PosAb(trenner, text, pos + 1);
    }
    return zahl;
}

QString RechtsTrimmen(const QString &text)
{
    qsizetype ende = text.size();
    while (ende > 0 && text.at(ende - 1).unicode() <= 32)
        --ende;
    return text.left(ende);
}

} // namespace kob
