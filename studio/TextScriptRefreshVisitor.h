#pragma once
// After a wizard has rebuilt actors, every "Set multiline text" action lays its own text out
// again against the box it targets, and its line holder's play state follows, so the lines an
// action shows fit the box as it is now.

#include "document/scripts/ModelVisitor.h"

class TextScriptRefreshVisitor : public ModelVisitor {
public:
    void visitScript(AbstractScript *script) override;
};
