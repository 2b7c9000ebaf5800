// A program for the crash test: the real main window with a short autosave
// interval, a plan opened and text typed into its first Lehrstoff cell as the
// teacher would, and then the event loop until the test kills the process.
//   absturzkandidat PLAN INTERVALL_MS TEXT
// The environment gives the settings (KOB_EINSTELLUNGEN), the data folder
// (KOB_DATEN) and the platform, as for the program itself.
#include "core/plan/plandokument.h"
#include "scriptedprompts.h"
#include "ui/app/autosicherung.h"
#include "ui/app/hauptfenster.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/planfenster.h"
#include "ui/plan/planmodell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

using namespace kob;

namespace {

void tippen(PlanFenster &fenster, const QString &text)
{
    KOBGrid &grid = fenster.grid();
    const QModelIndex zelle = grid.model()->index(PlanModell::modellZeile(1), SpLehrstoff);
    grid.setCurrentIndex(zelle);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &enter);
    auto *editor = grid.findChild<QPlainTextEdit *>();
    if (!editor)
        qFatal("no cell editor");
    for (const QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QCoreApplication::sendEvent(editor, &druck);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 4)
        qFatal("absturzkandidat PLAN INTERVALL_MS TEXT");
    ScriptedPrompts prompts;
    Hauptfenster hauptfenster(prompts);
    hauptfenster.autosicherung().setzeIntervall(argumente[2].toInt());
    hauptfenster.show();
    hauptfenster.start({argumente[1]});
    QTimer::singleShot(0, &hauptfenster, [&] {
        if (PlanFenster *fenster = hauptfenster.aktivesFenster())
            tippen(*fenster, argumente[3]);
    });
    return app.exec();
}
