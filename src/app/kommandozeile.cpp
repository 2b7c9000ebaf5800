#include "app/kommandozeile.h"

#include "core/calendar/kalendergruende.h"
#include "core/calendar/kalenderkommandozeile.h"
#include "core/ical/icalexport.h"
#include "core/lehrplan/abdeckung.h"
#include "kobversion.h"
#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/plan/wiederherstellung.h"
#include "core/settings/appsettings.h"
#include "core/util/ausgabeziel.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every option, in the order the help lists them.
const QList<QCommandLineOption> &optionen()
{
    static const QList<QCommandLineOption> liste = {
        {{u"h"_s, u"help"_s}, u"Zeigt diese Hilfe an."_s},
        {{u"v"_s, u"version"_s}, u"Zeigt die Version an."_s},
        {u"kalender-erstellen"_s,
         u"Erstellt den Lehrgangskalender vom Tag VON bis zum Tag BIS (JJJJ-MM-TT); BIS liegt "
         "frühestens an VON und höchstens %1 Tage danach."_s.arg(LaengsterLehrgangTage)},
        {u"bundesland"_s, u"Mit --kalender-erstellen: die Ferien dieses Bundeslandes."_s,
         u"NAME"_s},
        {u"herbstferien"_s, u"Mit --kalender-erstellen: mit Herbstferien."_s},
        {u"frei"_s,
         u"Mit --kalender-erstellen: ein weiterer freier Tag oder Zeitraum; mehrmals möglich."_s,
         u"DATUM[..DATUM]"_s},
        {u"semesterferien"_s,
         u"Mit --kalender-erstellen: die Semesterferien ab diesem Montag (JJJJ-MM-TT)."_s,
         u"DATUM"_s},
        {u"schultag"_s,
         u"Mit --kalender-erstellen: ein Tag oder Zeitraum, den die Regeln freigeben, als "
         "Schultag; mehrmals möglich."_s,
         u"DATUM[..DATUM]"_s},
        {u"pdf"_s, u"Druckt den Plan in eine PDF-Datei (600 dpi)."_s, u"AUSGABE.pdf"_s},
        {u"alles"_s, u"Mit --pdf: der volle Druck mit Lehrstoff und Lernzielen."_s},
        {u"kopien"_s, u"Mit --pdf: Zahl der Kopien, 1 bis 999."_s, u"N"_s},
        {u"kalender-pdf"_s, u"Druckt den Kalender in eine PDF-Datei."_s, u"AUSGABE.pdf"_s},
        {u"liste"_s, u"Mit --kalender-pdf: als einfache Liste."_s},
        {u"schueler"_s, u"Mit --kalender-pdf: als Schülerkalender."_s},
        {u"lehrer"_s, u"Mit --kalender-pdf: als Lehrerkalender."_s},
        {u"csv"_s, u"Schreibt die Textspalten des Plans als CSV-Datei."_s, u"AUSGABE.csv"_s},
        {u"txt"_s, u"Schreibt die Textspalten des Plans als Textdatei."_s, u"AUSGABE.txt"_s},
        {u"ics"_s, u"Schreibt die Termine des Plans als iCalendar-Datei (ein ganztägiger "
                   "Termin je Zeile mit Datum)."_s,
         u"AUSGABE.ics"_s},
        {u"abdeckung"_s, u"Schreibt, wie viele Stunden der Plan jedem Kompetenzbereich seines "
                         "Lehrplans gibt, als tabulatorgetrennte Zeilen auf die Standardausgabe."_s},
    };
    return liste;
}

struct Auftrag {
    QString option;
    Aufruf::Art art;
};

const QList<Auftrag> &auftraege()
{
    static const QList<Auftrag> liste = {
        {u"kalender-erstellen"_s, Aufruf::Art::KalenderErstellen},
        {u"pdf"_s, Aufruf::Art::Pdf},
        {u"kalender-pdf"_s, Aufruf::Art::KalenderPdf},
        {u"csv"_s, Aufruf::Art::Csv},
        {u"txt"_s, Aufruf::Art::Txt},
        {u"ics"_s, Aufruf::Art::Ics},
        {u"abdeckung"_s, Aufruf::Art::Abdeckung},
    };
    return liste;
}

