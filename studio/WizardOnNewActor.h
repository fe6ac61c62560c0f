#pragma once
// The wizard commands' frame around a wizard run on an actor made for it (a new menu, button or
// banner): the actor shows on the stage while the wizard runs and stays only when it ends with
// OK. A run that ends otherwise leaves the design as it was: no actor, no description box of a
// menu, and the design-modified flag as before.

#include <functional>

class Actor;
class StudioProductionManager;

// Adds `made` to the current scene's current layer, runs `wizard` (it answers whether the
// wizard ended with OK) and, unless it did, deletes the actor again. Without a current scene the
// actor is ended and no wizard runs. True when the actor stays.
bool runWizardOnNewActor(StudioProductionManager &manager, Actor *made,
                         const std::function<bool()> &wizard);
