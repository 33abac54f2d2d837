/*
 * Collects the table and sequence declarations of every area into one builder, refusing any
 * repeat, and keeps the result in a static built on first use. A TableBuilder holds only the
 * builder and its table's position, so each call looks the table up again in tables_; since tables
 * are only ever appended, a position stays valid even when the vector grows. built() runs the area
 * declarations first, then adds the parameter table and its indexes from the column catalogue, and
 * only then completes look-up tables. Table, column and sequence names are stored upper-case.
 */
#include "suite/schema/Schema.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/ParametrosVendaJobs.h"

#include <algorithm>
#include <stdexcept>

namespace suite {

namespace {

[[noreturn]] void refuse(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

}  // namespace

TableBuilder& TableBuilder::key(const QStringList& columns)
{
    TableDef& t = owner_.tables_[index_];
    // A key given as an empty list leaves primaryKey empty, so a later key() call on that table is
    // not refused.
    if (!t.primaryKey.isEmpty()) refuse(QStringLiteral("A chave da tabela %1 já foi declarada.").arg(t.qualifiedName()));
    for (const QString& c : columns) t.primaryKey << c.toUpper();
    return *this;
}

// Columns keep declaration order; the duplicate check compares upper-case names, so "Descricao"
// and "DESCRICAO" clash.
TableBuilder& TableBuilder::col(const QString& name, SqlType type, bool notNull, const QString& defaultSql)
{
    TableDef& t = owner_.tables_[index_];
    const QString up = name.toUpper();
    for (const ColumnDef& c : t.columns)
        if (c.name == up) refuse(QStringLiteral("A coluna %1.%2 já foi declarada.").arg(t.qualifiedName(), up));
    t.columns.push_back({up, type, notNull, defaultSql});
    return *this;
}

// An existing column is kept with its own type. Because built() completes look-ups after the areas
// have declared, the areas' widths win.
TableBuilder& TableBuilder::colIfMissing(const QString& name, SqlType type)
{
    const QString up = name.toUpper();
    for (const ColumnDef& c : owner_.tables_[index_].columns)
        if (c.name == up) return *this;
    return col(up, type);
}

TableBuilder& TableBuilder::index(const QString& name, const QStringList& columns)
{
    TableDef& t = owner_.tables_[index_];
    const QString up = name.toUpper();
    // Index names must be unique within the whole schema, not just within this table, so every
    // table in the schema is scanned.
    for (const TableDef& other : owner_.tables_)
        for (const platform::data::IndexDef& i : other.indexes)
            if (other.schema == t.schema && i.name == up) refuse(QStringLiteral("O índice %1.%2 já foi declarado.").arg(t.schema, up));
    platform::data::IndexDef def{up, {}};
    for (const QString& column : columns) {
        // The columns must already be declared on this table, so index() has to come after their
        // col() calls.
        const QString c = column.toUpper();
        const bool declared = std::any_of(t.columns.cbegin(), t.columns.cend(), [&c](const ColumnDef& d) { return d.name == c; });
        if (!declared) refuse(QStringLiteral("O índice %1 usa a coluna %2, que a tabela %3 não tem.").arg(up, c, t.qualifiedName()));
        def.columns << c;
    }
    t.indexes.push_back(def);
    return *this;
}

int SchemaBuilder::indexOf(const QString& upperName) const
{
    return index_.value(upperName, -1);
}

int SchemaBuilder::add(const QString& upperName)
{
    TableDef t;
    // Splits at the first dot: "KORVA_PCP.PALLET" gives schema KORVA_PCP and name PALLET; a name
    // without a dot gets an empty schema.
    const qsizetype dot = upperName.indexOf(QLatin1Char('.'));
    t.schema = dot < 0 ? QString() : upperName.left(dot);
    t.name = dot < 0 ? upperName : upperName.mid(dot + 1);
    tables_.push_back(t);
    const int i = int(tables_.size() - 1);
    index_.insert(upperName, i);
    return i;
}

TableBuilder SchemaBuilder::table(const QString& qualifiedName)
{
    const QString up = qualifiedName.trimmed().toUpper();
    if (indexOf(up) >= 0) refuse(QStringLiteral("A tabela %1 já foi declarada.").arg(up));
    return TableBuilder(*this, add(up));
}

TableBuilder SchemaBuilder::tableToComplete(const QString& qualifiedName)
{
    const QString up = qualifiedName.trimmed().toUpper();
    const int i = indexOf(up);
    return TableBuilder(*this, i >= 0 ? i : add(up));
}

void SchemaBuilder::sequence(const QString& qualifiedName)
{
    const QString up = qualifiedName.trimmed().toUpper();
    if (sequences_.contains(up)) refuse(QStringLiteral("A sequência %1 já foi declarada.").arg(up));
    sequences_ << up;
}

namespace {

struct Built {
    QVector<TableDef> tables;
    QStringList sequences;
    QMap<QString, int> index;
};

const Built& built()
{
    // Built once. If a refusal throws out of the lambda, initialisation is incomplete and the next
    // call to built() runs it again.
    static const Built b = [] {
        SchemaBuilder sb;
        declareCoreTables(sb);
        declareCommercialTables(sb);
        declareLogisticsTables(sb);

        // The parameter row, from the column catalogue.
        TableBuilder p = sb.table(parameters::tableName());
        // Only catalogue columns of kind Key are declared NOT NULL.
        for (const parameters::Column& c : parameters::columns()) p.col(c.name, c.type, c.kind == parameters::ColumnKind::Key);
        p.key({parameters::keyColumnName()});
        // The returns-block observation lives in the same row but is read and written by its own query.
        p.col(QStringLiteral("OBSERVACAO"), SqlType::varchar(4000));
        // Every save asks about the other companies' rows: the first one that has a routine on
        // (with its hour and job), whether any row names a job, whether any integrates Safe
        // Trace. The rows are wide: reading them all for each save would cost the group's
        // size every time.
        for (const parameters::JobFamily family : parameters::kJobFamilies) {
            const parameters::JobColumns c = parameters::jobColumns(family);
            // Each job family gets an index over its flag, the key and the hour, plus the job
            // number when there is one, so those lookups can be answered from the index.
            QStringList covered{c.flag, parameters::keyColumnName(), c.hour};
            if (!c.jobNumber.isEmpty()) {
                covered << c.jobNumber;
                p.index(QStringLiteral("IX_PARAMETROS_") + c.jobNumber, {c.jobNumber, parameters::keyColumnName()});
            }
            p.index(QStringLiteral("IX_PARAMETROS_") + c.flag, covered);
        }
        p.index(QStringLiteral("IX_PARAMETROS_INTEGRA_SAFE_TRACE"), {QStringLiteral("INTEGRA_SAFE_TRACE"), parameters::keyColumnName()});

        // Every look-up of the catalogue needs its key and description columns;
        // the area declarations give the real widths, these only fill gaps.
        for (const parameters::Column& c : parameters::columns()) {
            if (!c.lookup) continue;
            TableBuilder t = sb.tableToComplete(c.lookup->table);
            t.colIfMissing(c.lookup->keyColumn, c.type);
            // Description columns the areas did not declare default to varchar(60); key columns
            // take the catalogue column's type.
            for (const parameters::Description& d : c.lookup->descriptions) t.colIfMissing(d.sourceColumn, SqlType::varchar(60));
        }

        Built r;
        r.tables = sb.tables();
        r.sequences = sb.sequences();
        // findTable searches this map with the upper-cased, trimmed name, so its keys come from
        // qualifiedName() of the finished tables.
        for (int i = 0; i < r.tables.size(); ++i) r.index.insert(r.tables[i].qualifiedName(), i);
        return r;
    }();
    return b;
}

}  // namespace

const QVector<TableDef>& suiteTables() { return built().tables; }
const QStringList& suiteSequences() { return built().sequences; }

const TableDef* findTable(const QString& qualifiedName)
{
    const auto& b = built();
    auto it = b.index.find(qualifiedName.trimmed().toUpper());
    // The pointer points into the static vector, which is never modified after it is built.
    return it == b.index.end() ? nullptr : &b.tables[it.value()];
}

const QStringList& suiteSchemas()
{
    // A fixed list, independent of which schemas the declared tables use.
    static const QStringList s = {
        QStringLiteral("KORVA"),     QStringLiteral("KORVA_VEN"), QStringLiteral("KORVA_FIN"), QStringLiteral("KORVA_FIS"),
        QStringLiteral("KORVA_MAT"), QStringLiteral("KORVA_GER"), QStringLiteral("KORVA_NFE"), QStringLiteral("KORVA_FRO"),
        QStringLiteral("KORVA_PCP"), QStringLiteral("KORVA_RH")};
    return s;
}

}  // namespace suite
