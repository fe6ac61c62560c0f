#pragma once
// Kind-2 notice of the production manager: the production was replaced. Sent with null before
// the old production is destroyed, then with the new one. Made on the stack for one notify;
// observers must not keep it.

#include "model/UpdateData.h"

class Production;

class ProductionChangedUpdate : public UpdateData {
public:
    explicit ProductionChangedUpdate(Production *production);
    Production *getProduction() const { return production; }

private:
    Production *production;
};
