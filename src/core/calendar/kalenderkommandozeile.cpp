/*
 * Turns command-line text into a stored calendar. It parses the two dates and checks their order
 * and the longest allowed span. It then lays the command-line choices over the stored calendar
 * rules and hands everything to KalenderErstellenUndSpeichern. The three overloads form a chain:
 * the first adds empty options, the second reads the stored rules from the settings store, and the
 * third does every check. Each refusal happens before anything is written and returns 1, and a
 * failed save returns 2.
 */
#include "core/calendar/kalenderkommandozeile.h"

#include "core/calendar/kalendererstellung.h"
#include "core/calendar/regelwerk.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"

#include <QDate>
#include <QRegularExpression>
#include <QTextStream>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QDate leseDatum(const QString &text)
{
    // The pattern demands exactly four, two and two digits. fromString then turns an impossible
    // date such as 2009-02-30 into an invalid QDate, which callers test with isValid.
    static const QRegularExpression form(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    if (!form.match(text).hasMatch())
        return QDate();
    return QDate::fromString(text, u"yyyy-MM-dd"_s);
}

// Builds the list of valid state identifiers, joined with ", ", for the unknown-state message.
QString bundeslandKennungen()
{
    QStringList kennungen;
    for (const BundeslandEintrag &e : Bundeslaender())
        kennungen << e.kennung;
    return kennungen.join(u", "_s);
}

// Entries given on the command line replace the stored list.
QString zeitraeumeUebernehmen(const QString &option, const QStringList &eintraege,
                              QList<FreierZeitraum> &liste)
{
    // Without entries on the command line, the stored list is kept. Otherwise it is cleared first,
    // so the given entries replace it rather than extend it.
    if (eintraege.isEmpty())
        return {};
    liste.clear();
    for (const QString &eintrag : eintraege) {
        const ErgebnisMit<QList<FreierZeitraum>> gelesen = FreienZeitraumLesen(eintrag);
        // The first unreadable entry stops the loop with the option name in front of its message.
        // The partly filled list belongs to the caller's copy, which is then discarded.
        if (!gelesen.ok())
            return option + u": "_s + gelesen.meldung;
        liste += gelesen.wert;
    }
    return {};
}

// The stored rules with the command line's choices put in; an error message
// when a choice cannot be understood.
QString zusatzUebernehmen(const KalenderZusatzOptionen &zusatz, KalenderRegelEinstellungen &regeln)
{
    // The state is applied first, so the autumn-break check below uses the state named on the same
    // command line, not the stored one.
    if (zusatz.bundesland) {
        const std::optional<Bundesland> land = BundeslandAusName(*zusatz.bundesland);
        if (!land)
            return u"Unbekanntes Bundesland „%1“. Möglich sind: %2."_s.arg(*zusatz.bundesland,
                                                                             bundeslandKennungen());
        regeln.bundesland = *land;
    }
    if (zusatz.herbstferien) {
        const Regelwerk &werk = RegelwerkFuer(regeln.bundesland);
        // Only asking for the break is checked against the state's rules; switching it off is
        // always taken.
        if (*zusatz.herbstferien && !HerbstferienMoeglich(werk))
            return u"--herbstferien: In %1 nicht möglich. %2"_s.arg(
                BundeslandDaten(regeln.bundesland).name, werk.keineHerbstferien);
        regeln.herbstferien = *zusatz.herbstferien;
    }
    if (const QString f = zeitraeumeUebernehmen(u"--frei"_s, zusatz.frei, regeln.freieTage);
        !f.isEmpty())
        return f;
    if (const QString f = zeitraeumeUebernehmen(u"--schultag"_s, zusatz.schultag, regeln.schultage);
        !f.isEmpty())
        return f;
    if (zusatz.semesterferien) {
        // The parsed Monday replaces the stored start of the semester break only when it reads
        // without error.
        const ErgebnisMit<QDate> montag = SemesterferienAbLesen(*zusatz.semesterferien);
        if (!montag.ok())
            return u"--semesterferien: "_s + montag.meldung;
        regeln.semesterferienAb = montag.wert;
    }
    return {};
}

} // namespace

int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const AppSettingsRecord &einstellungen,
                                   QTextStream &fehlerAusgabe)
{
    // No extra choices, so the stored rules are used unchanged.
    return KalenderErstellenKommandozeile(von, bis, KalenderZusatzOptionen{}, einstellungen,
                                          fehlerAusgabe);
}

int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const KalenderZusatzOptionen &zusatz,
                                   const AppSettingsRecord &einstellungen,
                                   QTextStream &fehlerAusgabe)
{
    auto speicher = OeffneEinstellungsSpeicher();
    const ErgebnisMit<KalenderRegelEinstellungen> gespeichert = KalenderRegelnLesen(*speicher);
    // A damaged stored value has been replaced by its default; the message says which.
    if (!gespeichert.ok())
        fehlerAusgabe << gespeichert.meldung << Qt::endl;
    // Creation continues with the defaults that replaced a damaged stored value, so a damaged
    // setting prints a note but does not stop the run.
    return KalenderErstellenKommandozeile(von, bis, zusatz, einstellungen, gespeichert.wert,
                                          fehlerAusgabe);
}

int KalenderErstellenKommandozeile(const QString &von, const QString &bis,
                                   const KalenderZusatzOptionen &zusatz,
                                   const AppSettingsRecord &einstellungen,
                                   const KalenderRegelEinstellungen &gespeicherteRegeln,
                                   QTextStream &fehlerAusgabe)
{
    const QDate anfang = leseDatum(von);
    const QDate ende = leseDatum(bis);
    // Names the first invalid text; when both dates are invalid, only the start is reported.
    const QString falsch = !anfang.isValid() ? von : !ende.isValid() ? bis : QString();
    if (!anfang.isValid() || !ende.isValid()) {
        fehlerAusgabe << u"Ungültiges Datum „%1“: erwartet wird JJJJ-MM-TT, "
                         "zum Beispiel 2009-09-07."_s.arg(falsch)
                      << Qt::endl;
        return 1;
    }
    // The reversed range is refused here, before anything is written, so the previous calendar
    // stays.
    if (ende < anfang) {
        fehlerAusgabe << u"Das Ende des Lehrganges (%1) liegt vor seinem Anfang (%2). "
                         "Der bisherige Kalender bleibt erhalten."_s.arg(bis, von)
                      << Qt::endl;
        return 1;
    }
    // Example: from 2009-09-07, an end of 2010-07-04 is 300 days on and allowed, while 2010-07-05
    // is 301 days on and refused.
    if (anfang.daysTo(ende) > LaengsterLehrgangTage) {
        fehlerAusgabe << u"Das Ende des Lehrganges darf höchstens %1 Tage nach seinem "
                         "Anfang liegen."_s.arg(LaengsterLehrgangTage)
                      << Qt::endl;
        return 1;
    }
    // Works on a copy, so a choice that fails partway leaves the caller's stored rules untouched.
    KalenderRegelEinstellungen regeln = gespeicherteRegeln;
    const QString fehler = zusatzUebernehmen(zusatz, regeln);
    if (!fehler.isEmpty()) {
        fehlerAusgabe << fehler << u" Der bisherige Kalender bleibt erhalten."_s << Qt::endl;
        return 1;
    }
    // Return code 2 keeps a failed save apart from bad input, which returns 1.
    if (const Ergebnis e = KalenderErstellenUndSpeichern(anfang, ende, einstellungen, regeln); !e.ok()) {
        fehlerAusgabe << e.meldung << Qt::endl;
        return 2;
    }
    return 0;
}

} // namespace kob
