#pragma once
// The look-ups of the "ICMS" tab's code fields.

#include "editor/common/LookupInstance.h"

namespace editor {

const QVector<LookupInstance>& icmsLookups();

}  // namespace editor
