#pragma once
// Work the program does for scripts, without a window:
//   --kalender-erstellen VON BIS        create the course calendar
//   --pdf AUSGABE.pdf [--alles] [--kopien N] PLAN.xml
//   --kalender-pdf AUSGABE.pdf --liste|--schueler|--lehrer
//   --csv AUSGABE.csv PLAN.xml, --txt AUSGABE.txt PLAN.xml

#include <QStringList>

namespace kob {

QStringList ArgumenteAus(int argc, char *argv[]);
bool IstKommandozeilenAuftrag(const QStringList &argumente);
// Runs the job; messages go to standard error. Returns the exit code.
int KommandozeilenAuftrag(const QStringList &argumente);

} // namespace kob
