#include "core/calendar/regelwerk.h"

#include "core/calendar/regeln/bausteine.h"

namespace kob {

using namespace Qt::Literals::StringLiterals;

const Regelwerk &RegelwerkFuer(Bundesland land)
{
    switch (land) {
    case Bundesland::Allgemein: break;
    case Bundesland::Burgenland: return regeln::burgenland();
    case Bundesland::Kaernten: return regeln::kaernten();
    case Bundesland::Niederoesterreich: return regeln::niederoesterreich();
    case Bundesland::Oberoesterreich: return regeln::oberoesterreich();
    case Bundesland::Salzburg: return regeln::salzburg();
    case Bundesland::Steiermark: return regeln::steiermark();
    case Bundesland::Tirol: return regeln::tirol();
    case Bundesland::Vorarlberg: return regeln::vorarlberg();
    case Bundesland::Wien: return regeln::wien();
    }
    return regeln::allgemein();
}

bool HerbstferienMoeglich(const Regelwerk &werk)
{
    return werk.keineHerbstferien.isEmpty();
}

const std::vector<Erlass> &Erlasse()
{
    return regeln::erlasse();
}

const Erlass *ErlassFuer(Bundesland land, int schuljahr)
{
    for (const Erlass &e : Erlasse())
        if (e.land == land && e.schuljahr == schuljahr)
            return &e;
    return nullptr;
}

std::optional<int> FesteSemesterwoche(const Regelwerk &werk)
{
    for (const Regel &r : werk.regeln)
        if (r.von.bezug == Bezug::Semesterwoche && r.von.a > 0)
            return r.von.a;
    return std::nullopt;
}

bool JosefFrei(const Regelwerk &werk)
{
    for (const Regel &r : werk.regeln)
        if (r.von.bezug == Bezug::Datum && r.von.a == 3 && r.von.b == 19
            && r.bedingung == Bedingung::Immer)
            return true;
    return false;
}

std::vector<const Regel *> UngepruefteRegeln(const Regelwerk &werk)
{
    std::vector<const Regel *> liste;
    for (const Regel &r : werk.regeln)
        if (!r.quelle.geprueft)
            liste.push_back(&r);
    return liste;
}

QString PruefHinweis(const Regelwerk &werk)
{
    if (werk.land == Bundesland::Allgemein)
        return u"Die bisherigen Regeln des Programms (Stand 2009) folgen keinem Landesgesetz."_s;
    const size_t offen = UngepruefteRegeln(werk).size();
    if (offen == 0)
        return u"Alle Regeln sind am Gesetzestext geprüft."_s;
    return u"%1 von %2 Regeln ungeprüft: bitte mit dem Lehrgangserlass vergleichen."_s
        .arg(offen)
        .arg(werk.regeln.size());
}

QString UngepruefteRegelnText(const Regelwerk &werk)
{
    QStringList zeilen;
    for (const Regel *r : UngepruefteRegeln(werk))
        zeilen << u"ungeprüft: %1 (%2)"_s.arg(r->name, r->quelle.text);
    return zeilen.join(u'\n');
}

QString RegelAuswahlText(const KalenderRegelEinstellungen &regeln)
{
    const Regelwerk &werk = RegelwerkFuer(regeln.bundesland);
    QString text = BundeslandDaten(regeln.bundesland).name;
    if (werk.land != Bundesland::Allgemein) {
        const size_t offen = UngepruefteRegeln(werk).size();
        text += offen == 0   ? u" (geprüft)"_s
                : offen == 1 ? u" (1 Regel ungeprüft)"_s
                             : u" (%1 Regeln ungeprüft)"_s.arg(offen);
    }
    if (regeln.herbstferien && HerbstferienMoeglich(werk))
        text += u", mit Herbstferien"_s;
    if (regeln.semesterferienAb.isValid())
        text += u", Semesterferien ab %1"_s.arg(regeln.semesterferienAb.toString(u"dd.MM.yyyy"_s));
    if (regeln.freieTage.size() == 1)
        text += u", 1 schulautonomer Zeitraum"_s;
    else if (regeln.freieTage.size() > 1)
        text += u", %1 schulautonome Zeiträume"_s.arg(regeln.freieTage.size());
    if (regeln.schultage.size() == 1)
        text += u", 1 Zeitraum als Schultag"_s;
    else if (regeln.schultage.size() > 1)
        text += u", %1 Zeiträume als Schultage"_s.arg(regeln.schultage.size());
    return text;
}

} // namespace kob
