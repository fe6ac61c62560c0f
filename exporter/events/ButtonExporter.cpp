/*
 * Builds the invisible button that carries an element's mouse events. define makes a DefineButton2
 * with a single hit-test record over a stage-sized rectangle and keeps a pointer to it. addActions
 * does nothing before define has run; after that it adds one condition for each event that has
 * targets in the element's export record, and each condition pushes a target sprite's path with
 * the event's label and plays it.
 */
#include "exporter/events/ButtonExporter.h"

#include "document/elements/Actor.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/run/EventTargetSet.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineButton2.h"
#include "exporter/swf/SwfDefineShape3.h"

#include <cstdio>

ButtonExporter::ButtonExporter(Actor *element) : ElementExporter(element) {
    session().addButton(this);
}

ButtonExporter::~ButtonExporter() = default;

ExportSize ButtonExporter::designSize() const {
    return {static_cast<float>(kStageSizePixels), static_cast<float>(kStageSizePixels)};
}

ExportPoint ButtonExporter::position() const {
    // Under a parent that does not wrap the target, the button sits at that sprite's origin,
    // because the sprite already carries the element's placement.
    if (parent && !parent->wrapsTarget())
        return ExportPoint{};
    return ElementExporter::position();
}

void ButtonExporter::define(int32_t depth) {
    currentColor = SwfRgba{0, 255, 0, 128};
    SwfDefinitionTag *shape = nullptr;
    SwfExportSession &run = session();
    // The raw pointer to its own rectangle stays valid after the move, because the movie takes
    // ownership of the same object.
    if (run.sharesStageRectangle()) {
        shape = run.useStageRectangle();
    } else {
        std::unique_ptr<SwfDefineShape3> own = makeStageRectangle(0);
        shape = own.get();
        run.getMovie().add(std::move(own));
    }
    auto button = std::make_unique<SwfDefineButton2>(false);
    SwfDefineButton2::Record record;
    record.hitTest = true;
    record.characterId = shape->characterId();
    record.depth = kRecordDepth;
    record.matrix = SwfMatrix::identity();
    record.colorTransform = makeColorTransform(currentColor, true);
    button->addRecord(record);
    buttonTag = button.get();
    install(std::move(button), depth);
}

// Events 4 and 5 put three codes on one condition. Events 3, 6 and any other event give no codes,
// yet addActions still adds a condition for them.
std::vector<int> ButtonExporter::conditionCodes(int event) {
    switch (event) {
    case 0:
        return {6};
    case 1:
        return {7};
    case 2:
        return {3};
    case 4:
        return {9, 2, 4};
    case 5:
        return {8, 1, 5};
    default:
        return {};
    }
}

void ButtonExporter::addActions() {
    if (!buttonTag)
        return;
    ObjectExporterMap &map = session().getExporterMap();
    ActorExportRecord *record = map.find(element);
    if (!record)
        return;
    for (int event = 0; event <= 6; ++event) {
        EventTargetSet *targets = record->eventTargets(event);
        if (!targets)
            continue;
        SwfButtonCondition &condition = buttonTag->addCondition();
        for (int code : conditionCodes(event))
            condition.addCode(code);
        for (Actor *target : targets->getTargets()) {
            ContainerExporter *holder = eventTimelineHolder(target);
            if (!holder)
                continue;
            char label[32];
            // For event 4 and identity 0x1f, the label is ":e4_a1f", which is appended to the
            // holder's target path.
            std::snprintf(label, sizeof label, ":e%d_a%x", event, record->getIdentity());
            condition.actions().push(holder->targetPath() + label).gotoFrame2(true);
        }
    }
}
