#pragma once
// A block of cells on the clipboard as spreadsheets exchange it: rows end
// with a line break, cells are separated by tabs, and a cell holding a tab,
// a line break or a quote is quoted, with its quotes doubled. Cells of the
// plan hold their lines separated by CR LF; on the clipboard a line break
// inside a cell is LF.

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

namespace kob {

using ZellenBlock = QList<QStringList>; // rows of cells, as the plan holds them

// The private type under which the plan's own cells travel unchanged.
inline constexpr char KobZellenTyp[] = "application/x-kob-zellen";

QString TabellenText(const ZellenBlock &block);
ZellenBlock TabellenZellen(const QString &text);
// The clipboard content for a block: tab-separated text and the plan's own cells.
QMimeData *AblageDaten(const ZellenBlock &block);
// The block on the clipboard: the plan's own cells before plain text.
ZellenBlock AblageBlock(const QMimeData &daten);

} // namespace kob
