// Date values (days since 30 December 1899) and their texts, and the school
// year, course, Easter and semester rules of the calendar.
#include "core/util/kobtools.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QDate nullDatum(1899, 12, 30);

// Dates we write as texts have four-digit years.
bool hatVierstelligesJahr(const QDate &d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

QString zweistellig(int zahl)
{
    return QString::number(zahl).rightJustified(2, u'0');
}

QString keinDatum(const QString &text)
{
    return u"„%1“ ist kein gültiges Datum"_s.arg(text);
}

// A non-empty run of decimal digits as a number; -1 otherwise.
int ziffernWert(QStringView teil)
{
    if (teil.isEmpty() || teil.size() > 9)
        return -1;
    int wert = 0;
    for (const QChar c : teil) {
        if (c < u'0' || c > u'9')
            return -1;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

int flDiv(int a, int b)
{
    return int(std::floor(double(a) / double(b)));
}

int flMod(int a, int b)
{
    return ((a % b) + b) % b;
}

} // namespace

double DatumWert(const QDate &datum)
{
    if (!datum.isValid())
        return 0;
    return double(nullDatum.daysTo(datum));
}

QDate DatumAusWert(double wert)
{
    // The whole days are the date; a fraction is the time of day, also for
    // values before the zero date.
    if (!std::isfinite(wert) || std::fabs(wert) > 4.0e6)
        return {};
    return nullDatum.addDays(qint64(std::trunc(wert)));
}

QString XMLDatum(double datum)
{
    const QDate d = DatumAusWert(datum);
    if (!hatVierstelligesJahr(d))
        return {};
    return QString::number(d.year()).rightJustified(4, u'0') + zweistellig(d.month())
           + zweistellig(d.day());
}

double XMLDatumLesen(const QString &text)
{
    if (text.size() != 8)
        throw Fehler(keinDatum(text));
    const QStringView t(text);
    const int jahr = ziffernWert(t.mid(0, 4));
    const int monat = ziffernWert(t.mid(4, 2));
    const int tag = ziffernWert(t.mid(6, 2));
    if (jahr < 1 || monat < 0 || tag < 0)
        throw Fehler(keinDatum(text));
    const QDate d(jahr, monat, tag);
    if (!d.isValid())
        throw Fehler(keinDatum(text));
    return DatumWert(d);
}

QString GridDatum(double datum)
{
    const QDate d = DatumAusWert(datum);
    if (!hatVierstelligesJahr(d))
        return {};
    return zweistellig(d.day()) + u'.' + zweistellig(d.month()) + u'.'
           + zweistellig(d.year() % 100);
}

QString GridDatum(double datum, int aktuellesJahr)
{
    const QDate d = DatumAusWert(datum);
    const int jahr = d.year();
    if (jahr >= aktuellesJahr - 40 && jahr <= aktuellesJahr + 39)
        return GridDatum(datum);
    if (!hatVierstelligesJahr(d))
        return {};
    // Four digits always, so that year 8 is not read back as 2008.
    return zweistellig(d.day()) + u'.' + zweistellig(d.month()) + u'.'
           + QString::number(jahr).rightJustified(4, u'0');
}

double GridDatumLesen(const QString &text, int aktuellesJahr)
{
    const QStringList teile = text.trimmed().split(u'.');
    if (teile.size() != 3)
        throw Fehler(keinDatum(text));
    const QString &jahrText = teile.at(2);
    const int tag = teile.at(0).size() <= 2 ? ziffernWert(teile.at(0)) : -1;
    const int monat = teile.at(1).size() <= 2 ? ziffernWert(teile.at(1)) : -1;
    int jahr = jahrText.size() <= 4 ? ziffernWert(jahrText) : -1;
    if (tag < 0 || monat < 0 || jahr < 0)
        throw Fehler(keinDatum(text));
    if (jahrText.size() <= 2) {
        // The 100 years that begin 50 years before the current year.
        const int erstes = aktuellesJahr - 50;
        jahr = erstes + flMod(jahr - erstes, 100);
    }
    const QDate d(jahr, monat, tag);
    if (!hatVierstelligesJahr(d))
        throw Fehler(keinDatum(text));
    return DatumWert(d);
}

int SchuljahrVon(double datum)
{
    const QDate d = DatumAusWert(datum);
    if (!d.isValid())
        return 0;
    return d.month() >= 8 ? d.year() : d.year() - 1;
}

int LehrgangVon(int lehrgaenge, double datum)
{
    // Course of each month, January first.
    static const int vier[12] = {2, 3, 3, 4, 4, 4, 4, 1, 1, 1, 2, 2};
    static const int fuenf[12] = {3, 3, 4, 4, 5, 5, 5, 1, 1, 1, 2, 2};
    const QDate d = DatumAusWert(datum);
    if (!d.isValid())
        return 0;
    if (lehrgaenge == 4)
        return vier[d.month() - 1];
    if (lehrgaenge == 5)
        return fuenf[d.month() - 1];
    return 0;
}

double Ostersonntag(int jahr)
{
    if (jahr < 1 || jahr > 9999)
        return 0;
    // Gauss's rule.
    const int n = flDiv(jahr, 100) - flDiv(jahr, 400) + 4;
    const int m = n - flDiv(jahr, 300) + 11;
    const int d = flMod(19 * flMod(jahr, 19) + m, 30);
    const int e = flMod(2 * flMod(jahr, 4) + 4 * jahr + 6 * d + n, 7);
    int t = d + e - 9;
    if (t < 1)
        return DatumWert(QDate(jahr, 3, t + 31));
    if (t == 26 || (t == 25 && d == 28 && flMod(11 * (m + 1), 30) < 19))
        t -= 7;
    return DatumWert(QDate(jahr, 4, t));
}

double SemesterferienBeginn(int jahr, int woche)
{
    if (woche < 1 || woche > 3 || jahr < 1 || jahr > 9999)
        return 0;
    const int w = QDate(jahr, 2, 1).dayOfWeek(); // 1 Monday ... 7 Sunday
    const int ersterMontag = w == 1 ? 1 : 9 - w;
    return DatumWert(QDate(jahr, 2, ersterMontag)) + 7.0 * (woche - 1);
}

} // namespace kob
