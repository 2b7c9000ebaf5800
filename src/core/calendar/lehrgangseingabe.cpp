/*
 * Reads dates typed as day.month.year and checks a course's span, returning German messages. A
 * two-digit year is placed in the hundred-year window around the current year.
 * LehrgangsZeitraumFehler applies the same 300-day limit as the command line, and returns empty
 * text when the span is acceptable.
 */
#include "core/calendar/lehrgangseingabe.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString datumText(const QDate &datum) { return datum.toString(u"dd.MM.yyyy"_s); }

int imJahrhundertfenster(int zweistellig, int aktuellesJahr)
{
    const int erstes = aktuellesJahr - 50;
    // The window runs from 50 years before to 49 years after the current year, and the double
    // modulo keeps rest in 0 to 99 even though % can be negative. Example: in 2026, "27" gives
    // 2027 and "80" gives 1980.
    const int rest = ((zweistellig - erstes) % 100 + 100) % 100;
    return erstes + rest;
}

} // namespace

std::optional<QDate> EingabeDatumLesen(const QString &text, int aktuellesJahr)
{
    static const QRegularExpression muster(
        u"^\\s*([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{2}|[0-9]{4})\\s*$"_s);
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch())
        return std::nullopt;
    const QString jahrText = treffer.captured(3);
    int jahr = jahrText.toInt();
    // Only two-digit years are moved into the window; a four-digit year is taken as typed.
    if (jahrText.size() == 2)
        jahr = imJahrhundertfenster(jahr, aktuellesJahr);
    const QDate datum(jahr, treffer.captured(2).toInt(), treffer.captured(1).toInt());
    // An impossible day or month, such as 31.4., gives an invalid QDate, and a year of 0000 is
    // refused.
    if (!datum.isValid() || jahr < 1)
        return std::nullopt;
    return datum;
}

QString KeinEingabeDatumText(const QString &was, const QString &text)
{
    return u"%1: „%2“ ist kein gültiges Datum. Erwartet wird Tag.Monat.Jahr, zum Beispiel "
           "11.01.2027 oder 1.1.27."_s.arg(was, text.trimmed());
}

QString LehrgangsZeitraumFehler(const QDate &von, const QDate &bis)
{
    if (bis < von)
        return u"Das Ende des Lehrganges (%1) liegt vor seinem Anfang (%2)."_s.arg(datumText(bis),
                                                                                datumText(von));
    const qint64 tage = von.daysTo(bis);
    // Example: 07.09.2009 to 05.07.2010 is 301 days, so the message names 04.07.2010 as the latest
    // possible end.
    if (tage > LaengsterLehrgangTage)
        return u"Das Ende des Lehrganges darf höchstens %1 Tage nach seinem Anfang liegen; "
               "vom %2 bis zum %3 sind es %4 Tage (spätestens möglich: %5)."_s
            .arg(LaengsterLehrgangTage)
            .arg(datumText(von), datumText(bis))
            .arg(tage)
            .arg(datumText(von.addDays(LaengsterLehrgangTage)));
    return {};
}

} // namespace kob
