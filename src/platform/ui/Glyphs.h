#pragma once
// Small icons drawn for the controls (no image files to ship).

#include <QIcon>

namespace platform::ui {

QIcon calendarGlyph();
QIcon searchGlyph();

}  // namespace platform::ui
