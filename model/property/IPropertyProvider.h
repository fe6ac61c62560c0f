#pragma once
// The contract between a model object and whoever edits its properties. A provider describes
// itself as a list of newly made property values and takes edited values back by their key.
// Property lists own their entries: deleting or flushing the list deletes the values.

#include "model/property/AbstractProperty.h"
#include "util/HvVector.h"

class Subject;

using PropertyList = HvVector<AbstractProperty *>;

class IPropertyProvider {
public:
    virtual ~IPropertyProvider();

    // The providing object as a subject.
    virtual Subject *getSubject() = 0;
    // Appends new property values describing the provider; the caller owns them. The int
    // carries nothing the providers use.
    virtual void getProperties(PropertyList *list, int flags) = 0;
    virtual bool hasProperties() = 0;
    // Takes over the value of one edited property whose key the provider knows; others are
    // ignored or handed to the base class.
    virtual void applyProperty(AbstractProperty *property) = 0;
    // Applies every entry of the list in order; a group of properties member by member.
    virtual void applyProperties(PropertyList *list) = 0;
};
