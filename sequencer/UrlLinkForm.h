#pragma once
// What the "URL Link" dialog shows and takes back, without a window: the address of a go-to-URL
// action and, for one that opens in a named browser frame, the frame's name. OK needs an address
// of at least three characters and, with the frame box ticked, a frame name.

#include "platform/MessageService.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ActionScript;

class UrlLinkForm {
public:
    // The model keeps each text in a field of 1000 bytes with its end mark.
    static constexpr size_t kMaxText = 999;
    static constexpr size_t kMinUrlLength = 3;
    static constexpr const char *kCaption = "Kivo";
    static constexpr const char *kNoUrl = "You must enter a URL.";
    static constexpr const char *kNoFrame =
        "The frame name must be longer than 0 characters. If you do not want to use the frame "
        "parameter, disable the checkbox.";

    struct Fields {
        std::string url;
        bool inFrame = false;
        // Shown only for an action that opens in a frame; the field is disabled otherwise.
        std::string frameName;
    };
    static Fields fieldsFor(const ActionScript &action);

    // OK: answers the boxes to show in order (the address's, then the frame's). When there are
    // none the action has become a link (opening in the frame when ticked) with the texts cut
    // to their fields, and has sent its change notice. Unticked, the old frame name stays.
    static std::vector<platform::MessageRequest> apply(const Fields &fields, ActionScript &action);
};
