#include "core/settings/zuletztgeoeffnet.h"

#include "core/settings/appsettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QString gruppe = u"ZuletztGeoeffnet"_s;
const QString schluessel = u"Dateien"_s;

// File names compare as the file system does.
constexpr Qt::CaseSensitivity dateinamenVergleich =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

QString vollerPfad(const QString &datei)
{
    return QDir::cleanPath(QFileInfo(datei).absoluteFilePath());
}

} // namespace

void ZuletztGeoeffnet::lesen(QSettings &speicher)
{
    speicher.beginGroup(gruppe);
    const QStringList gelesen = speicher.value(schluessel).toStringList();
    speicher.endGroup();
    dateien_.clear();
    for (const QString &datei : gelesen) {
        if (dateien_.size() == Hoechstzahl)
            break;
        if (!datei.isEmpty() && !dateien_.contains(datei, dateinamenVergleich))
            dateien_ << datei;
    }
}

void ZuletztGeoeffnet::schreiben(QSettings &speicher) const
{
    // Writing rewrites the whole file: a damaged one is kept first.
    FehlerhafteEinstellungenAufheben(speicher);
    speicher.beginGroup(gruppe);
    speicher.setValue(schluessel, dateien_);
    speicher.endGroup();
}

void ZuletztGeoeffnet::merken(const QString &datei)
{
    const QString pfad = vollerPfad(datei);
    entfernen(pfad);
    dateien_.prepend(pfad);
    while (dateien_.size() > Hoechstzahl)
        dateien_.removeLast();
}

void ZuletztGeoeffnet::entfernen(const QString &datei)
{
    dateien_.removeIf([&](const QString &d) { return d.compare(datei, dateinamenVergleich) == 0; });
}

} // namespace kob
