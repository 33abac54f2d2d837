#pragma once
// A save rule run by a tab at the editor's own place for it in the save handler, so that
// its message comes where the user has always met it. The editor is the rules' context;
// without one the rule waits for the record's save, which runs every rule.

#include "editor/shell/TabHost.h"
#include "parameters/SaveRules.h"

namespace editor {

inline bool runSaveRule(TabHost& host, bool (*rule)(parameters::SaveContext&))
{
    auto* ctx = dynamic_cast<parameters::SaveContext*>(&host);
    return !ctx || rule(*ctx);
}

}  // namespace editor
