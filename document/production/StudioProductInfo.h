#pragma once
// The product description of both programs: "Kivo", design files "kvd", player files "kvp".

#include "document/production/ProductInfo.h"

class StudioProductInfo : public ProductInfo {
public:
    StudioProductInfo();
    std::string productName() const override;
};
