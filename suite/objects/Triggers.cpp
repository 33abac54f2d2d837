// Triggers of a session. The embedded engine keeps each schema in its own file and
// lets a stored trigger touch only its own schema, so the triggers that cross
// schemas are created as temporary triggers on every connection:
// - the change log: every UPDATE of a row of KORVA_VEN.PARAMETROS writes one row
//   of KORVA.PARAMETRO_LOG per column whose value changed (user, date and time,
//   table, column, "CODIGO_EMPRESA: n", old and new value as text). A secret column
//   of the parameter catalogue (a password of an outside service) logs that it
//   changed, "(alterada)" for both values, never the values. New and deleted rows
//   are not logged.
// - automatic grants: a company added to KORVA_FIS.EMPRESA is granted at once to
//   the users who may work in every company (KORVA.USUARIO_BANCO.TODAS_EMPRESAS = 1).
// Statements inside a trigger must name their target table without its schema; the
// names below are unique among the schemas.

#include "suite/objects/ObjectsInternal.h"
#include "suite/objects/StoredObjects.h"

#include "parameters/ColumnCatalogue.h"

#include <QRegularExpression>
#include <QStringList>

namespace suite::objects {

namespace sq = platform::data::sqlite;

namespace {

QString changeLogTrigger(const QStringList& columns)
{
    QStringList rows;
    rows.reserve(columns.size());
    for (const QString& col : columns) {
        const parameters::Column* c = parameters::findColumn(col);
        rows << QStringLiteral("('%1', OLD.\"%1\", NEW.\"%1\", %2)").arg(col).arg(c && c->secret ? 1 : 0);
    }
    // A secret is compared as stored, so that a change is still noticed, and left out after.
    return QStringLiteral(
               "CREATE TEMP TRIGGER KORVA_VEN_PARAMETROS_LOG AFTER UPDATE ON KORVA_VEN.PARAMETROS FOR EACH ROW BEGIN\n"
               "INSERT INTO PARAMETRO_LOG (ID_PARAMETRO_LOG, USUARIO, DATA_ALTERACAO, NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, "
               "VALOR_ANTERIOR, VALOR_ATUAL)\n"
               "WITH MUDANCA (CAMPO, ANTERIOR, ATUAL, SECRETA) AS (VALUES\n")
        + rows.join(QStringLiteral(",\n"))
        + QStringLiteral(
               ")\nSELECT NEXTVAL('KORVA.SQ_PARAMETRO_LOG'), SESSION_USER_NAME(), datetime('now', 'localtime'), "
               "'KORVA_VEN.PARAMETROS', CAMPO, 'CODIGO_EMPRESA: ' || NEW.CODIGO_EMPRESA, "
               "CASE WHEN SECRETA = 1 THEN '(alterada)' ELSE ANTERIOR END, CASE WHEN SECRETA = 1 THEN '(alterada)' ELSE ATUAL END "
               "FROM MUDANCA WHERE ANTERIOR IS NOT ATUAL;\nEND");
}

const char kGrantTrigger[] =
    "CREATE TEMP TRIGGER KORVA_FIS_EMPRESA_CONCEDE AFTER INSERT ON KORVA_FIS.EMPRESA FOR EACH ROW BEGIN\n"
    "INSERT OR IGNORE INTO USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA)\n"
    "SELECT U.USUARIO, NEW.CODIGO_EMPRESA FROM KORVA.USUARIO_BANCO U WHERE U.TODAS_EMPRESAS = 1;\nEND";

}  // namespace

void installSessionTriggers(Connection& c)
{
    sqlite3* db = sq::handle(c);
    if (tableExists(db, QStringLiteral("KORVA_VEN"), QStringLiteral("PARAMETROS"))
        && tableExists(db, QStringLiteral("KORVA"), QStringLiteral("PARAMETRO_LOG"))) {
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
        QStringList columns;
        for (const QVariantList& r : sq::queryRows(db, QStringLiteral("PRAGMA KORVA_VEN.table_info(PARAMETROS)"))) {
            const QString name = r.value(1).toString();
            if (identifier.match(name).hasMatch()) columns << name;
        }
        sq::execute(db, QStringLiteral("DROP TRIGGER IF EXISTS temp.KORVA_VEN_PARAMETROS_LOG"));
        sq::execute(db, changeLogTrigger(columns));
    }
    if (tableExists(db, QStringLiteral("KORVA_FIS"), QStringLiteral("EMPRESA"))
        && tableExists(db, QStringLiteral("KORVA"), QStringLiteral("USUARIO_EMPRESA"))) {
        sq::execute(db, QStringLiteral("DROP TRIGGER IF EXISTS temp.KORVA_FIS_EMPRESA_CONCEDE"));
        sq::execute(db, QLatin1String(kGrantTrigger));
    }
}

}  // namespace suite::objects
