#include "core/lehrplan/abdeckung.h"

#include "core/lehrplan/lehrplanlesen.h"
#include "core/plan/plandokument.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// A name from the curriculum stays in its field.
QString feld(const QString &text)
{
    QString f = text;
    for (QChar &c : f)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return f;
}

QString zahl(const std::optional<int> &wert)
{
    return wert ? QString::number(*wert) : QString();
}

} // namespace

QString AbdeckungsTabelle(const Stundenbilanz &bilanz)
{
    QString text = u"Kompetenzbereich\tBezeichnung\tgeplant\tSoll\n"_s;
    for (const BereichStand &b : bilanz.bereiche())
        text += feld(b.id) + u'\t' + feld(b.name) + u'\t' + QString::number(b.geplant) + u'\t'
                + zahl(b.mindestens) + u'\n';
    text += u"Summe\t\t"_s + QString::number(bilanz.geplant()) + u'\t'
            + zahl(bilanz.stufenStunden()) + u'\n';
    return text;
}

QString LehrplanDateiDesPlans(const QString &planDatei, const QString &angabe)
{
    if (angabe.isEmpty() || QDir::isAbsolutePath(angabe))
        return QDir::cleanPath(angabe);
    return QDir::cleanPath(QFileInfo(planDatei).absoluteDir().filePath(angabe));
}

QString LehrplanAngabeFuer(const QString &planDatei, const QString &lehrplanDatei)
{
    const QDir ordner = QFileInfo(planDatei).absoluteDir();
    const QString absolut = QDir::cleanPath(QFileInfo(lehrplanDatei).absoluteFilePath());
    const QString relativ = ordner.relativeFilePath(absolut);
    return relativ.startsWith(u"../"_s) || relativ == u".."_s || QDir::isAbsolutePath(relativ)
               ? absolut
               : relativ;
}

QString LehrplanDesPlans::titel() const
{
    QStringList quelle;
    if (!lehrplan.quelle.bgbl.isEmpty())
        quelle << lehrplan.quelle.bgbl;
    if (!lehrplan.quelle.anlage.isEmpty())
        quelle << u"Anlage "_s + lehrplan.quelle.anlage;
    return quelle.isEmpty() ? lehrplan.beruf
                            : u"%1 (%2)"_s.arg(lehrplan.beruf, quelle.join(u", "_s));
}

QString LehrplanDesPlans::gegenstandUndStufe() const
{
    const LehrplanGegenstand *g = lehrplan.gegenstand(gegenstand);
    const QString name = g ? g->name : gegenstand;
    return stufe > 0 ? u"%1, %2. Schulstufe"_s.arg(name).arg(stufe) : name;
}

ErgebnisMit<LehrplanDesPlans> LehrplanDesPlansLesen(const QString &planDatei, const QString &angabe,
                                                    const QString &gegenstand,
                                                    const QString &stufe)
{
    const QString planName = QFileInfo(planDatei).fileName();
    if (angabe.trimmed().isEmpty())
        return Ergebnis::fehler(u"Der Plan „%1“ ist mit keinem Lehrplan verbunden."_s.arg(planName));
    ErgebnisMit<Lehrplan> lehrplan = LehrplanLesen(LehrplanDateiDesPlans(planDatei, angabe));
    if (!lehrplan.ok())
        return Ergebnis::fehler(lehrplan.meldung);
    const QString lehrplanName = QFileInfo(angabe).fileName();
    const LehrplanGegenstand *g = lehrplan.wert.gegenstand(gegenstand.trimmed());
    if (!g)
        return Ergebnis::fehler(
            gegenstand.trimmed().isEmpty()
                ? u"Der Plan „%1“ nennt keinen Gegenstand des Lehrplans „%2“."_s.arg(planName,
                                                                                 lehrplanName)
                : u"Der Lehrplan „%1“ hat keinen Gegenstand „%2“."_s.arg(lehrplanName,
                                                                       gegenstand.trimmed()));
    bool zahl = false;
    const int nr = stufe.trimmed().toInt(&zahl);
    if (!g->stufen.empty() && (!zahl || !g->stufe(nr)))
        return Ergebnis::fehler(
            zahl ? u"Der Gegenstand „%1“ hat im Lehrplan „%2“ keine %3. Schulstufe."_s.arg(
                       g->name, lehrplanName, QString::number(nr))
                 : u"Der Plan „%1“ nennt keine Schulstufe des Gegenstandes „%2“."_s.arg(planName,
                                                                                    g->name));
    LehrplanDesPlans verbunden;
    verbunden.gegenstand = g->id;
    verbunden.stufe = zahl && nr > 0 ? nr : 0;
    verbunden.lehrplan = std::move(lehrplan.wert);
    return verbunden;
}

ErgebnisMit<Stundenbilanz> LehrplanBilanz(const QString &planDatei, const QString &angabe,
                                          const QString &gegenstand, const QString &stufe)
{
    const ErgebnisMit<LehrplanDesPlans> verbunden =
        LehrplanDesPlansLesen(planDatei, angabe, gegenstand, stufe);
    if (!verbunden.ok())
        return Ergebnis::fehler(verbunden.meldung);
    return verbunden.wert.bilanz();
}

ZeilenBeitrag ZeilenBeitragDerZeile(const PlanDokument &plan, int zeile)
{
    return ZeilenBeitragAus(plan.zelle(zeile, SpDatum), plan.zelle(zeile, SpStd),
                            plan.kompetenzbereiche(zeile));
}

void PlanBuchen(Stundenbilanz &bilanz, const PlanDokument &plan)
{
    for (int zeile = 1; zeile < plan.zeilenZahl(); ++zeile)
        bilanz.hinzu(ZeilenBeitragDerZeile(plan, zeile));
}

namespace {

ErgebnisMit<LehrplanDesPlans> lehrplanDesPlans(const PlanDokument &plan, const QString &planDatei)
{
    const LehrplanVerweis &v = plan.lehrplanVerweis();
    return LehrplanDesPlansLesen(planDatei, v.datei, v.gegenstand, v.stufe);
}

} // namespace

ErgebnisMit<Stundenbilanz> PlanAbdeckung(const PlanDokument &plan, const QString &planDatei)
{
    const ErgebnisMit<LehrplanDesPlans> verbunden = lehrplanDesPlans(plan, planDatei);
    if (!verbunden.ok())
        return Ergebnis::fehler(verbunden.meldung);
    Stundenbilanz bilanz = verbunden.wert.bilanz();
    PlanBuchen(bilanz, plan);
    return bilanz;
}

ErgebnisMit<AbdeckungsBericht> PlanAbdeckungsBericht(const PlanDokument &plan,
                                                     const QString &planDatei)
{
    const ErgebnisMit<LehrplanDesPlans> verbunden = lehrplanDesPlans(plan, planDatei);
    if (!verbunden.ok())
        return Ergebnis::fehler(verbunden.meldung);
    Stundenbilanz bilanz = verbunden.wert.bilanz();
    QHash<QString, QList<int>> wochen;
    for (int zeile = 1; zeile < plan.zeilenZahl(); ++zeile) {
        const ZeilenBeitrag beitrag = ZeilenBeitragDerZeile(plan, zeile);
        bilanz.hinzu(beitrag);
        bool zahl = false;
        const int woche = plan.zelle(zeile, SpWo).trimmed().toInt(&zahl);
        if (beitrag.datiert && zahl)
            for (const QString &id : beitrag.bereiche)
                wochen[id] << woche;
    }
    return AbdeckungsBerichtAus(bilanz, wochen, verbunden.wert.titel(),
                                verbunden.wert.gegenstandUndStufe());
}

} // namespace kob
