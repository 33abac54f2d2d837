#pragma once
// A form of a tab's own page: the tab adds the controls of its columns row by row, in the
// screen's order, each with its caption label; the page builder makes the controls.

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

namespace editor {

class PageBuilder;

class PageForm {
public:
    PageForm(PageBuilder& builder, QWidget* page);

    QFormLayout* layout() const { return form_; }
    QWidget* page() const { return page_; }

    // The control of a column on a row of its own; a caption given replaces the column's.
    QWidget* add(const char* column, const QString& caption = {});
    // A control followed by a unit ("%", "Dias").
    QWidget* addWithUnit(const char* column, const QString& unit);
    // A control followed by a button of the tab's own (the button goes onto the page).
    QWidget* addWithButton(const char* column, QWidget* button);

private:
    QWidget* addFollowedBy(const char* column, QWidget* after, bool controlGrows);

    PageBuilder& builder_;
    QWidget* page_;
    QFormLayout* form_;
};

}  // namespace editor