// Options that only refine a job, and the job each belongs to.
const QList<std::pair<QString, QString>> &zusatzOptionen()
{
    static const QList<std::pair<QString, QString>> liste = {
        {u"bundesland"_s, u"kalender-erstellen"_s}, {u"herbstferien"_s, u"kalender-erstellen"_s},
        {u"frei"_s, u"kalender-erstellen"_s},       {u"alles"_s, u"pdf"_s},
        {u"semesterferien"_s, u"kalender-erstellen"_s}, {u"schultag"_s, u"kalender-erstellen"_s},
        {u"kopien"_s, u"pdf"_s},                     {u"liste"_s, u"kalender-pdf"_s},
        {u"schueler"_s, u"kalender-pdf"_s},          {u"lehrer"_s, u"kalender-pdf"_s},
    };
    return liste;
}

const QString verwendungsZeilen =
    u"Aufruf: kob [PLAN.xml …]\n"
    "        kob --kalender-erstellen VON BIS [--bundesland NAME] [--herbstferien]\n"
    "            [--frei|--schultag DATUM[..DATUM]]… [--semesterferien DATUM]\n"
    "        kob --pdf AUSGABE.pdf [--alles] [--kopien N] PLAN.xml\n"
    "        kob --kalender-pdf AUSGABE.pdf --liste|--schueler|--lehrer\n"
    "        kob --csv AUSGABE.csv|--txt AUSGABE.txt|--ics AUSGABE.ics PLAN.xml\n"
    "        kob --abdeckung PLAN.xml\n"_s;

// The help fits a terminal of 80 columns: descriptions start in one column
// and wrap at word boundaries.
constexpr int spalte = 31;
constexpr int breite = 80;

QString umbrochen(const QString &beschreibung)
{
    QString text;
    int zeile = spalte;
    for (const QString &wort : beschreibung.split(u' ')) {
        if (zeile > spalte && zeile + 1 + wort.size() > breite) {
            text += u'\n' + QString(spalte, u' ');
            zeile = spalte;
        } else if (zeile > spalte) {
            text += u' ';
            ++zeile;
        }
        text += wort;
        zeile += wort.size();
    }
    return text;
}

