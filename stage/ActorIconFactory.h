#pragma once
// Chooses and builds the stage icon of a model element.

class Actor;
class Icon;
class StageRoduzCore;

// The icon of the element's class, or null for a class the stage does not show. An inactive
// icon (active false) is neither hit nor selected. A layer's icon gets one icon per member;
// every other icon gets its start-point icon first, a container's icon then its member icons,
// and last its waypoint icons.
Icon *createActorIcon(StageRoduzCore *core, Actor *element, bool active);
