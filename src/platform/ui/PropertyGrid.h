#pragma once
// A vertical property grid: one row per setting, the caption at the left and the
// editor of a field of the data source at the right; category rows group them and
// fold; a row may hang under another row (a setting that depends on it).
//
// Rows are found by name. A row made read-only keeps showing its value, refuses
// changes and shows its caption and value in grey; a hidden row is not shown at all.
// The focused row is the grid's current row; it follows the focus of the editors.

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QHash>
#include <QTreeWidget>

#include <functional>

class QToolButton;

namespace platform::ui {

class DataControl;
class PropertyGrid;

enum class PropertyEditor {
    Category,    // no editor: a caption that groups the rows under it
    Text,        // DBEdit
    Check,       // DBCheckBox (checked / unchecked values)
    Combo,       // DBComboBox (captions and values)
    Radio,       // DBRadioGroup (captions and values, side by side)
    LookUp,      // DBEdit with a button (onButtonClick; F3 clicks it)
    LookupList,  // DBLookupComboBox over the rows of a look-up query
    Spin,        // DBSpinEdit
    Date,        // DBDateEdit
    Time,        // DBTimeEdit
    Memo,        // DBMemo
};

class PropertyRow : public QObject {
    Q_OBJECT

public:
    const QString& name() const { return name_; }
    PropertyEditor kind() const { return kind_; }
    bool isCategory() const { return kind_ == PropertyEditor::Category; }
    const QString& fieldName() const { return field_; }
    PropertyGrid* grid() const { return grid_; }
    PropertyRow* parentRow() const { return parent_; }
    QList<PropertyRow*> childRows() const;

    QString caption() const;
    void setCaption(const QString& caption);
    void setHint(const QString& hint);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    bool isVisible() const;
    void setVisible(bool visible);
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // The data control of the row (nullptr for a category).
    QWidget* editor() const { return editor_; }
    DataControl* dataControl() const;
    template <class T>
    T* editorAs() const
    {
        return qobject_cast<T*>(editor_);
    }
    // The button of a look-up row (nullptr otherwise) and what it does.
    QToolButton* button() const { return button_; }
    std::function<void()> onButtonClick;

signals:
    // The field of the row took a new value (from the editor or from elsewhere).
    void valueChanged();
    // The look-up button was clicked (after onButtonClick ran).
    void buttonClicked();

private:
    friend class PropertyGrid;
    PropertyRow(PropertyGrid* grid, const QString& name, PropertyEditor kind, const QString& field, PropertyRow* parent);
    void clickButton();

    PropertyGrid* grid_;
    QString name_;
    PropertyEditor kind_;
    QString field_;
    PropertyRow* parent_;
    QTreeWidgetItem* item_ = nullptr;
    QWidget* cell_ = nullptr;
    QWidget* editor_ = nullptr;
    QToolButton* button_ = nullptr;
    bool readOnly_ = false;
};

class PropertyGrid : public QTreeWidget {
    Q_OBJECT

public:
    explicit PropertyGrid(QWidget* parent = nullptr);
    ~PropertyGrid() override;

    platform::data::DataSource* dataSource() const { return source_; }
    // Binds every editor row to this data source (rows added later bind to it too).
    void setDataSource(platform::data::DataSource* source);

    // Rows are appended under parent (a category or an editor row), or at the top level.
    PropertyRow* addCategory(const QString& name, const QString& caption, PropertyRow* parent = nullptr);
    PropertyRow* addTextRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent = nullptr);
    // checkedText / uncheckedText: the captions shown beside the box for each state (e.g. "Sim" / "Não").
    PropertyRow* addCheckRow(const QString& name, const QString& caption, const QString& field,
                             const QString& checkedValue = QStringLiteral("1"),
                             const QString& uncheckedValue = QStringLiteral("0"), PropertyRow* parent = nullptr,
                             const QString& checkedText = {}, const QString& uncheckedText = {});
    PropertyRow* addComboRow(const QString& name, const QString& caption, const QString& field, const QStringList& items,
                             const QStringList& values = {}, PropertyRow* parent = nullptr);
    PropertyRow* addRadioRow(const QString& name, const QString& caption, const QString& field, const QStringList& items,
                             const QStringList& values = {}, PropertyRow* parent = nullptr);
    // field may be empty: a text the screen sets itself, with its button.
    PropertyRow* addLookupRow(const QString& name, const QString& caption, const QString& field,
                              PropertyRow* parent = nullptr);
    PropertyRow* addLookupListRow(const QString& name, const QString& caption, const QString& field,
                                  platform::data::DataSource* listSource, const QString& keyField,
                                  const QString& listFields, PropertyRow* parent = nullptr);
    PropertyRow* addSpinRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent = nullptr);
    PropertyRow* addDateRow(const QString& name, const QString& caption, const QString& field, PropertyRow* parent = nullptr);
    PropertyRow* addTimeRow(const QString& name, const QString& caption, const QString& field,
                            TimeStorage storage = TimeStorage::Automatic, PropertyRow* parent = nullptr);
    PropertyRow* addMemoRow(const QString& name, const QString& caption, const QString& field, int lines = 3,
                            PropertyRow* parent = nullptr);

    PropertyRow* row(const QString& name) const;
    // The row whose value cell holds the widget (its editor or a part of it), or nullptr.
    PropertyRow* rowOf(QWidget* w) const;
    const QList<PropertyRow*>& rows() const { return rows_; }

    PropertyRow* focusedRow() const;
    // Makes the row the current one; when the focus is in the grid it moves into the row's editor.
    void setFocusedRow(PropertyRow* row);

    int captionWidth() const { return columnWidth(0); }
    void setCaptionWidth(int pixels) { setColumnWidth(0, pixels); }

signals:
    void focusedRowChanged(PropertyRow* row);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PropertyRow* addRow(const QString& name, const QString& caption, PropertyEditor kind, const QString& field,
                        PropertyRow* parent, QWidget* editor);
    PropertyRow* rowOfItem(const QTreeWidgetItem* item) const;
    void updateRowHeight(PropertyRow* row);
    bool focusIsInside() const;
    void focusEditor(PropertyRow* row);
    int rowHeight() const;

    QPointer<platform::data::DataSource> source_;
    QList<PropertyRow*> rows_;
    QHash<QString, PropertyRow*> byName_;
    QHash<const QTreeWidgetItem*, PropertyRow*> byItem_;
};

}  // namespace platform::ui
