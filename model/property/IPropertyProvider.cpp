/*
 * The out-of-line virtual destructor of the provider interface; it does nothing.
 */
#include "model/property/IPropertyProvider.h"

IPropertyProvider::~IPropertyProvider() = default;
