#pragma once
// Printing into a PDF file from the command line, for scripts:
//   kob --pdf AUSGABE.pdf [--alles] [--kopien N] PLAN.xml
//   kob --kalender-pdf AUSGABE.pdf --liste|--schueler|--lehrer
// The arguments are those after the program name. Both need a running
// QGuiApplication and print with the given settings (the calendar path
// among them). They return 0 on success, 1 when a file cannot be read or
// written, the PDF file would replace the job's input, a plan, a folder or a
// device, or the print fails, 2 on wrong arguments, each with a German
// message on err.

#include <QStringList>

class QTextStream;

namespace kob {

struct AppSettingsRecord;

bool IstPlanPdfAufruf(const QStringList &argumente);
bool IstKalenderPdfAufruf(const QStringList &argumente);

int PlanPdfKommandozeile(const QStringList &argumente, const AppSettingsRecord &einstellungen,
                         QTextStream &err);
int KalenderPdfKommandozeile(const QStringList &argumente,
                             const AppSettingsRecord &einstellungen, QTextStream &err);

} // namespace kob
