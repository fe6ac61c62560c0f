#pragma once
// Kind-2 notice of the production manager: a new element (or none, meaning the scene itself) is
// current. Made on the stack for one notify; observers must not keep it.

#include "model/UpdateData.h"

class DesignElement;

class CurrentElementUpdate : public UpdateData {
public:
    explicit CurrentElementUpdate(DesignElement *element);
    DesignElement *getElement() const { return element; }

private:
    DesignElement *element;
};
