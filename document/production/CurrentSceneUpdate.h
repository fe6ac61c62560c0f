#pragma once
// Kind-2 notice of the production manager: a new scene (or none) is current. Made on the stack
// for one notify; observers must not keep it.

#include "model/UpdateData.h"

class Scene;

class CurrentSceneUpdate : public UpdateData {
public:
    explicit CurrentSceneUpdate(Scene *scene);
    Scene *getScene() const { return scene; }

private:
    Scene *scene;
};
