#pragma once
// The file through which the stage copies, cuts and pastes actors: an object stream of file id
// kCopyFileId, version kCopyFileVersion, holding one container record of the copied actors.
// References from the copied actors to actors outside the copy are written as null (the
// writers consult the registered ClipboardActorSet).
//
// The file ("_kvp_cb_.tmp") lives in the studio's private temporary folder (PrivateFolder), so
// nobody else can plant a file that a paste would then parse. It is written under a temporary
// name and renamed, so a failed copy leaves the last good copy. It outlives the run.

#include <string>
#include <vector>

class Actor;

class CopiedActorFile {
public:
    static constexpr const char *kFileName = "_kvp_cb_.tmp";

    // How a read of the file ended.
    enum class ReadStatus {
        Read,         // the actors were read
        Unusable,     // no file, no readable header, or another file id
        OtherVersion, // a copy file of another format version
        Damaged,      // the records could not be read; nothing is kept
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Unusable;
        // Owned by the caller; empty unless the status is Read.
        std::vector<Actor *> actors;
        // The reason a damaged file could not be read.
        std::string error;
    };

    // The copy file in this user's private folder; empty when no private folder can be had.
    static std::string defaultPath();

    // Writes the selected actors (in selection order; an actor inside another selected actor is
    // written only inside it, whichever was selected first). With cut the written actors are then
    // deleted from the current scene, but only once the file has been written and closed without
    // error. True when the file was written; a failure leaves the actors and the previous file as
    // they were.
    static bool copy(const std::vector<Actor *> &selection, bool cut, const std::string &path);

    // Reads the actors of a copy file. Entries already held by a copied container, repeated
    // entries and records that are not actors are left out, and everything the read made that
    // the returned actors do not hold is ended. A file that fails part-way gives no actors at
    // all: what was read of it may name actors that were never read.
    static ReadResult read(const std::string &path);
    // The actors of read(), or none when it failed.
    static std::vector<Actor *> paste(const std::string &path);
};
