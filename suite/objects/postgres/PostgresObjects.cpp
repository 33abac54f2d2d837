#include "suite/objects/postgres/PostgresObjects.h"

#include "platform/data/Errors.h"
#include "suite/objects/postgres/CatalogueText.h"

#include <QFile>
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
    c.exec(QStringLiteral("SELECT korva.grava_senha_papel(:papel, :senha)"),
           {{QStringLiteral("papel"), role}, {QStringLiteral("senha"), password}});
}

void createUser(Connection& c, const QString& user, const QString& password, const UserOptions& options)
{
    QStringList companies;
    for (qint64 company : options.companies) companies << QString::number(company);
    c.exec(QStringLiteral("SELECT korva.cria_usuario(:usuario, :senha, :no_insert, :no_update, :no_delete, :todas, "
                          "CAST(:empresas AS numeric[]))"),
           {{QStringLiteral("usuario"), user},
            {QStringLiteral("senha"), password},
            {QStringLiteral("no_insert"), options.noInsert ? 1 : 0},
            {QStringLiteral("no_update"), options.noUpdate ? 1 : 0},
            {QStringLiteral("no_delete"), options.noDelete ? 1 : 0},
            {QStringLiteral("todas"), options.allCompanies ? 1 : 0},
            {QStringLiteral("empresas"), QStringLiteral("{%1}").arg(companies.join(QLatin1Char(',')))}});
}

}  // namespace suite::objects::postgres
