#include "suite/schema/Schema.h"

#include "parameters/ColumnCatalogue.h"

#include <algorithm>

namespace suite {

namespace {

// Wider of two declarations of the same column.
SqlType wider(const SqlType& a, const SqlType& b)
{
    if (a.base != b.base) {
        // Text holds anything a number or date can hold.
        if (a.base == SqlType::Base::LongText || b.base == SqlType::Base::LongText) return SqlType::longText();
        return SqlType::varchar(std::max({a.precision, b.precision, 40}));
    }
    SqlType r = a;
    if (a.base == SqlType::Base::Number) {
        if (a.precision == 0 || b.precision == 0) {
            r.precision = 0;
        } else {
            const int intDigits = std::max(a.precision - a.scale, b.precision - b.scale);
            r.scale = std::max(a.scale, b.scale);
            r.precision = intDigits + r.scale;
        }
        r.scale = std::max(a.scale, b.scale);
    } else {
        r.precision = std::max(a.precision, b.precision);
    }
    return r;
}

}  // namespace

TableBuilder& TableBuilder::key(const QStringList& columns)
{
    TableDef& t = owner_.tables_[index_];
    QStringList up;
    for (const QString& c : columns) up << c.toUpper();
    if (t.primaryKey.isEmpty()) t.primaryKey = up;
    else if (t.primaryKey != up)
        owner_.keyConflicts_ << t.qualifiedName() + QStringLiteral(": ") + t.primaryKey.join(QLatin1Char(','))
                + QStringLiteral(" / ") + up.join(QLatin1Char(','));
    return *this;
}

TableBuilder& TableBuilder::col(const QString& name, SqlType type, bool notNull, const QString& defaultSql)
{
    TableDef& t = owner_.tables_[index_];
    const QString up = name.toUpper();
    for (ColumnDef& c : t.columns) {
        if (c.name == up) {
            const bool text = c.type.base == SqlType::Base::Varchar || c.type.base == SqlType::Base::LongText;
            const bool otherText = type.base == SqlType::Base::Varchar || type.base == SqlType::Base::LongText;
            if (c.type.base != type.base && !(text && otherText))
                owner_.typeConflicts_ << t.qualifiedName() + QLatin1Char('.') + up;
            c.type = wider(c.type, type);
            c.notNull = c.notNull || notNull;
            if (c.defaultSql.isEmpty()) c.defaultSql = defaultSql;
            return *this;
        }
    }
    t.columns.push_back({up, type, notNull, defaultSql});
    return *this;
}

TableBuilder& TableBuilder::colIfMissing(const QString& name, SqlType type)
{
    const QString up = name.toUpper();
    for (const ColumnDef& c : owner_.tables_[index_].columns)
        if (c.name == up) return *this;
    return col(up, type);
}

TableBuilder SchemaBuilder::table(const QString& qualifiedName)
{
    const QString up = qualifiedName.trimmed().toUpper();
    auto it = index_.find(up);
    if (it == index_.end()) {
        TableDef t;
        const qsizetype dot = up.indexOf(QLatin1Char('.'));
        t.schema = dot < 0 ? QString() : up.left(dot);
        t.name = dot < 0 ? up : up.mid(dot + 1);
        tables_.push_back(t);
        it = index_.insert(up, int(tables_.size() - 1));
    }
    return TableBuilder(*this, it.value());
}

void SchemaBuilder::sequence(const QString& qualifiedName)
{
    const QString up = qualifiedName.trimmed().toUpper();
    if (!sequences_.contains(up)) sequences_ << up;
}

namespace {

struct Built {
    QVector<TableDef> tables;
    QStringList sequences;
    QMap<QString, int> index;
    QStringList keyConflicts;
    QStringList typeConflicts;
};

const Built& built()
{
    static const Built b = [] {
        SchemaBuilder sb;
        declareCoreTables(sb);
        declareCommercialTables(sb);
        declareLogisticsTables(sb);

        // The parameter row, from the column catalogue.
        TableBuilder p = sb.table(parameters::tableName());
        for (const parameters::Column& c : parameters::columns()) p.col(c.name, c.type, c.kind == parameters::ColumnKind::Key);
        p.key({parameters::keyColumnName()});
        // The returns-block observation lives in the same row but is read and written by its own query.
        p.col(QStringLiteral("OBSERVACAO"), SqlType::varchar(4000));

        // Every look-up of the catalogue needs its key and description columns;
        // the area declarations give the real widths, these only fill gaps.
        for (const parameters::Column& c : parameters::columns()) {
            if (!c.lookup) continue;
            TableBuilder t = sb.table(c.lookup->table);
            t.colIfMissing(c.lookup->keyColumn, c.type);
            for (const parameters::Description& d : c.lookup->descriptions) t.colIfMissing(d.sourceColumn, SqlType::varchar(60));
        }

        Built r;
        r.keyConflicts = sb.keyConflicts();
        r.typeConflicts = sb.typeConflicts();
        r.tables = sb.tables();
        r.sequences = sb.sequences();
        for (int i = 0; i < r.tables.size(); ++i) r.index.insert(r.tables[i].qualifiedName(), i);
        return r;
    }();
    return b;
}

}  // namespace

const QVector<TableDef>& suiteTables() { return built().tables; }
const QStringList& suiteSequences() { return built().sequences; }
const QStringList& schemaKeyConflicts() { return built().keyConflicts; }
const QStringList& schemaTypeConflicts() { return built().typeConflicts; }

const TableDef* findTable(const QString& qualifiedName)
{
    const auto& b = built();
    auto it = b.index.find(qualifiedName.trimmed().toUpper());
    return it == b.index.end() ? nullptr : &b.tables[it.value()];
}

const QStringList& suiteSchemas()
{
    static const QStringList s = {
        QStringLiteral("KORVA"),     QStringLiteral("KORVA_VEN"), QStringLiteral("KORVA_FIN"), QStringLiteral("KORVA_FIS"),
        QStringLiteral("KORVA_MAT"), QStringLiteral("KORVA_GER"), QStringLiteral("KORVA_NFE"), QStringLiteral("KORVA_FRO"),
        QStringLiteral("KORVA_PCP"), QStringLiteral("KORVA_RH")};
    return s;
}

}  // namespace suite
