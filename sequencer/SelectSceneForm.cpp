/*
 * Converts between an ActionScript and the Select Scene dialog's fields in both directions.
 * fieldsFor lists the scene names, maps the action's kind to a radio button through kChoices, and
 * fills the scene index or the rewind text for that kind only. apply maps the button back to a
 * kind, stores the one field that kind uses and then sends the action's change notice. A kind with
 * no button maps to 0, and so does a button that is not in kChoices.
 */
#include "sequencer/SelectSceneForm.h"

#include "document/actions/ActionScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// An unsigned decimal with blanks around it; 0 for anything else.
uint32_t unsignedValue(const std::string &text) {
    const char *begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    // Only a digit may come first, so a sign is refused even though strtoull would take one: "-5"
    // gives 0 here instead of a wrapped value.
    if (*begin < '0' || *begin > '9')
        return 0;
    // errno is cleared so that an ERANGE left by an earlier call cannot refuse this text.
    errno = 0;
    char *end = nullptr;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    while (*end == ' ' || *end == '\t')
        ++end;
    // Trailing blanks are allowed but nothing else: " 42 " gives 42, while "4 2" gives 0 because
    // '2' follows the skipped blank; "4294967296" also gives 0.
    if (errno == ERANGE || *end != '\0' || value > std::numeric_limits<uint32_t>::max())
        return 0;
    return static_cast<uint32_t>(value);
}

} // namespace

int32_t SelectSceneForm::choiceFor(uint8_t kind) {
    for (const Choice &choice : kChoices)
        if (static_cast<uint8_t>(choice.kind) == kind)
            return choice.id;
    return 0;
}

uint8_t SelectSceneForm::kindFor(int32_t choice) {
    for (const Choice &known : kChoices)
        if (known.id == choice)
            return static_cast<uint8_t>(known.kind);
    return 0;
}

SelectSceneForm::Fields SelectSceneForm::fieldsFor(const ActionScript &action,
                                                   const Production *production) {
    Fields fields;
    if (production)
        for (const Scene *scene : production->getScenes())
            fields.scenes.push_back(scene->getSceneName());
    fields.choice = choiceFor(action.getActionKind());
    // A negative stored destination shows as scene 0.
    if (fields.choice == kIdGoTo)
        fields.sceneSelection = std::max(action.getDestinationSceneIndex(), 0);
    if (fields.choice == kIdRewind)
        fields.rewindText = std::to_string(static_cast<uint32_t>(action.getRewindTime()));
    return fields;
}

void SelectSceneForm::apply(int32_t choice, int32_t sceneSelection, const std::string &rewindText,
                            ActionScript &action) {
    const uint8_t kind = kindFor(choice);
    // A choice outside kChoices sets kind 0 and leaves the scene index and rewind time untouched.
    action.setActionKind(kind);
    if (kind == static_cast<uint8_t>(ActionKind::GoToScene))
        action.setDestinationSceneIndex(sceneSelection);
    else if (kind == static_cast<uint8_t>(ActionKind::Rewind))
        action.setRewindTime(static_cast<int32_t>(unsignedValue(rewindText)));
    // The notice comes after every field is set, so anything reacting to it sees the new kind
    // together with its data.
    action.changed();
}
