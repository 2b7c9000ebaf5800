#pragma once
// The page frame and headers shared by the plan and calendar prints.

namespace kob {

class Canvas;

// Draws one part of a page frame with the caller's pen and font; only kind 1
// sets fonts of its own and leaves py(50) regular. a and reserve are units,
// H and R printer pixels, fx and fy the scale factors in use.
//   0 page frame              1 first-page plan header   2 continuation header
//   3 calendar list header    4 calendar week header     7 plan column lines, first page
//   8 plan column lines, later pages                     9 signature footer
// Any other kind draws nothing.
void RahmenDrucken(Canvas &canvas, int art, int a, int H, int R, int reserve, double fx,
                   double fy);

} // namespace kob
