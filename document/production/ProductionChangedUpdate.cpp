/*
 * Builds the kind-changed notice and keeps the production it names.
 */
#include "document/production/ProductionChangedUpdate.h"

#include "document/production/Production.h"

ProductionChangedUpdate::ProductionChangedUpdate(Production *production)
    : UpdateData(production, UpdateData::kChanged), production(production) {}
