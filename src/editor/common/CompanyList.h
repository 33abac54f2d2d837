#pragma once
// A list of the row's company kept in a table of its own (permissions, exceptions,
// schedules): a query over that table for the company, with cached updates, whose rows
// are added and removed at once in the database, independently of the parameter row.
// Every such list of the editor is one declaration of this block.

#include "platform/ui/Dialogs.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::data {
class Connection;
class DataSource;
class Query;
}  // namespace platform::data

namespace editor {

struct CompanyListSpec {
    QString queryName;     // objectName of the query, e.g. "Q_RemocaoPedido"
    QString table;         // e.g. "KORVA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM"
    QString keyColumn;     // e.g. "ID_PERMISSAO_REMOV_PEDIDO_ROM"
    QString sequence;      // the key's sequence, e.g. "KORVA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM"
    QString companyColumn = QStringLiteral("CODIGO_EMPRESA");
    QString selectSql;     // reads the rows for the parameter :CODIGO_EMPRESA (set before every open)
    // Columns the statement reads beside the table's own (joined or computed): never written.
    QStringList shownOnly{};
    // The question before a row is removed; none: the row goes without asking.
    QString removeQuestion = QStringLiteral("Deseja excluir registro?");
    platform::ui::MessageKind removeQuestionKind = platform::ui::MessageKind::Warning;
};

class CompanyList : public QObject {
    Q_OBJECT

public:
    CompanyList(const CompanyListSpec& spec, platform::data::Connection* connection, QObject* parent = nullptr);

    const CompanyListSpec& spec() const { return spec_; }
    platform::data::Query* query() const { return query_; }
    platform::data::DataSource* source() const { return source_; }
    // The company the list was last opened for.
    const QVariant& company() const { return company_; }

    // Closes, takes the company and opens again.
    void reopen(const QVariant& company);
    // A new row: key from the sequence, the company, then the given columns; posted,
    // applied to the database and the list read again.
    void add(const QVector<QPair<QString, QVariant>>& values);
    // Deletes the current row after the list's question (Yes and No) if it has one, applied at once and
    // the list read again. Nothing without a current row with a key; answers whether it
    // deleted.
    bool removeCurrent();
    // Sends the change just posted or deleted (one the database refuses is taken back, and
    // its error passes on) and reads the list again.
    void applyNow();

private:
    CompanyListSpec spec_;
    platform::data::Query* query_;
    platform::data::DataSource* source_;
    QVariant company_;
};

}  // namespace editor
