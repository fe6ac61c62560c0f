#pragma once
// What the "Select Scene" dialog shows and takes back, without a window: which of the five
// scene-navigation actions an action is (one radio button each), the scene a go-to-scene action
// goes to (the production's scenes listed by index, unsorted), and the rewind time, which has
// a field that is never shown, so an action keeps the time it had.

#include "document/actions/ActionKind.h"

#include <cstdint>
#include <string>
#include <vector>

class ActionScript;
class Production;

class SelectSceneForm {
public:
    static constexpr int32_t kIdNext = 101;
    static constexpr int32_t kIdPrevious = 102;
    static constexpr int32_t kIdBack = 103;
    static constexpr int32_t kIdRewind = 104;
    static constexpr int32_t kIdGoTo = 107;

    struct Choice {
        int32_t id;
        ActionKind kind;
    };
    // The radio buttons in the order OK reads them.
    static constexpr Choice kChoices[] = {{kIdNext, ActionKind::NextScene},
                                          {kIdPrevious, ActionKind::PreviousScene},
                                          {kIdBack, ActionKind::GoBack},
                                          {kIdRewind, ActionKind::Rewind},
                                          {kIdGoTo, ActionKind::GoToScene}};

    struct Fields {
        // Entry i is the name of scene i.
        std::vector<std::string> scenes;
        // The radio button that is on; 0 for none (an action of another kind).
        int32_t choice = 0;
        int32_t sceneSelection = 0;
        // The rewind time in ms, as an unsigned decimal; "0" unless the action rewinds.
        std::string rewindText = "0";
    };
    // Without a production the list stays empty.
    static Fields fieldsFor(const ActionScript &action, const Production *production);

    // The radio button of an action kind, 0 for a kind without one; and back (0 for none).
    static int32_t choiceFor(uint8_t kind);
    static uint8_t kindFor(int32_t choice);
    // The scene list is usable only for a go-to-scene action, the rewind field only for a
    // rewind.
    static bool sceneListEnabled(int32_t choice) { return choice == kIdGoTo; }
    static bool rewindEnabled(int32_t choice) { return choice == kIdRewind; }

    // OK: the action takes the chosen kind; a go-to-scene action the selected scene, a rewind
    // the rewind field read as an unsigned number (0 when it is none); then its change notice.
    static void apply(int32_t choice, int32_t sceneSelection, const std::string &rewindText,
                      ActionScript &action);
};
