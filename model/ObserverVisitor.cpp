/*
 * The out-of-line virtual destructor of ObserverVisitor; it has nothing to release.
 */
#include "model/ObserverVisitor.h"

ObserverVisitor::~ObserverVisitor() = default;
