// The calendar choices beyond the 23 values, in the group "Kalenderregeln".
#include "core/settings/kalenderregeln.h"
#include "core/settings/appsettings.h"

#include <QRegularExpression>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QString gruppe = u"Kalenderregeln"_s;
const QString schluesselBundesland = u"Bundesland"_s;
const QString schluesselHerbstferien = u"Herbstferien"_s;
const QString schluesselFreieTage = u"FreieTage"_s;
const QString schluesselSemesterferienAb = u"SemesterferienAb"_s;
const QString schluesselSchultage = u"Schultage"_s;

QDate datumLesen(const QString &text)
{
    static const QRegularExpression iso(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    static const QRegularExpression deutsch(u"^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"_s);
    if (iso.match(text).hasMatch())
        return QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (deutsch.match(text).hasMatch())
        return QDate::fromString(text, u"d.M.yyyy"_s);
    return QDate();
}

QString datumText(const QDate &d, bool iso)
{
    return d.toString(iso ? u"yyyy-MM-dd"_s : u"dd.MM.yyyy"_s);
}

} // namespace

const QList<BundeslandEintrag> &Bundeslaender()
{
    static const QList<BundeslandEintrag> liste = {
        {Bundesland::Allgemein, u"allgemein"_s, u"Allgemein (bisherige Regeln)"_s},
        {Bundesland::Burgenland, u"burgenland"_s, u"Burgenland"_s},
        {Bundesland::Kaernten, u"kaernten"_s, u"Kärnten"_s},
        {Bundesland::Niederoesterreich, u"niederoesterreich"_s, u"Niederösterreich"_s},
        {Bundesland::Oberoesterreich, u"oberoesterreich"_s, u"Oberösterreich"_s},
        {Bundesland::Salzburg, u"salzburg"_s, u"Salzburg"_s},
        {Bundesland::Steiermark, u"steiermark"_s, u"Steiermark"_s},
        {Bundesland::Tirol, u"tirol"_s, u"Tirol"_s},
        {Bundesland::Vorarlberg, u"vorarlberg"_s, u"Vorarlberg"_s},
        {Bundesland::Wien, u"wien"_s, u"Wien"_s},
    };
    return liste;
}

const BundeslandEintrag &BundeslandDaten(Bundesland land)
{
    for (const BundeslandEintrag &e : Bundeslaender())
        if (e.land == land)
            return e;
    return Bundeslaender().constFirst();
}

std::optional<Bundesland> BundeslandAusName(const QString &name)
{
    const QString gesucht = name.trimmed();
    for (const BundeslandEintrag &e : Bundeslaender()) {
        if (gesucht.compare(e.kennung, Qt::CaseInsensitive) == 0
            || gesucht.compare(e.name, Qt::CaseInsensitive) == 0)
            return e.land;
    }
    return std::nullopt;
}

ErgebnisMit<QList<FreierZeitraum>> FreienZeitraumLesen(const QString &eintrag)
{
    const QString text = eintrag.trimmed();
    const int trenner = text.indexOf(u".."_s);
    const QString anfang = trenner < 0 ? text : text.left(trenner).trimmed();
    const QString ende = trenner < 0 ? text : text.mid(trenner + 2).trimmed();
    const QDate von = datumLesen(anfang);
    const QDate bis = datumLesen(ende);
    if (!von.isValid() || !bis.isValid())
        return Ergebnis::fehler(u"Ungültiger freier Tag „%1“: erwartet wird JJJJ-MM-TT oder "
                                "TT.MM.JJJJ, ein Zeitraum als DATUM..DATUM."_s.arg(text));
    if (bis < von)
        return Ergebnis::fehler(u"Der freie Zeitraum „%1“ endet vor seinem Anfang."_s.arg(text));
    return QList<FreierZeitraum>{{von, bis}};
}

ErgebnisMit<QList<FreierZeitraum>> FreieTageLesen(const QString &text)
{
    static const QRegularExpression trenner(u"[,;]"_s);
    QList<FreierZeitraum> zeitraeume;
    for (const QString &eintrag : text.split(trenner, Qt::SkipEmptyParts)) {
        if (eintrag.trimmed().isEmpty())
            continue;
        const ErgebnisMit<QList<FreierZeitraum>> einer = FreienZeitraumLesen(eintrag);
        if (!einer.ok())
            return einer;
        zeitraeume += einer.wert;
    }
    return zeitraeume;
}

FreieTageGelesen FreieTageEinzelnLesen(const QString &text)
{
    static const QRegularExpression trenner(u"[,;]"_s);
    FreieTageGelesen gelesen;
    for (const QString &eintrag : text.split(trenner, Qt::SkipEmptyParts)) {
        if (eintrag.trimmed().isEmpty())
            continue;
        const ErgebnisMit<QList<FreierZeitraum>> einer = FreienZeitraumLesen(eintrag);
        if (einer.ok())
            gelesen.zeitraeume += einer.wert;
        else
            gelesen.fehler << einer.meldung;
    }
    return gelesen;
}

