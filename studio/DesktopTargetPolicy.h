#pragma once
// Which web addresses and files the studio hands to the desktop to open: http, https and
// mailto addresses, existing files inside the open design's folder or a folder the studio allows
// for good (its help pages), and single files the studio wrote itself (the media summary in its
// private folder), by exact path. Anything else, another kind of address, a file elsewhere, a
// link leading out of the folder, is refused. Pure logic: what is
// allowed is decided here, what is opened is the launcher's business.

#include <optional>
#include <string>
#include <vector>

class DesktopTargetPolicy {
public:
    // The policy of the studio's process.
    static DesktopTargetPolicy &studio();

    // The open design's folder (replaced by each open); relative file names are taken from it.
    void setDesignFolder(const std::string &folder);
    const std::string &designFolder() const { return design; }
    // A further folder whose files may be opened.
    void allowFolder(const std::string &folder);
    // One existing file that may be opened, by its exact path as it resolves now; its neighbours
    // stay refused.
    void allowFile(const std::string &file);

    // The argument to hand to the desktop for the text: the address itself, or the file's full
    // path with links resolved; nothing when it may not be opened.
    // A "file:" address may end in an anchor ("#name", letters, digits, '-' and '_'): its file
    // is checked as any other and the address handed on, anchor kept.
    std::optional<std::string> targetFor(const std::string &text) const;

    // The "file:" address of an absolute path, its bytes other than letters, digits and
    // "/-_.~" escaped.
    static std::string fileAddress(const std::string &path);

private:
    std::optional<std::string> fileTarget(const std::string &path) const;

    std::string design;
    std::vector<std::string> folders;
    std::vector<std::string> files;
};
