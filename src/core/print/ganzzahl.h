#pragma once
// Reading the week numbers of a plan as 32-bit integers in decimal notation:
// leading blanks and one sign are allowed, nothing may follow the digits.

#include <QString>

namespace kob {

bool GanzzahlLesen(const QString &text, int &wert);
// As GanzzahlLesen, but throws Fehler "'text' ist kein gültiger Integerwert".
int StrToInt(const QString &text);

} // namespace kob
