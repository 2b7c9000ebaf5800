// The calendar choices beyond the 23 values, in the group "Kalenderregeln".
#include "core/settings/kalenderregeln.h"
#include "core/settings/appsettings.h"
#include "core/settings/einstellungsschreiber.h"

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
// ungueltig, when given, gets the keys of the values that did not read.
void regelnDesSpeichers(QSettings &speicher, KalenderRegelEinstellungen &r, QStringList &fehler,
                        QStringList *ungueltig = nullptr)
{
    const auto nichtGelesen = [&](const QString &schluessel, const QString &meldung) {
        fehler << meldung;
        if (ungueltig)
            *ungueltig << schluessel;
    };
    speicher.beginGroup(gruppe);
    const QVariant land = speicher.value(schluesselBundesland);
    if (land.isValid()) {
        const std::optional<Bundesland> gefunden = BundeslandAusName(land.toString());
        if (gefunden)
            r.bundesland = *gefunden;
        else
            nichtGelesen(schluesselBundesland,
                         u"Unbekanntes Bundesland „%1“ in den Einstellungen; es gelten die "
                         "allgemeinen Regeln."_s.arg(land.toString()));
    }
    const QVariant herbst = speicher.value(schluesselHerbstferien);
    if (herbst.isValid()) {
        bool ok = false;
        const int wert = herbst.toInt(&ok);
        if (ok)
            r.herbstferien = wert != 0;
        else
            nichtGelesen(schluesselHerbstferien,
                         u"Ungültiger Wert für die Herbstferien in den Einstellungen."_s);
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
            nichtGelesen(schluesselSemesterferienAb,
                         semester.meldung + u" Es gilt die Woche der Regeln."_s);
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

void KalenderRegelnVormerken(EinstellungsSchreiber &schreiber,
                             const KalenderRegelEinstellungen &regeln)
{
    QSettings &speicher = schreiber.speicher();
    // As with the other settings: written when the user set it once (as a
    // value that reads) or it differs from what the school or the defaults
    // give; a value of the user's that does not read goes.
    QStringList unbeachtet;
    const KalenderRegelEinstellungen vorgabe = schulweiteRegeln(unbeachtet);
    KalenderRegelEinstellungen probe;
    QStringList ungueltig;
    regelnDesSpeichers(speicher, probe, unbeachtet, &ungueltig);
    const auto datum = [](const QDate &d) {
        return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : QString();
    };
    const auto wert = [&](const QString &name, const QVariant &neu, const QVariant &alt,
                          const QString &bezeichnung) {
        const QString schluessel = gruppe + u'/' + name;
        if (neu != alt || (speicher.contains(schluessel) && !ungueltig.contains(name)))
            schreiber.setzen(schluessel, neu, bezeichnung);
        else if (speicher.contains(schluessel))
            schreiber.entfernen(schluessel, bezeichnung);
    };
    wert(schluesselBundesland, BundeslandDaten(regeln.bundesland).kennung,
         BundeslandDaten(vorgabe.bundesland).kennung, u"Bundesland"_s);
    wert(schluesselHerbstferien, regeln.herbstferien ? 1 : 0, vorgabe.herbstferien ? 1 : 0,
         u"Herbstferien"_s);
    wert(schluesselFreieTage, FreieTageText(regeln.freieTage, true),
         FreieTageText(vorgabe.freieTage, true), u"Schulautonome Tage"_s);
    wert(schluesselSchultage, FreieTageText(regeln.schultage, true),
         FreieTageText(vorgabe.schultage, true), u"Schultage"_s);
    wert(schluesselSemesterferienAb, datum(regeln.semesterferienAb), datum(vorgabe.semesterferienAb),
         u"Semesterferien ab"_s);
}

Ergebnis KalenderRegelnSchreiben(QSettings &speicher, const KalenderRegelEinstellungen &regeln)
{
    EinstellungsSchreiber schreiber(speicher);
    KalenderRegelnVormerken(schreiber, regeln);
    return schreiber.schreiben();
}

} // namespace kob
