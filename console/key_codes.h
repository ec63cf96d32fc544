// The key codes the screens act on, as the console's key reads give them.
#pragma once

namespace zu {

inline constexpr int keyBackspace = 8;
inline constexpr int keyEnter = 13;
inline constexpr int keyEsc = 27;
// Codes from the space up are typed characters; below it are controls.
inline constexpr int firstPrintable = 32;

}  // namespace zu
