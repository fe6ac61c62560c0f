/*
 * Passes the scene as the notice's subject with kind kChanged, and keeps it for getScene.
 */
#include "document/production/CurrentSceneUpdate.h"

#include "document/production/Scene.h"

CurrentSceneUpdate::CurrentSceneUpdate(Scene *scene)
    : UpdateData(scene, UpdateData::kChanged), scene(scene) {}
