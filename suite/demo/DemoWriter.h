#pragma once
// Bulk writing of the demo data: one prepared statement per table and column
// list, reused for every row, with the values bound in order.

#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace suite::demo {

// Inserts rows into one table. The table and every column must be declared
// in the suite's schema; a mistake there is a programming error and throws.
class TableWriter {
public:
    TableWriter(platform::data::Connection& c, const QString& table, const QStringList& columns);

    // One row, values in the order of the columns. Throws DatabaseError.
    void row(const QVariantList& values);
    qint64 rows() const { return rows_; }
    const QString& table() const { return table_; }

private:
    platform::data::Connection& c_;
    QString table_;
    int columnCount_ = 0;
    QSqlQuery query_;
    qint64 rows_ = 0;
};

// What the demo needs to know about the objects of an open database.
class Catalog {
public:
    explicit Catalog(platform::data::Connection& c) : c_(c) {}
    // True when the object exists and is a table that takes rows (not a view).
    bool isWritableTable(const QString& qualifiedName);
    // True when the table or view exists.
    bool exists(const QString& qualifiedName);
    qint64 rowCount(const QString& qualifiedName);

private:
    QString objectType(const QString& qualifiedName);
    platform::data::Connection& c_;
};

// Splits "SCHEMA.NAME" (upper case); the schema is empty for objects of the main database.
void splitName(const QString& qualifiedName, QString& schema, QString& name);

}  // namespace suite::demo
