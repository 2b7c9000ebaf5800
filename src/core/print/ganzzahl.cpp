#include "core/print/ganzzahl.h"

#include "core/util/fehler.h"

using namespace Qt::Literals::StringLiterals;

namespace kob {

bool GanzzahlLesen(const QString &text, int &wert)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return false;
    qint64 betrag = 0;
    for (; i < n; ++i) {
        const char16_t z = text[i].unicode();
        if (z < u'0' || z > u'9')
            return false;
        betrag = betrag * 10 + (z - u'0');
        if (betrag > qint64(2147483648))
            return false;
    }
    const qint64 ergebnis = negativ ? -betrag : betrag;
    if (ergebnis > 2147483647)
        return false;
    wert = int(ergebnis);
    return true;
}

int StrToInt(const QString &text)
{
    int wert = 0;
    if (!GanzzahlLesen(text, wert))
        throw Fehler(u"'%1' ist kein gültiger Integerwert"_s.arg(text));
    return wert;
}

} // namespace kob
