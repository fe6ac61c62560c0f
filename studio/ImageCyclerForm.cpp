#include "studio/ImageCyclerForm.h"

#include "document/media/MediaActor.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

std::optional<int64_t> ImageCyclerForm::numberOf(const std::string &text) {
    const char *begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    const char *digits = begin;
    if (*digits == '-' || *digits == '+')
        ++digits;
    if (*digits < '0' || *digits > '9')
        return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(begin, &end, 10);
    if (errno == ERANGE)
        return std::nullopt;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return std::nullopt;
    return value;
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
    const std::optional<int64_t> interval = numberOf(fields.interval);
    if (!interval || *interval <= 0 || *interval > INT32_MAX)
        return std::string(kIntervalProblem);
    if (*interval < frameInterval)
        return std::string(kBelowFrameProblem);
    return std::nullopt;
}

void ImageCyclerForm::apply(const Fields &fields, MediaActor &cycler) {
    cycler.setMediaName(fields.prefix);
    cycler.setExtension(fields.extension);
    cycler.setFrameCount(static_cast<int32_t>(numberOf(fields.count).value_or(0)));
    cycler.setFrameDuration(static_cast<int32_t>(numberOf(fields.interval).value_or(0)));
    if (fields.state >= MediaActor::kStop && fields.state <= MediaActor::kSinglePlay)
        cycler.setInitialState(static_cast<int8_t>(fields.state));
    cycler.setScaleToFit(fields.scale);
}
