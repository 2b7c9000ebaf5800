#include "icalexport.h"

#include "plan/dateizugriff.h"
#include "plan/plandokument.h"
#include "util/kobtools.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <libical/ical.h>
#include <memory>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int textSpalten[] = {SpLehrstoff, SpKernstoff, SpErweitert, SpKompetenzen};

struct KomponenteFreigeben {
    void operator()(icalcomponent *k) const { icalcomponent_free(k); }
};
using Komponente = std::unique_ptr<icalcomponent, KomponenteFreigeben>;

QString zeilenUmbruecheAlsLF(const QString &zelle)
{
    QString text = zelle;
    return text.replace(crlf(), u"\n"_s);
}

QString ersteZeile(const QString &zelle)
{
    return zelle.section(crlf(), 0, 0).trimmed();
}

QString beschreibung(const PlanDokument &plan, int zeile)
{
    QStringList teile;
    for (int spalte : textSpalten) {
        const QString text = zeilenUmbruecheAlsLF(plan.zelle(zeile, spalte)).trimmed();
        if (!text.isEmpty())
            teile << SpaltenTitel(spalte) + u":\n"_s + text;
    }
    return teile.join(u"\n\n"_s);
}

QString zusammenfassung(const PlanDokument &plan, int zeile)
{
    const QString fach = plan.kopf(KfGegenstand).trimmed();
    const QString stoff = ersteZeile(plan.zelle(zeile, SpLehrstoff));
    if (fach.isEmpty())
        return stoff;
    return stoff.isEmpty() ? fach : fach + u": "_s + stoff;
}

// Stable across exports: the plan's file name (not its folder), the date and
// the row's place among the rows of that date.
QString uid(const QString &planName, const QDate &datum, int platz)
{
    const QString schluessel = QFileInfo(planName).fileName() + u'|' +
                               datum.toString(Qt::ISODate) + u'|' + QString::number(platz);
    const QByteArray hash =
        QCryptographicHash::hash(schluessel.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(hash) + u"@kob-lehrstoffverteilung"_s;
}

icaltimetype ganzerTag(const QDate &datum)
{
    icaltimetype zeit = icaltime_null_date();
    zeit.year = datum.year();
    zeit.month = datum.month();
    zeit.day = datum.day();
    return zeit;
}

icaltimetype utc(const QDateTime &zeit)
{
    return icaltime_from_timet_with_zone(zeit.toSecsSinceEpoch(), 0,
                                         icaltimezone_get_utc_timezone());
}

void textEigenschaft(icalcomponent *termin, icalproperty *(*neu)(const char *),
                     const QString &text)
{
    icalcomponent_add_property(termin, neu(text.toUtf8().constData()));
}

icalcomponent *termin(const PlanDokument &plan, int zeile, const QDate &datum, int platz,
                      const QString &planName, const QDateTime &jetzt)
{
    icalcomponent *ereignis = icalcomponent_new_vevent();
    textEigenschaft(ereignis, icalproperty_new_uid, uid(planName, datum, platz));
    icalcomponent_add_property(ereignis, icalproperty_new_dtstamp(utc(jetzt)));
    icalcomponent_add_property(ereignis, icalproperty_new_dtstart(ganzerTag(datum)));
    icalcomponent_add_property(ereignis, icalproperty_new_dtend(ganzerTag(datum.addDays(1))));
    textEigenschaft(ereignis, icalproperty_new_summary, zusammenfassung(plan, zeile));
    const QString text = beschreibung(plan, zeile);
    if (!text.isEmpty())
        textEigenschaft(ereignis, icalproperty_new_description, text);
    icalcomponent_add_property(ereignis, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return ereignis;
}

Komponente neuerKalender()
{
    Komponente kalender(icalcomponent_new_vcalendar());
    icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kalender.get(),
                               icalproperty_new_prodid("-//KOB//Lehrstoffverteilung//DE"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
    return kalender;
}

QByteArray kalenderText(icalcomponent *kalender)
{
    char *text = icalcomponent_as_ical_string_r(kalender);
    QByteArray ergebnis(text);
    icalmemory_free_buffer(text);
    return ergebnis;
}

} // namespace

ErgebnisMit<ICalKalender> ICalErzeugen(const PlanDokument &plan, const QString &planName,
                                       const QDateTime &jetzt, int aktuellesJahr)
{
    ICalKalender ergebnis;
    Komponente kalender = neuerKalender();
    QDate letztesDatum;
    int platz = 0;
    for (int zeile = 1; zeile < plan.zeilenZahl(); ++zeile) {
        const QString zelle = plan.zelle(zeile, SpDatum).trimmed();
        if (zelle.isEmpty()) {
            if (!beschreibung(plan, zeile).isEmpty())
                ++ergebnis.ohneDatum; // an empty row is nothing the teacher misses
            continue;
        }
        QDate datum;
        try {
            datum = DatumAusWert(GridDatumLesen(zelle, aktuellesJahr));
        } catch (const Fehler &) {
            return Ergebnis::fehler(u"Zeile %1: „%2“ ist kein gültiges Datum. "
                                    "Es wurde kein Kalender geschrieben."_s.arg(zeile).arg(zelle));
        }
        platz = datum == letztesDatum ? platz + 1 : 1;
        letztesDatum = datum;
        icalcomponent_add_component(kalender.get(),
                                    termin(plan, zeile, datum, platz, planName, jetzt));
        ++ergebnis.termine;
    }
    if (ergebnis.termine == 0)
        return Ergebnis::fehler(u"Der Plan hat keine Zeile mit einem Datum. Verbinden Sie ihn "
                                "zuerst mit dem Kalender (Kalender > mit KOB verbinden)."_s);
    ergebnis.text = kalenderText(kalender.get());
    return ergebnis;
}

ErgebnisMit<ICalKalender> ICalExportieren(const PlanDokument &plan, const QString &planName,
                                          const QString &ausgabe, const QDateTime &jetzt,
                                          int aktuellesJahr)
{
    ErgebnisMit<ICalKalender> ergebnis = ICalErzeugen(plan, planName, jetzt, aktuellesJahr);
    if (!ergebnis.ok())
        return ergebnis;
    if (const QString fehler = DateiSchreiben(ausgabe, ergebnis.wert.text); !fehler.isEmpty())
        return Ergebnis::fehler(fehler);
    return ergebnis;
}

QString ICalHinweis(const ICalKalender &ergebnis)
{
    QString text = ergebnis.termine == 1 ? u"1 Termin wurde exportiert."_s
                                         : u"%1 Termine wurden exportiert."_s.arg(ergebnis.termine);
    if (ergebnis.ohneDatum == 1)
        text += u"\n1 Zeile ohne Datum wurde übersprungen."_s;
    else if (ergebnis.ohneDatum > 1)
        text += u"\n%1 Zeilen ohne Datum wurden übersprungen."_s.arg(ergebnis.ohneDatum);
    return text;
}

} // namespace kob
