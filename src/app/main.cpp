// The program: the splash, the main window and the command line.
#include "app/kommandozeile.h"
#include "app/prompts.h"
#include "app/splashscreen.h"
#include "app/tmainform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

bool hatAnzeige()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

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
    kob::TSplashScreen splash;
    splash.show();
    splash.repaint();
    QEventLoop warten;
    QTimer::singleShot(1200, &warten, &QEventLoop::quit);
    warten.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList argumente = kob::ArgumenteAus(argc, argv);
    // A German program: dates and month names in the prints are German too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (kob::IstKommandozeilenAuftrag(argumente)) {
        // Scripts run without a window, also where no display exists.
        if (!hatAnzeige())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Only our own German messages reach the script, not Qt's platform notes.
        qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &text) {
            if (typ == QtCriticalMsg || typ == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        QApplication app(argc, argv);
        return kob::KommandozeilenAuftrag(argumente);
    }
    if (!hatAnzeige()) {
        std::fputs("kob: Keine Anzeige gefunden (DISPLAY ist nicht gesetzt). "
                   "Starten Sie das Programm in einer virtuellen Anzeige: xvfb-run ./kob run\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOB"));
    QApplication::setOrganizationName(QStringLiteral("KOB"));
    deutscheDialoge(app);
    splashZeigen();

    kob::QtPrompts prompts;
    kob::TMainForm hauptfenster(prompts);
    hauptfenster.show();
    QTimer::singleShot(0, &hauptfenster, [&] { hauptfenster.start(argumente); });
    return app.exec();
}
