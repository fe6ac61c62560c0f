/*
 * Wraps a production in a changed update, keeping the production both as the update's source and
 * in its own field.
 */
#include "document/ProductionChangedUpdate.h"

#include "document/Production.h"

ProductionChangedUpdate::ProductionChangedUpdate(Production *production)
    : UpdateData(production, UpdateData::kChanged), production(production) {}
