#pragma once
// Engine-neutral column types and table definitions. Each dialect turns them
// into its own DDL; the field-type mapping of the dataset reads them back.

#include <QString>
#include <QStringList>
#include <QVector>

namespace platform::data {

struct SqlType {
    enum class Base { Number, Varchar, Date, LongText, Blob };
    Base base = Base::Number;
    int precision = 0;  // Number: digits (0 = unconstrained); Varchar: width
    int scale = 0;      // Number: decimals

    static constexpr SqlType number(int precision, int scale = 0) { return {Base::Number, precision, scale}; }
    static constexpr SqlType varchar(int width) { return {Base::Varchar, width, 0}; }
    static constexpr SqlType date() { return {Base::Date, 0, 0}; }
    static constexpr SqlType longText() { return {Base::LongText, 0, 0}; }
    static constexpr SqlType blob() { return {Base::Blob, 0, 0}; }

    friend bool operator==(const SqlType&, const SqlType&) = default;
};

struct ColumnDef {
    QString name;
    SqlType type;
    bool notNull = false;
    QString defaultSql;  // portable literal, empty for none
};

// A secondary index of a table; its name is unique within the table's schema.
struct IndexDef {
    QString name;
    QStringList columns;
};

struct TableDef {
    QString schema;  // e.g. "KORVA_VEN"
    QString name;    // e.g. "PARAMETROS"
    QVector<ColumnDef> columns;
    QStringList primaryKey;
    QVector<IndexDef> indexes = {};

    QString qualifiedName() const { return schema.isEmpty() ? name : schema + QLatin1Char('.') + name; }
};

}  // namespace platform::data
