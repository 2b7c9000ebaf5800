#pragma once
// The tick of the KS column: a dark green tick with a light grey shadow on
// white, 60 x 60 pixels, drawn by our own code.

#include "core/print/canvas.h"

namespace kob {

Bild Haekchen();

} // namespace kob
