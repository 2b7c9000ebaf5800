#pragma once
// The process-wide values besides the settings record.

#include <QString>

namespace kob {

// Name of the plan last read, saved or asked about; the print job title uses it.
extern QString CurrentFileName;
// Extended editing lets the date, lesson and week columns be selected.
extern bool ErweiterteBearbeitungAktiv;

} // namespace kob