QString mitStrichen(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

QString inZeichen(const QString &name) { return u"„%1“"_s.arg(mitStrichen(name)); }

// Why QCommandLineParser refused the arguments, in German: an unknown option,
// a value option at the end, or a value given to an option that takes none.
QString ablehnung(const QCommandLineParser &parser, const QStringList &argumente)
{
    if (!parser.unknownOptionNames().isEmpty())
        return u"Unbekannte Option %1."_s.arg(inZeichen(parser.unknownOptionNames().constFirst()));
    for (const QCommandLineOption &option : optionen()) {
        const bool mitWert = !option.valueName().isEmpty();
        for (const QString &name : option.names()) {
            const QString lang = mitStrichen(name);
            if (mitWert && argumente.value(argumente.size() - 1) == lang)
                return u"Nach %1 fehlt ein Wert."_s.arg(inZeichen(name));
            const auto mitGleich = [&](const QString &arg) { return arg.startsWith(lang + u'='); };
            if (!mitWert && std::any_of(argumente.cbegin(), argumente.cend(), mitGleich))
                return u"%1 nimmt keinen Wert."_s.arg(inZeichen(name));
        }
    }
    return u"Falscher Aufruf."_s;
}

// The job the options name; a wrong call when they name several, or an
// option of one job without it.
Aufruf auftragWaehlen(const QCommandLineParser &parser)
{
    Aufruf aufruf;
    QString gewaehlt;
    for (const Auftrag &a : auftraege()) {
        if (!parser.isSet(a.option))
            continue;
        if (!gewaehlt.isEmpty()) {
            aufruf.art = Aufruf::Art::Falsch;
            aufruf.fehler = u"%1 und %2 gehen nicht zusammen: nur ein Auftrag auf einmal."_s.arg(
                inZeichen(gewaehlt), inZeichen(a.option));
            return aufruf;
        }
        gewaehlt = a.option;
        aufruf.art = a.art;
    }
    for (const auto &[zusatz, auftrag] : zusatzOptionen()) {
        if (parser.isSet(zusatz) && auftrag != gewaehlt) {
            aufruf.art = Aufruf::Art::Falsch;
            aufruf.fehler =
                u"%1 gilt nur mit %2."_s.arg(inZeichen(zusatz), inZeichen(auftrag));
            return aufruf;
        }
    }
    return aufruf;
}

// The number of plans or dates each job takes; the PDF prints check theirs
// with their own messages.
QString anzahlPruefen(const Aufruf &aufruf)
{
    switch (aufruf.art) {
    case Aufruf::Art::KalenderErstellen:
        return aufruf.dateien.size() == 2
                   ? QString()
                   : u"--kalender-erstellen braucht den ersten und den letzten Tag des "
                     "Lehrganges (JJJJ-MM-TT)."_s;
    case Aufruf::Art::Csv:
    case Aufruf::Art::Txt:
    case Aufruf::Art::Ics:
        return aufruf.dateien.size() == 1
                   ? QString()
                   : u"%1 braucht genau einen Plan."_s.arg(inZeichen(
                         aufruf.art == Aufruf::Art::Csv   ? u"csv"_s
                         : aufruf.art == Aufruf::Art::Txt ? u"txt"_s
                                                          : u"ics"_s));
    case Aufruf::Art::Abdeckung:
        return aufruf.dateien.size() == 1 ? QString()
                                          : u"„--abdeckung“ braucht genau einen Plan."_s;
    default:
        return {};
    }
}

void werteUebernehmen(Aufruf &aufruf, const QCommandLineParser &parser)
{
    for (const QString &job : {u"pdf"_s, u"kalender-pdf"_s, u"csv"_s, u"txt"_s, u"ics"_s})
        if (parser.isSet(job))
            aufruf.ausgabe = parser.value(job);
    aufruf.alles = parser.isSet(u"alles"_s);
    aufruf.kopien = parser.value(u"kopien"_s);
    for (const QString &art : {u"liste"_s, u"schueler"_s, u"lehrer"_s})
        if (parser.isSet(art))
            aufruf.druckArten << u"--"_s + art;
    if (parser.isSet(u"bundesland"_s))
        aufruf.kalender.bundesland = parser.value(u"bundesland"_s);
    if (parser.isSet(u"herbstferien"_s))
        aufruf.kalender.herbstferien = true;
    aufruf.kalender.frei = parser.values(u"frei"_s);
    if (parser.isSet(u"semesterferien"_s))
        aufruf.kalender.semesterferien = parser.value(u"semesterferien"_s);
    aufruf.kalender.schultag = parser.values(u"schultag"_s);
}

// Why a plan could not be read, naming its file once.
QString planFehler(const QString &planName, const Ergebnis &gelesen)
{
    const QString meldung = gelesen.meldung.isEmpty() ? KeineKobDateiMeldung() : gelesen.meldung;
    const QString name = u"„%1“"_s.arg(planName);
    return meldung.contains(name) ? meldung : name + u": "_s + meldung;
}

// The plan a job exports; false, with the reason on standard error, when it
// cannot be read completely.
bool planLesen(const QString &planName, PlanDokument &plan, QTextStream &fehler)
{
    const Ergebnis gelesen = DateiEinlesen(plan, planName, false);
    if (!gelesen.ok())
        fehler << planFehler(planName, gelesen) << '\n';
    return gelesen.ok();
}

// KOB's own files, which no export replaces: the calendar the settings name
// (also before it is created), the reasons beside it, the recovery copies.
QStringList eigeneDateien(const AppSettingsRecord &einstellungen)
{
    QStringList dateien{WiederherstellungsOrdner()};
    if (!einstellungen.Kalender.isEmpty())
        dateien << einstellungen.Kalender << KalenderGruendePfad(einstellungen.Kalender);
    return dateien;
}

// An export never replaces its own plan, another plan, a calendar, the
// reasons beside it, a recovery copy, a folder or a device; false, with the
// reason on standard error, when the output would.
bool zielErlaubt(const Aufruf &aufruf, const AppSettingsRecord &einstellungen,
                 QTextStream &fehler)
{
    const Ergebnis ziel =
        AusgabeZielPruefen(aufruf.ausgabe, aufruf.dateien, eigeneDateien(einstellungen));
    if (!ziel.ok())
        fehler << ziel.meldung << '\n';
    return ziel.ok();
}

// The export's answer on standard error: its failure (1, nothing written),
// or the characters it had to replace (the file is written, but not with
// every character of the plan: ErsatzExitCode).
int exportGemeldet(const Ergebnis &ergebnis, QTextStream &fehler)
{
    if (!ergebnis.ok()) {
        fehler << ergebnis.meldung << '\n';
        return 1;
    }
    if (ergebnis.ersetzt > 0) {
        fehler << ergebnis.meldung << '\n';
        return ErsatzExitCode;
    }
    return 0;
}

// CSV goes from the plan file's bytes to the CSV file's bytes, without a plan
// document in between.
int csvExportieren(const Aufruf &aufruf, QTextStream &fehler)
{
    const QString &planName = aufruf.dateien.constFirst();
    const PlanCSVErgebnis e = CSVAusPlanDatei(planName, aufruf.ausgabe);
    if (!e.gelesen.ok()) {
        fehler << planFehler(planName, e.gelesen) << '\n';
        return 1;
    }
    return exportGemeldet(e.geschrieben, fehler);
}

int exportieren(const Aufruf &aufruf, const AppSettingsRecord &einstellungen, QTextStream &fehler)
{
    if (!zielErlaubt(aufruf, einstellungen, fehler))
        return 1;
    if (aufruf.art == Aufruf::Art::Csv)
        return csvExportieren(aufruf, fehler);
    PlanDokument plan;
    if (!planLesen(aufruf.dateien.constFirst(), plan, fehler))
        return 1;
    return exportGemeldet(TextExportieren(plan, aufruf.ausgabe), fehler);
}

// The dated rows as an iCalendar file; a damaged plan is refused as by the
// other exports, and the rows skipped (without a date, or dated without
// material) are counted on standard error.
int kalenderExportieren(const Aufruf &aufruf, const AppSettingsRecord &einstellungen,
                        QTextStream &fehler)
{
    const QString &planName = aufruf.dateien.constFirst();
    if (!zielErlaubt(aufruf, einstellungen, fehler))
        return 1;
    PlanDokument plan;
    if (!planLesen(planName, plan, fehler))
        return 1;
    const ErgebnisMit<ICalKalender> ergebnis =
        ICalExportieren(plan, planName, aufruf.ausgabe, QDateTime::currentDateTimeUtc(),
                        QDate::currentDate().year());
    if (!ergebnis.ok()) {
        fehler << ergebnis.meldung << '\n';
        return 1;
    }
    if (ergebnis.wert.ohneDatum > 0 || ergebnis.wert.ohneStoff > 0)
        fehler << ICalHinweis(ergebnis.wert) << '\n';
    return 0;
}

// The hours the plan gives each area of its curriculum, as tab-separated
// lines; ids the curriculum does not have are named on standard error.
int abdeckungAusgeben(const Aufruf &aufruf, QTextStream &aus, QTextStream &fehler)
{
    const QString &planName = aufruf.dateien.constFirst();
    PlanDokument plan;
    if (!planLesen(planName, plan, fehler))
        return 1;
    const ErgebnisMit<Stundenbilanz> bilanz = PlanAbdeckung(plan, planName);
    if (!bilanz.ok()) {
        fehler << bilanz.meldung << '\n';
        return 1;
    }
    aus << AbdeckungsTabelle(bilanz.wert);
    for (const BilanzWarnung &w : bilanz.wert.warnungen())
        if (w.art == BilanzWarnung::Art::Unbekannt)
            fehler << w.text << '\n';
    return 0;
}

} // namespace

