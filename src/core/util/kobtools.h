#pragma once
// Text and date helpers shared by the plan file, the exchange formats, the
// calendar and the prints. Positions are 1-based where a function returns one.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "core/util/fehler.h"

namespace kob {

// Lines inside a cell and in every file we write are separated by CR LF.
inline QString crlf() { return QStringLiteral("\r\n"); }

// Date values: days since 30 December 1899 in a double (whole days here).
double DatumWert(const QDate &datum);
QDate DatumAusWert(double wert);

// Eight digits year, month, day of the plan file; XMLDatumLesen throws Fehler.
QString XMLDatum(double datum);
double XMLDatumLesen(const QString &text);

// The grid's "dd.mm.yy" text, and reading a typed date ("5.10.2009",
// "05.10.09"); a two-digit year lies in the 100 years beginning 50 years
// before aktuellesJahr. Throws Fehler when the text is no date.
QString GridDatum(double datum);
// The same, but with all four digits of the year when GridDatumLesen would
// not read the two-digit form back to the same year: a date kept in the grid
// keeps its century however often the plan is saved and read. Two digits for
// the years from 40 years before aktuellesJahr to 39 years after it, so
// saving in the next ten years still reads them right.
QString GridDatum(double datum, int aktuellesJahr);
double GridDatumLesen(const QString &text, int aktuellesJahr);

int SchuljahrVon(double datum);
int LehrgangVon(int lehrgaenge, double datum);
double Ostersonntag(int jahr);
double SemesterferienBeginn(int jahr, int woche);
qint64 DateiGroesse(const QString &dateiName);

// "Mo" ... "So" for weekdays 0 (Monday) to 6, "xx" for 7.
extern const std::array<QString, 8> WochentagKurz;

// The number of lines of a cell text, its lines separated by CR LF.
int ZeilenZahl(QStringView text);

// Word wrap of an edited or pasted cell to a width in characters.
QString Umbrechen(const QString &text, int breite);

// Removes every trailing character with a code up to 32.
QString RechtsTrimmen(const QString &text);

} // namespace kob
