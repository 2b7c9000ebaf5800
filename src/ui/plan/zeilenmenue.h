#pragma once
// The grid's context menu at the mouse: cut, copy and paste of the cell under
// the mouse, insert and delete of its row's field, and linking the selected
// rows to the curriculum's competence areas. Each entry stands for a result;
// the menu closed without a choice gives Geschlossen.

#include <QMenu>

namespace kob {

class ZeilenMenue : public QMenu {
    Q_OBJECT
public:
    enum Ergebnis : int {
        Geschlossen = 0,
        Ausschneiden = 101,
        Kopieren = 102,
        Einfuegen = 103,
        ZeileEinfuegen = 104,
        ZeileLoeschen = 105,
        BereichZuordnen = 106,
        BereichLoesen = 107,
        TextUebernehmen = 108,
    };

    explicit ZeilenMenue(QWidget *parent = nullptr);

    QAction *ausschneiden; // "Ausschneiden"
    QAction *kopieren;     // "Kopieren"
    QAction *einfuegen;    // "Einfügen"
    QAction *zeileEinfuegen; // "Zeile einfügen"
    QAction *zeileLoeschen;  // "Zeile löschen"
    QAction *bereichZuordnen; // "Kompetenzbereich zuordnen…"
    QAction *bereichLoesen;   // "Kompetenzbereich lösen…"
    QAction *textUebernehmen; // "Text aus dem Lehrplan übernehmen…"

    // The entry standing for a result, null for Geschlossen.
    QAction *aktion(int ergebnis) const;
    // The result an entry stands for; Geschlossen for null.
    static int ergebnis(const QAction *aktion);

private:
    QAction *eintrag(const QString &text, const QKeySequence &taste, int ergebnis);
};

} // namespace kob
