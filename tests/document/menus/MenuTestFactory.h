#pragma once
// The class factory of the menu tests: the model's factory plus the menu classes, which files
// may not hold yet (see ModelClassFactoryTest).

#include "document/files/ModelClassFactory.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "trov/ClassFactory.h"

namespace menu_test {

inline Pobject *makeWithMenus(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case MenuActor::classId:
        return new MenuActor(in);
    case MenuItem::classId:
        return new MenuItem(in);
    case TextDecoration::classId:
        return new TextDecoration(in);
    case BulletDecoration::classId:
        return new BulletDecoration(in);
    case HighlightDecoration::classId:
        return new HighlightDecoration(in);
    case BorderDecoration::classId:
        return new BorderDecoration(in);
    default:
        return ModelClassFactory::create(classId, in);
    }
}

struct ModelFactory {
    ModelFactory() : guard(&makeWithMenus) {}
    ScopedModelObjectFactory guard;
};

} // namespace menu_test
