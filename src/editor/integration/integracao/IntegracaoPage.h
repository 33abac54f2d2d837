#pragma once
// Small pieces the pages of the "Integração" tab are laid out with.

#include <QString>

class QLabel;
class QWidget;

namespace editor {

class PageBuilder;

// A caption label of a control the tab makes itself.
QLabel* captionLabel(const QString& text, const char* name, QWidget* parent);
// The control of a column, without a caption of its own (a check box or a group of choices),
// under the screen's name.
QWidget* named(QWidget* parent, PageBuilder& builder, const char* column, const char* name);
// A panel of the page, shown or hidden as a whole.
QWidget* panel(QWidget* parent, const char* name);
// A folder path: chosen with its button, never typed.
QWidget* folderField(QWidget* control, const char* name);
// A password of an outside service: stored as typed, every character shown as "*".
QWidget* masked(QWidget* control, const char* name);
// The captions of the forms inside a page take one width, so that their fields line up.
void alignCaptions(QWidget* page);

}  // namespace editor
