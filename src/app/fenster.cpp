// "kob-fenster": the editor with its windows and the PDF prints, the part of
// the program that links Qt's GUI libraries. On Linux "kob" starts it for
// these; elsewhere it is the program "kob" itself and runs every job.
#include "app/kommandozeile.h"
#include "app/prompts.h"
#include "app/startbild.h"
#include "app/einzelinstanz.h"
#include "app/hauptfenster.h"
#include "kobversion.h"
#include "print/druckkommandozeile.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

void deutscheDialoge(QApplication &app)
{
    auto *uebersetzer = new QTranslator(&app);
    if (uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(uebersetzer);
}

// Shows the splash for 1200 ms while the event loop keeps it painted.
void splashZeigen()
{
    kob::Startbild splash;
    splash.show();
    splash.repaint();
    QEventLoop warten;
    QTimer::singleShot(1200, &warten, &QEventLoop::quit);
    warten.exec();
}

int druckAuftrag(const kob::Aufruf &aufruf, QTextStream &fehler)
{
    const kob::AppSettingsRecord einstellungen = kob::EinstellungenLesen();
    return aufruf.art == kob::Aufruf::Art::Pdf
               ? kob::PlanPdfKommandozeile(kob::PlanPdfArgumente(aufruf), einstellungen, fehler)
               : kob::KalenderPdfKommandozeile(kob::KalenderPdfArgumente(aufruf), einstellungen,
                                               fehler);
}

// A job for scripts. Only our own German messages reach the script, not Qt's
// notes on the platform.
int auftragAusfuehren(int argc, char *argv[], const kob::Aufruf &aufruf)
{
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &text) {
        if (typ == QtCriticalMsg || typ == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QTextStream fehler(stderr);
    if (!kob::BrauchtOberflaeche(aufruf.art)) {
        QCoreApplication app(argc, argv);
        return kob::KommandozeilenAuftrag(aufruf, fehler);
    }
    // The prints need fonts, so a GUI application, but never a window.
    if (kob::AnzeigeFehlt())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return druckAuftrag(aufruf, fehler);
}

int editorStarten(int argc, char *argv[], const QStringList &plaene)
{
    if (kob::AnzeigeFehlt()) {
        std::fputs(kob::KeineAnzeigeMeldung().toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOB"));
    QApplication::setOrganizationName(QStringLiteral("KOB"));
    QApplication::setApplicationVersion(QStringLiteral(KOB_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOB_DESKTOP_ID));
    // A program already running on this display takes the plans instead.
    const QString sitzung = kob::Einzelinstanz::sitzungsName();
    if (kob::Einzelinstanz::uebergeben(sitzung, plaene))
        return 0;
    kob::Einzelinstanz einzelinstanz(sitzung);
    // Where the socket cannot be had, this program simply runs on its own.
    einzelinstanz.lauschen();
    deutscheDialoge(app);
    splashZeigen();

    kob::QtPrompts prompts;
    kob::Hauptfenster hauptfenster(prompts);
    hauptfenster.show();
    QObject::connect(&einzelinstanz, &kob::Einzelinstanz::plaeneErhalten, &hauptfenster,
                     [&hauptfenster](const QStringList &uebergeben) {
                         hauptfenster.setWindowState(hauptfenster.windowState() & ~Qt::WindowMinimized);
                         hauptfenster.raise();
                         hauptfenster.activateWindow();
                         for (const QString &plan : uebergeben)
                             hauptfenster.FensterOeffnen(plan);
                     });
    QTimer::singleShot(0, &hauptfenster, [&] { hauptfenster.start(plaene); });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const kob::Aufruf aufruf = kob::KommandozeileLesen(kob::ArgumenteAus(argc, argv));
    if (const auto antwort = kob::SofortAntworten(aufruf))
        return *antwort;
    // A German program: dates and month names in the prints are German too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (aufruf.art == kob::Aufruf::Art::Fenster)
        return editorStarten(argc, argv, aufruf.dateien);
    return auftragAusfuehren(argc, argv, aufruf);
}
