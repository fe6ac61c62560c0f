/*
 * Gives the properties dialog its lists and texts for image or audio mode and writes the results
 * into the caller's variables. browse changes the file name only when a file was chosen. apply
 * changes the choice and fading bytes only for lines the lists hold.
 */
#include "studio/ImageDetailsForm.h"

#include "document/files/DesignPath.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "platform/Charset.h"
#include "platform/MessageService.h"
#include "studio/MediaImport.h"
#include "util/Paths.h"

#include <iterator>

namespace {

// The play states an audio clip starts in, in list order.
constexpr int8_t kPlayStates[] = {MediaActor::kStop, MediaActor::kLoop, MediaActor::kSinglePlay};

int32_t lineOf(uint8_t value, size_t lines) {
    return value < lines ? static_cast<int32_t>(value) : -1;
}

} // namespace

ImageDetailsForm::ImageDetailsForm(uint8_t &fading, std::string &fileName, uint8_t &choice,
                                   bool isAudio)
    : fading(fading), fileName(fileName), choice(choice), audio(isAudio) {}

std::vector<std::string> ImageDetailsForm::choiceTexts() const {
    std::vector<std::string> texts;
    // Audio lines follow kPlayStates, so a line index is the position in that array.
    if (audio) {
        for (int8_t state : kPlayStates)
            texts.push_back(playStateName(state));
    } else {
        texts.push_back(ImageActor::scaleModeName(false));
        texts.push_back(ImageActor::scaleModeName(true));
    }
    return texts;
}

std::vector<std::string> ImageDetailsForm::fadingTexts() const {
    std::vector<std::string> texts;
    // Audio mode has no fading lines, and fadingSelection answers -1 there too.
    if (audio)
        return texts;
    for (int style = 0; style < ImageActor::kFadeStyleCount; ++style)
        texts.push_back(ImageActor::fadeStyleName(style));
    return texts;
}

int32_t ImageDetailsForm::choiceSelection() const {
    // Three lines in audio mode, two in image mode.
    return lineOf(choice, audio ? std::size(kPlayStates) : 2);
}

int32_t ImageDetailsForm::fadingSelection() const {
    return audio ? -1 : lineOf(fading, ImageActor::kFadeStyleCount);
}

std::string ImageDetailsForm::shownFileName() const {
    // The label shows UTF-8 names as UTF-8 only when they stay well-formed.
    std::string shown = platform::cutPath(fileName, kShownNameLimit);
    normalizeSlashes(shown, true);
    return shown;
}

std::string ImageDetailsForm::saveFirstText() const {
    std::string text = kSaveFirstText;
    const std::string word = mediaWord();
    // Searching resumes after the inserted word, so each %s of the text is replaced once; for
    // example, "%ss" becomes "images" or "sounds".
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at)) {
        text.replace(at, 2, word);
        at += word.size();
    }
    return text;
}

bool ImageDetailsForm::browse(MediaFileChooser &chooser, const std::string &designPath,
                              const std::string &mediaFolder) {
    if (designPath.empty()) {
        platform::showMessage(saveFirstText(), kSaveFirstCaption, platform::MessageIcon::Warning);
        return false;
    }
    // Works on a copy, so an import that is cancelled or fails leaves the caller's name as it was.
    std::string name = fileName;
    const std::string folder = DesignPath::split(designPath).folder();
    // A design path without a folder part starts the chooser in ".".
    if (importMediaFile(chooser, folder.empty() ? std::string(".") : folder, name, filter(),
                        mediaFolder, true) != kMediaChosen)
        return false;
    normalizeSlashes(name, true);
    fileName = name;
    return true;
}

void ImageDetailsForm::apply(int32_t choiceLine, int32_t fadingLine) {
    if (choiceLine >= 0 && static_cast<size_t>(choiceLine) < choiceTexts().size())
        choice = static_cast<uint8_t>(choiceLine);
    if (!audio && fadingLine >= 0 && fadingLine < ImageActor::kFadeStyleCount)
        fading = static_cast<uint8_t>(fadingLine);
}
