/*
 * Converts between the stored font record and a LogFont, with JavaFont as a view over a LogFont
 * that reads and writes its face name, height and style bits. writeStoredFont writes the face (a
 * Java typeface for player files), the style byte and the height, scaled by 96/72 through mulDiv
 * for player files. readStoredFont rebuilds a fresh LogFont from those fields and converts the
 * style words, Java names and height units of older versions. Face names map to Java typefaces and
 * back through one five-row table, matched without regard to case. A face outside the table raises
 * a task-modal message and falls back to the Times face.
 */
#include "document/production/JavaFont.h"

#include "document/files/FileKinds.h"
#include "platform/MessageService.h"
#include "platform/TextEngine.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/Rounding.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Format versions at which the stored font changed.
constexpr uint16_t kVersionWithStyleByte = 50;   // below: a 32-bit style word
constexpr uint16_t kVersionWithPixelHeight = 65; // below: heights in an older unit
constexpr uint16_t kVersionWithFaceNames = 81;   // below: Java typefaces and point heights

// Bits of the old 32-bit style word.
constexpr uint32_t kOldBold = 1u << 0;
constexpr uint32_t kOldItalic = 1u << 1;
constexpr uint32_t kOldStrikeOut = 1u << 18;
constexpr uint32_t kOldUnderline = 1u << 19;

constexpr uint8_t kDefaultCharSet = 1;
constexpr uint8_t kAnsiCharSet = 0;

const char *const kFallbackJavaTypeface = "TimesRoman";
const char *const kFallbackWindowsTypeface = "Times New Roman";
const char *const kPortabilityCaption = "Font portability warning";

