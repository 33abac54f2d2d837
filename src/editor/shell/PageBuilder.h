#pragma once
// Fills the editor's tab pages from the column catalogue: each column of a tab
// gets the editor its kind calls for, inside group boxes that follow the column's
// group path, on a scrolling page, so that every column of the row is visible
// and editable. Controls are named after their column unless the editor's rules
// know them by an older name (see controlNames()).

#include <QHash>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace platform::data {
class DataSource;
}

namespace parameters {
struct Column;
}

namespace editor {

// The names a column's controls carry: the editing control (the code edit of a
// reference) and its caption label.
struct ControlName {
    QString edit;
    QString label;
};

// Columns whose controls the save rules and the shell address by name.
const QHash<QString, ControlName>& controlNames();

class PageBuilder {
public:
    explicit PageBuilder(platform::data::DataSource* source);

    // Puts the columns of the catalogue's tab `tabCaption` on `page`, in a scroll area.
    void fill(QWidget* page, const QString& tabCaption);

    // The control that edits a column (the code edit of a reference), or nullptr.
    QWidget* controlOf(const QString& column) const { return controls_.value(column.toUpper()); }
    // The caption label of a column, or nullptr (check boxes and radio groups carry their own).
    QLabel* labelOf(const QString& column) const { return labels_.value(column.toUpper()); }

    // The tab captions of the catalogue, in the order the columns come.
    static QStringList tabCaptions();

private:
    QWidget* editorFor(const parameters::Column& column, QWidget* parent, QLabel*& label);

    platform::data::DataSource* source_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QLabel*> labels_;
};

}  // namespace editor
