#pragma once
// The file through which the stage copies, cuts and pastes actors: an object stream of file id
// kCopyFileId holding one container record of the copied actors. References from the copied
// actors to actors outside the copy are written as null (the writers consult the registered
// ClipboardActorSet).
//
// The file lives in a folder private to this user (mode 0700: $XDG_RUNTIME_DIR/kivo, or a
// folder made with mkdtemp), so nobody else can plant a file that a paste would then parse. It
// is written under a temporary name and renamed, so a failed copy leaves the last good copy.

#include <string>
#include <vector>

class Actor;

class CopiedActorFile {
public:
    // The copy file in this user's private folder; empty when no private folder can be had.
    static std::string defaultPath();

    // Writes the selected actors (in selection order; an actor inside another selected actor is
    // written only inside it, whichever was selected first). With cut the written actors are then
    // deleted from the current scene, but only once the file has been written and closed without
    // error. True when the file was written; a failure leaves the actors and the previous file as
    // they were.
    static bool copy(const std::vector<Actor *> &selection, bool cut, const std::string &path);

    // Reads the actors of a copy file; the caller owns them. Entries already held by a copied
    // container, and repeated entries, are left out. Empty when there is no readable copy file.
    static std::vector<Actor *> paste(const std::string &path);
};
