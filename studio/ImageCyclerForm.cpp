/*
 * Converts between an image cycler actor and the dialog's text entries. fieldsOf turns the actor's
 * numbers into text, problem checks the typed count and interval, and apply hands the entries back
 * to the actor, expecting problem to have passed them first.
 */
#include "studio/ImageCyclerForm.h"

#include "document/media/MediaActor.h"
#include "util/WholeNumber.h"

#include <cstdint>

std::optional<int64_t> ImageCyclerForm::numberOf(const std::string &text) {
    return parseWholeNumber(text);
}

ImageCyclerForm::Fields ImageCyclerForm::fieldsOf(const MediaActor &cycler) {
    Fields fields;
    fields.prefix = cycler.getMediaName();
    fields.extension = cycler.getExtension();
    fields.count = std::to_string(cycler.getFrameCount());
    fields.interval = std::to_string(cycler.getFrameDuration());
    fields.state = cycler.getInitialState();
    fields.scale = cycler.isScaledToFit();
    return fields;
}

std::optional<std::string> ImageCyclerForm::problem(const Fields &fields, int32_t frameInterval) {
    const std::optional<int64_t> count = numberOf(fields.count);
    // Each image is a file of its own: a count beyond the stored limit is no count either.
    if (!count || *count <= 0 || *count > MediaActor::kMaxFrameCount)
        return std::string(kCountProblem);
    // Checked only after the count passes, so a bad count hides a bad interval.
    const std::optional<int64_t> interval = numberOf(fields.interval);
    // The upper bound keeps the later cast to int32_t in apply exact.
    if (!interval || *interval <= 0 || *interval > INT32_MAX)
        return std::string(kIntervalProblem);
    // Equal passes: an interval of 40 with a frame interval of 40 is accepted, and 39 is refused.
    if (*interval < frameInterval)
        return std::string(kBelowFrameProblem);
    return std::nullopt;
}

void ImageCyclerForm::apply(const Fields &fields, MediaActor &cycler) {
    cycler.setMediaName(fields.prefix);
    cycler.setExtension(fields.extension);
    // value_or(0) matters only for text that fails to parse, which entries that passed the checks
    // never are.
    cycler.setFrameCount(static_cast<int32_t>(numberOf(fields.count).value_or(0)));
    cycler.setFrameDuration(static_cast<int32_t>(numberOf(fields.interval).value_or(0)));
    // An out-of-range state leaves the actor's initial state unchanged.
    if (fields.state >= MediaActor::kStop && fields.state <= MediaActor::kSinglePlay)
        cycler.setInitialState(static_cast<int8_t>(fields.state));
    cycler.setScaleToFit(fields.scale);
}
