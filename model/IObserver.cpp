/*
 * Only the interface's virtual destructor is defined here, out of line.
 */
#include "model/IObserver.h"

IObserver::~IObserver() = default;
