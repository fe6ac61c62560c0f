#pragma once
// The product description: the product's name word, its file extensions, help file, maker and
// web addresses, and the open/save filter built from them. One instance exists per process; its
// constructor registers it so that the design reader and writer and the studio find it.

#include <string>

class ProductInfo {
public:
    ProductInfo(std::string companyName, std::string homePage, std::string secondWebPage,
                std::string designExtension, std::string playerExtension, std::string helpFileName);
    virtual ~ProductInfo();
    ProductInfo(const ProductInfo &) = delete;
    ProductInfo &operator=(const ProductInfo &) = delete;

    virtual std::string productName() const = 0;
    // "<name> Studio Files (*.kvd)|*.kvd|<name> Player Files (*.kvp)|*.kvp|All Files (*.*)|*.*|"
    virtual std::string fileFilter() const;
    // Extensions are given without the dot.
    virtual std::string designExtension() const;
    virtual std::string playerExtension() const;
    virtual std::string noticeLine() const;
    virtual std::string homePage() const;
    virtual std::string secondWebPage() const;
    virtual std::string helpFileName() const;
    virtual std::string companyName() const;

private:
    std::string designExt;
    std::string playerExt;
    std::string company;
    std::string home;
    std::string secondPage;
    std::string helpFile;
};

// The registered product description, or null before one is made and after it is gone.
ProductInfo *getProductInfo();