QStringList PlanPdfArgumente(const Aufruf &aufruf)
{
    QStringList argumente{u"--pdf"_s, aufruf.ausgabe};
    if (aufruf.alles)
        argumente << u"--alles"_s;
    if (!aufruf.kopien.isNull())
        argumente << u"--kopien"_s << aufruf.kopien;
    return argumente + aufruf.dateien;
}

QStringList KalenderPdfArgumente(const Aufruf &aufruf)
{
    return QStringList{u"--kalender-pdf"_s, aufruf.ausgabe} + aufruf.druckArten + aufruf.dateien;
}

AppSettingsRecord EinstellungenLesen()
{
    AppSettingsRecord einstellungen;
    auto speicher = OeffneEinstellungsSpeicher();
    LeseRegister(*speicher, einstellungen, StandardKalenderPfad());
    return einstellungen;
}

QStringList ArgumenteAus(int argc, char *argv[])
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

Aufruf KommandozeileLesen(const QStringList &argumente)
{
    QCommandLineParser parser;
    parser.addOptions(optionen());
    Aufruf aufruf;
    if (!parser.parse(QStringList{u"kob"_s} + argumente)) {
        aufruf.art = Aufruf::Art::Falsch;
        aufruf.fehler = ablehnung(parser, argumente);
        return aufruf;
    }
    if (parser.isSet(u"help"_s) || parser.isSet(u"version"_s)) {
        aufruf.art = parser.isSet(u"help"_s) ? Aufruf::Art::Hilfe : Aufruf::Art::Version;
        return aufruf;
    }
    aufruf = auftragWaehlen(parser);
    aufruf.dateien = parser.positionalArguments();
    if (aufruf.art == Aufruf::Art::Falsch)
        return aufruf;
    werteUebernehmen(aufruf, parser);
    aufruf.fehler = anzahlPruefen(aufruf);
    if (!aufruf.fehler.isEmpty())
        aufruf.art = Aufruf::Art::Falsch;
    return aufruf;
}

