/*
 * Builds the one font of the dialogs: Arial at 11 pixels, sans-serif fallback.
 */
#include "ui/dialog_font.h"

namespace {

constexpr int DialogFontPixels = 11;

}   // namespace

QFont DialogFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DialogFontPixels);
    return font;
}
