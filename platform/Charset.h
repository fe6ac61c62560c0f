#pragma once
// The character sets text meets at the edges of the program. Design text (every text a design
// stores, and the program's own texts, which are ASCII) is Windows-1252: one byte per character,
// in the model, in files, in clipboard blocks and in movies. Paths are the file system's bytes.
// The toolkit and the desktop speak Unicode (UTF-8 here); these functions are the one place where
// the two meet, and only platform/ calls them on the way to and from the screen.

#include <cstdint>
#include <string>

namespace platform {

// The Unicode character of one byte of Windows-1252. The five bytes the set leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so every
// byte has a character and every such character its byte again.
char32_t ansiToUnicode(uint8_t code);
// The byte of a Unicode character in Windows-1252, or -1 when the set has none for it.
int32_t unicodeToAnsi(char32_t character);

// Design text as UTF-8: every byte one character.
std::string designTextToUtf8(const std::string &designText);

// UTF-8 as design text. False when a character has no byte in Windows-1252 (or the UTF-8 is
// malformed: U+FFFD is then the refused character); `refused` names the first such character and
// `designText` holds the characters before it.
bool utf8ToDesignText(const std::string &utf8, std::string &designText, char32_t &refused);

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool isUtf8(const std::string &bytes);

// Bytes that are only shown and never come back (captions, messages, labels, menus, paths in a
// field): UTF-8 when they are well-formed UTF-8, else Windows-1252. They mix program text (ASCII),
// design text (Windows-1252, whose letters from 0x80 up are almost never well-formed UTF-8) and
// paths (the file system's bytes, UTF-8 on this desktop).
std::string shownTextToUtf8(const std::string &bytes);

// At most `maxBytes` bytes of a path; a path that is UTF-8 is never cut inside a character.
std::string cutPath(const std::string &path, size_t maxBytes);

// A character as a user reads it in a message: the character itself in quotes and its Unicode
// number, e.g. "\"Ω\" (U+03A9)". UTF-8.
std::string describeCharacter(char32_t character);

} // namespace platform