// Two names are equal when the lengths match and every character matches after tolower. The
// unsigned char cast keeps bytes above 127 out of tolower's undefined range.
bool sameName(const std::string &a, const char *b) {
    const size_t length = std::char_traits<char>::length(b);
    if (a.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

void showPortabilityBox(const std::string &text) {
    platform::MessageRequest request;
    request.text = text;
    request.caption = kPortabilityCaption;
    request.icon = platform::MessageIcon::Warning;
    request.taskModal = true;
    platform::messageService().show(request);
}

// The Java typeface of a face name, warning when there is none.
std::string lookUpJavaTypeface(const std::string &face) {
    // Looks the face up by its Windows name, ignoring case, so "arial" gives "Helvetica".
    for (const JavaTypeface &row : javaTypefaces()) {
        if (sameName(face, row.windowsName))
            return row.javaName;
    }
    // When no row matches, the warning lists every Windows name in the table, and the caller still
    // gets the fallback name.
    std::string text = "The typeface '" + face +
                       "' is not a standard Java typeface and will be replaced with the 'Times "
                       "New Roman' typeface when playing in the Kivo Applet.\nThe typeface must "
                       "be one of the following:\n";
    for (const JavaTypeface &row : javaTypefaces()) {
        text += "\n";
        text += row.windowsName;
    }
    showPortabilityBox(text);
    return kFallbackJavaTypeface;
}

// Saturates at the int32 limits, because converting a double outside that range to int32 is
// undefined.
int32_t clampToInt32(double value) {
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Case decides only between names that are otherwise equal, lower case first.
int compareFaceNames(const std::string &a, const std::string &b) {
    // "arial" and "Arial" agree without case and in length, so the last loop decides at index 0:
    // 'a' is lower case, giving -1. "Ab" sorts before "abc" through the length test.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int la = std::tolower(static_cast<unsigned char>(a[i]));
        const int lb = std::tolower(static_cast<unsigned char>(b[i]));
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    }
    return 0;
}

} // namespace

// Built on first use and kept for the run. Each row pairs a Java name with its Windows face and is
// read in both directions.
const std::vector<JavaTypeface> &javaTypefaces() {
    static const std::vector<JavaTypeface> table = {
        {"TimesRoman", "Times New Roman"},
        {"Courier", "Courier New"},
        {"Dialog", "System"},
        {"Helvetica", "Arial"},
        {"Symbol", "Symbol"},
    };
    return table;
}

// Gives -1 for a zero denominator or a quotient beyond int32. The product is formed in 64 bits, so
// value * numerator cannot overflow first.
int32_t mulDiv(int32_t value, int32_t numerator, int32_t denominator) {
    if (denominator == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(value) * numerator;
    // Division truncates toward zero, so the rounding below adds one step away from zero.
    // mulDiv(5, 1, 2) gives 2 remainder 1, raised to 3. mulDiv(-5, 1, 2) gives -2 remainder -1,
    // lowered to -3.
    int64_t quotient = product / denominator;
    const int64_t remainder = product % denominator;
    // Round halves away from zero: compare twice the remainder with the divisor.
    if (remainder != 0 && 2 * std::llabs(remainder) >= std::llabs(int64_t(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<int32_t>::max() ||
        quotient < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(quotient);
}

// The LogFont is freed by the destructor only when owns is true.
JavaFont::JavaFont(LogFont *font, bool owns) : font(font), owns(owns) {}

JavaFont::~JavaFont() {
    if (owns)
        delete font;
}

std::string JavaFont::javaTypeface() const { return lookUpJavaTypeface(typeface()); }

// Matches the Java name without case and stores the Windows face of its row. An unknown name shows
// a task-modal message and stores Times New Roman.
void JavaFont::setJavaTypeface(const std::string &name) {
    for (const JavaTypeface &row : javaTypefaces()) {
        if (sameName(name, row.javaName)) {
            setTypeface(row.windowsName);
            return;
        }
    }
    platform::MessageRequest request;
    request.text = "Windows font not found";
    request.caption = kPortabilityCaption;
    request.taskModal = true;
    platform::messageService().show(request);
    setTypeface(kFallbackWindowsTypeface);
}

std::string JavaFont::typeface() const { return font->faceName(); }

void JavaFont::setTypeface(const std::string &name) { font->setFaceName(name); }

void JavaFont::setHeight(int32_t height) { font->lfHeight = height; }

int32_t JavaFont::height() const { return font->lfHeight; }

void JavaFont::setStyle(uint8_t bits) {
    // The weight is always set, to bold or normal. The italic, underline and strike-out flags are
    // only raised here, so a bit left clear keeps what the LogFont already held.
    font->lfWeight = (bits & kBold) ? kBoldWeight : kNormalWeight;
    if (bits & kItalic)
        font->lfItalic = 1;
    if (bits & kUnderline)
        font->lfUnderline = 1;
    if (bits & kStrikeOut)
        font->lfStrikeOut = 1;
}

uint8_t JavaFont::style() const {
    uint8_t bits = 0;
    // Any weight above kNormalWeight reads as bold, not only kBoldWeight.
    if (font->lfWeight > kNormalWeight)
        bits |= kBold;
    if (font->lfItalic)
        bits |= kItalic;
    if (font->lfUnderline)
        bits |= kUnderline;
    if (font->lfStrikeOut)
        bits |= kStrikeOut;
    return bits;
}

// This compares identity, not fields: two JavaFonts over identical LogFonts are not the same.
bool JavaFont::isSame(const JavaFont &other) const { return this == &other; }

// Orders by face name through compareFaceNames. This is the sort key of enumerateTrueTypeFonts.
bool JavaFont::lessThan(const JavaFont &other) const {
    return compareFaceNames(typeface(), other.typeface()) < 0;
}

// Stored font:
//   typeface    string  player files and below 81: a Java typeface; else the face name
//   style       uint8   style bits (below 50: uint32 word, bits 0 bold, 1 italic,
//                       19 underline, 18 strike-out)
//   height      int32   player files: the height * 96 / 72; below 65 in an older unit, below
//                       81 in points
void writeStoredFont(ObjOutputStream &out, const LogFont &font) {
    // JavaFont takes a non-const LogFont, so it wraps a local copy of the const argument.
    LogFont copy = font;
    JavaFont java(&copy);
    const bool player = out.getFileId() == kPlayerFileId;
    out.writeString(player ? java.javaTypeface() : java.typeface());
    out << java.style();
    // Player files store the height scaled by 96/72, rounded half away from zero. 12 is stored as
    // 16, and 10 as 13 (960 / 72 is 13 remainder 24).
    out << (player ? mulDiv(java.height(), 96, 72) : java.height());
}

void readStoredFont(ObjInputStream &in, LogFont &font) {
    const uint16_t version = in.getVersion();
    const bool player = in.getFileId() == kPlayerFileId;
    // Starting from a default LogFont means the flags setStyle never clears begin unset, so only
    // the stored bits end up raised.
    font = LogFont();
    font.lfCharSet = kDefaultCharSet;
    JavaFont java(&font);
    std::string name;
    if (!in.readString(name))
        throw TrovException("Stored font: bad typeface");
    // Player files and versions below 81 hold Java typefaces, which are turned back into Windows
    // faces through the table. A failed name read throws TrovException first.
    if (player || version < kVersionWithFaceNames)
        java.setJavaTypeface(name);
    else
        java.setTypeface(name);
    // Below version 50 the style was a 32-bit word. Its four known bits move onto the style byte,
    // and any other bits are dropped.
    uint8_t bits = 0;
    if (version >= kVersionWithStyleByte) {
        in >> bits;
    } else {
        uint32_t word = 0;
        in >> word;
        if (word & kOldBold)
            bits |= JavaFont::kBold;
        if (word & kOldItalic)
            bits |= JavaFont::kItalic;
        if (word & kOldUnderline)
            bits |= JavaFont::kUnderline;
        if (word & kOldStrikeOut)
            bits |= JavaFont::kStrikeOut;
    }
    java.setStyle(bits);
    int32_t height = 0;
    in >> height;
    // Computed in double: the products leave the 32-bit range for large stored values.
    if (version < kVersionWithPixelHeight)
        height = roundHalfUp(static_cast<double>(height) * 8715.0 / 5184.0);
    // Below version 65 both conversions apply: a stored 100 becomes 168 (100 * 8715 / 5184 =
    // 168.1, rounded), then floor(168 * 72 / 96) = 126. From 65 to 80 only this second step runs,
    // and from 81 the value is kept.
    if (version < kVersionWithFaceNames)
        height = clampToInt32(std::floor(static_cast<double>(height) * 72.0 / 96.0));
    java.setHeight(height);
}

// Runs the lookup only for its warning and discards the returned Java name.
void warnIfNotJavaTypeface(const std::string &face) { lookUpJavaTypeface(face); }

void enumerateTrueTypeFonts(std::vector<std::unique_ptr<JavaFont>> &list) {
    // Each installed face becomes a LogFont owned by its JavaFont, with normal weight and the ANSI
    // charset. Entries already in the list stay there and are sorted along with the new ones.
    for (const std::string &family : platform::installedFaceNames(true)) {
        auto *font = new LogFont();
        font->setFaceName(family);
        font->lfWeight = JavaFont::kNormalWeight;
        font->lfCharSet = kAnsiCharSet;
        list.push_back(std::make_unique<JavaFont>(font, true));
    }
    // The sort is stable, so faces that compare equal keep their order in the list.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::unique_ptr<JavaFont> &a, const std::unique_ptr<JavaFont> &b) {
                         return a->lessThan(*b);
                     });
}
