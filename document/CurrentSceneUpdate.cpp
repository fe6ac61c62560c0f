/*
 * Wraps a scene in a changed update, keeping the scene both as the update's source and in its own
 * field.
 */
#include "document/CurrentSceneUpdate.h"

#include "document/Scene.h"

CurrentSceneUpdate::CurrentSceneUpdate(Scene *scene)
    : UpdateData(scene, UpdateData::kChanged), scene(scene) {}
