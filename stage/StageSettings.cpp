/*
 * Keeps the installed settings pointer, null until setStageSettings stores one; stageSettings
 * answers it.
 */
#include "stage/StageSettings.h"

StageSettings::~StageSettings() = default;

namespace {

StageSettings *installed = nullptr;

} // namespace

StageSettings *stageSettings() { return installed; }

void setStageSettings(StageSettings *settings) { installed = settings; }
