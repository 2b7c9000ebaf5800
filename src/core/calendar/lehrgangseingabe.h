#pragma once
// The first and last day of a course as the teacher types them in the
// calendar dialogs, and the check that a calendar may span them. Nothing here
// moves a date: a text is read as typed or refused with a German message.

#include "core/calendar/kalenderkommandozeile.h" // LaengsterLehrgangTage

#include <QDate>
#include <QString>

#include <optional>

namespace kob {

// Day, month and year separated by dots, each day and month with one or two
// digits, the year with two or four ("11.01.2027", "1.1.27", "01.1.2027");
// spaces around the text are ignored. A two-digit year lies in the 100 years
// that begin 50 years before aktuellesJahr. Anything else, or a day the
// calendar does not have (31.04.), gives no date.
std::optional<QDate> EingabeDatumLesen(const QString &text, int aktuellesJahr);

// The message for a text EingabeDatumLesen refused; was names the field
// ("Beginn", "Ende").
QString KeinEingabeDatumText(const QString &was, const QString &text);

// Empty when a calendar may run from von to bis (the same day included);
// otherwise the German message, which names the limit that is broken
// (LaengsterLehrgangTage).
QString LehrgangsZeitraumFehler(const QDate &von, const QDate &bis);

} // namespace kob
