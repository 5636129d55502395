#pragma once
// Key codes as the handlers of the windows read them: the Windows virtual-key numbers, so that
// a key table reads the same as on the original platform.
class QKeyEvent;

using VirtualKey = unsigned short;

namespace Vk {
constexpr VirtualKey Back = 8;
constexpr VirtualKey Tab = 9;
constexpr VirtualKey Clear = 12;
constexpr VirtualKey Return = 13;
constexpr VirtualKey Shift = 16;
constexpr VirtualKey Control = 17;
constexpr VirtualKey Menu = 18;   // Alt
constexpr VirtualKey Pause = 19;
constexpr VirtualKey Capital = 20;
constexpr VirtualKey Escape = 27;
constexpr VirtualKey Space = 32;
constexpr VirtualKey Prior = 33;
constexpr VirtualKey Next = 34;
constexpr VirtualKey End = 35;
constexpr VirtualKey Home = 36;
constexpr VirtualKey Left = 37;
constexpr VirtualKey Up = 38;
constexpr VirtualKey Right = 39;
constexpr VirtualKey Down = 40;
constexpr VirtualKey Insert = 45;
constexpr VirtualKey Delete = 46;
constexpr VirtualKey F1 = 112;
}   // namespace Vk

// The virtual-key code of a key event; keys without a code of their own give 0.
VirtualKey VirtualKeyOf(const QKeyEvent& event);
