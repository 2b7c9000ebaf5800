/*
 * Writes and reads a JSON record, kept beside a calendar file, that names the rules the calendar
 * was made by and gives the reason for each free day. KalenderGruendeBytes builds the record from
 * the rules, the days and a Feiertage source. KalenderGruendeSchreiben saves those bytes at the
 * calendar path plus ".regeln". KalenderGruendeLesen loads them back through
 * KalenderGruendeAusBytes, which accepts a record only when its first date, last date and day
 * count match the given days. KalenderGruende::grund then looks a day up in the parsed map.
 */
#include "core/calendar/kalendergruende.h"

#include "core/calendar/regelwerk.h"
#include "core/util/kobtools.h"
#include "core/util/sicherspeichern.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// The same ISO form is used for the keys of "gruende" and for "von" and "bis", so keys written
// here compare equal to the keys parsed on reading.
const QString isoForm = u"yyyy-MM-dd"_s;
// A record is a few kilobytes; anything far larger is not one.
constexpr qint64 groessterDatensatz = 1 << 20;

QString isoDatum(double wert) { return DatumAusWert(wert).toString(isoForm); }

// An empty day list never matches, so a calendar without days shows no reasons. A missing "tage"
// reads as -1, which equals no size. Example: a record with von 2009-09-07, bis 2009-09-13 and
// tage 7 matches only a 7-day list with exactly those ends.
bool passtZu(const QJsonObject &o, const std::vector<TDtm> &tage)
{
    return !tage.empty() && o.value(u"von"_s).toString() == isoDatum(tage.front().Datum)
           && o.value(u"bis"_s).toString() == isoDatum(tage.back().Datum)
           && o.value(u"tage"_s).toInteger(-1) == qint64(tage.size());
}

} // namespace

QString KalenderGruende::grund(const TDtm &tag) const
{
    // Only days without lessons have a reason, so a day switched to lessons after the record was
    // written shows none, even though its date is still in the map.
    if (tag.Unterricht != 0)
        return {};
    const auto it = gruende.find(DatumAusWert(tag.Datum));
    return it == gruende.end() ? QString() : it->second;
}

// For example, "Kalender.str" gives "Kalender.str.regeln".
QString KalenderGruendePfad(const QString &kalenderPfad) { return kalenderPfad + u".regeln"_s; }

QByteArray KalenderGruendeBytes(const KalenderRegelEinstellungen &regeln,
                                const std::vector<TDtm> &tage, const Feiertage &f)
{
    QJsonObject gruende;
    for (const TDtm &t : tage) {
        const QDate d = DatumAusWert(t.Datum);
        // Only free days ask f for a reason, and empty reasons are left out, so the object holds
        // only dates that have text.
        const QString grund = t.Unterricht == 0 ? f.grund(d) : QString();
        if (!grund.isEmpty())
            gruende.insert(d.toString(isoForm), grund);
    }
    QJsonObject o{
        {u"regeln"_s, RegelAuswahlText(regeln)},
        {u"bundesland"_s, BundeslandDaten(regeln.bundesland).kennung},
        {u"herbstferien"_s, regeln.herbstferien},
        {u"semesterferienAb"_s, regeln.semesterferienAb.toString(isoForm)},
        {u"freieTage"_s, FreieTageText(regeln.freieTage, true)},
        {u"schultage"_s, FreieTageText(regeln.schultage, true)},
        {u"gruende"_s, gruende},
    };
    // Without days, the record gets no "von", "bis" or "tage", so passtZu never accepts it later.
    if (!tage.empty()) {
        o.insert(u"von"_s, isoDatum(tage.front().Datum));
        o.insert(u"bis"_s, isoDatum(tage.back().Datum));
        o.insert(u"tage"_s, qint64(tage.size()));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

KalenderGruende KalenderGruendeAusBytes(const QByteArray &daten, const std::vector<TDtm> &tage)
{
    KalenderGruende k;
    const QJsonDocument doc = QJsonDocument::fromJson(daten);
    // Bytes that are not a JSON object, or that describe other days, give an empty record with no
    // rules text and no reasons.
    if (!doc.isObject() || !passtZu(doc.object(), tage))
        return k;
    const QJsonObject o = doc.object();
    k.regeln = o.value(u"regeln"_s).toString();
    const QJsonObject gruende = o.value(u"gruende"_s).toObject();
    for (auto it = gruende.begin(); it != gruende.end(); ++it) {
        // A key not in yyyy-MM-dd form gives an invalid date and is skipped, as is a reason that
        // is blank after trimming.
        const QDate d = QDate::fromString(it.key(), isoForm);
        const QString grund = it.value().toString().trimmed();
        if (d.isValid() && !grund.isEmpty())
            k.gruende[d] = grund;
    }
    return k;
}

Ergebnis KalenderGruendeSchreiben(const QString &kalenderPfad, const QByteArray &daten)
{
    const QString pfad = KalenderGruendePfad(kalenderPfad);
    // QSaveFile leaves any existing file at pfad untouched until the write is committed.
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && SicherSchreiben(datei, daten)
        && SicherAbschliessen(datei))
        return {};
    // On any failure the older record is deleted, so reasons for a different set of days cannot
    // outlive the new calendar.
    QFile::remove(pfad);
    return Ergebnis::fehler(u"Die Gründe der freien Tage konnten nicht neben dem Kalender "
                            "gespeichert werden („%1“)."_s.arg(pfad));
}

KalenderGruende KalenderGruendeLesen(const QString &kalenderPfad, const std::vector<TDtm> &tage)
{
    QFile datei(KalenderGruendePfad(kalenderPfad));
    // A file above the size limit is treated like a missing one, and the read is capped at that
    // limit.
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > groessterDatensatz)
        return {};
    return KalenderGruendeAusBytes(datei.read(groessterDatensatz), tage);
}

} // namespace kob
