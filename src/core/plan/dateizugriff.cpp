#include "core/plan/dateizugriff.h"

#include "core/util/sicherspeichern.h"
#include "core/util/systemgrund.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QString keineDateiMeldung(const QString &name)
{
    return u"„%1“ ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät) und wird "
           u"nicht gelesen."_s.arg(name);
}

QString zuGrossMeldung(const QString &name, qint64 groesse)
{
    return u"Die Datei „%1“ ist %2 MB groß; gelesen werden Dateien bis %3 MB."_s.arg(name)
        .arg((groesse + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(LeseGrenze / (1024 * 1024));
}

// Opens the file for reading, refusing anything but a regular file of at most
// LeseGrenze bytes. Where the system allows, the file is opened without
// blocking and examined after opening, so a pipe put in place between a look
// and the opening cannot make the program wait for a writer.
QString oeffnen(const QString &name, QFile &datei)
{
    const QString geoeffnetNicht = u"Die Datei „%1“ kann nicht geöffnet werden: %2."_s;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return geoeffnetNicht.arg(name, SystemGrund(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return geoeffnetNicht.arg(name, SystemGrund(EISDIR));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return keineDateiMeldung(name);
    }
    if (info.st_size > LeseGrenze) {
        ::close(fd);
        return zuGrossMeldung(name, info.st_size);
    }
    // A regular file never blocks; reading goes on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return geoeffnetNicht.arg(name, DateiGrund(datei));
    }
#else
    const QFileInfo info(name);
    if (info.isDir())
        return geoeffnetNicht.arg(name, u"das ist ein Ordner, keine Datei"_s);
    if (info.exists() && !info.isFile())
        return keineDateiMeldung(name);
    if (info.size() > LeseGrenze)
        return zuGrossMeldung(name, info.size());
    datei.setFileName(name);
    if (!datei.open(QIODevice::ReadOnly))
        return geoeffnetNicht.arg(name, DateiGrund(datei));
#endif
    return QString();
}

} // namespace

QString DateiLesen(const QString &name, QByteArray &daten)
{
    QDateTime geaendert;
    return DateiLesen(name, daten, geaendert);
}

QString DateiLesen(const QString &name, QByteArray &daten, QDateTime &geaendert)
{
    QFile datei;
    if (QString meldung = oeffnen(name, datei); !meldung.isEmpty())
        return meldung;
    geaendert = datei.fileTime(QFileDevice::FileModificationTime);
    // One read of the size the file has, then blocks for whatever follows (a
    // file that reports no size, as some in /proc do, or one that grows while
    // it is read), never beyond the limit.
    const qint64 groesse = datei.size();
    QByteArray puffer(groesse, Qt::Uninitialized);
    qint64 gelesen = groesse > 0 ? datei.read(puffer.data(), groesse) : 0;
    while (gelesen >= 0 && gelesen == puffer.size()) {
        char block[64 * 1024];
        const qint64 mehr = datei.read(block, sizeof block);
        if (mehr <= 0)
            break;
        if (gelesen + mehr > LeseGrenze)
            return zuGrossMeldung(name, gelesen + mehr);
        puffer.append(block, mehr);
        gelesen += mehr;
    }
    if (gelesen < 0 || datei.error() != QFileDevice::NoError)
        return u"Die Datei „%1“ kann nicht gelesen werden: %2."_s.arg(name, DateiGrund(datei));
    puffer.truncate(gelesen);
    daten = std::move(puffer);
    return QString();
}

namespace {

QString schreibFehler(const QString &name, const QSaveFile &datei)
{
    return u"Die Datei „%1“ kann nicht geschrieben werden: %2."_s.arg(name, DateiGrund(datei));
}

} // namespace

QString DateiSchreiben(const QString &name, const QByteArray &daten)
{
    QSaveFile datei(name);
    if (datei.open(QIODevice::WriteOnly) && SicherSchreiben(datei, daten)
        && SicherAbschliessen(datei))
        return QString();
    return schreibFehler(name, datei);
}

QString DateiSchreiben(const QString &name,
                       const std::function<bool(QByteArray &block)> &naechsterBlock)
{
    DateiInBloecken datei(name);
    QByteArray block;
    while (datei.ok() && naechsterBlock(block)) {
        datei.schreiben(block);
        block.resize(0); // keeps its room for the next block
    }
    return datei.abschliessen();
}

bool DateiInBloecken::oeffnen()
{
    if (!offen_) {
        offen_ = true;
        ok_ = datei_.open(QIODevice::WriteOnly);
    }
    return ok_;
}

void DateiInBloecken::schreiben(const QByteArray &block)
{
    if (oeffnen())
        ok_ = SicherSchreiben(datei_, block);
}

QString DateiInBloecken::abschliessen()
{
    if (oeffnen() && SicherAbschliessen(datei_))
        return QString();
    return schreibFehler(datei_.fileName(), datei_);
}

} // namespace kob
