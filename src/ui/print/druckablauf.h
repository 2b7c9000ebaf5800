#pragma once
// Running a print: through the print dialog on the chosen printer, in a print
// preview, or headless into a PDF file. A print is a function that draws on a
// canvas with a number of copies; the plan and calendar prints are made into
// such functions here.

#include "core/calendar/tdtm.h"
#include "core/lehrplan/abdeckungsbericht.h"

#include <QString>
#include <functional>
#include <vector>

class QPageLayout;
class QPrinter;
class QTextStream;
class QWidget;

namespace kob {

class Canvas;
class PlanDokument;
class Prompts;
struct AppSettingsRecord;

using DruckAuftrag = std::function<void(Canvas &canvas, int kopien)>;

enum class KalenderDruckArt { Liste, Schueler, Lehrer };

// The simple or the full plan print, with the settings as they are when the
// print runs. The plan and the settings must outlive the returned function.
DruckAuftrag PlanDruckAuftrag(const PlanDokument &plan, bool alles,
                              const AppSettingsRecord &einstellungen);
// The same with the coverage page of the plan's curriculum after the plan's
// pages, in every copy.
DruckAuftrag PlanDruckAuftrag(const PlanDokument &plan, bool alles,
                              const AppSettingsRecord &einstellungen, AbdeckungsBericht abdeckung);
// One of the calendar prints of the given days (kept in the function).
DruckAuftrag KalenderDruckAuftrag(std::vector<TDtm> tage, KalenderDruckArt art,
                                  const AppSettingsRecord &einstellungen);

// The page every print is laid out on, from the print dialog as from
// "kob --pdf": A4 upright with 5 mm margins, at 600 dpi (the prints place
// everything in 1/300 inch, so 600 dpi keeps every position whole).
constexpr int DruckAufloesung = 600;
QPageLayout DruckSeite();

// Gives a printer the page and resolution of the PDF prints the first time it
// is used (a new QPrinter has the toolkit's defaults, 1200 dpi and its own
// margins, which lay the same plan out on other pages). What the teacher
// chooses later in the print or page set-up dialog stays. Returns whether the
// printer was set up now.
bool DruckerVorbereiten(QPrinter &drucker);

// What the print dialog proposes when printing to a file: the document's base
// name with ".pdf", in the document's folder (the home folder for a name
// without one). Empty for an empty name.
QString PdfVorschlag(const QString &dokument);

// Runs the print dialog; when it is confirmed, prints and returns true. Every
// print draws its copies itself, each on fresh sheets, so that they reach a
// PDF file too; a page range chosen in the dialog is printed from every copy.
// dokument names what is printed, for the proposed output file. An error of
// the print is shown as a message (caption "Fehler") after the job has been
// ended, and false is returned; so is a cancelled dialog.
bool DruckeMitDialog(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                     const DruckAuftrag &auftrag, const QString &dokument = {});

// Prints on the printer as it is set up, without a dialog, honouring its page
// range. Errors as above; a range that holds no page of the print is one too.
bool DruckeAufDrucker(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                      const DruckAuftrag &auftrag, int kopien);

// Shows the print in Qt's preview window (one copy, every page); printing
// from there goes to the preview's printer. An error of the print is shown
// when the preview closes.
void DruckVorschau(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                   const DruckAuftrag &auftrag, const QString &dokument = {});

// The calendar commands: after the confirmed print dialog the calendar file is
// read; a missing file gives "Kann den Kalender nicht finden!" (caption
// "Fehler") and no job.
bool KalenderDruckenMitDialog(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                              const QString &kalenderPfad, KalenderDruckArt art,
                              const AppSettingsRecord &einstellungen);

// Writes the print into a PDF file on DruckSeite at DruckAufloesung, without
// any window. The file is replaced only when the whole print succeeded.
// Returns 0, or 1 with a German message on err. Needs a QGuiApplication.
int DruckeAlsPdf(const QString &pdfDatei, const DruckAuftrag &auftrag, int kopien,
                 QTextStream &err);

} // namespace kob
