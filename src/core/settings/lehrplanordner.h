#pragma once
// The school's curriculum folder ("Lehrplanordner"), where linking a plan to
// a curriculum looks first. It lives in a group of its own beside the 23
// values:
//   [Lehrplan]
//   Ordner=/srv/schule/lehrplaene
// and, like every value, the school sets it for everyone in its settings
// file below the user's own; a folder the user chose wins.

#include <QSettings>
#include <QString>

namespace kob {

class EinstellungsSchreiber;

// The user's folder, else the school's (the most important school-wide file
// first), else none: an empty text.
QString LehrplanordnerLesen(QSettings &speicher);
// Written only when the user set it before or it differs from the school's.
void LehrplanordnerSchreiben(QSettings &speicher, const QString &ordner);
// The same, noted with the other settings to be written in one go.
void LehrplanordnerVormerken(EinstellungsSchreiber &schreiber, const QString &ordner);

} // namespace kob
