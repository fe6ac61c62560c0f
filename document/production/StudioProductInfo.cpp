/*
 * Fills ProductInfo with fixed strings and returns a fixed product name.
 */
#include "document/production/StudioProductInfo.h"

StudioProductInfo::StudioProductInfo()
    : ProductInfo("Halvorn Software", "http://www.halvorn.example/",
                  "http://www.halvorn.example/kivo/", "kvd", "kvp", "kivo.hlp") {}

// Returns a literal, not one of the strings passed to ProductInfo.
std::string StudioProductInfo::productName() const { return "Kivo"; }
