#pragma once
// The Enter key of a form, seen before the focused control:
// - in a data grid it moves the grid's selected column one to the right (from the
//   last column to the first, same row), and the key still reaches the grid (from a
//   cell being edited, the move writes the cell and closes its editor);
// - in a multi-line text box it is a new line (unless newLineInMultiLine is false,
//   then such a box is treated as any other control);
// - anywhere else it is swallowed and the focus moves to the next control in tab
//   order, as Tab would.
// Pop-ups and other windows (message boxes, dialogs opened from the form) are not affected.

class QObject;
class QWidget;

namespace platform::ui {

// Installs the rule on the form; it lives as long as the form. Answers the rule object.
QObject* installEnterKeyRule(QWidget* form, bool newLineInMultiLine = true);

}  // namespace platform::ui
