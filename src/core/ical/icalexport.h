#pragma once
// The dated rows of a plan as an iCalendar file, so that the lessons of a
// course appear in the teacher's own calendar: one all-day event per dated
// row with material. The format itself (escaping, folding long lines, UTF-8)
// is libical's; the events are made and written one at a time, so a plan of
// any length never stands in memory as a whole calendar.

#include "core/util/ergebnis.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kob {

class PlanDokument;

struct ICalKalender {
    QByteArray text;   // the calendar, UTF-8 with CR LF line ends (ICalErzeugen only)
    int termine = 0;   // events written
    int ohneDatum = 0; // rows with material skipped because they have no date
    int ohneStoff = 0; // dated rows skipped because none of the four text columns holds material
};

// The calendar of the plan. Each event's UID is made of the plan's header
// (school year, course, class, group, subject), the row's date and its place
// among all rows of that date in the plan: exporting again updates the
// events instead of adding them twice, the same plan in another folder keeps
// them, and plans of other classes, subjects, courses or years never replace
// them. Only a plan whose header is empty falls back to its file name
// (planName without its folder). jetzt is the time stamp every event carries;
// a two-digit year lies in the 100 years beginning 50 years before
// aktuellesJahr. Control characters of the cells are left out (a tab becomes
// a space). Fails with a message naming the row when a date cannot be read,
// and when no row has a date and material.
ErgebnisMit<ICalKalender> ICalErzeugen(const PlanDokument &plan, const QString &planName,
                                       const QDateTime &jetzt, int aktuellesJahr);

// The same, written event by event to the file through a temporary file: a
// failure leaves any earlier file as it was. The file may not be the plan
// itself, another plan, a folder or a device (see AusgabeZielPruefen).
// The value's text stays empty.
ErgebnisMit<ICalKalender> ICalExportieren(const PlanDokument &plan, const QString &planName,
                                          const QString &ausgabe, const QDateTime &jetzt,
                                          int aktuellesJahr);

// What the teacher is told after an export: the events and the skipped rows.
QString ICalHinweis(const ICalKalender &kalender);

} // namespace kob
