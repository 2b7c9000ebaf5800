#pragma once
// Texts that stay inside their box. A text of one line too wide for its box
// is set smaller, down to two thirds of its height (or the smallest height
// given) and centred on its line, and what is still too wide is cut off at
// the box's right edge (the full text stays in the plan). A text that fits is
// written exactly where the layout puts it.

#include "core/print/canvas.h"

#include <QString>
#include <vector>

namespace kob {

// Left-aligned at x, never right of rechts (pixels).
void TextLinksImKasten(Canvas &c, int x, int y, const QString &text, int rechts,
                       int kleinsteHoehe = 0);

// x is the layout's centred position; the text stays between links and rechts.
void TextZentriertImKasten(Canvas &c, int x, int y, const QString &text, int links, int rechts,
                           int kleinsteHoehe = 0);

// A text set into the rows of a cell, one line a row; the rows are boxes in
// pixels from the top, and a line never leaves its row. The text wraps at its
// spaces and is set as large as the rows allow: at most the canvas's font
// height, at least kleinsteHoehe (two thirds of the font height when 0).
// Where even that does not fit, every cut is marked: a word wider than the
// rows is split with a hyphen, and what is left after the last row ends in
// „…“. Each line is centred in its row or starts at its left edge; the font
// height is restored afterwards.
void TextInZeilen(Canvas &c, const std::vector<Rechteck> &zeilen, const QString &text,
                  bool zentriert, int kleinsteHoehe = 0);

} // namespace kob
