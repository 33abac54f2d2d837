#pragma once
// The comment lines that mark, in a query's text, where a condition and a sort go:
// a new filter replaces what stands between them, a new sort everything from the
// sort marker to the end.

#include <QString>

namespace platform::data {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

}  // namespace platform::data
