#pragma once
// A tab page of the parameter editor: its caption, the columns the page builder
// puts on it, and the named entry points through which the editor's show and
// save sequences reach the tab's own rules.

#include <QWidget>

namespace editor {

class PageBuilder;

class EditorTab : public QWidget {
    Q_OBJECT

public:
    EditorTab(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }

    // Puts the tab's columns on the page.
    void build(PageBuilder& builder);

private:
    QString caption_;
};

}  // namespace editor
