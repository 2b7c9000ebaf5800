#pragma once
// Exchange of the four text columns (Lehrstoff, Lernziele/Kernstoff, Lernziele
// vertieft/erweitert, Kompetenzen) with other programs, as plain text or as a
// semicolon-separated file. Exports write one record per data row; imports
// append new rows after the last row and leave everything else alone.
//
// Exported files are Windows-1252 with CR LF line ends: every character of
// that code page is written as its byte, any other is replaced (see
// Windows1252Kodieren), counted and named in the export's notice. Imported files are
// read as UTF-8 when they are valid UTF-8 with non-ASCII bytes, else as
// Windows-1252 (ISO-8859-1 with "€", "„", "–" and the like in 0x80-0x9F).

#include "core/plan/zeichensatz.h"
#include "core/util/ergebnis.h"

#include <QByteArray>
#include <QString>

namespace kob {

class PlanDokument;

// Per row six lines: the four text cells with their line breaks turned into
// spaces, then two empty lines. ersatz notes the characters replaced.
QByteArray TextExportDaten(const PlanDokument &plan, Zeichenersatz &ersatz);
// Per row one record of the four cells separated by ";"; a cell holding a
// character with a code from 1 to 32, a double quote or a ";" is quoted, with
// its double quotes doubled.
QByteArray CSVExportDaten(const PlanDokument &plan, Zeichenersatz &ersatz);
// One field of such a record, appended to ziel.
void CSVFeldAnhaengen(QByteArray &ziel, const QString &zelle, Zeichenersatz &ersatz);

// Groups of up to four lines fill columns 4 to 7 of a new row each; empty lines
// before a group are skipped. Returns the number of rows appended.
int TextImportDaten(PlanDokument &plan, const QByteArray &daten);
// One record per line (a quoted field may span lines), fields separated by
// ";", "" inside quotes for one double quote, blanks in unquoted fields kept.
// Each record fills columns 4 to 7 of a new row (missing fields empty); a
// blank line gives no row. Fields beyond the fourth are not dropped: joined
// by ";" they go into Kompetenzen after the fourth field (empty ones at the
// end aside), and zusammengefasst counts the records where that happened.
// Returns the number of rows appended.
int CSVImportDaten(PlanDokument &plan, const QByteArray &daten, int &zusammengefasst);
int CSVImportDaten(PlanDokument &plan, const QByteArray &daten);

// The notice after a CSV import that joined extra fields into Kompetenzen.
QString ZusammengefasstHinweis(int datensaetze);

// An export's answer: the file's error, or done with the number of characters
// replaced in ersetzt and, when there were any, the notice naming them
// (ErsatzHinweis) in meldung.
Ergebnis ExportErgebnis(const QString &dateiFehler, const Zeichenersatz &ersatz);

// The file operations: exports replace the file atomically and answer as
// ExportErgebnis, imports mark the plan changed and give
// the number of rows appended (zusammengefasst counts the CSV records whose
// extra fields went into Kompetenzen). A file that cannot be written or read
// leaves file and plan as they were and returns its error.
Ergebnis TextExportieren(const PlanDokument &plan, const QString &name);
ErgebnisMit<int> TextImportieren(PlanDokument &plan, const QString &name);
Ergebnis CSVExportieren(const PlanDokument &plan, const QString &name);
ErgebnisMit<int> CSVImportieren(PlanDokument &plan, const QString &name);

// The CSV export of a plan file straight from the file's bytes, for the
// command line: the file that reading the plan (DateiEinlesen) and exporting
// it (CSVExportieren) would give, without a plan document in between, so no
// cell becomes a string of its own unless it needs decoding or replacing.
// gelesen is the reading's result as DateiEinlesen gives it; unless it is ok,
// nothing is written and geschrieben stays empty. geschrieben is the
// export's result, as ExportErgebnis gives it.
struct PlanCSVErgebnis {
    Ergebnis gelesen;
    Ergebnis geschrieben;
};
PlanCSVErgebnis CSVAusPlanDatei(const QString &planName, const QString &csvName);
PlanCSVErgebnis CSVAusPlanDatei(const QString &planName, const QString &csvName,
                                int aktuellesJahr);
// The CSV bytes alone, from the bytes of a plan file, with the status and
// message PlanLesen gives: the records of every row read when the plan was
// read in full or in part; ersatz notes the characters replaced.
ErgebnisMit<QByteArray> CSVAusPlanDaten(const QByteArray &plan, int aktuellesJahr,
                                        Zeichenersatz &ersatz);

} // namespace kob
