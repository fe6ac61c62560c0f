/*
 * Defines the interface's virtual destructor out of line, and nothing more.
 */
#include "didavude/WindowServices.h"

WindowServices::~WindowServices() = default;
