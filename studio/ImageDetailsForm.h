#pragma once
// What the image and audio properties dialog shows and takes back, without a window. In image
// mode it edits an image actor's file, its scaling (0 keep the image's size, 1 scale it to the
// actor) and its fading method for the Java player; in audio mode an audio clip's file and its
// initial play state (the names of playStateName), and the fading list is not shown.
//
// The form writes the caller's variables in place: Browse the file name (also when the dialog
// is then cancelled: a copied file stays copied), OK the choice and the fading byte.

#include <cstdint>
#include <string>
#include <vector>

class MediaFileChooser;

class ImageDetailsForm {
public:
    static constexpr int32_t kResource = 1002;
    static constexpr int32_t kIdFileName = 101;
    static constexpr int32_t kIdBrowse = 102;
    static constexpr int32_t kIdChoice = 103;
    static constexpr int32_t kIdPathGroup = 104;
    static constexpr int32_t kIdFadingGroup = 105;
    static constexpr int32_t kIdFading = 106;
    static constexpr int32_t kIdFadingLabel = 107;
    static constexpr int32_t kIdFadingNote = 108;
    static constexpr int32_t kIdChoiceLabel = 109;
    // Help pages of the two modes.
    static constexpr int32_t kHelpAudio = 101;
    static constexpr int32_t kHelpImage = 106;
    // The audio mode's client area in dialog units: it cuts the fading group off.
    static constexpr int32_t kAudioWidth = 246;
    static constexpr int32_t kAudioHeight = 75;
    // The file-name label shows at most this many characters.
    static constexpr size_t kShownNameLimit = 260;

    static constexpr const char *kImageCaption = "Image Properties";
    static constexpr const char *kAudioCaption = "Audio Properties";
    // Both show one ampersand.
    static constexpr const char *kImagePathTitle = "Image file path & name";
    static constexpr const char *kAudioPathTitle = "Audio file path & name";
    static constexpr const char *kScalingLabel = "Scaling";
    static constexpr const char *kInitialStateLabel = "Initial state";
    static constexpr const char *kImageFilter = "Images (*.gif, *.jpg)|*.gif; *.jpg|";
    static constexpr const char *kAudioFilter = "Audio: SWF (*.wav), Java (*.au)|*.wav; *.au|";
    static constexpr const char *kSaveFirstCaption = "Save Design First";
    // Every %s: "image" or "sound".
    static constexpr const char *kSaveFirstText =
        "The location of %s files is very important. They will be stored in the directory "
        "specified in Edit|Production Properties.\nIt is therefore necessary to save your design "
        "before specifying the location of %ss.\n\nIf, for example, you save your design files "
        "in\nC:\\Program Files\\Halvorn\\Kivo\nthen Kivo will copy your %s files into either "
        "that directory or a subdirectory as specified in Edit|Production Properties.\nWhen "
        "publishing the design to your web server upload all your %ss to the directory of the "
        "same name on your server and everything should work perfectly.";

    // The variables are the caller's and must outlive the form.
    ImageDetailsForm(uint8_t &fading, std::string &fileName, uint8_t &choice, bool isAudio);

    bool isAudio() const { return audio; }
    const char *caption() const { return audio ? kAudioCaption : kImageCaption; }
    const char *pathTitle() const { return audio ? kAudioPathTitle : kImagePathTitle; }
    const char *choiceLabel() const { return audio ? kInitialStateLabel : kScalingLabel; }
    int32_t helpContext() const { return audio ? kHelpAudio : kHelpImage; }
    const char *filter() const { return audio ? kAudioFilter : kImageFilter; }
    // "sound" or "image", as the messages name the files.
    const char *mediaWord() const { return audio ? "sound" : "image"; }

    // The lines of the choice list (scaling or initial state) and of the fading list (empty
    // in audio mode), index = stored value.
    std::vector<std::string> choiceTexts() const;
    std::vector<std::string> fadingTexts() const;
    // The lines to select: the stored bytes, or -1 (nothing selected) for a value the list
    // does not hold.
    int32_t choiceSelection() const;
    int32_t fadingSelection() const;
    // The file name as the label shows it: "/" separators, cut to at most kShownNameLimit
    // bytes, never inside a character of a UTF-8 name.
    std::string shownFileName() const;
    // The text of "Save Design First" for this mode.
    std::string saveFirstText() const;

    // Browse: with no design path (never saved) only "Save Design First" is shown. Otherwise
    // the file is chosen through importMediaFile from the design's folder, offering the
    // production's image or audio folder (`mediaFolder`) for an import; when the user chose
    // a file the name takes the result with "/" separators. Answers whether a file was
    // chosen.
    bool browse(MediaFileChooser &chooser, const std::string &designPath,
                const std::string &mediaFolder);

    // OK: the choice and (in image mode) the fading byte take the selected lines; a list
    // without a selection leaves its byte as it was.
    void apply(int32_t choiceLine, int32_t fadingLine);

private:
    uint8_t &fading;
    std::string &fileName;
    uint8_t &choice;
    bool audio;
};
