#include "globals.h"

namespace kob {

QString CurrentFileName;
bool ErweiterteBearbeitungAktiv = false;

} // namespace kob
