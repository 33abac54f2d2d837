/*
 * Creates the demonstration database on the embedded engine or a PostgreSQL server and manages its
 * database users. createSchema validates the credentials and refuses a database that already has
 * the user table. Then, in one transaction, it creates schemas, tables, sequences and views or
 * server objects. It also seeds the invoice variables, stores the application role's hashed
 * password and creates the demo user. createSchema, createUser and grantCompany refuse an Oracle
 * connection. createUser hands server work to the PostgreSQL objects and writes the embedded rows
 * itself.
 */
#include "suite/Database.h"

#include "platform/data/Dialect.h"
#include "platform/data/SqliteSupport.h"
#include "suite/objects/PasswordHash.h"
#include "suite/objects/StoredObjects.h"
#include "suite/objects/postgres/PostgresObjects.h"
#include "suite/schema/Schema.h"

#include <QDateTime>
#include <QRegularExpression>

namespace suite {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Engine;

namespace {

// Views of the embedded engine. A view may only read tables of its own schema
// (unqualified names below), so the dictionary views that read the users live in
// KORVA; unqualified names in statements still find them.
const QStringList& sqliteViews()
{
    // DUAL yields one row, so statements selecting FROM DUAL run unchanged. EMPRESAS_PERMITIDAS
    // lists only companies granted to the user that SESSION_USER_NAME() returns.
    static const QStringList v = {
        QStringLiteral("CREATE VIEW main.DUAL AS SELECT 'X' AS DUMMY"),
        QStringLiteral("CREATE VIEW KORVA.EMPRESAS_PERMITIDAS AS "
                       "SELECT CODIGO_EMPRESA FROM USUARIO_EMPRESA WHERE USUARIO = SESSION_USER_NAME()"),
        QStringLiteral("CREATE VIEW KORVA.ALL_USERS AS SELECT USUARIO AS USERNAME, USER_ID, DATA_CRIACAO AS CREATED FROM USUARIO_BANCO"),
        QStringLiteral("CREATE VIEW KORVA.DBA_USERS AS SELECT USUARIO AS USERNAME, USER_ID, ACCOUNT_STATUS, DEFAULT_TABLESPACE, "
                       "DATA_CRIACAO AS CREATED FROM USUARIO_BANCO"),
        QStringLiteral("CREATE VIEW KORVA.DBA_ROLE_PRIVS AS SELECT USUARIO AS GRANTEE, PAPEL AS GRANTED_ROLE FROM USUARIO_PAPEL"),
    };
    return v;
}

// Variables of the invoice's additional-data text, as the invoice package replaces them.
struct InvoiceVariable {
    const char* field;
    const char* meaning;
};
// createSchema inserts each entry once: field is the placeholder text and meaning its description.
const InvoiceVariable kInvoiceVariables[] = {
    {"<numero_pedido>", "Número do pedido de venda"},
    {"<data_pedido>", "Data de emissão do pedido de venda"},
    {"<numero_pedido_cliente>", "Número do pedido de compra do cliente"},
    {"<codigo_cliente>", "Código do cliente"},
    {"<razao_social_cliente>", "Razão social do cliente"},
    {"<codigo_representante>", "Código do representante"},
    {"<nome_representante>", "Nome do representante"},
    {"<nome_transportadora>", "Razão social da transportadora"},
    {"<placa_veiculo>", "Placa do veículo"},
    {"<numero_romaneio>", "Número do romaneio de carga"},
    {"<condicao_pagamento>", "Descrição da condição de pagamento"},
    {"<vencimentos>", "Datas e valores de vencimento das parcelas"},
    {"<peso_bruto>", "Peso bruto total da nota"},
    {"<peso_liquido>", "Peso líquido total da nota"},
    {"<quantidade_volumes>", "Quantidade de volumes da nota"},
    {"<local_entrega>", "Endereço do local de entrega"},
    {"<observacao_pedido>", "Observação do pedido de venda"},
    {"<linha_digitavel_boleto>", "Linha digitável do boleto"},
    {"<valor_total_tributos>", "Valor aproximado dos tributos (Lei 12.741/2012)"},
    {"<trecho_observacoes_consumidor_final>", "Trecho impresso somente quando o destinatário é consumidor final"},
};

bool isUserName(const QString& name)
{
    // A letter followed by up to 29 letters, digits, _, $ or #, so at most 30 characters. DEMO and
    // A_B$1 pass; 1ABC or a name with a space or quote fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}$"));
    return re.match(name).hasMatch();
}

void requireSupportedEngine(Connection& c)
{
    if (c.engine() == Engine::Oracle)
        throw DatabaseError(QStringLiteral("O banco de dados de demonstração só pode ser criado no banco embutido ou num servidor PostgreSQL."));
}

// On the server, to_regclass returns null for an unknown table. On the embedded engine the catalog
// query returns no row, so both cases read as "not created".
bool schemaCreated(Connection& c)
{
    if (c.engine() == Engine::Postgres)
        return !c.scalar(QStringLiteral("SELECT to_regclass('korva.usuario_banco')")).isNull();
    return !c.scalar(QStringLiteral("SELECT 1 FROM KORVA.sqlite_master WHERE name = 'USUARIO_BANCO'")).isNull();
}

void storeRolePassword(Connection& c, const QString& role, const QString& password)
{
    const objects::PasswordHash h = objects::hashPassword(password);
    c.exec(QStringLiteral("INSERT INTO KORVA.PAPEL_BANCO (PAPEL, SENHA_SALT, SENHA_HASH, SENHA_ITERACOES) "
                          "VALUES (:papel, :senha_salt, :senha_hash, :senha_iteracoes)"),
           {{QStringLiteral("papel"), role},
            {QStringLiteral("senha_salt"), h.saltText()},
            {QStringLiteral("senha_hash"), h.hashText()},
            {QStringLiteral("senha_iteracoes"), h.iterations}});
}

}  // namespace

QString setupParameter()
{
    return objects::setupParameter();
}

void createEmbeddedDatabase(const QString& path)
{
    platform::data::sqlite::createDatabase(path);
}

void createSchema(Connection& c, const Credentials& credentials)
{
    requireSupportedEngine(c);
    const bool server = c.engine() == Engine::Postgres;
    // Every check runs before anything is written. For example, a role password of 7 characters
    // fails here with nothing created.
    if (!isUserName(credentials.demoUser)) throw DatabaseError(QStringLiteral("Nome de usuário inválido para o banco de dados."));
    if (credentials.demoPassword.size() < 8) throw DatabaseError(QStringLiteral("A senha do usuário deve ter pelo menos 8 caracteres."));
    if (!platform::data::isSafeRolePassword(credentials.rolePassword) || credentials.rolePassword.size() < 8)
        throw DatabaseError(QStringLiteral("A senha do papel da aplicação deve ter pelo menos 8 letras ou dígitos."));
    // A second createSchema call fails here instead of duplicating seed rows.
    if (schemaCreated(c)) throw DatabaseError(QStringLiteral("O banco de dados já foi criado."));

    const platform::data::Dialect& d = c.dialect();
    // Any exception rolls back what the transaction covers and is rethrown unchanged.
    c.startTransaction();
    try {
        if (server) {
            c.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pgcrypto"));
            // Schema names are lower-cased, matching the lower-case korva.usuario_banco that
            // schemaCreated looks up.
            for (const QString& schema : suiteSchemas()) c.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema.toLower());
        }
        for (const platform::data::TableDef& t : suiteTables())
            for (const QString& sql : d.createTable(t)) c.exec(sql);
        for (const QString& seq : suiteSequences())
            for (const QString& sql : d.createSequence(seq)) c.exec(sql);
        if (server) objects::postgres::createObjects(c);
        else
            for (const QString& sql : sqliteViews()) c.exec(sql);

        for (const InvoiceVariable& v : kInvoiceVariables)
            c.exec(QStringLiteral("INSERT INTO KORVA_NFE.PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES (:campo, :significado)"),
                   {{QStringLiteral("campo"), QString::fromUtf8(v.field)}, {QStringLiteral("significado"), QString::fromUtf8(v.meaning)}});

        // The embedded path uses the local storeRolePassword, which writes only a salt, hash and
        // iteration count to PAPEL_BANCO.
        if (server) objects::postgres::storeRolePassword(c, objects::applicationRole(), credentials.rolePassword);
        else storeRolePassword(c, objects::applicationRole(), credentials.rolePassword);
        UserOptions demo;
        demo.allCompanies = true;
        // With allCompanies, the embedded path sets TODAS_EMPRESAS to 1 and grants each company
        // present in EMPRESA at this moment.
        createUser(c, credentials.demoUser, credentials.demoPassword, demo);
        c.commit();
    } catch (...) {
        c.rollback();
        throw;
    }
    // Triggers are installed only after the commit and only on the embedded engine, so an error
    // here leaves the committed schema in place.
    if (!server) objects::installSessionTriggers(c);
}

