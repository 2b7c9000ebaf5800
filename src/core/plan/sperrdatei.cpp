#include "core/plan/sperrdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#include <vector>
#endif

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// Lock files are a line, never more; a larger file is no lock of ours.
constexpr qint64 HoechsteSperrGroesse = 4096;

// The login name of the account the program runs as; empty where the system
// has no such entry.
QString kontoName()
{
#ifdef Q_OS_UNIX
    const long vorschlag = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(vorschlag > 0 ? size_t(vorschlag) : 16384);
    passwd eintrag{};
    passwd *gefunden = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0
        && gefunden && gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name);
#endif
    return {};
}

// The session's name first, as the colleague knows it from the desktop; a
// program started without one (cron, a service, a bare environment) asks the
// account.
QString benutzerName()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"})
        if (const QString name = qEnvironmentVariable(variable); !name.isEmpty())
            return name;
    if (const QString name = kontoName(); !name.isEmpty())
        return name;
    return u"unbekannt"_s;
}

bool prozessLaeuft(qint64 prozess)
{
#ifdef Q_OS_UNIX
    if (prozess <= 0 || prozess != qint64(pid_t(prozess)))
        return false;
    return ::kill(pid_t(prozess), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(prozess);
    return true;
#endif
}

std::optional<SperrAngaben> sperreLesen(const QString &name)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SperrAngaben::ausZeile(datei.read(HoechsteSperrGroesse));
}

} // namespace

SperrAngaben SperrAngaben::eigene(const QDateTime &jetzt)
{
    // To the second, as the line holds it, with the offset from UTC.
    QDateTime seit = jetzt.toOffsetFromUtc(jetzt.offsetFromUtc());
    seit = seit.addMSecs(-seit.time().msec());
    return {benutzerName(), QSysInfo::machineHostName(), QCoreApplication::applicationPid(), seit};
}

QByteArray SperrAngaben::alsZeile() const
{
    const QString zeile = u"%1,%2,%3,%4\n"_s.arg(benutzer, rechner, QString::number(prozess),
                                                 seit.toString(Qt::ISODate));
    return zeile.toUtf8();
}

// The user's name may hold commas; host, process and time never do, so the
// line is cut at its last three commas.
std::optional<SperrAngaben> SperrAngaben::ausZeile(const QByteArray &zeile)
{
    QString text = QString::fromUtf8(zeile);
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    if (text.contains(u'\n'))
        return std::nullopt;
    const qsizetype zeitKomma = text.lastIndexOf(u',');
    const qsizetype prozessKomma = zeitKomma > 0 ? text.lastIndexOf(u',', zeitKomma - 1) : -1;
    const qsizetype rechnerKomma = prozessKomma > 0 ? text.lastIndexOf(u',', prozessKomma - 1) : -1;
    if (rechnerKomma <= 0)
        return std::nullopt;
    SperrAngaben angaben;
    angaben.benutzer = text.left(rechnerKomma);
    angaben.rechner = text.mid(rechnerKomma + 1, prozessKomma - rechnerKomma - 1);
    bool zahl = false;
    angaben.prozess = text.mid(prozessKomma + 1, zeitKomma - prozessKomma - 1).toLongLong(&zahl);
    angaben.seit = QDateTime::fromString(text.mid(zeitKomma + 1), Qt::ISODate);
    if (!zahl || angaben.prozess <= 0 || angaben.rechner.isEmpty() || !angaben.seit.isValid())
        return std::nullopt;
    return angaben;
}

QString SperrDateiName(const QString &plan)
{
    const QFileInfo info(plan);
    return info.absoluteDir().filePath(u".~lock."_s + info.fileName() + u'#');
}

bool SperreLebt(const SperrAngaben &sperre)
{
    if (sperre.rechner != QSysInfo::machineHostName())
        return true;
    return prozessLaeuft(sperre.prozess);
}

std::optional<SperrAngaben> FremdeSperre(const QString &plan)
{
    const std::optional<SperrAngaben> sperre = sperreLesen(SperrDateiName(plan));
    if (!sperre || !SperreLebt(*sperre))
        return std::nullopt;
    if (sperre->rechner == QSysInfo::machineHostName()
        && sperre->prozess == QCoreApplication::applicationPid())
        return std::nullopt;
    return sperre;
}

Sperrdatei::~Sperrdatei() { freigeben(); }

bool Sperrdatei::nehmen(const QString &plan, const QDateTime &jetzt)
{
    freigeben();
    const QString name = SperrDateiName(plan);
    const SperrAngaben angaben = SperrAngaben::eigene(jetzt);
    QSaveFile datei(name);
    // A shared folder may not allow the rename; the lock is then written in place.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(angaben.alsZeile()) < 0
        || !datei.commit())
        return false;
    datei_ = name;
    angaben_ = angaben;
    return true;
}

void Sperrdatei::freigeben()
{
    if (datei_.isEmpty())
        return;
    if (sperreLesen(datei_) == std::optional<SperrAngaben>(angaben_))
        QFile::remove(datei_);
    datei_.clear();
}

} // namespace kob
