/*
 * Stops the walk at the first script of exactly the wanted type.
 */
#include "document/scripts/ScriptTypeFinder.h"

#include "document/scripts/AbstractScript.h"

void ScriptTypeFinder::visitScript(AbstractScript *script) {
    if (std::type_index(typeid(*script)) == wantedType) {
        foundScript = script;
        setDone(true);
    }
}
