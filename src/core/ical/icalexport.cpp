#include "core/ical/icalexport.h"

#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/util/ausgabeziel.h"
#include "core/util/kobtools.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <libical/ical.h>
#include <memory>
#include <vector>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int textSpalten[] = {SpLehrstoff, SpKernstoff, SpErweitert, SpKompetenzen};
constexpr KopfFeld uidFelder[] = {KfSchuljahr, KfLehrgang, KfKlasse, KfGruppe, KfGegenstand};
// The file is written in blocks of about this size.
constexpr qsizetype blockGroesse = 256 * 1024;

struct KomponenteFreigeben {
    void operator()(icalcomponent *k) const { icalcomponent_free(k); }
};
using Komponente = std::unique_ptr<icalcomponent, KomponenteFreigeben>;

// One event to write: the row, its date and its place among all rows of
// that date.
struct Eintrag {
    int zeile;
    QDate datum;
    int platz;
};

struct TerminPlan {
    std::vector<Eintrag> eintraege;
    int ohneDatum = 0;
    int ohneStoff = 0;
};

// Line breaks become LF, which iCalendar writes as "\n"; a tab becomes a
// space; every other control character is left out.
QString ohneSteuerzeichen(const QString &zelle)
{
    QString text = zelle;
    text.replace(crlf(), u"\n"_s).replace(u'\r', u'\n').replace(u'\t', u' ');
    text.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != u'\n') || c.unicode() == 0x7f;
    });
    return text;
}

QString spaltenText(const PlanDokument &plan, int zeile, int spalte)
{
    return ohneSteuerzeichen(plan.zelle(zeile, spalte)).trimmed();
}

bool hatStoff(const PlanDokument &plan, int zeile)
{
    for (int spalte : textSpalten)
        if (!spaltenText(plan, zeile, spalte).isEmpty())
            return true;
    return false;
}

QString beschreibung(const PlanDokument &plan, int zeile)
{
    QStringList teile;
    for (int spalte : textSpalten) {
        const QString text = spaltenText(plan, zeile, spalte);
        if (!text.isEmpty())
            teile << SpaltenTitel(spalte) + u":\n"_s + text;
    }
    return teile.join(u"\n\n"_s);
}

// The subject and the first line of the material (of the Lehrstoff, or of
// the first text column that has some).
QString zusammenfassung(const PlanDokument &plan, int zeile)
{
    const QString fach = ohneSteuerzeichen(plan.kopf(KfGegenstand)).simplified();
    QString stoff;
    for (int spalte : textSpalten) {
        stoff = spaltenText(plan, zeile, spalte).section(u'\n', 0, 0).trimmed();
        if (!stoff.isEmpty())
            break;
    }
    if (fach.isEmpty())
        return stoff;
    return stoff.isEmpty() ? fach : fach + u": "_s + stoff;
}

// What names the plan in every UID: its header fields, each with its length
// so that no two headers give the same text; the file name only when the
// header is empty.
QString planSchluessel(const PlanDokument &plan, const QString &planName)
{
    QString schluessel;
    bool leer = true;
    for (KopfFeld feld : uidFelder) {
        const QString text = plan.kopf(feld).trimmed();
        schluessel += QString::number(text.size()) + u':' + text + u'|';
        leer = leer && text.isEmpty();
    }
    return leer ? schluessel + QFileInfo(planName).fileName() + u'|' : schluessel;
}

