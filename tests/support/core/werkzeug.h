#pragma once
// Tools the suite calls (xsltproc, pdfinfo, pdftotext). "./kob test" installs
// them and sets KOB_WERKZEUGE_PFLICHT, so there a missing tool fails the test
// instead of skipping it silently; a plain ctest run elsewhere skips.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#define KOB_WERKZEUG_NOETIG(vorhanden, beschreibung)                                              \
    do {                                                                                          \
        if (!(vorhanden)) {                                                                       \
            if (qEnvironmentVariableIsSet("KOB_WERKZEUGE_PFLICHT"))                               \
                QFAIL(beschreibung " is missing, although ./kob test installs it");               \
            QSKIP(beschreibung " is not installed");                                              \
        }                                                                                         \
    } while (false)

namespace kob {

// What the tool prints on standard output for the arguments; empty when it
// is not installed.
inline QString werkzeugAusgabe(const QString &name, const QStringList &argumente)
{
    const QString pfad = QStandardPaths::findExecutable(name);
    if (pfad.isEmpty())
        return {};
    QProcess p;
    p.start(pfad, argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace kob
