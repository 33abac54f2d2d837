#pragma once
// Field types the datasets deliver, and the mapping of database column types to them:
// decimals become 64-bit floating point, integers of up to 2/4/8 digits become
// 8/16/32-bit integers, dates become date-times; wider integers keep the driver's default.

#include "platform/data/SqlType.h"

#include <QMetaType>
#include <QVariant>

namespace platform::data {

enum class FieldType { Unknown, Int8, Int16, Int32, Int64, Float, String, Memo, Blob, DateTime };

// What the engine tells about a result column.
struct ColumnInfo {
    bool known = false;  // false: nothing declared (an expression); decided from the values
    SqlType type;
    int engineType = 0;  // the driver's own type of the column, where a dialect needs it
};

FieldType mapFieldType(const ColumnInfo& info);

// The field type a value of unknown origin gets (expressions without a declared type).
FieldType fieldTypeOfValue(const QVariant& value);

// Converts a value read from the engine to the field's type (null stays null, typed).
QVariant toFieldValue(const QVariant& raw, FieldType type);

// QMetaType used to hold values of a field type.
QMetaType metaTypeOf(FieldType type);

bool isIntegerType(FieldType type);

}  // namespace platform::data
