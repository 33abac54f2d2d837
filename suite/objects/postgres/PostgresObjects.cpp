#include "suite/objects/postgres/PostgresObjects.h"

#include "platform/data/Errors.h"
#include "platform/data/Scram.h"
#include "suite/objects/postgres/CatalogueText.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace suite::objects::postgres {

using platform::data::Connection;
using platform::data::DatabaseError;

namespace {

// The scripts, in the order they run: each builds on the objects of the ones before.
const char* const kScripts[] = {"session.sql", "formatting.sql", "jobs.sql", "finance.sql", "triggers.sql", "security.sql"};

QString script(const char* name)
{
    QFile f(QStringLiteral(":/suite/objects/postgres/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Script do banco de dados não encontrado: %1").arg(QLatin1String(name)));
    return withCatalogueText(QString::fromUtf8(f.readAll()));
}

// A script of several statements (functions with dollar-quoted bodies among them) runs
// as one simple query, inside the caller's transaction. Scripts bind no values.
void runScript(Connection& c, const char* name)
{
    const QString sql = script(name);
    c.noteStatement(QStringLiteral("-- ") + QLatin1String(name), {});
    QSqlQuery q(c.database());
    if (!q.exec(sql)) {
        const QSqlError e = q.lastError();
        throw DatabaseError(QStringLiteral("%1: %2").arg(QLatin1String(name), e.databaseText().trimmed()), e.nativeErrorCode());
    }
}

}  // namespace

void createObjects(Connection& c)
{
    for (const char* name : kScripts) runScript(c, name);
}

void storeRolePassword(Connection& c, const QString& role, const QString& password)
{
    if (password.size() < 8) throw DatabaseError(QStringLiteral("A senha do papel deve ter pelo menos 8 caracteres."));
    const platform::data::scram::Keys k = platform::data::scram::keysOf(password.toUtf8());
    c.exec(QStringLiteral("SELECT korva.grava_senha_papel(:papel, :sal, :iteracoes, :chave_senha)"),
           {{QStringLiteral("papel"), role},
            {QStringLiteral("sal"), QString::fromLatin1(k.salt.toBase64())},
            {QStringLiteral("iteracoes"), k.iterations},
            {QStringLiteral("chave_senha"), QString::fromLatin1(k.storedKey.toBase64())}});
}

void createUser(Connection& c, const QString& user, const QString& password, const UserOptions& options)
{
    // A password already in the server's stored form is taken as that form, as the
    // server itself does (the demo's users share the demo login's this way).
    static const QRegularExpression stored(QStringLiteral("^SCRAM-SHA-256\\$[0-9]+:[A-Za-z0-9+/=]+\\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$"));
    const QString verifier = stored.match(password).hasMatch() ? password : platform::data::scram::loginVerifier(password);
    QStringList companies;
    for (qint64 company : options.companies) companies << QString::number(company);
    c.exec(QStringLiteral("SELECT korva.cria_usuario(:usuario, :verificador_senha, :no_insert, :no_update, :no_delete, :todas, "
                          "CAST(:empresas AS numeric[]))"),
           {{QStringLiteral("usuario"), user},
            {QStringLiteral("verificador_senha"), verifier},
            {QStringLiteral("no_insert"), options.noInsert ? 1 : 0},
            {QStringLiteral("no_update"), options.noUpdate ? 1 : 0},
            {QStringLiteral("no_delete"), options.noDelete ? 1 : 0},
            {QStringLiteral("todas"), options.allCompanies ? 1 : 0},
            {QStringLiteral("empresas"), QStringLiteral("{%1}").arg(companies.join(QLatin1Char(',')))}});
}

}  // namespace suite::objects::postgres
