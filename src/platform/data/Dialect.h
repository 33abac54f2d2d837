#pragma once
// The few pieces of SQL that differ between engines. Everything else the
// system sends is portable SQL written once.

#include "platform/data/Connection.h"
#include "platform/data/FieldType.h"
#include "platform/data/SqlType.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace platform::data {

struct Statement {
    QString sql;
    Params params;
};

class Dialect {
public:
    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;

    // Statement calling a stored procedure, e.g. ("KORVA.PKG_KORVA.SET_EMPRESA", {"empresa"}).
    virtual QString callProcedure(const QString& qualifiedName, const QStringList& paramNames) const = 0;
    // Expression calling a stored function with the given argument expressions.
    virtual QString functionCall(const QString& qualifiedName, const QStringList& args) const;
    // Statement giving the next value of a sequence in the column SEQUENCIAL.
    virtual QString nextValue(const QString& sequence) const = 0;
    // Statement giving the server's date and time in the column "Data".
    virtual QString serverTime() const = 0;
    // Statement giving the session's database user in the column "USER".
    virtual QString currentUser() const = 0;
    // Statement enabling the application role with its password.
    // Throws DatabaseError when the password has characters a role password never has.
    virtual Statement enableRole(const QString& role, const QString& password) const = 0;
    // Enables the application role on c with its password. An engine that checks the
    // password by challenge and response (it never travels) needs more than one
    // statement; the others run enableRole's.
    virtual void enableRoleOn(Connection& c, const QString& role, const QString& password) const
    {
        const Statement s = enableRole(role, password);
        c.exec(s.sql, s.params);
    }
    // A SELECT of expressions that reads no table ("SELECT 1 X" needs FROM DUAL on some engines).
    virtual QString selectWithoutTable(const QString& selectList) const { return QStringLiteral("SELECT ") + selectList; }
    // An expression giving another one's value as text, so that text functions (UPPER,
    // LOWER) and LIKE apply to a number or a date alike: some engines convert on their own,
    // others refuse text functions on numbers.
    virtual QString asText(const QString& expression) const
    {
        return QStringLiteral("CAST(") + expression + QStringLiteral(" AS VARCHAR(4000))");
    }
    // A condition that holds for the companies the session's login may work in. The suite's
    // programs ask KORVA.PERMISSAO_EMPRESA of every row; an engine that runs a function call per
    // row slowly reads the permitted companies once instead (the same set).
    virtual QString permittedCompany(const QString& column) const
    {
        return column + QStringLiteral(" IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)");
    }
    // Name of the view of scheduled jobs (JOB, WHAT, LAST_DATE, NEXT_DATE, INTERVAL).
    virtual QString jobView() const { return QStringLiteral("DBA_JOBS"); }
    // What a FROM clause names for the variables the invoice's additional-data text may
    // use (columns CAMPO, SIGNIFICADO): the invoice package's pipelined function on the
    // suite's server.
    virtual QString invoiceTextVariables() const { return QStringLiteral("TABLE(KORVA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL)"); }

    // DDL of a table (its indexes included), and of a sequence.
    virtual QStringList createTable(const TableDef& table) const;
    // DDL of one index of a table: the index lives in the table's schema.
    virtual QString createIndex(const TableDef& table, const IndexDef& index) const;
    virtual QStringList createSequence(const QString& qualifiedName) const = 0;
    virtual QString typeName(const SqlType& type) const = 0;

    // Declared type of result column i of an executed query whose record (q.record(), taken
    // once by the caller: the drivers build it afresh on every call) is given.
    virtual ColumnInfo columnInfo(const QSqlQuery& q, const QSqlRecord& record, int column) const = 0;
    ColumnInfo columnInfo(const QSqlQuery& q, int column) const { return columnInfo(q, q.record(), column); }
    // A value as the engine should receive it when bound.
    virtual QVariant toEngineValue(const QVariant& v) const { return v; }
    // Rewrites a statement before it is prepared (identity for engines that need none).
    virtual QString rewrite(const QString& sql) const { return sql; }
    // Name of a result column as the dataset shows it (engines that fold unquoted names
    // to lower case give them back in upper case, as the suite's programs expect).
    virtual QString resultName(const QString& name) const { return name; }
    // A value of a result column without a declared type, as the dataset should type it.
    virtual QVariant untypedValue(const ColumnInfo& column, const QVariant& v) const
    {
        Q_UNUSED(column);
        return v;
    }