Credentials generateCredentials()
{
    Credentials cr;
    cr.demoUser = QStringLiteral("DEMO");
    // The demo password has 20 characters and the role password 29, both above the 8-character
    // minimum that createSchema checks.
    cr.demoPassword = objects::randomPassword(20);
    cr.rolePassword = objects::randomUpperAlnum(29);
    return cr;
}

void createUser(Connection& c, const QString& user, const QString& password, const UserOptions& options)
{
    requireSupportedEngine(c);
    if (!isUserName(user)) throw DatabaseError(QStringLiteral("Nome de usuário inválido para o banco de dados."));
    if (password.isEmpty()) throw DatabaseError(QStringLiteral("A senha do usuário não foi informada."));
    if (c.engine() == Engine::Postgres) {
        objects::postgres::createUser(c, user.toUpper(), password, options);
        return;
    }
    // Names are stored upper-cased, so demo and DEMO are one user. A duplicate throws an
    // Oracle-style message carrying code 1920.
    const QString name = user.toUpper();
    if (!c.scalar(QStringLiteral("SELECT 1 FROM KORVA.USUARIO_BANCO WHERE USUARIO = :usuario"), {{QStringLiteral("usuario"), name}}).isNull())
        throw DatabaseError(QStringLiteral("ORA-01920: o usuário %1 já existe.").arg(name), QStringLiteral("1920"));

    const objects::PasswordHash h = objects::hashPassword(
        password, options.hashIterations > 0 ? options.hashIterations : objects::kDefaultHashIterations);
    // USER_ID is one more than the current maximum. The first user gets 101, because COALESCE
    // turns the empty MAX into 100.
    c.exec(QStringLiteral("INSERT INTO KORVA.USUARIO_BANCO (USUARIO, USER_ID, SENHA_SALT, SENHA_HASH, SENHA_ITERACOES, NO_INSERT, "
                          "NO_UPDATE, NO_DELETE, TODAS_EMPRESAS, ACCOUNT_STATUS, DEFAULT_TABLESPACE, DATA_CRIACAO) "
                          "SELECT :usuario, COALESCE(MAX(USER_ID), 100) + 1, :senha_salt, :senha_hash, :senha_iteracoes, :no_insert, "
                          ":no_update, :no_delete, :todas, 'OPEN', 'USERS', :criacao FROM KORVA.USUARIO_BANCO"),
           {{QStringLiteral("usuario"), name},
            {QStringLiteral("senha_salt"), h.saltText()},
            {QStringLiteral("senha_hash"), h.hashText()},
            {QStringLiteral("senha_iteracoes"), h.iterations},
            {QStringLiteral("no_insert"), options.noInsert ? 1 : 0},
            {QStringLiteral("no_update"), options.noUpdate ? 1 : 0},
            {QStringLiteral("no_delete"), options.noDelete ? 1 : 0},
            {QStringLiteral("todas"), options.allCompanies ? 1 : 0},
            {QStringLiteral("criacao"), QDateTime::currentDateTime()}});
    c.exec(QStringLiteral("INSERT INTO KORVA.USUARIO_PAPEL (USUARIO, PAPEL) VALUES (:usuario, :papel)"),
           {{QStringLiteral("usuario"), name}, {QStringLiteral("papel"), objects::applicationRole()}});
    // INSERT OR IGNORE is embedded-engine syntax; the server returned earlier.
    if (options.allCompanies)
        c.exec(QStringLiteral("INSERT OR IGNORE INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                              "SELECT :usuario, CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA"),
               {{QStringLiteral("usuario"), name}});
    // grantCompany skips a pair that is already present, so a company also covered by allCompanies
    // is not inserted twice.
    for (qint64 company : options.companies) grantCompany(c, name, company);
}

void grantCompany(Connection& c, const QString& user, qint64 company)
{
    requireSupportedEngine(c);
    // The casts give the SELECT typed columns on both engines, and the NOT EXISTS guard turns a
    // repeated grant into a no-op. The user is upper-cased to match createUser.
    c.exec(QStringLiteral("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                          "SELECT CAST(:usuario AS VARCHAR(30)), CAST(:empresa AS NUMERIC(8)) ")
               + QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM KORVA.USUARIO_EMPRESA WHERE USUARIO = :usuario AND CODIGO_EMPRESA = :empresa)"),
           {{QStringLiteral("usuario"), user.toUpper()}, {QStringLiteral("empresa"), company}});
}

}  // namespace suite
