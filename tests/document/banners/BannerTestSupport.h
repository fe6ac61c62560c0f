#pragma once
// A banner that measures with fixed widths, a 400 x 300 production to play it in, and the
// model's class factory.

#include "../elements/ElementTestSupport.h"
#include "document/banners/BannerActor.h"
#include "document/banners/BannerMetrics.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/TextDecoration.h"
#include "document/production/ProductionManager.h"

#include <string>

namespace banner_test {

// Every letter: A 1, B 10, C -1, so letter i's box starts at 10 x i; a text of n letters is
// 10 x n wide and as high as the font.
class FixedMetrics : public BannerMetrics {
public:
    platform::AbcWidth letterWidths(const LogFont &, unsigned char) const override {
        platform::AbcWidth widths;
        widths.a = 1;
        widths.b = 10;
        widths.c = -1;
        return widths;
    }
    platform::Size textExtent(const LogFont &font, const std::string &text) const override {
        return {static_cast<int32_t>(10 * text.size()), font.lfHeight};
    }
};

class FixedBanner : public BannerActor {
public:
    using BannerActor::BannerActor;

protected:
    const BannerMetrics &getMetrics() const override {
        static const FixedMetrics metrics;
        return metrics;
    }
};

// Installs the model's class factory for the lifetime of the object.
struct BannerFactory {
    BannerFactory() : guard(&ModelClassFactory::create) {}
    ScopedModelObjectFactory guard;
};

// A current 400 x 300 production.
struct Stage {
    Stage() {
        manager.setProduction(manager.newProduction());
        manager.setProductionSize(400, 300);
    }
    ProductionManager manager;
};

} // namespace banner_test
