// Where the settings and the calendar live on this platform.
#include "core/settings/appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString &einstellungsDatei()
{
    static QString datei;
    return datei;
}

} // namespace

QString StandardKalenderPfad()
{
#ifdef Q_OS_WIN
    // An unset APPDATA gives "\Kalender.str", as it always has.
    return qEnvironmentVariable("APPDATA") + u"\\Kalender.str"_s;
#else
    // The user's data folder (~/.local/share/KOB); it need not exist yet.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + u"/KOB/Kalender.str"_s;
#endif
}

void setzeEinstellungsDatei(const QString &dateiName)
{
    einstellungsDatei() = dateiName;
}

QString EinstellungsDatei()
{
    if (!einstellungsDatei().isEmpty())
        return einstellungsDatei();
    const QString ausUmgebung = qEnvironmentVariable("KOB_EINSTELLUNGEN");
    if (!ausUmgebung.isEmpty())
        return ausUmgebung;
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
           + u"/KOB/KOB.conf"_s;
#endif
}

QStringList SchulweiteEinstellungsDateien()
{
#ifdef Q_OS_WIN
    return {};
#else
    // The system's configuration folders, the most important first.
    QString ordner = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (ordner.isEmpty())
        ordner = u"/etc/xdg"_s;
    QStringList dateien;
    for (const QString &o : ordner.split(u':', Qt::SkipEmptyParts))
        if (const QString datei = o + u"/KOB/KOB.conf"_s; QFileInfo(datei).isFile())
            dateien << datei;
    return dateien;
#endif
}

std::unique_ptr<QSettings> OeffneEinstellungsSpeicher()
{
    const QString datei = EinstellungsDatei();
    if (datei.isEmpty()) // the registry key of the current user
        return std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\Software\\KOB"_s,
                                           QSettings::NativeFormat);
    return std::make_unique<QSettings>(datei, QSettings::IniFormat);
}

} // namespace kob
