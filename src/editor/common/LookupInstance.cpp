/*
 * Builds and runs the look-up of a code field. defaultLookup derives an instance from a catalogue
 * column, and attachLookup binds that instance's search and exit handler to a row. runLookupExit
 * reads the descriptions for the typed code and writes them through setRowValue, which puts the
 * row into edit only when a value differs. The company is put into the search statement only when
 * the dialog opens, so it follows the row. A refusal shows its message and throws Abort after the
 * row has been adjusted.
 */
#include "editor/common/LookupInstance.h"

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <cmath>

namespace editor {

using platform::data::Field;
using platform::data::Query;

namespace {

const QString kCompanyMarker = QStringLiteral("{EMPRESA}");

// Null and a code of only spaces both count as empty.
bool isEmptyCode(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

void clearTargets(const LookupInstance& instance, Query& row)
{
    for (const LookupWrite& w : instance.writes) setRowValue(row, w.target, QVariant());
}

QVariant lookUp(const LookupInstance& instance, const QString& column, const QVariant& code)
{
    return session::BuscaValor(instance.table, column, instance.keyColumn, code, instance.condition);
}

// A null or unparsable entity id becomes 0 and is passed on like any other id; any nonzero answer
// counts as active.
bool entityIsActive(const LookupInstance& instance, const QVariant& code)
{
    double entity = 0;
    const QVariant id = lookUp(instance, instance.entityColumn, code);
    // A carrier without an entity counts as one whose entity does not exist.
    if (!id.isNull() && !platform::data::parseNumber(id.toString(), entity)) entity = 0;
    return session::EntidadeAtiva(entity) != 0;
}

// Without an acceptance table, accepted equals found; otherwise the code must give a non-null key
// from acceptedFrom under acceptedWhen, whether or not the look-up found it.
bool isAccepted(const LookupInstance& instance, const QVariant& code, bool found)
{
    if (instance.acceptedFrom.isEmpty()) return found;
    return !session::BuscaValor(instance.acceptedFrom, instance.keyColumn, instance.keyColumn, code, instance.acceptedWhen).isNull();
}

}  // namespace

// Values are compared after the field's own conversion, and null against null counts as equal, so
// only a real change moves a browsing row into edit.
void setRowValue(Query& row, const QString& column, const QVariant& value)
{
    Field& field = row.fieldByName(column);
    const QVariant converted = field.convert(value);
    if (converted.isNull() && field.isNull()) return;
    if (!converted.isNull() && !field.isNull() && field.value() == converted) return;
    if (row.state() == platform::data::DataSetState::Browse) row.edit();
    field.setValue(converted);
}

LookupInstance defaultLookup(const parameters::Column& column)
{
    LookupInstance instance;
    if (!column.lookup) return instance;
    const parameters::Lookup& lookup = *column.lookup;

    instance.codeColumn = column.name;
    instance.table = lookup.table;
    instance.keyColumn = lookup.keyColumn;
    // With a code entry, the edit works on that alias and the key compared is the source column
    // the alias reads; the real key is written back to the catalogue column by the write added
    // below.
    QString codeSource = lookup.keyColumn;
    if (!lookup.codeEntry.isEmpty()) {
        instance.codeColumn = lookup.codeEntry;
        for (const parameters::Description& d : lookup.descriptions)
            if (d.alias.compare(lookup.codeEntry, Qt::CaseInsensitive) == 0) codeSource = d.sourceColumn;
        instance.keyColumn = codeSource;
    }

    QString descriptionSource;
    for (const parameters::Description& d : lookup.descriptions) {
        // The code edit holds the code entry already; reading it back would only
        // clear what the user typed when it names nothing.
        if (d.alias.compare(instance.codeColumn, Qt::CaseInsensitive) == 0) continue;
        instance.writes.push_back({d.alias, d.sourceColumn});
        // The search's description column is the first description source that differs from the
        // code's own source.
        if (descriptionSource.isEmpty() && d.sourceColumn.compare(codeSource, Qt::CaseInsensitive) != 0)
            descriptionSource = d.sourceColumn;
    }
    // Appended after the descriptions, so a description, when there is one, stays first and
    // decides found.
    if (!lookup.codeEntry.isEmpty()) instance.writes.push_back({column.name, lookup.keyColumn});

    QStringList sql;
    if (descriptionSource.isEmpty()) {
        // Nothing but the code to show: the search offers the code alone.
        sql << QStringLiteral("SELECT %1 \"Código\"").arg(codeSource) << QStringLiteral("FROM ") + lookup.table
            << QStringLiteral("ORDER BY ") + codeSource;
        // The preset search column is 1, the code, when it is the only column, and 2, the
        // description, otherwise.
        instance.defaultField = 1;
    } else {
        sql << QStringLiteral("SELECT %1 \"Código\", %2 \"Descrição\"").arg(codeSource, descriptionSource)
            << QStringLiteral("FROM ") + lookup.table << QStringLiteral("ORDER BY ") + descriptionSource;
        instance.defaultField = 2;
    }
    instance.searchSql = sql.join(QLatin1Char('\n'));
    instance.resultField = 1;
    instance.defaultOperator = 1;
    instance.clearWhenEmpty = true;
    return instance;
}

// For example 12, 12.0 or the string "12" give 12, while 12.5, text that does not parse, infinity,
// null or any magnitude of 1e15 or more give NULL.
QString withCompany(const QString& sql, const QVariant& company)
{
    double value = 0;
    bool whole = false;
    if (!company.isNull()) {
        value = company.toDouble(&whole);
        if (!whole && company.metaType().id() == QMetaType::QString)
            whole = platform::data::parseNumber(company.toString(), value);
        // The bound keeps the value exact as a double and inside qint64 before the cast.
        whole = whole && std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15;
    }
    // Only a number the program formats itself goes into the text.
    QString text = sql;
    return text.replace(kCompanyMarker, whole ? QString::number(qint64(value)) : QStringLiteral("NULL"));
}

QString searchStatement(const LookupInstance& instance, const Query& row)
{
    // A statement without the marker is returned unchanged, and the row is not read.
    if (!instance.searchSql.contains(kCompanyMarker)) return instance.searchSql;
    const Field* company = row.findField(parameters::keyColumnName());
    // A row without the company column gives NULL in the statement.
    return withCompany(instance.searchSql, company ? company->value() : QVariant());
}

void runLookupExit(const LookupInstance& instance, Query& row)
{
    if (instance.writes.isEmpty()) return;
    const QVariant code = row.fieldByName(instance.codeColumn).value();
    if (isEmptyCode(code)) {
        if (instance.clearWhenEmpty) clearTargets(instance, row);
        return;
    }

    // Every write reads the same row of the table: when the first finds nothing, so do the rest.
    const QVariant first = lookUp(instance, instance.writes.first().source, code);
    const bool found = !first.isNull();
    // When nothing is found and there is no message, the code carries on: the first target takes
    // null and the other targets are set to null without a query.
    if (!found && !instance.notFoundMessage.isEmpty()) {
        if (instance.notFoundWarning) platform::ui::showWarning(instance.notFoundMessage);
        else platform::ui::showError(instance.notFoundMessage);
        // The row is cleared before the throw, so it is left without the refused code unless
        // notFoundKeepsCode is set.
        if (!instance.notFoundKeepsCode) setRowValue(row, instance.codeColumn, QVariant());
        clearTargets(instance, row);
        throw platform::data::Abort();
    }

    setRowValue(row, instance.writes.first().target, first);
    for (qsizetype i = 1; i < instance.writes.size(); ++i) {
        const LookupWrite& w = instance.writes.at(i);
        setRowValue(row, w.target, found ? lookUp(instance, w.source, code) : QVariant());
    }

    // Needs a non-empty first description as well as found, and runs after the descriptions were
    // written, so the row keeps them when it throws.
    if (found && !first.toString().isEmpty() && !instance.entityColumn.isEmpty() && !entityIsActive(instance, code)) {
        platform::ui::showError(instance.inactiveEntityMessage);
        throw platform::data::Abort();
    }

    // Also runs for a code that was not found when no not-found message is set; with no acceptance
    // table such a code is refused.
    if (!instance.refusedMessage.isEmpty() && !isAccepted(instance, code, found)) {
        platform::ui::showError(instance.refusedMessage);
        throw platform::data::Abort();
    }
}

QVariant openWordSearch(const QString& sql, int resultField, int defaultField, int defaultOperator)
{
    // The dialog is a framework global; when it is absent the search throws a DatabaseError
    // instead of opening.
    if (!framework::F_PesquisaGlobalXE)
        throw platform::data::DatabaseError(QStringLiteral("A janela de pesquisa não está disponível."));
    return framework::F_PesquisaGlobalXE->Open(sql, resultField, defaultField, defaultOperator, framework::pgWordSearch, {});
}

void attachLookup(platform::ui::CodeLookupField& field, const LookupInstance& instance, Query& row)
{
    // The handlers copy the instance and hold the row by pointer, so the row must outlive the
    // field; the statement is rebuilt on each click and picks up the row's current company.
    Query* rowQuery = &row;
    field.onSearch = [instance, rowQuery]() {
        return openWordSearch(searchStatement(instance, *rowQuery), instance.resultField, instance.defaultField,
                              instance.defaultOperator);
    };
    field.codeEdit()->onExit = [instance, rowQuery]() { runLookupExit(instance, *rowQuery); };
}

}  // namespace editor
