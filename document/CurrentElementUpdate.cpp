/*
 * Wraps a design element in a changed update, keeping the element both as the update's source and
 * in its own field.
 */
#include "document/CurrentElementUpdate.h"

#include "document/DesignElement.h"

CurrentElementUpdate::CurrentElementUpdate(DesignElement *element)
    : UpdateData(element, UpdateData::kChanged), element(element) {}
