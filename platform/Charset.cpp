/*
 * Converts between Windows-1252 design text and UTF-8. Going out, each byte becomes a character
 * through ansiToUnicode, which uses a table only for 0x80–0x9F, and appendUtf8 encodes it. Coming
 * in, nextUtf8 walks the UTF-8 and unicodeToAnsi maps each character back, stopping at the first
 * character that has no byte. isUtf8, shownTextToUtf8 and cutPath all rest on nextUtf8's checks,
 * so its rules decide which byte strings count as UTF-8.
 */
#include "platform/Charset.h"

#include <cstdio>

namespace platform {
namespace {

// Unicode of the bytes 0x80 to 0x9F; the bytes from 0xA0 up are the Latin-1 characters of the
// same number.
constexpr char16_t kAnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returned for every malformed sequence. utf8ToDesignText never looks it up, so it is reported as
// the refused character.
constexpr char32_t kReplacement = 0xFFFD;

// Encodes one code point in 1 to 4 bytes, chosen by its range, with no validation. For example,
// U+00E9 is below 0x800, so it gives 0xC0|(0xE9>>6)=0xC3 and then 0x80|(0xE9&0x3F)=0xA9.
void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at `at` and moves past it; a malformed sequence gives U+FFFD and moves
// one byte.
char32_t nextUtf8(const std::string &bytes, size_t &at, bool &wellFormed) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = byte(at);
    wellFormed = true;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Length stays 0 for a lead byte that cannot start a sequence: 0x80–0xC1 (continuation bytes,
    // and C0/C1, which could only make overlong two-byte forms) and 0xF5–0xFF.
    size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    }
    // A sequence cut off by the end of the string is malformed. Moving on by only one byte lets
    // the next call start again at the following byte.
    if (length == 0 || at + length > bytes.size()) {
        wellFormed = false;
        ++at;
        return kReplacement;
    }
    for (size_t i = 1; i < length; ++i) {
        const uint8_t next = byte(at + i);
        // Each continuation byte must have the form 10xxxxxx and adds six bits.
        if ((next & 0xC0) != 0x80) {
            wellFormed = false;
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, which is below least (0x800). Also rejects
    // anything above U+10FFFF (F4 90 80 80 gives 0x110000) and the surrogates.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        wellFormed = false;
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

} // namespace

char32_t ansiToUnicode(uint8_t code) {
    if (code >= 0x80 && code < 0xA0)
        return kAnsiHigh[code - 0x80];
    return code;
}

int32_t unicodeToAnsi(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int32_t>(character);
    // Linear search of the 32 table entries. Any other character, such as U+03A9, gets -1.
    for (int32_t i = 0; i < 32; ++i) {
        if (kAnsiHigh[i] == character)
            return 0x80 + i;
    }
    return -1;
}

std::string designTextToUtf8(const std::string &designText) {
    std::string out;
    // Only a first guess: characters from the table can take three bytes.
    out.reserve(designText.size() * 2);
    for (char c : designText)
        appendUtf8(out, ansiToUnicode(static_cast<uint8_t>(c)));
    return out;
}

bool utf8ToDesignText(const std::string &utf8, std::string &designText, char32_t &refused) {
    designText.clear();
    refused = 0;
    size_t at = 0;
    while (at < utf8.size()) {
        bool wellFormed = true;
        const char32_t c = nextUtf8(utf8, at, wellFormed);
        // Malformed input skips the lookup, so it is refused even where U+FFFD might match.
        const int32_t code = wellFormed ? unicodeToAnsi(c) : -1;
        // Stops at the first refusal; designText keeps the bytes made before it.
        if (code < 0) {
            refused = c;
            return false;
        }
        designText += static_cast<char>(code);
    }
    return true;
}

bool isUtf8(const std::string &bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        bool wellFormed = true;
        nextUtf8(bytes, at, wellFormed);
        if (!wellFormed)
            return false;
    }
    return true;
}

std::string shownTextToUtf8(const std::string &bytes) {
    // Example: "caf\xE9" is not UTF-8, because 0xE9 expects three bytes and only one is left. It
    // is therefore decoded as Windows-1252.
    return isUtf8(bytes) ? bytes : designTextToUtf8(bytes);
}

std::string cutPath(const std::string &path, size_t maxBytes) {
    if (path.size() <= maxBytes)
        return path;
    // Steps back from the byte at maxBytes over continuation bytes, so the cut falls before a lead
    // byte. path[end] exists because size > maxBytes. For "aé" (61 C3 A9) with maxBytes 2, path[2]
    // is a continuation byte, so end becomes 1 and the result is "a". Paths that are not UTF-8 are
    // cut at exactly maxBytes.
    size_t end = maxBytes;
    if (isUtf8(path))
        while (end > 0 && (static_cast<uint8_t>(path[end]) & 0xC0) == 0x80)
            --end;
    return path.substr(0, end);
}

std::string describeCharacter(char32_t character) {
    std::string out = "\"";
    appendUtf8(out, character);
    char number[16];
    // %04X pads to at least four digits. The longest result, "\" (U+10FFFF)", fits in 16 bytes.
    std::snprintf(number, sizeof number, "\" (U+%04X)", static_cast<unsigned>(character));
    return out + number;
}

} // namespace platform
