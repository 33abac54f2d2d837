#pragma once
// The parameter record: the query MainTable that reads the parameter rows of the
// companies the user may work in, with the description of every reference and the
// computed columns; its settings and its after-open, after-post and after-insert
// steps; and Q_ObservacaoBloqueioDevolucao, the returns-block observation of the
// same row. Everything here works on plain queries; the windows wire the steps
// into their own event handlers.

#include "parameters/NewRowDefaults.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::data {
class Dialect;
class Query;
}  // namespace platform::data

namespace parameters {

// ---- MainTable ----

// The statement of MainTable, generated from the column catalogue: the table's columns
// (a few read with a default for null), the company's name, one scalar subquery per
// description, and the computed columns. It ends with the lines "/* Clausula WHERE */",
// "/* Clausula ORDER BY */" and " ORDER BY P.CODIGO_EMPRESA", so that a filter goes
// between the markers and a title click replaces the sort; every column is named with
// AS, so a sort by a column's name is unambiguous.
QString mainTableSql(const platform::data::Dialect& dialect);
// The same statement with a condition on the row (alias P) added to its filter.
QString mainTableSql(const platform::data::Dialect& dialect, const QString& condition);

// Cached updates written to "korva_ven.parametros" by the key CODIGO_EMPRESA; the
// fields' required flags are not enforced on post. Names the query "MainTable".
void configureMainTable(platform::data::Query& mainTable);

// After open, after the list window's own step: CODIGO_EMPRESA is the key and the
// only field of the condition of updates and deletes; description and computed
// fields are neither written nor required; the display formats are set.
void mainTableAfterOpen(platform::data::Query& mainTable);

// A data set on its connection set up to read the record as the list window does:
// configureMainTable, the statement (with the condition, when given) and
// mainTableAfterOpen. Not opened; parameters of the condition are the caller's.
void setUpMainTable(platform::data::Query& mainTable, const QString& condition = {});
// What a reader of one company's row says when the record query does not return it.
QString rowNotVisibleText(qint64 company);

// After post, inside the save's transaction: writes DADOS_ADICIONAIS_DANFE of the row's
// company with the editor's text (writeDanfeText), then applies the cached changes
// (applyMainTable). The caller commits both with the rest of the save. A window whose
// own after-post step goes between the two calls them one by one.
void mainTableAfterPost(platform::data::Query& mainTable, const QString& danfeText);
void writeDanfeText(platform::data::Query& mainTable, const QString& danfeText);
void applyMainTable(platform::data::Query& mainTable);

// After insert: the standard settings of a new row (newRowDefaults), each assigned
// to its field. Reads nothing and shows nothing.
void mainTableAfterInsert(platform::data::Query& mainTable);

// ---- Q_ObservacaoBloqueioDevolucao ----

// CODIGO_EMPRESA, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO and OBSERVACAO of the row of
// the company of mainTable's current row: the parameter CODIGO_EMPRESA (a float)
// takes that company before every open. Cached updates by the key, like MainTable.
// mainTable must outlive the query's opening.
void configureObservacaoBloqueioDevolucao(platform::data::Query& query, const platform::data::Query& mainTable);

// ---- the record's shape ----

// Display formats set when MainTable opens (value: the format text).
const QVector<ColumnValue>& displayFormats();

// Fields of MainTable that are not columns of the table: the descriptions of the
// references, then the computed columns. Never written.
QStringList descriptionFields();
QStringList computedFields();

// Texts the record shows in place of a missing description.
QString noDbLinkText();       // "DBLink não cadastrado!"
QString sameLocalCompanyText();  // "A Empresa Local será a mesma do título"

}  // namespace parameters
