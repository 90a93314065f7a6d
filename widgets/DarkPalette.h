#pragma once

#include <QPalette>

// A dark palette as a desktop's dark theme gives it: light text on dark boxes. The
// screenshots and the tests draw the windows with it, to see that everything stays
// readable.
QPalette darkPalette();
