/*
 * Builds the stage icon for one model element and its children. A chain of dynamic_casts picks the
 * icon class from the element's class, and an element that matches none of them yields null with
 * nothing built. Children are then added in a fixed order: the start-point (or polygon-node) icon
 * first, then a container's member icons, and the waypoint icons last.
 */
#include "stage/ActorIconFactory.h"

#include "document/banners/BannerActor.h"
#include "document/effects/EffectActor.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "stage/ActorGroupIcon.h"
#include "stage/BannerActorIcon.h"
#include "stage/EffectActorIcon.h"
#include "stage/EllipseActorIcon.h"
#include "stage/ImageActorIcon.h"
#include "stage/LayerIcon.h"
#include "stage/MediaActorIcon.h"
#include "stage/MenuActorIcon.h"
#include "stage/MultiLineTextActorIcon.h"
#include "stage/PolygonActorIcon.h"
#include "stage/PolygonNodeIcon.h"
#include "stage/RectangleActorIcon.h"
#include "stage/StartPointIcon.h"
#include "stage/TextActorIcon.h"

Icon *createActorIcon(StageRoduzCore *core, Actor *element, bool active) {
    if (!element)
        return nullptr;
    ActorIcon *icon = nullptr;
    // The first matching cast wins, so an element whose class derives from two of the tested types
    // gets the icon of the earlier test.
    if (auto *rectangle = dynamic_cast<RectangleActor *>(element))
        icon = new RectangleActorIcon(core, rectangle);
    else if (auto *ellipse = dynamic_cast<EllipseActor *>(element))
        icon = new EllipseActorIcon(core, ellipse);
    else if (auto *polygon = dynamic_cast<PolygonActor *>(element))
        icon = new PolygonActorIcon(core, polygon);
    else if (auto *text = dynamic_cast<TextActor *>(element))
        icon = new TextActorIcon(core, text);
    else if (auto *multiLine = dynamic_cast<MultiLineTextActor *>(element))
        icon = new MultiLineTextActorIcon(core, multiLine);
    else if (auto *image = dynamic_cast<ImageActor *>(element))
        icon = new ImageActorIcon(core, image);
    else if (auto *media = dynamic_cast<MediaActor *>(element))
        icon = new MediaActorIcon(core, media);
    else if (auto *banner = dynamic_cast<BannerActor *>(element))
        icon = new BannerActorIcon(core, banner);
    else if (auto *menu = dynamic_cast<MenuActor *>(element))
        icon = new MenuActorIcon(core, menu);
    else if (auto *group = dynamic_cast<ActorGroup *>(element))
        icon = new ActorGroupIcon(core, group);
    else if (auto *effect = dynamic_cast<EffectActor *>(element))
        icon = new EffectActorIcon(core, effect);
    else if (dynamic_cast<Layer *>(element))
        icon = new LayerIcon(core, element);
    // Null for a class the stage does not show, for example a plain Actor, so the caller must
    // handle a null result.
    if (!icon)
        return nullptr;
    if (!active)
        icon->setActive(false);
    // A layer and an effect actor show their members and nothing else: no start point, no
    // path of their own.
    if (dynamic_cast<LayerIcon *>(icon) || dynamic_cast<EffectActorIcon *>(icon)) {
        // These two icons return here, before any start point, second composite pass or waypoint
        // call, so they never get a start point or a path of their own.
        static_cast<CompositeActorIcon *>(icon)->createMemberIcons(icon);
        return icon;
    }
    // A polygon's start point also edits its nodes.
    if (auto *polygon = dynamic_cast<PolygonActor *>(element))
        icon->addChild(new PolygonNodeIcon(core, icon, polygon), false, -1);
    else
        icon->addChild(new StartPointIcon(core, icon, element), false, -1);
    // Members are added after the start point and before the waypoints. The qualified
    // ActorIcon::createWaypointIcons call below bypasses virtual dispatch, so the base version
    // runs for every icon kind and no subclass override is used.
    if (auto *composite = dynamic_cast<CompositeActorIcon *>(icon))
        composite->createMemberIcons(composite);
    // Each member icon made its own waypoint icons when it was made: the container's own only,
    // or every member's path would show twice (and its inverting lines cancel out).
    icon->ActorIcon::createWaypointIcons();
    return icon;
}
