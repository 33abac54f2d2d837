#pragma once
// The code fields of the "Parâmetros Gerais" tab with a search button: carriers,
// default sales warehouse, stock price table and the transfer page's categories and carrier.

#include "editor/common/LookupInstance.h"

#include <QVector>

namespace editor {

const QVector<LookupInstance>& geralLookups();

}  // namespace editor
