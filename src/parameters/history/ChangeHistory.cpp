/*
 * Reads a company's rows of the suite's change log after checking the filters against the column
 * catalogue and the company against the user's permitted companies, and maps each logged column
 * back to its catalogue entry for tab, group, caption and display text. restoreRefusal decides
 * whether a change can be undone. putValue then writes the logged text into the edited row through
 * the field's own conversion, also filling the HH:MM hour text and a reference's look-up
 * descriptions so the row looks as if the value had been typed.
 */
#include "parameters/history/ChangeHistory.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/ValueText.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"

#include <QSqlQuery>

namespace parameters::history {

using platform::data::Connection;
using platform::data::DatabaseError;

namespace {

// What the log holds for both values of a secret, and all the history may say of them.
const QString kSecretLogged = QStringLiteral("(alterada)");

void requireVisibleCompany(Connection& c, qint64 company)
{
    // One query returns two counts: whether the company is registered and whether it is among the
    // user's permitted companies.
    QSqlQuery q = c.exec(c.dialect().selectWithoutTable(
                             QStringLiteral("(SELECT COUNT(*) FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :empresa) CADASTRADA, "
                                            "(SELECT COUNT(*) FROM KORVA.EMPRESAS_PERMITIDAS X WHERE X.CODIGO_EMPRESA = :empresa) PERMITIDA")),
                         {{QStringLiteral("empresa"), company}});
    // A missing result row counts as not registered, and registration is checked before
    // permission, so an unknown company never gets the permission message.
    if (!q.next() || q.value(0).toLongLong() == 0) throw DatabaseError(QStringLiteral("A empresa %1 não está cadastrada.").arg(company));
    if (q.value(1).toLongLong() == 0)
        throw DatabaseError(QStringLiteral("O usuário %1 não tem permissão para trabalhar na empresa %2.")
                                .arg(c.settings().userName.toUpper())
                                .arg(company));
}

QDateTime dateTimeOf(const QVariant& v)
{
    // A date is taken as the start of its day; any other value is parsed from its text.
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return platform::data::parseDateTimeText(v.toString());
}

QVariant loggedValue(const QVariant& v)
{
    // Null and invalid both become an invalid QVariant, so a value is null when the column was
    // empty; anything else is kept as the text the log holds.
    if (v.isNull() || !v.isValid()) return {};
    return v.toString();
}

}  // namespace

QStringList tabCaptions()
{
    QStringList tabs;
    // Columns with no tab are skipped, and each tab is listed once, at the place of its first
    // column.
    for (const Column& col : columns())
        if (!col.tab.isEmpty() && !tabs.contains(col.tab)) tabs << col.tab;
    return tabs;
}

QString placeText(const Change& change)
{
    // For example, tab "Frete" and caption "Valor" give "Frete › Valor".
    return change.tab.isEmpty() ? change.caption : change.tab + QStringLiteral(" › ") + change.caption;
}

QVector<Change> changesOf(Connection& c, qint64 company, const Filter& filter)
{
    const Column* only = nullptr;
    // The column filter is trimmed and must name a catalogue column, and the tab filter must be
    // one of tabCaptions; both are checked before the company is.
    if (!filter.column.trimmed().isEmpty()) {
        only = findColumn(filter.column.trimmed());
        if (!only) throw DatabaseError(QStringLiteral("O campo %1 não existe nos parâmetros de venda.").arg(filter.column.trimmed()));
    }
    if (!filter.tab.isEmpty() && !tabCaptions().contains(filter.tab))
        throw DatabaseError(QStringLiteral("A aba %1 não existe nos parâmetros de venda.").arg(filter.tab));
    requireVisibleCompany(c, company);

    // The key is compared whole: company 1 is never company 10's prefix.
    platform::data::Params params{{QStringLiteral("tabela"), tableName()},
                                  {QStringLiteral("chave"), QStringLiteral("CODIGO_EMPRESA: %1").arg(company)}};
    QString sql = QStringLiteral("SELECT ID_PARAMETRO_LOG, USUARIO, DATA_ALTERACAO, NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL\n"
                                 "  FROM KORVA.PARAMETRO_LOG\n"
                                 " WHERE NOME_TABELA = :tabela AND CHAVE_TABELA = :chave\n");
    if (only) {
        // Only the column filter reaches the SQL, under the catalogue's name; the tab filter is
        // applied row by row below, because the tab lives in the catalogue, not in the log.
        sql += QStringLiteral("   AND NOME_CAMPO = :campo\n");
        params.append({QStringLiteral("campo"), only->name});
    }
    sql += QStringLiteral(" ORDER BY DATA_ALTERACAO DESC, ID_PARAMETRO_LOG DESC");

    ValueTexts texts(c);
    QVector<Change> out;
    QSqlQuery q = c.exec(sql, params);
    while (q.next()) {
        Change ch;
        ch.id = q.value(0).toLongLong();
        ch.user = q.value(1).toString();
        ch.when = dateTimeOf(q.value(2));
        ch.column = q.value(3).toString().trimmed();
        const Column* col = findColumn(ch.column);
        // With a tab filter, a logged column the catalogue no longer knows is dropped, since it
        // belongs to no tab.
        if (!filter.tab.isEmpty() && (!col || col->tab != filter.tab)) continue;
        ch.known = col != nullptr;
        ch.caption = col && !col->caption.isEmpty() ? col->caption : ch.column;
        if (col) {
            // A known column takes the catalogue's name, tab, group and secret flag in place of
            // what the log says.
            ch.column = col->name;
            ch.tab = col->tab;
            ch.group = col->group;
            ch.secret = col->secret;
        }
        ch.oldValue = loggedValue(q.value(4));
        ch.newValue = loggedValue(q.value(5));
        if (ch.secret) {
            // Whatever the log holds, a secret reads only as changed.
            ch.oldValue = ch.newValue = kSecretLogged;
            ch.oldText = ch.newText = kSecretLogged;
        } else if (col) {
            // Known columns are rendered by ValueTexts; an unknown column shows the logged text as
            // it is.
            ch.oldText = texts.text(*col, ch.oldValue);
            ch.newText = texts.text(*col, ch.newValue);
        } else {
            ch.oldText = ch.oldValue.toString();
            ch.newText = ch.newValue.toString();
        }
        out.append(ch);
    }
    return out;
}

QString restoreRefusal(const Change& change, const QVariant& current)
{
    // The checks run in order and the first refusal wins: unknown column, secret, column no tab
    // edits or the key, then a current value already equal to the old one.
    const Column* col = findColumn(change.column);
    if (!col) return QStringLiteral("O campo %1 não existe mais nos parâmetros de venda; o valor anterior não pode ser restaurado.").arg(change.column);
    if (col->secret)
        return QStringLiteral("O campo \"%1\" é uma senha: o histórico registra apenas que ela foi alterada, não o seu valor, "
                              "por isso não pode ser restaurada.")
            .arg(change.caption);
    if (col->tab.isEmpty() || col->kind == ColumnKind::Key)
        return QStringLiteral("O campo %1 não é editado na tela de parâmetros; o valor anterior não pode ser restaurado.").arg(change.caption);
    if (sameValue(*col, current, change.oldValue))
        return QStringLiteral("O campo \"%1\" já está com o valor anterior (%2).")
            .arg(change.caption, change.oldText.isEmpty() ? QStringLiteral("vazio") : change.oldText);
    return {};
}

void putValue(Connection& c, platform::data::Query& row, const QString& column, const QVariant& logged)
{
    const Column* col = findColumn(column);
    if (!col) throw DatabaseError(QStringLiteral("O campo %1 não existe nos parâmetros de venda.").arg(column));
    if (col->secret) throw DatabaseError(QStringLiteral("O valor de uma senha não está no histórico."));
    // Only a row in browse state is put into editing; a row in any other state is left as it is.
    if (row.state() == platform::data::DataSetState::Browse) row.edit();

    platform::data::Field& field = row.fieldByName(col->name);
    QVariant value;
    try {
        // A conversion failure is reported with the logged text and the column's caption; nothing
        // is written, since setValue comes after.
        value = field.convert(logged);
    } catch (const DatabaseError&) {
        throw DatabaseError(QStringLiteral("O valor registrado \"%1\" não cabe no campo %2.").arg(logged.toString(), col->caption));
    }
    field.setValue(value);

    // The HH:MM text is where the editor types a job hour, and what the save reads.
    if (!col->hourText.isEmpty())
        if (platform::data::Field* text = row.findField(col->hourText)) text->setValue(text->convert(valueText(*col, value)));

    // A reference shows its code and descriptions from the look-up table, as a typed code would.
    if (col->kind != ColumnKind::Reference || !col->lookup || col->lookup->descriptions.isEmpty()) return;
    QStringList select;
    // Each description column is prefixed with the look-up table's alias L.
    for (const Description& d : col->lookup->descriptions) select << QStringLiteral("L.") + d.sourceColumn;
    QVariantList found;
    // A null code queries nothing, so found stays empty.
    if (!value.isNull()) {
        // The look-up table and columns come from the catalogue; only the value is bound.
        QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM %2 L WHERE L.%3 = :valor")
                                 .arg(select.join(QStringLiteral(", ")), col->lookup->table, col->lookup->keyColumn),
                             {{QStringLiteral("valor"), value}});
        // Only the first matching row is read; with no match found stays empty.
        if (q.next())
            for (int i = 0; i < select.size(); ++i) found << q.value(i);
    }
    // Descriptions are matched to the select list by index; a missing value in found is set as an
    // invalid QVariant through the field's conversion, and a description whose alias is not a
    // field of the row is skipped.
    for (qsizetype i = 0; i < col->lookup->descriptions.size(); ++i)
        if (platform::data::Field* f = row.findField(col->lookup->descriptions[i].alias))
            f->setValue(f->convert(found.value(i)));
}

}  // namespace parameters::history
