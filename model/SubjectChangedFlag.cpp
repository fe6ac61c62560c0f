/*
 * Keeps the flag in one file-local bool that only these two functions reach.
 */
#include "model/SubjectChangedFlag.h"

namespace {
bool subjectChangedFlag = false;
}

bool getSubjectChangedFlag() { return subjectChangedFlag; }

void setSubjectChangedFlag(bool changed) { subjectChangedFlag = changed; }
