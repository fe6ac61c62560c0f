#pragma once
// The process-wide subject-changed flag: raised by every Subject::notify, used by the studio as
// its design-modified flag. Operations that are not edits save and restore it. False at start.

bool getSubjectChangedFlag();
void setSubjectChangedFlag(bool changed);
