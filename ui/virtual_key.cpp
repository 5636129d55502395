#include "ui/virtual_key.h"

#include <QKeyEvent>

namespace {

// Letters and digits carry their ASCII capital code, as on the original platform; a letter of
// another alphabet is reported by the key position Qt gives, or 0 when it gives none.
VirtualKey LetterOrDigitKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<VirtualKey>(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<VirtualKey>(key);
    return 0;
}

}   // namespace

VirtualKey VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return Vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Vk::Tab;
    case Qt::Key_Clear: return Vk::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Vk::Return;
    case Qt::Key_Shift: return Vk::Shift;
    case Qt::Key_Control: return Vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return Vk::Menu;
    case Qt::Key_Pause: return Vk::Pause;
    case Qt::Key_CapsLock: return Vk::Capital;
    case Qt::Key_Escape: return Vk::Escape;
    case Qt::Key_Space: return Vk::Space;
    case Qt::Key_PageUp: return Vk::Prior;
    case Qt::Key_PageDown: return Vk::Next;
    case Qt::Key_End: return Vk::End;
    case Qt::Key_Home: return Vk::Home;
    case Qt::Key_Left: return Vk::Left;
    case Qt::Key_Up: return Vk::Up;
    case Qt::Key_Right: return Vk::Right;
    case Qt::Key_Down: return Vk::Down;
    case Qt::Key_Insert: return Vk::Insert;
    case Qt::Key_Delete: return Vk::Delete;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<VirtualKey>(Vk::F1 + (key - Qt::Key_F1));
    return LetterOrDigitKey(key);
}
