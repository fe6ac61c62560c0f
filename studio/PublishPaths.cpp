/*
 * Derives the folder and base name that published files are named after from a design's path, and
 * builds the credit comments and pages address from the product description. When there is no
 * description, each function falls back to a fixed credit or an empty value.
 */
#include "studio/PublishPaths.h"

#include "document/production/ProductInfo.h"

DesignPathParts splitDesignPath(const std::string &designPath) {
    DesignPathParts parts;
    const size_t slash = designPath.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? designPath : designPath.substr(slash + 1);
    if (slash != std::string::npos)
        parts.folder = designPath.substr(0, slash + 1);
    const size_t dot = file.rfind('.');
    // A dot at position 0 keeps the whole name, so ".kvd" stays ".kvd" rather than becoming empty;
    // "a.b.kvd" gives "a.b".
    parts.name = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    return parts;
}

std::string productCreditComment() {
    const ProductInfo *info = getProductInfo();
    if (!info)
        return "<!-- Kivo Studio -->";
    return "<!-- " + info->productName() + " Studio - " + info->noticeLine() + " -->";
}

std::string homePageComment() {
    const ProductInfo *info = getProductInfo();
    return "<!-- " + (info ? info->homePage() : std::string()) + " -->";
}

std::string productPagesAddress() {
    const ProductInfo *info = getProductInfo();
    std::string address = info ? info->secondWebPage() : std::string();
    // An empty address stays empty rather than becoming a lone "/".
    if (!address.empty() && address.back() != '/')
        address += '/';
    return address;
}
