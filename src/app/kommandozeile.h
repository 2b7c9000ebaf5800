#pragma once
// The command line. Without a job the program opens the plans it names in the
// main window; a job works for scripts, without a window and without a display:
//   --kalender-erstellen VON BIS [--bundesland NAME] [--herbstferien] [--frei DATUM[..DATUM]]...
//   --pdf AUSGABE.pdf [--alles] [--kopien N] PLAN.xml
//   --kalender-pdf AUSGABE.pdf --liste|--schueler|--lehrer
//   --csv AUSGABE.csv PLAN.xml, --txt AUSGABE.txt PLAN.xml
//   --abdeckung PLAN.xml (the coverage of its curriculum, on standard output)
// --help and --version answer before anything else starts.

#include "core/calendar/kalenderkommandozeile.h"
#include "core/settings/appsettings.h"

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace kob {

struct Aufruf {
    enum class Art {
        Fenster, // the editor, opening `dateien`
        Hilfe,
        Version,
        Falsch, // a wrong call; `fehler` says what is wrong
        KalenderErstellen,
        Pdf,
        KalenderPdf,
        Csv,
        Txt,
        Ics,
        Abdeckung,
    };
    Art art = Art::Fenster;
    QStringList dateien; // the arguments that are no options, in their order
    QString fehler;
    QString ausgabe;        // the file a job writes
    bool alles = false;     // --pdf: the full print
    QString kopien;         // --pdf: as typed; empty when not given
    QStringList druckArten; // --kalender-pdf: the options among --liste, --schueler, --lehrer
    KalenderZusatzOptionen kalender;
};

QStringList ArgumenteAus(int argc, char *argv[]);

// Reads the arguments after the program name. Never fails: a wrong call is
// an Aufruf of the art Falsch.
Aufruf KommandozeileLesen(const QStringList &argumente);

// The CSV and text exports and the calendar creation draw nothing: they run
// on Qt Core alone, in the program "kob" itself. The PDF prints need fonts and
// the editor its windows: they run in "kob-fenster", the part of the program
// that links Qt's GUI libraries.
bool BrauchtOberflaeche(Aufruf::Art art);

QString HilfeText();    // "kob --help", German, for standard output
QString VersionText();  // "kob --version"
// What a wrong call prints on standard error: the fault and the short usage.
QString KurzeVerwendung(const QString &fehler);
// Help, version and a wrong call are answered before anything starts: prints
// the answer and gives the exit code; nothing for every other call.
std::optional<int> SofortAntworten(const Aufruf &aufruf);

// On X11 and Wayland desktops no window can appear without a display
// variable; elsewhere the platform has its own display and this is false.
bool AnzeigeFehlt();
QString KeineAnzeigeMeldung();

// The user's settings, as every job reads them first.
AppSettingsRecord EinstellungenLesen();

// The exit code of a CSV or text export that wrote its file but had to
// replace characters the file's code page does not hold; its message names them.
constexpr int ErsatzExitCode = 3;

// Runs a job that draws nothing, with the user's settings; messages go to
// fehlerAusgabe, what a job answers (the coverage) to ausgabe. Returns the
// exit code: 0 on success, 2 for a wrong call or a job that is not of this
// kind, ErsatzExitCode for an export with replaced characters, another
// non-zero code (1) when the job failed and wrote nothing.
int KommandozeilenAuftrag(const Aufruf &aufruf, QTextStream &ausgabe, QTextStream &fehlerAusgabe);
// The same, answering on standard output.
int KommandozeilenAuftrag(const Aufruf &aufruf, QTextStream &fehlerAusgabe);

// The arguments of the PDF prints in the form their own readers take.
QStringList PlanPdfArgumente(const Aufruf &aufruf);
QStringList KalenderPdfArgumente(const Aufruf &aufruf);

} // namespace kob
