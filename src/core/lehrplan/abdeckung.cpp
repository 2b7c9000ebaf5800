#include "core/lehrplan/abdeckung.h"

#include "core/lehrplan/lehrplanlesen.h"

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

ErgebnisMit<Stundenbilanz> LehrplanBilanz(const QString &planDatei, const QString &angabe,
                                          const QString &gegenstand, const QString &stufe)
{
    const QString planName = QFileInfo(planDatei).fileName();
    if (angabe.trimmed().isEmpty())
        return Ergebnis::fehler(u"Der Plan „%1“ ist mit keinem Lehrplan verbunden."_s.arg(planName));
    const ErgebnisMit<Lehrplan> lehrplan = LehrplanLesen(LehrplanDateiDesPlans(planDatei, angabe));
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
    return Stundenbilanz(lehrplan.wert, g->id, zahl ? nr : 0);
}

} // namespace kob
