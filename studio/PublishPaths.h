#pragma once
// The parts of a design's path that publishing names its files after, and the credit lines of
// the product that its pages carry.

#include <string>

struct DesignPathParts {
    // The design's folder with its final separator; empty for a bare file name.
    std::string folder;
    // The file name without its extension ("show" for ".../show.kvd").
    std::string name;
};

// Splits at the last "/" or "\"; the extension is what follows the name's last dot.
DesignPathParts splitDesignPath(const std::string &designPath);

// "<!-- <product> Studio - <maker's notice> -->" from the product description.
std::string productCreditComment();
// "<!-- <home page> -->".
std::string homePageComment();
// The product's second web page (its own pages), with a final "/".
std::string productPagesAddress();
