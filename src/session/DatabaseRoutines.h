#pragma once
// The few database questions every window asks. Each routine runs one statement
// on the session's main connection (Global_Library->DBXConnection) through a
// query of its own that it frees before returning, also on failure, and keeps
// no state between calls. The routines the save rules call also take the
// connection to ask, so that rules run on their context's connection whether or
// not a session module exists.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace platform::data {
class Query;
}

namespace session {

// The session's main connection; throws DatabaseError when the session module does not exist.
platform::data::Connection& sessionConnection();

// The database user of the session.
QString UsuarioAtual();
QString UsuarioAtual(platform::data::Connection& c);

// The first column of the first row of
//   SELECT <coluna> FROM <tabela> WHERE <colunaChave> = :1
//   AND (<condicao>)            -- only when the condition is not empty
// as text in the session's format (empty text when that column is null); a null
// QVariant when no row matches.
// Table, column and condition are texts of the calling code (joins and qualified
// columns allowed), never text typed by the user; the key value is always bound.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave, const QVariant& valorChave,
                    const QString& condicao = {});
QVariant BuscaValor(platform::data::Connection& c, const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao = {});
// The statement BuscaValor runs.
QString BuscaValorSql(const QString& tabela, const QString& coluna, const QString& colunaChave, const QString& condicao);

// A column of the suite's configuration row KORVA.CONFIG_KORVA in its own type; null
// when the table is empty. The column name must be a plain identifier.
QVariant ValorConfiguracao(const QString& coluna);
QVariant ValorConfiguracao(platform::data::Connection& c, const QString& coluna);

// The session's company.
qint32 EmpresaAtual();

// Why the session may not work in a company, in words for the user; empty when it may.
// companyCodeRefusal asks nothing of the database: a code is a whole number from 1 to
// 99999999. companyRefusal also asks whether the group has the company and whether the
// session's login may work in it.
QString companyCodeRefusal(double empresa);
QString companyRefusal(double empresa);

// The next value of a sequence (the name may carry its schema and surrounding blanks).
// Any failure becomes DatabaseError "Sequence <name> não existe!".
double ProximaSequencia(const QString& sequencia);

// The database server's date and time.
QDateTime DataServidor();
QDateTime DataServidor(platform::data::Connection& c);

// True when the dataset's current record holds changes: a large-object field marked
// modified, a field of an edited record whose text differs from its old text, or a
// non-null field of an inserted record. False for an absent, closed or empty dataset.
bool DataSetAlterado(const platform::data::Query* dataSet);

// The text with every (case-sensitive) occurrence of procurado replaced, left to right,
// replacements never rescanned; an empty procurado leaves the text unchanged.
QString SubstituiTodos(const QString& texto, const QString& procurado, const QString& substituto);

// Upper-case name of the user's computer: the terminal-server client name from the
// environment variable "ClientName" when it is usable, else the local computer's name.
QString NomeComputadorCliente();
// The local computer's name as NomeComputadorCliente uses it (at most 15 characters, upper case).
QString NomeComputadorLocal();

// Whether an order category may be used: 0 (none chosen) is; a missing or inactive
// category is not, and the user is told why.
bool CategoriaAtiva(double categoria);
bool CategoriaAtiva(platform::data::Connection& c, double categoria);
// The entity's active flag; 0 when it does not exist.
int EntidadeAtiva(double entidade);
int EntidadeAtiva(platform::data::Connection& c, double entidade);
// The label layout's active flag; 0 when it does not exist.
double LayoutAtivo(double layout);
double LayoutAtivo(platform::data::Connection& c, double layout);

}  // namespace session