    // ---- Statements about the suite's own objects ----
    // The defaults build each text from the pieces above; an engine whose programs send
    // these statements in a fixed form of their own overrides them.

    // Statement giving the session's company (KORVA.PKG_KORVA.GET_EMPRESA) in the column EMPRESA.
    virtual QString currentCompany() const
    {
        return selectWithoutTable(functionCall(QStringLiteral("KORVA.PKG_KORVA.GET_EMPRESA"), {}) + QStringLiteral(" EMPRESA"));
    }
    // Statement giving the user's restrictions (KORVA.PKG_KORVA.GET_NO_INSERT, _UPDATE, _DELETE)
    // in the columns NO_INSERT, NO_UPDATE and NO_DELETE, a null restriction as 0.
    virtual QString userRestrictions() const
    {
        QStringList columns;
        for (const char* flag : {"NO_INSERT", "NO_UPDATE", "NO_DELETE"}) {
            const QString name = QString::fromLatin1(flag);
            columns << QStringLiteral("COALESCE(%1, 0) %2").arg(functionCall(QStringLiteral("KORVA.PKG_KORVA.GET_") + name, {}), name);
        }
        return selectWithoutTable(columns.join(QStringLiteral(", ")));
    }

    // Scheduled jobs. A job number is bound as a parameter; a number that is a constant of
    // the program (fixedNumber) may instead be written into the text, on an engine whose
    // programs do so. The creating procedure takes (job, p_nextDate, p_interval, p_what),
    // the dropping one the job number.

    // A statement answering a row when the job exists.
    virtual Statement jobExists(qint64 job, bool fixedNumber) const
    {
        Q_UNUSED(fixedNumber);
        return {QStringLiteral("SELECT 1 FROM ") + jobView() + QStringLiteral(" WHERE JOB = :JOB"), {{QStringLiteral("JOB"), job}}};
    }
    // The greatest job number in use as the only column (null on an empty queue).
    virtual QString greatestJob() const { return QStringLiteral("SELECT MAX(JOB) MAIOR_JOB FROM ") + jobView(); }
    virtual Statement createJob(const QString& procedure, qint64 job, bool fixedNumber, const QDateTime& nextDate,
                                const QString& interval, const QString& what) const
    {
        Q_UNUSED(fixedNumber);
        return {callProcedure(procedure, {QStringLiteral("job"), QStringLiteral("p_nextDate"), QStringLiteral("p_interval"),
                                          QStringLiteral("p_what")}),
                {{QStringLiteral("job"), job},
                 {QStringLiteral("p_nextDate"), nextDate},
                 {QStringLiteral("p_interval"), interval},
                 {QStringLiteral("p_what"), what}}};
    }
    // A statement that makes the other sessions' saves wait until this session's transaction
    // ends, so that job numbers and the job hours shared between companies are decided by
    // one save at a time; empty when the engine's transactions already do (the embedded one
    // takes its write lock when the transaction begins).
    virtual QString serializeJobChanges() const { return {}; }
    virtual Statement dropJob(const QString& procedure, qint64 job, bool fixedNumber) const
    {
        Q_UNUSED(fixedNumber);
        return {callProcedure(procedure, {QStringLiteral("numero_job")}), {{QStringLiteral("numero_job"), job}}};
    }
};

std::unique_ptr<Dialect> makeDialect(Engine engine);

// Role passwords are letters and digits only; anything else is refused before it
// can be placed into a statement that cannot bind it.
bool isSafeRolePassword(const QString& password);

}  // namespace platform::data
