#pragma once
// The code fields of the "Integração" tab with a search button: the toll expense, the
// integration APIs of the route planner and of the monitoring services, and the fields of
// the Safe Trace, pre-registration and Multi CTe pages.

#include "editor/common/LookupInstance.h"

#include <QVector>

namespace editor {

const QVector<LookupInstance>& integracaoLookups();

// The integration APIs as every API field of the tab lists them ("Código", "Nome").
const LookupInstance& integrationApiLookup();

}  // namespace editor
