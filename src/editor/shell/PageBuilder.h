#pragma once
// Fills the editor's tab pages from the column catalogue: each column of a tab
// gets the editor its kind calls for, inside group boxes that follow the column's
// group path, on a scrolling page, so that every column of the row is visible
// and editable. Controls are named after their column unless the editor's rules
// know them by an older name (see controlNames()).

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QWidget;

namespace platform::data {
class DataSource;
}

namespace parameters {
struct Column;
}

namespace platform::ui {
class CodeLookupField;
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

    // Puts the columns of the catalogue's tab `tabCaption` on `page`, in a scroll area,
    // leaving out the columns in `placed` (a tab that lays them out itself). With a group
    // path, only the columns inside that group (a page of the tab), their boxes below it.
    void fill(QWidget* page, const QString& tabCaption, const QSet<QString>& placed = {}, const QStringList& groupPath = {});

    // A scroll area filling the page, scrolling down only: the widget to lay the page's
    // controls on.
    static QWidget* scrollingContent(QWidget* page);

    // The control a column's kind calls for, on `parent` (its caption label in `label`,
    // or nullptr when the control carries its own caption), known from now on by controlOf.
    QWidget* createControl(const QString& column, QWidget* parent, QLabel*& label);
    // Makes a control of the tab's own known as the one that edits a column.
    void addControl(const QString& column, QWidget* control) { controls_.insert(column.toUpper(), control); }

    // Runs for every code field the builder creates, to give it its look-up.
    std::function<void(platform::ui::CodeLookupField& field, const parameters::Column& column)> onLookupField;

    // The column whose text a column's control shows (a job hour shows its "HH:MM" text).
    static QString shownColumn(const QString& column);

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
