/*
 * Stops the visit at the first script whose dynamic type equals wantedType exactly; scripts of
 * derived types do not match.
 */
#include "document/ScriptTypeFinder.h"

#include "document/AbstractScript.h"

void ScriptTypeFinder::visitScript(AbstractScript *script) {
    if (std::type_index(typeid(*script)) == wantedType) {
        foundScript = script;
        setDone(true);
    }
}
