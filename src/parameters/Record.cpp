#include "parameters/Record.h"

#include "platform/data/SqlMarkers.h"

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

#include <QHash>

#include <initializer_list>

namespace parameters {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Dialect;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Query;
using platform::data::UpdateFlag;
using platform::data::UpdateFlags;

namespace {

using platform::data::u;

using platform::data::kOrderByMarker;
using platform::data::kWhereMarker;

// Warehouse slots ALMOXARIFADO_PRODUTO_1 .. _10, each shown with the database link of
// the company that owns its warehouse.
constexpr int kWarehouseSlots = 10;

// The price-release notification is on when the row names its automatic text.
const char* const kNotificationFlag = "UTILIZA_NOTIFICACAO_LIB_PRECO";
const char* const kNotificationText = "ID_AUTO_TEXTO_LIBERACAO_PRECO";

// Descriptions that show a text instead of null when the reference finds no row.
struct TextWhenNone {
    const char* alias;
    QString (*text)();
};
const TextWhenNone kTextsWhenNone[] = {
    {"EMPRESA_LOCAL", &sameLocalCompanyText},
    {"EMPRESA_LOCAL_RECEBER", &sameLocalCompanyText},
};

// Look-ups with a rule of their own (the catalogue's table names).
const char* const kJobTable = "DBA_JOBS";
const char* const kLedgerTable = "KORVA_FIS.CONTA_CONTABIL";
const char* const kLedgerNumber = "CONTA";

QString sqlText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString sqlLiteral(const QVariant& value)
{
    if (value.isNull()) return QStringLiteral("NULL");
    if (value.metaType().id() == QMetaType::QString) return sqlText(value.toString());
    return value.toString();
}

const Column& requireColumn(const QString& name)
{
    const Column* c = findColumn(name);
    if (!c) throw DatabaseError(QStringLiteral("A coluna %1 não está no catálogo de parâmetros.").arg(name));
    return *c;
}

QString slotColumn(int slot) { return QStringLiteral("ALMOXARIFADO_PRODUTO_%1").arg(slot); }
QString slotLinkAlias(int slot) { return QStringLiteral("DESCRICAO_DBLINK%1").arg(slot, 2, 10, QLatin1Char('0')); }

bool isJobLookup(const Lookup& l) { return l.table.compare(QLatin1String(kJobTable), Qt::CaseInsensitive) == 0; }

bool isLedgerByNumber(const Lookup& l)
{
    return l.table.compare(QLatin1String(kLedgerTable), Qt::CaseInsensitive) == 0
        && l.keyColumn.compare(QLatin1String(kLedgerNumber), Qt::CaseInsensitive) == 0;
}

// NUMERO_JOB_INADIMPLENCIA -> JOB_INADIMPLENCIA: one alias of the job view per job kind.
QString jobAlias(const Column& c)
{
    QString kind = c.name;
    kind.remove(QStringLiteral("NUMERO_"));
    return kind;
}

QString textWhenNone(const QString& alias)
{
    for (const TextWhenNone& t : kTextsWhenNone)
        if (alias == QLatin1String(t.alias)) return t.text();
    return {};
}

}  // namespace

// ---- the record's shape ----

QString noDbLinkText() { return u("DBLink não cadastrado!"); }
QString sameLocalCompanyText() { return u("A Empresa Local será a mesma do título"); }

const QVector<ColumnValue>& displayFormats()
{
    static const QVector<ColumnValue> all = [] {
        QVector<ColumnValue> d;
        auto set = [&d](const char* format, std::initializer_list<const char*> columns) {
            for (const char* c : columns) d.push_back({QString::fromLatin1(c), u(format)});
        };
        set("##0.00", {"PERCENTUAL_LIMITE_TROCA", "RETENCAO_ICMS_FRETE_ALIQUOTA", "TEMPERATURA_MINIMA", "TEMPERATURA_MAXIMA"});
        set("R$###,###,##0.00", {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"});
        set(",0.00", {"VALOR_PAUTA_FIS"});
        set("###,###,##0", {"PESO_MINIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", "TARA_MINIMA_BALANCAO", "TARA_MAXIMA_BALANCAO"});
        set("###,###,##0.000", {"PESO_MEDIO_GANCHO", "PESO_MEDIO_PALLET", "LIMITE_QUEBRA_PESO"});
        return d;
    }();
    return all;
}

QStringList descriptionFields()
{
    QStringList names;
    for (const Column& c : columns())
        if (c.lookup)
            for (const Description& d : c.lookup->descriptions) names << d.alias;
    return names;
}

QStringList computedFields()
{
    QStringList names{QStringLiteral("RAZAO_SOCIAL")};
    for (int slot = 1; slot <= kWarehouseSlots; ++slot) names << slotLinkAlias(slot);
    for (const Column& c : columns())
        if (!c.hourText.isEmpty()) names << c.hourText;
    names << QString::fromLatin1(kNotificationFlag);
    return names;
}

// ---- MainTable ----

namespace {

QVariant nullReadDefault(const QString& column)
{
    static const QHash<QString, QVariant> byName = [] {
        QHash<QString, QVariant> h;
        for (const ColumnValue& d : nullReadDefaults()) h.insert(d.column, d.value);
        return h;
    }();
    return byName.value(column);
}

// The description column of a reference, as a scalar subquery: a null or dangling
// reference gives null and never hides the row.
QString lookupDescription(const Column& c, const Description& d)
{
    return QStringLiteral("(SELECT L.%1 FROM %2 L WHERE L.%3 = P.%4)").arg(d.sourceColumn, c.lookup->table, c.lookup->keyColumn, c.name);
}

// A ledger account given by its number (CONTA), which repeats across companies: it is
// looked up among the accounts of the row's company and, when that company has none,
// of the companies it is a branch of (KORVA_FIS.FILIAL). Among several accounts of the
// same number the lowest CODIGO_CONTA_CONTABIL gives the description. Null or 0 is no account.
QString ledgerDescription(const Column& c, const Description& d)
{
    const QString& table = c.lookup->table;
    auto account = [&](const QString& companies) {
        return QStringLiteral("(SELECT A.%1 FROM %2 A WHERE A.CODIGO_CONTA_CONTABIL = "
                              "(SELECT MIN(B.CODIGO_CONTA_CONTABIL) FROM %2 B WHERE B.%3 = P.%4 AND B.CODIGO_EMPRESA %5))")
            .arg(d.sourceColumn, table, c.lookup->keyColumn, c.name, companies);
    };
    return QStringLiteral("CASE WHEN COALESCE(P.%1, 0) = 0 THEN NULL ELSE COALESCE(%2, %3) END")
        .arg(c.name, account(QStringLiteral("= P.CODIGO_EMPRESA")),
             account(QStringLiteral("IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F "
                                    "WHERE F.CODIGO_EMPRESA_FILIAL = P.CODIGO_EMPRESA)")));
}

// The database link of each warehouse: that of the company owning it (the lowest
// link name when the company has several units). Read once per statement and joined
// to every warehouse slot, so that no slot scans the units row by row.
const char* const kWarehouseLinks = "DBLINK_ALMOXARIFADO";

QString warehouseLinksTable(const Column& slot)
{
    return QStringLiteral("WITH %1 AS (SELECT W.%3, MIN(U.DBLINK) AS DBLINK FROM %2 W "
                          "INNER JOIN KORVA.UNIDADE U ON U.CODIGO_EMPRESA = W.CODIGO_EMPRESA GROUP BY W.%3)")
        .arg(QString::fromLatin1(kWarehouseLinks), slot.lookup->table, slot.lookup->keyColumn);
}

// A slot holding a warehouse without a link says so; an empty slot shows nothing.
QString warehouseLink(const Column& slot, const QString& alias)
{
    return QStringLiteral("CASE WHEN P.%1 IS NULL THEN NULL ELSE COALESCE(%2.DBLINK, %3) END").arg(slot.name, alias, sqlText(noDbLinkText()));
}

}  // namespace

QString mainTableSql(const Dialect& dialect)
{
    QStringList select;
    QStringList joins;

    // The table's columns under their own names, a few reading a default for null. Every
    // item is named with AS: a sort by a name that the joined tables share then means the
    // record's column.
    for (const Column& c : columns()) {
        const QVariant def = nullReadDefault(c.name);
        if (def.isValid())
            select << QStringLiteral("COALESCE(P.%1, %2) AS %1").arg(c.name, sqlLiteral(def));
        else
            select << QStringLiteral("P.%1 AS %1").arg(c.name);
    }

    // The company's name, then the descriptions of the references.
    select << QStringLiteral("E.RAZAO_SOCIAL AS RAZAO_SOCIAL");
    for (const Column& c : columns()) {
        if (!c.lookup) continue;
        if (isJobLookup(*c.lookup)) {
            // Last and next run of the row's job of this kind.
            const QString alias = jobAlias(c);
            joins << QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = P.%4").arg(dialect.jobView(), alias, c.lookup->keyColumn, c.name);
            for (const Description& d : c.lookup->descriptions)
                select << QStringLiteral("%1.%2 AS %3").arg(alias, d.sourceColumn, d.alias);
            continue;
        }
        for (const Description& d : c.lookup->descriptions) {
            QString expr = isLedgerByNumber(*c.lookup) ? ledgerDescription(c, d) : lookupDescription(c, d);
            const QString none = textWhenNone(d.alias);
            if (!none.isEmpty()) expr = QStringLiteral("COALESCE(%1, %2)").arg(expr, sqlText(none));
            select << expr + QStringLiteral(" AS ") + d.alias;
        }
    }

    // Computed columns.
    for (int slot = 1; slot <= kWarehouseSlots; ++slot) {
        const Column& column = requireColumn(slotColumn(slot));
        const QString alias = QStringLiteral("LINK%1").arg(slot, 2, 10, QLatin1Char('0'));
        joins << QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = P.%4")
                     .arg(QString::fromLatin1(kWarehouseLinks), alias, column.lookup->keyColumn, column.name);
        select << warehouseLink(column, alias) + QStringLiteral(" AS ") + slotLinkAlias(slot);
    }
    // Job hours are shown as the text of KORVA.CONVERTE_NUMERO_EM_HORAS, cut to 10 characters.
    for (const Column& c : columns()) {
        if (c.hourText.isEmpty()) continue;
        const QString hours = dialect.functionCall(QStringLiteral("KORVA.CONVERTE_NUMERO_EM_HORAS"), {QStringLiteral("P.") + c.name});
        select << QStringLiteral("SUBSTR(%1, 1, 10) AS %2").arg(hours, c.hourText);
    }
    select << QStringLiteral("CASE WHEN P.%1 IS NULL THEN 0 ELSE 1 END AS %2")
                  .arg(requireColumn(QString::fromLatin1(kNotificationText)).name, QString::fromLatin1(kNotificationFlag));

    QStringList lines;
    lines << warehouseLinksTable(requireColumn(slotColumn(1)));
    lines << QStringLiteral("SELECT ") + select.join(QStringLiteral(",\n       "));
    lines << QStringLiteral("FROM ") + tableName() + QStringLiteral(" P");
    lines << QStringLiteral("INNER JOIN KORVA_FIS.EMPRESA E ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
    lines << joins;
    lines << QStringLiteral("WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)");
    lines << kWhereMarker;
    lines << kOrderByMarker;
    lines << QStringLiteral(" ORDER BY P.CODIGO_EMPRESA");
    return lines.join(QLatin1Char('\n'));
}

QString mainTableSql(const Dialect& dialect, const QString& condition)
{
    QString sql = mainTableSql(dialect);
    if (!condition.isEmpty()) sql.replace(kWhereMarker, kWhereMarker + QStringLiteral("\nAND ") + condition);
    return sql;
}

void setUpMainTable(Query& mainTable, const QString& condition)
{
    configureMainTable(mainTable);
    if (mainTable.connection()) mainTable.setSql(mainTableSql(mainTable.connection()->dialect(), condition));
    mainTable.onAfterOpen = mainTableAfterOpen;
}

QString rowNotVisibleText(qint64 company)
{
    return u("A empresa %1 não tem parâmetros de venda que este usuário possa ver.").arg(company);
}

void configureMainTable(Query& mainTable)
{
    mainTable.setObjectName(QStringLiteral("MainTable"));
    mainTable.setCachedUpdates(true);
    mainTable.setUpdateTable(tableName().toLower());
    mainTable.setKeyFields(keyColumnName());
    mainTable.setCheckRequired(false);
}

void mainTableAfterOpen(Query& mainTable)
{
    // Only the table's own columns are written, only the key finds the row, and the
    // writer's numbered parameters learn from the field which values the log must mask.
    for (Field* f : mainTable.fields()) {
        const Column* c = findColumn(f->name());
        if (!c) {
            f->setUpdateFlags({});
            f->setRequired(false);
        } else if (c->kind == ColumnKind::Key) {
            f->setUpdateFlags(UpdateFlags(UpdateFlag::Update) | UpdateFlag::Where | UpdateFlag::Key);
        } else {
            f->setUpdateFlags(UpdateFlag::Update);
        }
        f->setSecret(c && c->secret);
    }
    for (const ColumnValue& d : displayFormats()) mainTable.fieldByName(d.column).setDisplayFormat(d.value.toString());
}

void writeDanfeText(Query& mainTable, const QString& danfeText)
{
    Connection* connection = mainTable.connection();
    if (!connection) throw DatabaseError(QStringLiteral("MainTable: nenhuma conexão foi atribuída."));
    // Written in the save's transaction, with the row: a text committed on its own would
    // stay when the row's own update then fails.
    Query q(connection);
    q.setSql(QStringList{QStringLiteral("UPDATE ") + tableName(), QStringLiteral("SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE"),
                         QStringLiteral("WHERE  CODIGO_EMPRESA = :CODIGO_EMPRESA")}
                 .join(QLatin1Char('\n')));
    // An empty memo is a null column, as the field holds it.
    q.paramByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setValue(danfeText.isEmpty() ? QVariant() : QVariant(danfeText));
    q.paramByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setDataType(FieldType::Memo);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(mainTable.fieldByName(keyColumnName()).asFloat());
    q.execSql();
}

void applyMainTable(Query& mainTable)
{
    mainTable.applyUpdates();
}

void mainTableAfterPost(Query& mainTable, const QString& danfeText)
{
    writeDanfeText(mainTable, danfeText);
    applyMainTable(mainTable);
}

void mainTableAfterInsert(Query& mainTable)
{
    for (const ColumnValue& d : newRowDefaults()) mainTable.fieldByName(d.column).setValue(d.value);
}

// ---- Q_ObservacaoBloqueioDevolucao ----

void configureObservacaoBloqueioDevolucao(Query& query, const Query& mainTable)
{
    query.setObjectName(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
    query.setSql(QStringLiteral("SELECT CODIGO_EMPRESA, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, OBSERVACAO\n"
                                "FROM %1\n"
                                "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")
                     .arg(tableName()));
    query.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(FieldType::Float);
    query.setCachedUpdates(true);
    query.setUpdateTable(tableName());
    query.setKeyFields(keyColumnName());
    query.onBeforeOpen = [&mainTable](Query& q) {
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(mainTable.fieldByName(keyColumnName()).asFloat());
    };
    // MainTable writes the same row first: only the key may find it.
    query.onAfterOpen = [](Query& q) {
        for (Field* f : q.fields()) f->setFlag(UpdateFlag::Where, f->hasFlag(UpdateFlag::Key));
    };
}

}  // namespace parameters
