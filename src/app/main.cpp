// The program "kob" on Linux and other Unix systems: reads the command line,
// answers help and version, and runs the jobs that draw nothing (CSV and text
// export, calendar creation) on Qt Core alone, so a script converting many
// plans never loads the GUI libraries. For the editor and the PDF prints it
// becomes "kob-fenster" by exec, with the same arguments and process.
#include "app/kommandozeile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int auftragAusfuehren(int argc, char *argv[], const kob::Aufruf &aufruf)
{
    // Only our own German messages reach the script, not Qt's notes.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &text) {
        if (typ == QtCriticalMsg || typ == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QCoreApplication app(argc, argv);
    QTextStream fehler(stderr);
    // Whatever the job holds is freed with it, so a leak checker sees every
    // block that is lost. The CSV export holds no plan document at all.
    return kob::KommandozeilenAuftrag(aufruf, fehler);
}

// Beside this program in the build tree; installed, where CMake put it
// relative to the program's folder.
QString fensterProgramm(const char *argv0)
{
    QString selbst = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (selbst.isEmpty()) // no /proc: the name the program was started by
        selbst = QFile::decodeName(argv0);
    const QDir ordner = QFileInfo(selbst).absoluteDir();
    for (const QString &kandidat :
         {ordner.filePath(QStringLiteral("kob-fenster")),
          QDir::cleanPath(ordner.filePath(QStringLiteral(KOB_FENSTER_RELATIV)))})
        if (QFileInfo(kandidat).isExecutable())
            return kandidat;
    return {};
}

int fensterStarten(char *argv[])
{
    const QString programm = fensterProgramm(argv[0]);
    if (programm.isEmpty()) {
        std::fputs("kob: Der Programmteil für Fenster und Drucke (kob-fenster) fehlt. "
                   "Installieren Sie KOB neu.\n",
                   stderr);
        return 1;
    }
    const QByteArray pfad = QFile::encodeName(programm);
    execv(pfad.constData(), argv);
    std::fprintf(stderr, "kob: %s lässt sich nicht starten: %s\n", pfad.constData(),
                 std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const kob::Aufruf aufruf = kob::KommandozeileLesen(kob::ArgumenteAus(argc, argv));
    if (const auto antwort = kob::SofortAntworten(aufruf))
        return *antwort;
    if (aufruf.art == kob::Aufruf::Art::Fenster && kob::AnzeigeFehlt()) {
        std::fputs(kob::KeineAnzeigeMeldung().toLocal8Bit().constData(), stderr);
        return 1;
    }
    if (kob::BrauchtOberflaeche(aufruf.art))
        return fensterStarten(argv);
    // A German program: dates and month names are German too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return auftragAusfuehren(argc, argv, aufruf);
}
