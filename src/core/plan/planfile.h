#pragma once
// The plan file: an XML text in ISO-8859-1 whose layout the program writes and
// reads itself, so that files move unchanged between this program and plans
// written before. Beside a saved plan go a style sheet (KOB.XSL) and a document
// type definition (KOB.DTD), so that a browser shows the plan as a page with a
// signature line.
//
// Text is escaped ("&amp;", "&lt;", "&gt;", and "&#NNNN;" for characters that
// ISO-8859-1 cannot hold), and the reader decodes entities, so older files with
// raw "<" and "&" in their cells still read as they always did; so does raw
// text that looks like a tag („Taste <Enter> drücken“), since a cell's line
// and a header field hold text up to their own end tag.
//
// The reader is planlesen.cpp (with planlesen.h, which the CSV export of a
// plan file shares), the writer planschreiben.cpp.

#include "core/plan/dateiabdruck.h"
#include "core/util/ergebnis.h"

#include <QByteArray>
#include <QString>

namespace kob {

class PlanDokument;
struct AppSettingsRecord;

// The school address that every saved plan carries in its header.
struct SchulAdresse {
    QString schule;
    QString strasse;
    QString ort;
};

// The companion files, each one line without line break (the file gets CR LF).
extern const char XSLText[];
extern const char DTDText[];

// Fills the plan from the bytes of a plan file: grid captions, header, rows and their line
// counts, and the links to a curriculum (the header's, each row's competence
// areas); on success the plan is unchanged-marked and has nothing to undo.
// Without "<KOBPLANUNG>" the plan is left as it was (KeineKobDatei). A date
// that cannot be read ends the reading with Fehler; the rows read until then
// stay. Every input ends: a file cut off, a row lacking a closing tag, or a
// cell holding one of the plan's own tags (text skipped) gives Unvollstaendig
// with the plan read as far as it goes, otherwise marked as after a full read.
//
// The declared encoding holds (see ImportKodierung::ausErklaerung); bytes it
// cannot read are replaced and counted, and the read is then incomplete too.
// So is a header or a row that holds what the format does not have (an
// unknown element, a mismatched end tag, nested elements, a line of a cell
// without its end tag before "</TEXT>", attributes, comments, CDATA,
// processing instructions), named with its place wherever it sits, the first
// row as any other: „Kopf: Element „GEGENSTAND“ ohne Ende vor „</KOPF>““,
// „Zeile 1: unbekanntes Element „ZEKLE““. What stands inside a line of a cell
// (LS, LZ, LZV, LKO) up to its own end tag is text, whatever it looks like.
// Empty elements ("<LS/>") and white space before a tag's ">" read as what
// they mean. A U+FEFF is skipped only as the file's first character. A plan without rows stays without rows. Dates show a two-digit
// year only where saving reads it back in the same century (see
// GridDatum); aktuellesJahr is the year of reading, by default this year.
Ergebnis PlanLesen(PlanDokument &plan, const QByteArray &daten);
Ergebnis PlanLesen(PlanDokument &plan, const QByteArray &daten, int aktuellesJahr);

// The complete file; the parts of the link to a curriculum that are set go
// after LEHRBUCH, a row's competence areas after its TEXT, so a plan without
// links is written as before there were any. Throws Fehler when a Datum cell
// is no date; a two-digit year lies in the 100 years that begin 50 years
// before aktuellesJahr. The control characters that no XML file may hold are
// written replaced (see SteuerzeichenErsetzen), and ersetzt says how many.
QByteArray PlanText(const PlanDokument &plan, const SchulAdresse &adresse, int aktuellesJahr);
QByteArray PlanText(const PlanDokument &plan, const SchulAdresse &adresse, int aktuellesJahr,
                    int &ersetzt);

// Opens a plan window's document. neu: a new plan, shown by the name and
// marked never saved, which gets the empty grid without any file access. The plan's
// dateiName becomes the name after a complete read. Every status but Ok means that the
// plan does not hold all of the file: saving it over the file loses text.
// Only a regular file up to LeseGrenze bytes is read (see DateiLesen).
Ergebnis DateiEinlesen(PlanDokument &plan, const QString &name, bool neu);
Ergebnis DateiEinlesen(PlanDokument &plan, const QString &name, bool neu, int aktuellesJahr);
// Reads the plan file as above and gives the fingerprint of the bytes read
// (not vorhanden when none could be read).
Ergebnis DateiEinlesen(PlanDokument &plan, const QString &name, DateiAbdruck &gelesen);

// Saves the plan under the name, with the school address of the settings, and
// writes the companion files beside it when einstellungen.XSL asks for them.
// The plan's dateiName becomes the name once the file is written; a failed
// save leaves the plan's name as it was. A new plan is refused
// under the name it is only shown by (TempName). Nothing is written unless the whole text could be
// built; the file is replaced atomically, so a failed save leaves the previous
// file intact and the plan marked changed. ersetzt counts the control
// characters written replaced.
Ergebnis DateiSpeichern(PlanDokument &plan, const QString &name,
                                 const AppSettingsRecord &einstellungen, int aktuellesJahr);

// Writes KOB.XSL and KOB.DTD into the folder of the plan, each one that is
// missing or differs from the program's own; files that are as they should
// be are left alone.
Ergebnis BegleitdateienSchreiben(const QString &planName);

// The texts the window shows for the refusals.
QString KeineKobDateiMeldung();  // "Dies ist keine gültige KOB Datei"
QString KeineKobDateiTitel();    // "Meldung"
QString SpeichernUnterMeldung(); // "Benutzen sie "Speichern unter" "

} // namespace kob
