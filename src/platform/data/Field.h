#pragma once
// A column of a query's result: name, type, the current row's value, how it is
// shown, and how it takes part when the row is written back.

#include "platform/data/FieldType.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QVariant>

namespace platform::data {

class Query;

// How a field takes part in the statements that write a row back.
enum class UpdateFlag : unsigned {
    Update = 0x1,  // written by INSERT and UPDATE
    Where = 0x2,   // compared with its old value to locate the row for UPDATE and DELETE
    Key = 0x4,     // part of the row's key (used to find the row again after a refresh)
};
Q_DECLARE_FLAGS(UpdateFlags, UpdateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(UpdateFlags)

class Field {
public:
    Field(Query* dataSet, int index, const QString& name, FieldType type, int size);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Query* dataSet() const { return dataSet_; }
    int index() const { return index_; }
    const QString& name() const { return name_; }
    FieldType type() const { return type_; }
    int size() const { return size_; }  // width of a text column; 0 when unknown

    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString& label) { label_ = label; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Value in the current row (the edit buffer while editing or inserting); typed null when there is no row.
    QVariant value() const;
    // The value when the current edit began; null while inserting; outside editing, the row's value.
    QVariant oldValue() const;
    bool isNull() const { return value().isNull(); }

    // Assigns a value converted to the field's type (texts may be typed the Brazilian way:
    // "1.234,56", "31/12/2024"; an empty text is null). Only while editing or inserting.
    // Throws DatabaseError for a value that does not convert or a read-only field.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }

    QString asString() const;  // the default text of the value ("" for null)
    int asInt() const;         // 0 for null
    qint64 asLargeInt() const;
    double asFloat() const;    // 0 for null
    QDateTime asDateTime() const;  // invalid for null

    // Assigned since the current edit or insert began.
    bool isModified() const;

    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }
    // The current value as shown: display format applied, Brazilian separators.
    QString displayText() const { return textOf(value()); }
    // How any value of this field is shown (grids show rows other than the current one).
    QString textOf(const QVariant& value) const;

    // A post refuses a null value (when the query checks required fields).
    bool isRequired() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // A secret (a password of an outside service): the statements that write the row
    // log its value masked, and error messages leave it out.
    bool isSecret() const { return secret_; }
    void setSecret(bool secret) { secret_ = secret; }

    UpdateFlags updateFlags() const { return flags_; }
    void setUpdateFlags(UpdateFlags flags) { flags_ = flags; }
    bool hasFlag(UpdateFlag flag) const { return flags_.testFlag(flag); }
    void setFlag(UpdateFlag flag, bool on = true) { flags_.setFlag(flag, on); }

    // Converts a value to this field's type as setValue does (throws DatabaseError).
    QVariant convert(const QVariant& value) const;

private:
    friend class Query;

    Query* dataSet_;
    int index_;
    QString name_;
    FieldType type_;
    int size_;
    QString label_;
    QString displayFormat_;
    bool visible_ = true;
    bool required_ = false;
    bool readOnly_ = false;
    bool secret_ = false;
    UpdateFlags flags_ = UpdateFlag::Update | UpdateFlag::Where;
};

}  // namespace platform::data
