#pragma once
// A mark for the parts of an effect that exactly one owner deletes (an anchor by its handle, a
// handle or an effect by its script, a primitive by its compound). A record read from a file
// may name an object that another owner took already; the reader claims the object first and
// treats a second claim as a corrupt record, so nothing is ever deleted twice; what a read made
// that nobody claimed is a stray, ended after the read.

class SingleOwner {
public:
    // True for the first claim only.
    bool claimOwnership() {
        if (claimed)
            return false;
        claimed = true;
        return true;
    }

    bool isClaimed() const { return claimed; }

private:
    bool claimed = false;
};
