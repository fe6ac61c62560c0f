/*
 * Each definition takes the next id from the shared SwfCharacterIds counter when it is
 * constructed.
 */
#include "exporter/swf/SwfDefinitionTag.h"

#include "exporter/swf/SwfCharacterIds.h"

SwfDefinitionTag::SwfDefinitionTag() : id(SwfCharacterIds::next()) {}
