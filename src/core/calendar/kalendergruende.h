#pragma once
// The record beside a calendar file ("Kalender.str.regeln"): the rules the
// calendar was created by and why each free day is free. The calendar file
// keeps its format; a calendar without the record, or with one written for
// other days, shows no reasons.

#include "core/calendar/feiertage.h"
#include "core/settings/kalenderregeln.h"
#include "core/calendar/tdtm.h"
#include "core/util/ergebnis.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <vector>

namespace kob {

struct KalenderGruende {
    QString regeln; // "Steiermark (geprüft), 1 schulautonomer Zeitraum"
    std::map<QDate, QString> gruende;

    // The reason of a day without lessons; empty for a school day, a day
    // without a reason and every day of a calendar without the record.
    QString grund(const TDtm &tag) const;
};

// The record's path for a calendar path.
QString KalenderGruendePfad(const QString &kalenderPfad);

// The record for days created by regeln, with the reasons f gives their free days.
QByteArray KalenderGruendeBytes(const KalenderRegelEinstellungen &regeln,
                                const std::vector<TDtm> &tage, const Feiertage &f);
// Read leniently: anything that is not a record for exactly these days (first
// and last date, number of days) gives no reasons; an entry that cannot be
// read is skipped.
KalenderGruende KalenderGruendeAusBytes(const QByteArray &daten, const std::vector<TDtm> &tage);

// Writes the record beside the calendar through a temporary file. When it
// cannot be written, an older record there is removed, so no stale reasons stay.
Ergebnis KalenderGruendeSchreiben(const QString &kalenderPfad, const QByteArray &daten);
// Reads the record beside the calendar; none when it is missing or unreadable.
KalenderGruende KalenderGruendeLesen(const QString &kalenderPfad, const std::vector<TDtm> &tage);

} // namespace kob
