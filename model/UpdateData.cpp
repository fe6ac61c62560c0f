/*
 * UpdateData's out-of-line virtual destructor; it has nothing to release.
 */
#include "model/UpdateData.h"

UpdateData::~UpdateData() = default;
