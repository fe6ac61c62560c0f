#pragma once
// What the stage asks the user, as an interface: the studio shows its dialogs, tests script the
// answers, and a run with nobody to ask cancels. Every prompt is parented to the window that
// hosts the given roduz; each answers true when the user confirmed and then has written the
// entries back.

#include <cstdint>
#include <string>

class BannerActor;
class ColoredActor;
class FontChoice;
class HvRoduzCore;
class MenuActor;
class RectangleActor;
class TextDecoration;

class StagePrompts {
public:
    virtual ~StagePrompts();

    // A number in a one-line text of at most 19 characters, checked by a range validator: an
    // entry outside [minimum, maximum] is refused by the dialog itself, which stays open.
    virtual bool inputNumber(HvRoduzCore *roduz, const std::string &title,
                             const std::string &prompt, int32_t minimum, int32_t maximum,
                             int32_t &value);
    // Two numbers side by side under a caption; `hint` is a description the dialog may leave
    // unshown.
    virtual bool inputTwoIntegers(HvRoduzCore *roduz, const std::string &caption,
                                  const std::string &hint, const std::string &firstLabel,
                                  const std::string &secondLabel, int32_t &first, int32_t &second);
    // A line of text of at most maxLength characters.
    virtual bool inputString(HvRoduzCore *roduz, const std::string &caption,
                             const std::string &prompt, std::string &text, size_t maxLength);
    // The rounded-corner dialog and the fill/outline dialog on an actor; on OK they have
    // written the actor's values.
    virtual bool editCornerRounding(HvRoduzCore *roduz, RectangleActor &actor);
    virtual bool editOutlineWidth(HvRoduzCore *roduz, ColoredActor &actor);
    // The multi-line text dialog on a text the caller owns; on OK the text is the one entered,
    // each paragraph ending in a carriage return and a line feed.
    virtual bool editMultiLineText(HvRoduzCore *roduz, std::string &text);
    // The font properties dialog on a font record, with or without its height controls; on OK
    // it has written the record's height, face name, weight and italic flag.
    virtual bool chooseFont(HvRoduzCore *roduz, FontChoice &choice, bool showHeight);
    // The wizards' text properties dialog on a text decoration, with the caption text (which
    // that dialog does not show), the sample text and its option flags (1 font button, 2
    // mouse-over group, 4 bold, 8 font height, 16 Help).
    virtual bool editTextDecoration(HvRoduzCore *roduz, TextDecoration &decoration,
                                    const std::string &caption, const std::string &sampleText,
                                    uint32_t flags);
    // The wizards of a text effect, a menu and a button, modal on the window of the roduz; they
    // may rebuild the actor and with it every icon of its members. Without a studio that
    // offers them they are a no-op noted on standard error.
    virtual void bannerWizard(HvRoduzCore *roduz, BannerActor &banner);
    virtual void menuWizard(HvRoduzCore *roduz, MenuActor &menu);
    virtual void buttonWizard(HvRoduzCore *roduz, MenuActor &button);
};

// The prompts in force: the studio's when installed, else one that cancels every prompt.
StagePrompts &stagePrompts();
// Installs prompts (not owned); null restores the cancelling ones.
void setStagePrompts(StagePrompts *prompts);
