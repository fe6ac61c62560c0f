/*
 * Holds the product's strings and registers the newest ProductInfo as the one getProductInfo
 * returns: the constructor sets the registration and the destructor clears it. fileFilter and
 * noticeLine are built through the virtual getters, so a subclass that overrides a getter changes
 * them too.
 */
#include "document/production/ProductInfo.h"

#include <utility>

namespace {
ProductInfo *registeredInfo = nullptr;
} // namespace

ProductInfo *getProductInfo() { return registeredInfo; }

ProductInfo::ProductInfo(std::string companyName, std::string homePage, std::string secondWebPage,
                         std::string designExtension, std::string playerExtension,
                         std::string helpFileName)
    : designExt(std::move(designExtension)), playerExt(std::move(playerExtension)),
      company(std::move(companyName)), home(std::move(homePage)),
      secondPage(std::move(secondWebPage)), helpFile(std::move(helpFileName)) {
    // A later instance replaces an earlier one here without notice to it.
    registeredInfo = this;
}

ProductInfo::~ProductInfo() {
    // Checked so that destroying an instance that was already replaced leaves the newer
    // registration in place.
    if (registeredInfo == this)
        registeredInfo = nullptr;
}

std::string ProductInfo::fileFilter() const {
    // productName is pure virtual, so the filter can only be built once a subclass object exists.
    const std::string name = productName();
    return name + " Studio Files (*." + designExtension() + ")|*." + designExtension() + "|" +
           name + " Player Files (*." + playerExtension() + ")|*." + playerExtension() +
           "|All Files (*.*)|*.*|";
}

std::string ProductInfo::designExtension() const { return designExt; }
std::string ProductInfo::playerExtension() const { return playerExt; }
std::string ProductInfo::noticeLine() const { return "Copyright (c) " + companyName(); }
std::string ProductInfo::homePage() const { return home; }
std::string ProductInfo::secondWebPage() const { return secondPage; }
std::string ProductInfo::helpFileName() const { return helpFile; }
std::string ProductInfo::companyName() const { return company; }
