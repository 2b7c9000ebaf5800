#pragma once
// The dated rows of a plan as an iCalendar file, so that the lessons of a
// course appear in the teacher's own calendar: one all-day event per dated
// row. The format itself (escaping, folding long lines, UTF-8) is libical's.

#include "util/ergebnis.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kob {

class PlanDokument;

struct ICalKalender {
    QByteArray text;   // the calendar, UTF-8 with CR LF line ends
    int termine = 0;   // events written
    int ohneDatum = 0; // rows with material skipped because they have no date
};

// The calendar of the plan. planName (its file or "Temp" name) makes each
// event's UID together with the row's date and its place among the rows of
// that date, so that exporting again updates the events instead of adding
// them twice. jetzt is the time stamp every event carries; a two-digit year
// lies in the 100 years beginning 50 years before aktuellesJahr. Fails with a
// message naming the row when a date cannot be read, and when no row has a date.
ErgebnisMit<ICalKalender> ICalErzeugen(const PlanDokument &plan, const QString &planName,
                                       const QDateTime &jetzt, int aktuellesJahr);

// The same, written to the file through a temporary file: a failure leaves
// any earlier file as it was.
ErgebnisMit<ICalKalender> ICalExportieren(const PlanDokument &plan, const QString &planName,
                                          const QString &ausgabe, const QDateTime &jetzt,
                                          int aktuellesJahr);

// What the teacher is told after an export: the events and the skipped rows.
QString ICalHinweis(const ICalKalender &kalender);

} // namespace kob
