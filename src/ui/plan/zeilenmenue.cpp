#include "ui/plan/zeilenmenue.h"

namespace kob {

using namespace Qt::Literals::StringLiterals;

ZeilenMenue::ZeilenMenue(QWidget *parent)
    : QMenu(parent), ausschneiden(eintrag(u"Ausschneiden"_s, QKeySequence::Cut, Ausschneiden)),
      kopieren(eintrag(u"Kopieren"_s, QKeySequence::Copy, Kopieren)),
      einfuegen(eintrag(u"Einfügen"_s, QKeySequence::Paste, Einfuegen))
{
    addSeparator();
    zeileEinfuegen = eintrag(u"Zeile einfügen"_s, QKeySequence(Qt::Key_Insert), ZeileEinfuegen);
    zeileLoeschen = eintrag(u"Zeile löschen"_s, QKeySequence(Qt::Key_Delete), ZeileLoeschen);
    addSeparator();
    // The main window's keys for the same commands.
    bereichZuordnen = eintrag(u"Kompetenzbereich zuordnen…"_s, QKeySequence(u"Ctrl+L"_s),
                              BereichZuordnen);
    bereichLoesen = eintrag(u"Kompetenzbereich lösen…"_s, QKeySequence(u"Ctrl+Shift+L"_s),
                            BereichLoesen);
    textUebernehmen = eintrag(u"Text aus dem Lehrplan übernehmen…"_s, QKeySequence(),
                              TextUebernehmen);
}

QAction *ZeilenMenue::eintrag(const QString &text, const QKeySequence &taste, int ergebnis)
{
    QAction *a = addAction(text);
    // The keys are the grid's own; the menu only names them.
    a->setShortcut(taste);
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setData(ergebnis);
    return a;
}

QAction *ZeilenMenue::aktion(int ergebnis) const
{
    for (QAction *a : actions())
        if (!a->isSeparator() && a->data().toInt() == ergebnis)
            return a;
    return nullptr;
}

int ZeilenMenue::ergebnis(const QAction *aktion)
{
    return aktion ? aktion->data().toInt() : int(Geschlossen);
}

} // namespace kob
