#pragma once
// The font of the program's windows and of every control that names no other font.
#include <QFont>

// An 11-pixel narrow sans-serif face (Arial, or its metric-compatible substitute).
QFont DialogFont();
