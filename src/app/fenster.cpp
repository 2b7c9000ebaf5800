// "kob-fenster": the editor with its windows and the PDF prints, the part of
// the program that links Qt's GUI libraries. On Linux "kob" starts it for
// these; elsewhere it is the program "kob" itself and runs every job.
#include "app/kommandozeile.h"
#include "ui/gemeinsam/prompts.h"
#include "ui/app/dateidialogdaten.h"
#include "ui/app/startbild.h"
#include "ui/app/einzelinstanz.h"
#include "ui/app/hauptfenster.h"
#include "kobversion.h"
#include "ui/print/druckkommandozeile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Qt's dialogs in German: their texts, and the dates and sizes of the file dialog.
void deutscheDialoge(QApplication &app)
{
    auto *uebersetzer = new QTranslator(&app);
    if (uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(uebersetzer);
    app.installEventFilter(new kob::DeutscheDateiDialoge(&app));
}

constexpr qint64 splashDauer = 1200; // ms

// The dialogs of the start: a question asked while the splash is up ends the
// splash first, so that nothing lies hidden under it.
class StartPrompts : public kob::QtPrompts {
public:
    explicit StartPrompts(kob::Startbild &splash) : splash_(&splash) {}

    void meldung(QWidget *e, const QString &t, const QString &x, bool f) override
    {
        splashBeenden();
        QtPrompts::meldung(e, t, x, f);
    }
    kob::Antwort frage(QWidget *e, const QString &x) override
    {
        splashBeenden();
        return QtPrompts::frage(e, x);
    }
    int auswahl(QWidget *e, const QString &t, const QString &x, const QStringList &k,
                int s) override
    {
        splashBeenden();
        return QtPrompts::auswahl(e, t, x, k, s);
    }
    QStringList oeffnen(QWidget *e, const kob::DateiDialog &d) override
    {
        splashBeenden();
        return QtPrompts::oeffnen(e, d);
    }
    QString speichern(QWidget *e, const kob::DateiDialog &d) override
    {
        splashBeenden();
        return QtPrompts::speichern(e, d);
    }
    int zeigen(QDialog &dialog) override
    {
        splashBeenden();
        return QtPrompts::zeigen(dialog);
    }
    kob::WiederherstellenWahl wiederherstellen(QWidget *e, const QString &x) override
    {
        splashBeenden();
        return QtPrompts::wiederherstellen(e, x);
    }
    void splashBeenden()
    {
        if (splash_)
            splash_->hide();
    }

private:
    QPointer<kob::Startbild> splash_;
};

// The splash stays until its time since the start is up, painted by the
// event loop; not at all once a question has ended it.
void splashAbwarten(kob::Startbild &splash, const QElapsedTimer &seitStart)
{
    const qint64 rest = splashDauer - seitStart.elapsed();
    if (splash.isVisible() && rest > 0) {
        QEventLoop warten;
        QTimer::singleShot(rest, &warten, &QEventLoop::quit);
        warten.exec();
    }
    splash.hide();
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

// Brings the main window to the front with the keyboard: after the splash,
// and when a second start hands plans over.
void nachVorne(kob::Hauptfenster &hauptfenster)
{
    hauptfenster.setWindowState(hauptfenster.windowState() & ~Qt::WindowMinimized);
    hauptfenster.raise();
    hauptfenster.activateWindow();
}

// Qt ends the program when the display named cannot be opened; the teacher
// gets our message and exit code 1 instead of Qt's English text. What Qt
// says while it connects is held back until the connection stands.
QtMessageHandler qtsMeldungen = nullptr;
struct ZurueckgehalteneMeldung {
    QtMsgType typ;
    QString text;
};
std::vector<ZurueckgehalteneMeldung> zurueckgehalten;

void anzeigeFehltMelden(QtMsgType typ, const QMessageLogContext &, const QString &text)
{
    if (typ != QtFatalMsg) {
        zurueckgehalten.push_back({typ, text});
        return;
    }
    const QString anzeige = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        ? qEnvironmentVariable("DISPLAY")
        : qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString meldung = QStringLiteral("kob: Die Anzeige „%1“ lässt sich nicht öffnen. "
                                           "Starten Sie das Programm in einer laufenden "
                                           "Anzeige oder in einer virtuellen: xvfb-run kob\n")
                                .arg(anzeige);
    std::fputs(meldung.toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

void zurueckgehalteneMelden()
{
    qInstallMessageHandler(qtsMeldungen);
    for (const ZurueckgehalteneMeldung &m : std::exchange(zurueckgehalten, {}))
        if (qtsMeldungen)
            qtsMeldungen(m.typ, QMessageLogContext(), m.text);
}

int editorStarten(int argc, char *argv[], const QStringList &plaene)
{
    if (kob::AnzeigeFehlt()) {
        std::fputs(kob::KeineAnzeigeMeldung().toLocal8Bit().constData(), stderr);
        return 1;
    }
    qtsMeldungen = qInstallMessageHandler(anzeigeFehltMelden);
    QApplication app(argc, argv);
    zurueckgehalteneMelden();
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
    QElapsedTimer seitStart;
    seitStart.start();
    kob::Startbild splash;
    splash.show();
    splash.repaint();

    // The main window opens under the splash and reads the plans named on the
    // command line while the splash shows, so they are on the screen when it goes.
    StartPrompts prompts(splash);
    kob::Hauptfenster hauptfenster(prompts);
    hauptfenster.show();
    splash.raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QObject::connect(&einzelinstanz, &kob::Einzelinstanz::plaeneErhalten, &hauptfenster,
                     [&hauptfenster](const QStringList &uebergeben) {
                         nachVorne(hauptfenster);
                         for (const QString &plan : uebergeben)
                             hauptfenster.FensterOeffnen(plan);
                     });
    hauptfenster.start(plaene);
    splashAbwarten(splash, seitStart);
    nachVorne(hauptfenster);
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
