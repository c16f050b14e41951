#pragma once

#include <string_view>

namespace gobang {

// Text in the ANSI code page of the game, GBK: a byte from 0x81 to 0xFE begins a character of
// two bytes, every other byte is a character of its own.

// Characters index .. index + count - 1 (counted from 1) of text, fewer where the text is shorter.
std::string_view copyCharacters(std::string_view text, int index, int count);

// The integer value of text, the one conversion every reader of a move line's coordinates uses:
// leading blanks, an optional sign, then decimal digits, or hexadecimal digits after "$", "x",
// "X", "0x" or "0X".
// Anything else, empty text included, throws "'%s' is not a valid integer value".
int textToInt(std::string_view text);

} // namespace gobang
