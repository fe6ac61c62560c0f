/*
 * Finds the path steps that move given actors by visiting every script reachable from the current
 * production and from each actor's outermost container, then offsets their waypoints. Each step is
 * listed once.
 */
#include "document/paths/PathSteps.h"

#include "document/elements/ActorContainer.h"
#include "document/paths/PathScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/ModelVisitor.h"

#include <algorithm>

namespace {

class PathStepCollector : public ModelVisitor {
public:
    explicit PathStepCollector(const std::vector<Actor *> &actors) : actors(actors) {}
    void visitScript(AbstractScript *script) override {
        auto *path = dynamic_cast<PathScript *>(script);
        // Skips anything that is not a PathScript, and steps whose target is not in the list.
        if (!path || std::find(actors.begin(), actors.end(), path->getTarget()) == actors.end())
            return;
        // The production and an actor's tree can reach the same step, so repeats are dropped here.
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    }
    std::vector<PathScript *> paths;

private:
    const std::vector<Actor *> &actors;
};

} // namespace

std::vector<PathScript *> pathStepsOf(const std::vector<Actor *> &actors) {
    PathStepCollector collector(actors);
    ProductionManager *manager = getProductionManager();
    if (Production *production = manager ? manager->getProduction() : nullptr)
        production->accept(collector);
    std::vector<Actor *> roots;
    for (Actor *actor : actors) {
        Actor *root = actor;
        // Climbs to the outermost container, so a tree not yet placed in the production is still
        // visited.
        while (root && root->getContainer())
            root = root->getContainer();
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    for (Actor *root : roots)
        root->accept(collector);
    return collector.paths;
}

void shiftPathSteps(const std::vector<PathScript *> &paths, const Actor *actor, int32_t dx,
                    int32_t dy, int mode) {
    // A zero offset returns before any step is touched, so nothing is notified or recorded.
    if (dx == 0 && dy == 0)
        return;
    for (PathScript *path : paths) {
        if (path->getTarget() != actor)
            continue;
        int16_t x = 0, y = 0;
        path->getWaypoint(x, y);
        // The int16 waypoint plus the int32 offset is passed whole, and setWaypoint keeps it in 16
        // bits. For example, (100, 50) shifted by (-20, 30) becomes (80, 80).
        path->setWaypoint(x + dx, y + dy, mode);
    }
}
