#pragma once
// The tie between one control and one field of a data source: which field, whether
// the user may change it, and what the control must redo when the query moves.

#include "platform/data/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform::ui {

class FieldLink : public QObject {
    Q_OBJECT

public:
    explicit FieldLink(QObject* parent = nullptr);

    platform::data::DataSource* dataSource() const { return source_; }
    void setDataSource(platform::data::DataSource* source);
    const QString& fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    // A data source and a field name are set (the field itself may be missing while the query is closed).
    bool isBound() const { return source_ && !fieldName_.isEmpty(); }
    // The field of the open query, or nullptr.
    platform::data::Field* field() const;
    // The query is editing or inserting.
    bool isEditing() const;
    // The user may change the value now or by starting to type: the field exists, is not
    // read-only, and the query is editing or may enter edit (browsing with auto-edit on).
    bool canModify() const;
    // Called when the user starts to change the value: true when the query is (now)
    // editing or inserting. Errors of the query's edit pass on.
    bool edit();

signals:
    // Show the value again: another record, other rows, a closed query, a cancelled edit.
    void recordChanged();
    // The field was assigned.
    void fieldChanged();
    // The query entered or left edit or insert.
    void editingChanged();
    // A post is coming: write what the user typed into the field.
    void updateData();

private:
    void attach();

    QPointer<platform::data::DataSource> source_;
    QString fieldName_;
};

}  // namespace platform::ui
