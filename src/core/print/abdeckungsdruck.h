#pragma once
// The coverage page of a plan print: the curriculum's areas of the plan's
// Gegenstand and Schulstufe with the hours set, the hours planned and the
// weeks they are taught in, the totals and the warnings, over as many pages
// as they need.

#include "core/lehrplan/abdeckungsbericht.h"
#include "core/print/canvas.h"

namespace kob {

// Draws the pages into a running job. With neueSeiteZuerst the first page
// starts on a fresh sheet (after the plan's pages); later pages always do.
void AbdeckungZeichnen(Canvas &canvas, const AbdeckungsBericht &bericht, bool neueSeiteZuerst);

// The pages as a job of their own.
void AbdeckungDrucken(Canvas &canvas, const AbdeckungsBericht &bericht);

} // namespace kob