ErgebnisMit<QDate> SemesterferienAbLesen(const QString &text)
{
    const QString eintrag = text.trimmed();
    if (eintrag.isEmpty())
        return QDate();
    const QDate tag = datumLesen(eintrag);
    if (!tag.isValid())
        return Ergebnis::fehler(u"Ungültiger Beginn der Semesterferien „%1“: erwartet wird "
                                "JJJJ-MM-TT oder TT.MM.JJJJ."_s.arg(eintrag));
    if (tag.dayOfWeek() != Qt::Monday)
        return Ergebnis::fehler(u"Die Semesterferien beginnen an einem Montag; der %1 ist "
                                "keiner."_s.arg(datumText(tag, false)));
    return tag;
}

QString FreieTageText(const QList<FreierZeitraum> &zeitraeume, bool iso)
{
    QStringList teile;
    for (const FreierZeitraum &z : zeitraeume) {
        teile << (z.von == z.bis ? datumText(z.von, iso)
                                 : datumText(z.von, iso) + u".."_s + datumText(z.bis, iso));
    }
    return teile.join(u", "_s);
}

namespace {

// The rules' values a store sets, over those already in r; what a store sets
// wrongly is named and leaves the value below in place.
void regelnDesSpeichers(QSettings &speicher, KalenderRegelEinstellungen &r, QStringList &fehler)
{
    speicher.beginGroup(gruppe);
    const QVariant land = speicher.value(schluesselBundesland);
    if (land.isValid()) {
        const std::optional<Bundesland> gefunden = BundeslandAusName(land.toString());
        if (gefunden)
            r.bundesland = *gefunden;
        else
            fehler << u"Unbekanntes Bundesland „%1“ in den Einstellungen; es gelten die "
                      "allgemeinen Regeln."_s.arg(land.toString());
    }
    const QVariant herbst = speicher.value(schluesselHerbstferien);
    if (herbst.isValid()) {
        bool ok = false;
        const int wert = herbst.toInt(&ok);
        if (ok)
            r.herbstferien = wert != 0;
        else
            fehler << u"Ungültiger Wert für die Herbstferien in den Einstellungen."_s;
    }
    const auto liste = [&](const QString &schluessel, const QString &was,
                           QList<FreierZeitraum> &zeitraeume) {
        if (!speicher.contains(schluessel))
            return;
        const FreieTageGelesen gelesen = FreieTageEinzelnLesen(speicher.value(schluessel).toString());
        for (const QString &f : gelesen.fehler)
            fehler << f + u" Dieser Eintrag der %1 wurde verworfen."_s.arg(was);
        zeitraeume = gelesen.zeitraeume;
    };
    liste(schluesselFreieTage, u"schulautonomen Tage"_s, r.freieTage);
    liste(schluesselSchultage, u"Schultage"_s, r.schultage);
    if (speicher.contains(schluesselSemesterferienAb)) {
        const ErgebnisMit<QDate> semester
            = SemesterferienAbLesen(speicher.value(schluesselSemesterferienAb).toString());
        if (semester.ok())
            r.semesterferienAb = semester.wert;
        else
            fehler << semester.meldung + u" Es gilt die Woche der Regeln."_s;
    }
    speicher.endGroup();
}

// The rules of the school-wide settings files over the defaults, the most
// important file last.
KalenderRegelEinstellungen schulweiteRegeln(QStringList &fehler)
{
    KalenderRegelEinstellungen r;
    const QStringList dateien = SchulweiteEinstellungsDateien();
    for (auto datei = dateien.crbegin(); datei != dateien.crend(); ++datei) {
        QSettings schule(*datei, QSettings::IniFormat);
        regelnDesSpeichers(schule, r, fehler);
    }
    return r;
}

} // namespace

ErgebnisMit<KalenderRegelEinstellungen> KalenderRegelnLesen(QSettings &speicher)
{
    QStringList fehler;
    KalenderRegelEinstellungen r = schulweiteRegeln(fehler);
    regelnDesSpeichers(speicher, r, fehler);
    if (!fehler.isEmpty())
        return {Ergebnis::fehler(fehler.join(u'\n')), r};
    return r;
}

void KalenderRegelnSchreiben(QSettings &speicher, const KalenderRegelEinstellungen &regeln)
{
    if (!speicher.isWritable())
        return;
    // As with the other settings: written when the user set it once or it
    // differs from what the school or the defaults give.
    QStringList unbeachtet;
    const KalenderRegelEinstellungen vorgabe = schulweiteRegeln(unbeachtet);
    const auto datum = [](const QDate &d) {
        return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : QString();
    };
    speicher.beginGroup(gruppe);
    const auto wert = [&speicher](const QString &name, const QVariant &neu, const QVariant &alt) {
        if (speicher.contains(name) || neu != alt)
            speicher.setValue(name, neu);
    };
    wert(schluesselBundesland, BundeslandDaten(regeln.bundesland).kennung,
         BundeslandDaten(vorgabe.bundesland).kennung);
    wert(schluesselHerbstferien, regeln.herbstferien ? 1 : 0, vorgabe.herbstferien ? 1 : 0);
    wert(schluesselFreieTage, FreieTageText(regeln.freieTage, true),
         FreieTageText(vorgabe.freieTage, true));
    wert(schluesselSchultage, FreieTageText(regeln.schultage, true),
         FreieTageText(vorgabe.schultage, true));
    wert(schluesselSemesterferienAb, datum(regeln.semesterferienAb), datum(vorgabe.semesterferienAb));
    speicher.endGroup();
    speicher.sync();
}

} // namespace kob
