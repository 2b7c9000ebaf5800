#include "core/settings/einstellungsschreiber.h"

#include "core/settings/appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// Why the file cannot be written: the first part of its path that exists is
// no folder, or a folder or file without the right to write.
QString grund(const QString &datei)
{
    const QFileInfo info(datei);
    if (info.exists())
        return u"die Datei ist schreibgeschützt"_s;
    QFileInfo ordner(info.absolutePath());
    while (!ordner.exists() && !ordner.isRoot() && ordner.absoluteFilePath() != ordner.absolutePath())
        ordner = QFileInfo(ordner.absolutePath());
    const QString name = QDir::toNativeSeparators(ordner.absoluteFilePath());
    if (ordner.exists() && !ordner.isDir())
        return u"„%1“ ist kein Ordner"_s.arg(name);
    return u"im Ordner „%1“ darf nicht geschrieben werden"_s.arg(name);
}

} // namespace

void EinstellungsSchreiber::setzen(const QString &schluessel, const QVariant &wert,
                                   const QString &bezeichnung)
{
    eintraege_.push_back({schluessel, wert, bezeichnung});
}

void EinstellungsSchreiber::entfernen(const QString &schluessel, const QString &bezeichnung)
{
    eintraege_.push_back({schluessel, std::nullopt, bezeichnung});
}

// An ini file gives every value back as text: a number is no change to the
// text it was written as.
bool EinstellungsSchreiber::aendert(const Eintrag &e) const
{
    if (!e.wert || !speicher_.contains(e.schluessel))
        return speicher_.contains(e.schluessel) != e.wert.has_value();
    const QVariant alt = speicher_.value(e.schluessel);
    return alt != *e.wert && (alt.typeId() != QMetaType::QString || alt.toString() != e.wert->toString());
}

void EinstellungsSchreiber::anwenden(const std::vector<Eintrag> &eintraege)
{
    for (const Eintrag &e : eintraege) {
        if (e.wert)
            speicher_.setValue(e.schluessel, *e.wert);
        else
            speicher_.remove(e.schluessel);
    }
}

QStringList EinstellungsSchreiber::bezeichnungen(const std::vector<Eintrag> &eintraege) const
{
    QStringList namen;
    for (const Eintrag &e : eintraege)
        if (!namen.contains(e.bezeichnung))
            namen << e.bezeichnung;
    return namen;
}

Ergebnis EinstellungsSchreiber::nichtGeschrieben(const std::vector<Eintrag> &eintraege) const
{
    const QString datei = speicher_.fileName();
    return Ergebnis::fehler(
        u"Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2.\nNicht gespeichert: %3."_s
            .arg(QDir::toNativeSeparators(datei), grund(datei),
                 bezeichnungen(eintraege).join(u", "_s)));
}

Ergebnis EinstellungsSchreiber::schreiben()
{
    std::vector<Eintrag> aenderungen;
    std::copy_if(eintraege_.begin(), eintraege_.end(), std::back_inserter(aenderungen),
                 [this](const Eintrag &e) { return aendert(e); });
    eintraege_.clear();
    if (aenderungen.empty())
        return {};
    if (!speicher_.isWritable())
        return nichtGeschrieben(aenderungen);
    // Values we do not know stay as they are: a newer version's, or a note
    // written by hand. A file that did not read in full is kept once.
    FehlerhafteEinstellungenAufheben(speicher_);
    std::vector<Eintrag> bisher;
    for (const Eintrag &e : aenderungen)
        bisher.push_back({e.schluessel,
                          speicher_.contains(e.schluessel)
                              ? std::optional<QVariant>(speicher_.value(e.schluessel))
                              : std::nullopt,
                          e.bezeichnung});
    // A store that read with a fault keeps saying so: only a healthy one can
    // tell a failed write by its status.
    const bool gesund = speicher_.status() == QSettings::NoError;
    anwenden(aenderungen);
    speicher_.sync();
    if (gesund && speicher_.status() != QSettings::NoError) {
        anwenden(bisher); // what the program holds of the store is what its file holds
        return nichtGeschrieben(aenderungen);
    }
    return {};
}

} // namespace kob
