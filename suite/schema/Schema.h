#pragma once
// Description of the suite's tables and sequences that this system reads or
// writes. Several source files declare tables into one builder, each table and
// sequence in exactly one of them (the area that owns it), with all the columns any
// area uses; a second declaration is refused, so no two files can disagree on a
// table's key or a column's type.

#include "platform/data/SqlType.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace suite {

using platform::data::ColumnDef;
using platform::data::SqlType;
using platform::data::TableDef;

class SchemaBuilder;

class TableBuilder {
public:
    TableBuilder(SchemaBuilder& owner, int index) : owner_(owner), index_(index) {}
    // Primary key, given once.
    TableBuilder& key(const QStringList& columns);
    // Each column is declared once.
    TableBuilder& col(const QString& name, SqlType type, bool notNull = false, const QString& defaultSql = {});
    // Declares the column only when the table does not have it yet.
    TableBuilder& colIfMissing(const QString& name, SqlType type);
    // A secondary index over declared columns, for a statement that would otherwise read
    // the whole table; its name is declared once in the schema.
    TableBuilder& index(const QString& name, const QStringList& columns);
    // Shorthands for the usual types.
    TableBuilder& num(const QString& name, int precision, int scale = 0) { return col(name, SqlType::number(precision, scale)); }
    TableBuilder& flag(const QString& name) { return col(name, SqlType::number(1)); }
    TableBuilder& text(const QString& name, int width) { return col(name, SqlType::varchar(width)); }
    TableBuilder& date(const QString& name) { return col(name, SqlType::date()); }
    TableBuilder& memo(const QString& name) { return col(name, SqlType::longText()); }

private:
    SchemaBuilder& owner_;
    int index_;
};

// The builder's refusals (a table, column, key or sequence declared twice) throw
// std::logic_error naming what was repeated.
class SchemaBuilder {
public:
    // Declares the table (qualified "SCHEMA.NAME", any case).
    TableBuilder table(const QString& qualifiedName);
    // The table's declaration, created when no area declared it, to which only missing
    // columns are added (colIfMissing).
    TableBuilder tableToComplete(const QString& qualifiedName);
    void sequence(const QString& qualifiedName);

    const QVector<TableDef>& tables() const { return tables_; }
    const QStringList& sequences() const { return sequences_; }

private:
    friend class TableBuilder;
    int indexOf(const QString& upperName) const;
    int add(const QString& upperName);
    QVector<TableDef> tables_;
    QMap<QString, int> index_;
    QStringList sequences_;
};

// The areas that declare tables (one function per source file).
void declareCoreTables(SchemaBuilder& b);        // companies, users, configuration, jobs
void declareCommercialTables(SchemaBuilder& b);  // general, order, billing and ICMS areas
void declareLogisticsTables(SchemaBuilder& b);   // stock, freight, shipping, receiving, credit, returns, integration

// Every table of the stand-in, KORVA_VEN.PARAMETROS included (built from the column catalogue).
const QVector<TableDef>& suiteTables();
const QStringList& suiteSequences();
const TableDef* findTable(const QString& qualifiedName);

// The ten schemas of the suite.
const QStringList& suiteSchemas();

}  // namespace suite
