#include "stage/ActorIconFactory.h"

#include "document/elements/ActorGroup.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/texts/TextActor.h"
#include "stage/ActorGroupIcon.h"
#include "stage/EllipseActorIcon.h"
#include "stage/LayerIcon.h"
#include "stage/RectangleActorIcon.h"
#include "stage/StartPointIcon.h"
#include "stage/TextActorIcon.h"

Icon *createActorIcon(StageRoduzCore *core, Actor *element, bool active) {
    if (!element)
        return nullptr;
    ActorIcon *icon = nullptr;
    if (auto *rectangle = dynamic_cast<RectangleActor *>(element))
        icon = new RectangleActorIcon(core, rectangle);
    else if (auto *ellipse = dynamic_cast<EllipseActor *>(element))
        icon = new EllipseActorIcon(core, ellipse);
    else if (auto *text = dynamic_cast<TextActor *>(element))
        icon = new TextActorIcon(core, text);
    else if (dynamic_cast<Layer *>(element))
        icon = new LayerIcon(core, element);
    else if (auto *group = dynamic_cast<ActorGroup *>(element))
        icon = new ActorGroupIcon(core, group);
    else if (dynamic_cast<CompositeActor *>(element))
        // Groups, menus, banners and effect actors: their members drawn and moved as a whole
        // until each has an icon of its own.
        icon = new CompositeActorIcon(core, element);
    if (!icon)
        return nullptr;
    if (!active)
        icon->setActive(false);
    if (auto *layer = dynamic_cast<LayerIcon *>(icon)) {
        layer->createMemberIcons(layer);
        return icon;
    }
    icon->addChild(new StartPointIcon(core, icon, element), false, -1);
    if (auto *composite = dynamic_cast<CompositeActorIcon *>(icon))
        composite->createMemberIcons(composite);
    icon->createWaypointIcons();
    return icon;
}
