#pragma once
// A font choice related to the five typefaces the Java applet player knows, and the stored font
// form that text actors and menu text decorations write: typeface string, style byte, 32-bit
// height. Player files name the Java typeface and carry heights in pixels at 96 per inch; design
// files keep the face name and the height as they are.

#include "model/LogFont.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ObjInputStream;
class ObjOutputStream;

// One row of the typeface table: the Java typeface and the Windows typeface standing for it.
struct JavaTypeface {
    const char *javaName;
    const char *windowsName;
};

// The table in its fixed order: TimesRoman, Courier, Dialog, Helvetica, Symbol.
const std::vector<JavaTypeface> &javaTypefaces();

class JavaFont {
public:
    // Style bits of the stored form.
    static constexpr uint8_t kBold = 0x01;
    static constexpr uint8_t kItalic = 0x02;
    static constexpr uint8_t kUnderline = 0x40;
    static constexpr uint8_t kStrikeOut = 0x80;
    static constexpr int32_t kNormalWeight = 400;
    static constexpr int32_t kBoldWeight = 700;

    // Works on the given font; with owns set the destructor deletes it.
    explicit JavaFont(LogFont *font, bool owns = false);
    JavaFont(const JavaFont &) = delete;
    JavaFont &operator=(const JavaFont &) = delete;
    virtual ~JavaFont();

    // The Java typeface standing for the face name; a face outside the table is warned about
    // and answers "TimesRoman".
    virtual std::string javaTypeface() const;
    // The face name becomes the Windows typeface paired with the Java name; an unknown name is
    // reported and gives "Times New Roman".
    virtual void setJavaTypeface(const std::string &name);
    virtual std::string typeface() const;
    // At most 31 characters are kept.
    virtual void setTypeface(const std::string &name);
    virtual void setHeight(int32_t height);
    virtual int32_t height() const;
    // Bold sets the weight to 700, else 400; italic, underline and strike-out are only ever set.
    virtual void setStyle(uint8_t bits);
    virtual uint8_t style() const;
    virtual bool isSame(const JavaFont &other) const;
    // Face-name order of the font lists: true when this one sorts first.
    virtual bool lessThan(const JavaFont &other) const;

    LogFont *logFont() const { return font; }

private:
    LogFont *font;
    bool owns;
};

// The stored font as the stream's kind and version want it.
void readStoredFont(ObjInputStream &in, LogFont &font);
void writeStoredFont(ObjOutputStream &out, const LogFont &font);

// Warns, as a player file would, when the face is not one of the table's Windows typefaces.
void warnIfNotJavaTypeface(const std::string &face);

// Appends one owning JavaFont per installed TrueType font family, then sorts the list with
// JavaFont::lessThan.
void enumerateTrueTypeFonts(std::vector<std::unique_ptr<JavaFont>> &list);

// height * numerator / denominator in 64 bits, rounded to the nearest integer with halves away
// from zero; -1 for a zero denominator.
int32_t mulDiv(int32_t value, int32_t numerator, int32_t denominator);
