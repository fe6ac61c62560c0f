/*
 * Reads a go-to-URL action into the URL Link dialog's fields and writes checked fields back. apply
 * collects every refusal before it touches anything, so the action is left unchanged whenever
 * boxes are returned.
 */
#include "sequencer/UrlLinkForm.h"

#include "document/actions/ActionScript.h"
#include "sequencer/EntryText.h"

namespace {

// Each refusal is a task-modal warning under the dialog's caption.
platform::MessageRequest refusal(const char *text) {
    platform::MessageRequest box;
    box.text = text;
    box.caption = UrlLinkForm::kCaption;
    box.icon = platform::MessageIcon::Warning;
    box.taskModal = true;
    return box;
}

} // namespace

UrlLinkForm::Fields UrlLinkForm::fieldsFor(const ActionScript &action) {
    Fields fields;
    // Actions of any other kind show an empty frame name.
    fields.inFrame = action.getActionKind() == static_cast<uint8_t>(ActionKind::GoToUrlInFrame);
    if (fields.inFrame)
        fields.frameName = action.getFrameName();
    fields.url = action.getUrl();
    return fields;
}

std::vector<platform::MessageRequest> UrlLinkForm::apply(const Fields &fields,
                                                         ActionScript &action) {
    std::vector<platform::MessageRequest> boxes;
    // Only the first line of the address counts, measured by entryLength. A two-character address
    // like "ab" is refused.
    if (entryLength(firstEntryLine(fields.url)) < kMinUrlLength)
        boxes.push_back(refusal(kNoUrl));
    if (fields.inFrame && firstEntryLine(fields.frameName).empty())
        boxes.push_back(refusal(kNoFrame));
    if (!boxes.empty())
        return boxes;
    // The kind follows the check box, so unticking turns a framed link into a plain one.
    action.setActionKind(
        static_cast<uint8_t>(fields.inFrame ? ActionKind::GoToUrlInFrame : ActionKind::GoToUrl));
    action.setUrl(cutEntryText(fields.url, kMaxText));
    if (fields.inFrame)
        action.setFrameName(cutEntryText(fields.frameName, kMaxText));
    action.changed();
    return boxes;
}
