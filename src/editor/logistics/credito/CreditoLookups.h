#pragma once
// The code fields of the credit and collection tab.

#include "editor/common/LookupInstance.h"

namespace editor {

const QVector<LookupInstance>& creditoLookups();

}  // namespace editor
