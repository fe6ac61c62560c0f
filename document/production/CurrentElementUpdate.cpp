/*
 * Passes the element as the notice's subject with kind kChanged, and keeps it for getElement.
 */
#include "document/production/CurrentElementUpdate.h"

#include "document/elements/DesignElement.h"

CurrentElementUpdate::CurrentElementUpdate(DesignElement *element)
    : UpdateData(element, UpdateData::kChanged), element(element) {}
