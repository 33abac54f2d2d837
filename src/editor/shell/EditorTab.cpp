#include "editor/shell/EditorTab.h"

#include "editor/shell/PageBuilder.h"

namespace editor {

EditorTab::EditorTab(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setObjectName(objectName);
}

void EditorTab::build(PageBuilder& builder)
{
    builder.fill(this, caption_);
}

}  // namespace editor
