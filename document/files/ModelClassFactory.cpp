/*
 * Builds the class table once, sorted by id, and looks ids up in it for the persistence library.
 * The helper templates make an entry for a class from its own classId, a name and a keeping kind,
 * and every entry's make is make<T>, which runs the class's streaming constructor. table() builds
 * the vector on first use, find searches it by binary search, and create turns a found entry into
 * a new object and an unknown id into null. install hands create to the library as its hook, so
 * reads made after it reach find.
 */
#include "document/files/ModelClassFactory.h"

#include "document/actions/ActionScript.h"
#include "document/actions/LegacyIntensityScript.h"
#include "document/actions/LegacyUrlLinkScript.h"
#include "document/banners/BannerActor.h"
#include "document/effects/AbsoluteTimeAnchor.h"
#include "document/effects/ActorSplitter.h"
#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/EffectTargetExpander.h"
#include "document/effects/ExImplodeEffect.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/FlyEffect.h"
#include "document/effects/IrisEffect.h"
#include "document/effects/NoEffect.h"
#include "document/effects/RelativeTimeAnchor.h"
#include "document/effects/RotateEffect.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/TextSplitter.h"
#include "document/effects/TimeAnchorHandle.h"
#include "document/effects/TypewriterEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/effects/WipeEffect.h"
#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/DesignElement.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/elements/TimedContainer.h"
#include "document/files/EmptyRecord.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "trov/ClassFactory.h"

#include <algorithm>

namespace {

// Each instantiation has exactly the signature of Entry::make, so its address fills that field and
// the table needs no other per-class code.
template <class T> Pobject *make(ObjInputStream &in) { return new T(in); }

// Taking the id from T::classId keeps a class from being paired with another class's id; the
// legacy entries below are spelled out because they use storedClassId instead.
template <class T> ModelClassFactory::Entry owned(const char *name) {
    return {T::classId, name, &make<T>, ModelClassFactory::Keeping::Owned};
}

template <class T> ModelClassFactory::Entry part(const char *name) {
    return {T::classId, name, &make<T>, ModelClassFactory::Keeping::ClaimedPart};
}

template <class T> ModelClassFactory::Entry neverKept(const char *name) {
    return {T::classId, name, &make<T>, ModelClassFactory::Keeping::NeverKept};
}

// Classes whose records no file of this system holds (abstract bases, walks, the shape library,
// the copied-actor set, profiles) have ids but no entry: their ids make nothing.
std::vector<ModelClassFactory::Entry> makeTable() {
    // Listed by kind, not by id; the sort below orders them for find. With a repeated id, find
    // would return only one of the entries.
    std::vector<ModelClassFactory::Entry> entries = {
        owned<Actor>("Actor"),
        owned<RectangleActor>("RectangleActor"),
        owned<EllipseActor>("EllipseActor"),
        owned<Production>("Production"),
        owned<Scene>("Scene"),
        owned<ColoredActor>("ColoredActor"),
        owned<DesignElement>("DesignElement"),
        owned<ScriptTrigger>("ScriptTrigger"),
        owned<ActorContainer>("ActorContainer"),
        owned<TimedContainer>("TimedContainer"),
        owned<AttributeScript>("AttributeScript"),
        owned<ActionScript>("ActionScript"),
        // Superseded records, read as their successors (whose ids they report and write).
        {LegacyIntensityScript::storedClassId, "LegacyIntensityScript",
         &make<LegacyIntensityScript>, ModelClassFactory::Keeping::Owned},
        {LegacyUrlLinkScript::storedClassId, "LegacyUrlLinkScript", &make<LegacyUrlLinkScript>,
         ModelClassFactory::Keeping::Owned},
        owned<ColorScript>("ColorScript"),
        owned<PathScript>("PathScript"),
        owned<WaypointScript>("WaypointScript"),
        // Tracks are rebuilt by their trigger; a stored one is read and then dropped.
        neverKept<ScriptGroup>("ScriptGroup"),
        neverKept<EmptyRecord>("EmptyRecord"),
        owned<CompositeActor>("CompositeActor"),
        owned<ActorGroup>("ActorGroup"),
        owned<Layer>("Layer"),
        owned<PolygonActor>("PolygonActor"),
        owned<TextActor>("TextActor"),
        owned<MultiLineTextActor>("MultiLineTextActor"),
        owned<ImageActor>("ImageActor"),
        owned<MediaActor>("MediaActor"),
        // Menus; each item and decoration belongs to the one menu that claims it.
        owned<MenuActor>("MenuActor"),
        part<MenuItem>("MenuItem"),
        part<TextDecoration>("TextDecoration"),
        part<BulletDecoration>("BulletDecoration"),
        part<HighlightDecoration>("HighlightDecoration"),
        part<BorderDecoration>("BorderDecoration"),
        // Banners; each claims its caption style.
        owned<BannerActor>("BannerActor"),
        // Effect actors with their phases, anchors and effects.
        owned<EffectActor>("EffectActor"),
        owned<EffectScript>("EffectScript"),
        part<AbsoluteTimeAnchor>("AbsoluteTimeAnchor"),
        part<RelativeTimeAnchor>("RelativeTimeAnchor"),
        part<TimeAnchorHandle>("TimeAnchorHandle"),
        part<FadeEffect>("FadeEffect"),
        part<SlideEffect>("SlideEffect"),
        part<RotateEffect>("RotateEffect"),
        part<NoEffect>("NoEffect"),
        part<WaveEffect>("WaveEffect"),
        part<RotateScaleEffect>("RotateScaleEffect"),
        part<FlyEffect>("FlyEffect"),
        part<TypewriterEffect>("TypewriterEffect"),
        part<ExImplodeEffect>("ExImplodeEffect"),
        part<CompressEffect>("CompressEffect"),
        part<WipeEffect>("WipeEffect"),
        part<IrisEffect>("IrisEffect"),
        // Known ids that no file holds: nothing claims one, so a read ends it as a stray.
        part<EffectTargetExpander>("EffectTargetExpander"),
        part<ActorSplitter>("ActorSplitter"),
        part<TextSplitter>("TextSplitter"),
    };
    // Required by find's lower_bound, which assumes ascending ids; unsorted, lookups could miss
    // entries that are present.
    std::sort(entries.begin(), entries.end(),
              [](const auto &a, const auto &b) { return a.classId < b.classId; });
    return entries;
}

} // namespace

const std::vector<ModelClassFactory::Entry> &ModelClassFactory::table() {
    // A function-local static: built on the first call, initialised once even if several threads
    // make that call, and the same vector afterwards, so the entry pointers that find returns stay
    // valid.
    static const std::vector<Entry> entries = makeTable();
    return entries;
}

const ModelClassFactory::Entry *ModelClassFactory::find(int16_t classId) {
    const std::vector<Entry> &entries = table();
    // Gives the first entry whose id is not below classId; if the table held only 1138 and 7101, a
    // search for 2000 would land on 7101, fail the equality test below and give null.
    auto it = std::lower_bound(entries.begin(), entries.end(), classId,
                               [](const Entry &entry, int16_t id) { return entry.classId < id; });
    // The end check comes first, so an id above every entry is never dereferenced.
    return it != entries.end() && it->classId == classId ? &*it : nullptr;
}

Pobject *ModelClassFactory::create(int16_t classId, ObjInputStream &in) {
    const Entry *entry = find(classId);
    // An unknown id is not an error here; the caller decides what a null object means.
    return entry ? entry->make(in) : nullptr;
}

// After this, readFile finds a factory installed and does not push its own scoped one.
void ModelClassFactory::install() { setModelObjectFactory(&ModelClassFactory::create); }
