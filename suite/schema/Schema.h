#pragma once
// Description of the suite's tables and sequences that this system reads or
// writes. Several source files declare tables into one builder; a table or
// column declared more than once is merged (the wider type wins), so each
// area can declare what it uses without coordinating with the others.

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
    // Primary key; the first declaration of a table's key wins.
    TableBuilder& key(const QStringList& columns);
    TableBuilder& col(const QString& name, SqlType type, bool notNull = false, const QString& defaultSql = {});
    // Declares the column only when the table does not have it yet.
    TableBuilder& colIfMissing(const QString& name, SqlType type);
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

class SchemaBuilder {
public:
    // Declares the table (qualified "SCHEMA.NAME", any case) or returns the existing declaration.
    TableBuilder table(const QString& qualifiedName);
    void sequence(const QString& qualifiedName);

    const QVector<TableDef>& tables() const { return tables_; }
    const QStringList& sequences() const { return sequences_; }
    // Tables whose key was declared differently in two places (the first declaration is kept).
    const QStringList& keyConflicts() const { return keyConflicts_; }
    // Columns declared as a number in one place and as a text or date in another: the
    // engines that do not convert between them would refuse comparisons of such columns.
    const QStringList& typeConflicts() const { return typeConflicts_; }

private:
    friend class TableBuilder;
    QVector<TableDef> tables_;
    QMap<QString, int> index_;
    QStringList sequences_;
    QStringList keyConflicts_;
    QStringList typeConflicts_;
};

// The areas that declare tables (one function per source file).
void declareCoreTables(SchemaBuilder& b);        // companies, users, configuration, jobs
void declareCommercialTables(SchemaBuilder& b);  // general, order, billing and ICMS areas
void declareLogisticsTables(SchemaBuilder& b);   // stock, freight, shipping, receiving, credit, returns, integration

// Every table of the stand-in, KORVA_VEN.PARAMETROS included (built from the column catalogue).
const QVector<TableDef>& suiteTables();
const QStringList& suiteSequences();
const QStringList& schemaKeyConflicts();
const QStringList& schemaTypeConflicts();
const TableDef* findTable(const QString& qualifiedName);

// The ten schemas of the suite.
const QStringList& suiteSchemas();

}  // namespace suite
