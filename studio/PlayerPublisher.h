#pragma once
// Publishing for the Java player: the applet tag that names the player's files and the player
// file, the player page ("<design>_kvp.htm") and the insert file ("<design>_insert.htm")
// beside the design, the tag on the clipboard, and the installation of the player's files in
// the design's folder when they are missing or older than the studio's.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class PublishingDesk;
class kivoApp;

// The player's 35 files, in the order they are installed and named.
const std::vector<std::string> &playerFiles();

// The text with every line feed preceded by a carriage return; none for an empty text.
std::optional<std::string> toCrLf(const std::string &text);

class PlayerPublisher {
public:
    // The clipboard format of HTML fragments that other programs paste.
    static constexpr const char *kHtmlFormat = "HTML Format";
    static constexpr const char *kAttributesKey = "attributesChanged";
    // Said wherever the player is installed or a player file exported: the Java player is not
    // part of this studio, and what it installs are placeholders of the player's files.
    static constexpr const char *kPlaceholderNote =
        "Note: the Java player is not part of this studio. The player files it installs are "
        "placeholders, so a browser shows no animation until the real player's files replace "
        "them.";

    // `playerFolder` holds the studio's copy of the player's files; empty when unknown (the
    // player then counts as current everywhere).
    PlayerPublisher(kivoApp &application, PublishingDesk &desk, std::string playerFolder);

    // The applet tag for the design `designName` (its file name without extension) at the
    // production's size and colours, each line ended by "\n".
    void writeAppletTag(std::ostream &out, const std::string &designName);
    // Writes the player page and the insert file beside the application's design, puts the
    // tag on the clipboard and tells the user. `pagePath` receives the page's path. False
    // (with a message) when the design has no path or a file could not be written; a file not
    // written stays as it was.
    bool writePlayerPages(std::string &pagePath);
    // Offers to install the player's files in the design's folder when they are missing there
    // or older than the studio's; the caller goes on whatever the answer, so this is true.
    bool installPlayer();
    // Whether the design's folder holds a player as recent as the studio's: the main class
    // file's modification times agree to the hour (or cannot be compared).
    bool playerIsCurrent(const std::string &designFolder) const;

    // The clipboard block of the format "HTML Format" for a fragment: the header of byte
    // offsets, a page around "<!--StartFragment-->" and "<!--EndFragment-->", and a final 0.
    static std::vector<uint8_t> htmlClipboardData(const std::string &fragment);

    const std::string &getPlayerFolder() const { return playerFolder; }

private:
    kivoApp &application;
    PublishingDesk &desk;
    std::string playerFolder;
};
