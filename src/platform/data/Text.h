#pragma once
// Texts written in the source as UTF-8 literals (the users read Brazilian Portuguese,
// accents included).

#include <QString>

namespace platform::data {

// The UTF-8 literal as a QString; a null pointer gives a null string.
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace platform::data