bool BrauchtOberflaeche(Aufruf::Art art)
{
    return art == Aufruf::Art::Fenster || art == Aufruf::Art::Pdf ||
           art == Aufruf::Art::KalenderPdf;
}

QString HilfeText()
{
    QString text = verwendungsZeilen;
    text += u"\nKOB – Lehrstoffverteilung für lehrgangsmäßig geführte Berufsschulen.\n"
            "Ohne Auftrag öffnet KOB die genannten Pläne im Hauptfenster. Die Aufträge\n"
            "brauchen keine Anzeige.\n"
            "Sie verwenden die Einstellungen des Benutzers (oder die Datei, die\n"
            "KOB_EINSTELLUNGEN nennt), schreiben bei Erfolg nichts und bei einem Fehler eine\n"
            "Meldung; der Rückgabewert ist dann ungleich 0, bei falschem Aufruf 2.\n"
            "CSV- und Textdateien sind in Windows-1252 geschrieben; Zeichen, die es darin\n"
            "nicht gibt, werden ersetzt und genannt, und der Rückgabewert ist 3.\n"
            "\nOptionen:\n"_s;
    for (const QCommandLineOption &option : optionen()) {
        QStringList namen;
        for (const QString &name : option.names())
            namen << mitStrichen(name);
        QString links = u"  "_s + namen.join(u", "_s);
        if (!option.valueName().isEmpty())
            links += u' ' + option.valueName();
        text += links.leftJustified(spalte - 1) + u' ' + umbrochen(option.description()) + u'\n';
    }
    return text;
}

QString VersionText() { return u"kob " KOB_VERSION "\n"_s; }

QString KurzeVerwendung(const QString &fehler)
{
    return u"kob: "_s + fehler + u'\n' + verwendungsZeilen +
           u"„kob --help“ zeigt alle Optionen.\n"_s;
}

std::optional<int> SofortAntworten(const Aufruf &aufruf)
{
    const auto ausgeben = [](std::FILE *strom, const QString &text) {
        std::fputs(text.toLocal8Bit().constData(), strom);
    };
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        ausgeben(stdout, HilfeText());
        return 0;
    case Aufruf::Art::Version:
        ausgeben(stdout, VersionText());
        return 0;
    case Aufruf::Art::Falsch:
        ausgeben(stderr, KurzeVerwendung(aufruf.fehler));
        return 2;
    default:
        return std::nullopt;
    }
}

bool AnzeigeFehlt()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

QString KeineAnzeigeMeldung()
{
    return u"kob: Keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). "
           "Starten Sie das Programm in einer virtuellen Anzeige: xvfb-run kob\n"_s;
}

int KommandozeilenAuftrag(const Aufruf &aufruf, QTextStream &fehlerAusgabe)
{
    QTextStream ausgabe(stdout);
    return KommandozeilenAuftrag(aufruf, ausgabe, fehlerAusgabe);
}

int KommandozeilenAuftrag(const Aufruf &aufruf, QTextStream &ausgabe, QTextStream &fehlerAusgabe)
{
    const AppSettingsRecord einstellungen = EinstellungenLesen();
    switch (aufruf.art) {
    case Aufruf::Art::KalenderErstellen:
        // Checked before the dates, so a file that is no calendar fails as a file does.
        if (const Ergebnis ziel = KalenderZielPruefen(einstellungen.Kalender); !ziel.ok()) {
            fehlerAusgabe << ziel.meldung << '\n';
            return 1;
        }
        return KalenderErstellenKommandozeile(aufruf.dateien[0], aufruf.dateien[1],
                                              aufruf.kalender, einstellungen, fehlerAusgabe);
    case Aufruf::Art::Csv:
    case Aufruf::Art::Txt:
        return exportieren(aufruf, einstellungen, fehlerAusgabe);
    case Aufruf::Art::Ics:
        return kalenderExportieren(aufruf, einstellungen, fehlerAusgabe);
    case Aufruf::Art::Abdeckung:
        return abdeckungAusgeben(aufruf, ausgabe, fehlerAusgabe);
    default:
        fehlerAusgabe << KurzeVerwendung(aufruf.fehler.isEmpty() ? u"Kein Auftrag."_s
                                                                 : aufruf.fehler);
        return 2;
    }
}

} // namespace kob