QString uid(const QString &planSchluessel, const Eintrag &eintrag)
{
    const QString schluessel = planSchluessel + eintrag.datum.toString(Qt::ISODate) + u'|' +
                               QString::number(eintrag.platz);
    const QByteArray hash =
        QCryptographicHash::hash(schluessel.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(hash) + u"@kob-lehrstoffverteilung"_s;
}

// The rows to export, each with its date and place; fails on a date that
// cannot be read and when nothing would be exported.
ErgebnisMit<TerminPlan> termineWaehlen(const PlanDokument &plan, int aktuellesJahr)
{
    TerminPlan termine;
    QHash<qint64, int> proTag; // rows so far of each day
    for (int zeile = 1; zeile < plan.zeilenZahl(); ++zeile) {
        const QString zelle = plan.zelle(zeile, SpDatum).trimmed();
        const bool stoff = hatStoff(plan, zeile);
        if (zelle.isEmpty()) {
            termine.ohneDatum += stoff; // an empty row is nothing the teacher misses
            continue;
        }
        QDate datum;
        try {
            datum = DatumAusWert(GridDatumLesen(zelle, aktuellesJahr));
        } catch (const Fehler &) {
            return Ergebnis::fehler(u"Zeile %1: „%2“ ist kein gültiges Datum. "
                                    "Es wurde kein Kalender geschrieben."_s.arg(zeile).arg(zelle));
        }
        if (!stoff) {
            ++termine.ohneStoff;
            continue;
        }
        termine.eintraege.push_back({zeile, datum, ++proTag[datum.toJulianDay()]});
    }
    if (termine.eintraege.empty() && termine.ohneStoff == 0)
        return Ergebnis::fehler(u"Der Plan hat keine Zeile mit einem Datum. Verbinden Sie ihn "
                                "zuerst mit dem Kalender (Kalender > mit KOB verbinden)."_s);
    if (termine.eintraege.empty())
        return Ergebnis::fehler(u"Keine Zeile mit einem Datum hat Lehrstoff, Kernstoff, "
                                "erweiterten Lehrstoff oder Kompetenzen. Es wurde kein "
                                "Kalender geschrieben."_s);
    return termine;
}

icaltimetype ganzerTag(const QDate &datum)
{
    icaltimetype zeit = icaltime_null_date();
    zeit.year = datum.year();
    zeit.month = datum.month();
    zeit.day = datum.day();
    return zeit;
}

void textEigenschaft(icalcomponent *termin, icalproperty *(*neu)(const char *),
                     const QString &text)
{
    icalcomponent_add_property(termin, neu(text.toUtf8().constData()));
}

QByteArray alsText(icalcomponent *komponente)
{
    char *text = icalcomponent_as_ical_string_r(komponente);
    QByteArray ergebnis(text);
    icalmemory_free_buffer(text);
    return ergebnis;
}

// Writes the calendar a piece at a time: the calendar's opening lines, the
// events in blocks, the closing line. Each event is a libical component of
// its own, turned into text and freed at once.
class KalenderStrom {
public:
    KalenderStrom(const PlanDokument &plan, const QString &planName,
                  const std::vector<Eintrag> &eintraege, const QDateTime &jetzt)
        : plan_(plan), eintraege_(eintraege), schluessel_(planSchluessel(plan, planName)),
          stempel_(icaltime_from_timet_with_zone(jetzt.toSecsSinceEpoch(), 0,
                                                 icaltimezone_get_utc_timezone()))
    {
        Komponente kalender(icalcomponent_new_vcalendar());
        icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(kalender.get(),
                                   icalproperty_new_prodid("-//KOB//Lehrstoffverteilung//DE"));
        icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
        const QByteArray leer = alsText(kalender.get());
        const qsizetype ende = leer.lastIndexOf("END:VCALENDAR");
        anfang_ = leer.left(ende);
        schluss_ = leer.mid(ende);
    }

    // Appends the next block to what the block holds; false once everything
    // is written.
    bool naechsterBlock(QByteArray &block)
    {
        if (fertig_)
            return false;
        const qsizetype ende = block.size() + blockGroesse;
        if (naechster_ == 0)
            block += anfang_;
        for (; naechster_ < eintraege_.size() && block.size() < ende; ++naechster_)
            block += termin(eintraege_[naechster_]);
        if (naechster_ == eintraege_.size()) {
            block += schluss_;
            fertig_ = true;
        }
        return true;
    }

private:
    QByteArray termin(const Eintrag &e) const
    {
        Komponente ereignis(icalcomponent_new_vevent());
        icalcomponent *t = ereignis.get();
        textEigenschaft(t, icalproperty_new_uid, uid(schluessel_, e));
        icalcomponent_add_property(t, icalproperty_new_dtstamp(stempel_));
        icalcomponent_add_property(t, icalproperty_new_dtstart(ganzerTag(e.datum)));
        icalcomponent_add_property(t, icalproperty_new_dtend(ganzerTag(e.datum.addDays(1))));
        textEigenschaft(t, icalproperty_new_summary, zusammenfassung(plan_, e.zeile));
        textEigenschaft(t, icalproperty_new_description, beschreibung(plan_, e.zeile));
        icalcomponent_add_property(t, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        return alsText(t);
    }

    const PlanDokument &plan_;
    const std::vector<Eintrag> &eintraege_;
    const QString schluessel_;
    const icaltimetype stempel_;
    QByteArray anfang_;
    QByteArray schluss_;
    size_t naechster_ = 0;
    bool fertig_ = false;
};

ICalKalender zaehlung(const TerminPlan &termine)
{
    ICalKalender kalender;
    kalender.termine = int(termine.eintraege.size());
    kalender.ohneDatum = termine.ohneDatum;
    kalender.ohneStoff = termine.ohneStoff;
    return kalender;
}

} // namespace

ErgebnisMit<ICalKalender> ICalErzeugen(const PlanDokument &plan, const QString &planName,
                                       const QDateTime &jetzt, int aktuellesJahr)
{
    const ErgebnisMit<TerminPlan> termine = termineWaehlen(plan, aktuellesJahr);
    if (!termine.ok())
        return Ergebnis(termine);
    ICalKalender kalender = zaehlung(termine.wert);
    KalenderStrom strom(plan, planName, termine.wert.eintraege, jetzt);
    while (strom.naechsterBlock(kalender.text)) {
    }
    return kalender;
}

ErgebnisMit<ICalKalender> ICalExportieren(const PlanDokument &plan, const QString &planName,
                                          const QString &ausgabe, const QDateTime &jetzt,
                                          int aktuellesJahr)
{
    if (Ergebnis ziel = AusgabeZielPruefen(ausgabe, {planName}); !ziel.ok())
        return ziel;
    const ErgebnisMit<TerminPlan> termine = termineWaehlen(plan, aktuellesJahr);
    if (!termine.ok())
        return Ergebnis(termine);
    KalenderStrom strom(plan, planName, termine.wert.eintraege, jetzt);
    const QString fehler = DateiSchreiben(
        ausgabe, [&strom](QByteArray &block) { return strom.naechsterBlock(block); });
    if (!fehler.isEmpty())
        return Ergebnis::fehler(fehler);
    return zaehlung(termine.wert);
}

QString ICalHinweis(const ICalKalender &ergebnis)
{
    QString text = ergebnis.termine == 1 ? u"1 Termin wurde exportiert."_s
                                         : u"%1 Termine wurden exportiert."_s.arg(ergebnis.termine);
    if (ergebnis.ohneDatum == 1)
        text += u"\n1 Zeile ohne Datum wurde übersprungen."_s;
    else if (ergebnis.ohneDatum > 1)
        text += u"\n%1 Zeilen ohne Datum wurden übersprungen."_s.arg(ergebnis.ohneDatum);
    if (ergebnis.ohneStoff == 1)
        text += u"\n1 Zeile mit Datum, aber ohne Lehrstoff wurde übersprungen."_s;
    else if (ergebnis.ohneStoff > 1)
        text += u"\n%1 Zeilen mit Datum, aber ohne Lehrstoff wurden übersprungen."_s.arg(
            ergebnis.ohneStoff);
    return text;
}

} // namespace kob
