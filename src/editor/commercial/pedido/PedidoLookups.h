#pragma once
// The code fields of the "Pedido" tab with a search button: the default collection
// species, the cost index, the sales campaign's SMS and link-shortening services and
// texts, and the e-mail text of the price-release notification.

#include "editor/common/LookupInstance.h"

#include <QVector>

namespace editor {

const QVector<LookupInstance>& pedidoLookups();
// The instance of a code column (the tab's own table holds every one it uses).
const LookupInstance& pedidoLookup(const QString& codeColumn);

}  // namespace editor
