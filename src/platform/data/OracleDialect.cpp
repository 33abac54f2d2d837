// The Oracle server: statements as the suite's own programs send them.

#include "platform/data/DialectSupport.h"

namespace platform::data {

using namespace detail;

namespace {

class OracleDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Oracle; }
    QString callProcedure(const QString& name, const QStringList& params) const override
    {
        requireIdentifier(name);
        // A procedure without arguments is called by its name alone.
        if (params.isEmpty()) return QStringLiteral("BEGIN ") + name + QStringLiteral("; END;");
        return QStringLiteral("BEGIN ") + name + QLatin1Char('(') + placeholders(params) + QStringLiteral("); END;");
    }
    QString nextValue(const QString& sequence) const override
    {
        requireIdentifier(sequence);
        return QStringLiteral("SELECT ") + sequence + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
    }
    QString selectWithoutTable(const QString& selectList) const override
    {
        return QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM DUAL");
    }
    QString serverTime() const override { return QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"); }
    QString currentUser() const override { return QStringLiteral("select user \"USER\" from dual"); }
    QString permittedCompany(const QString& column) const override
    {
        return QStringLiteral("KORVA.PERMISSAO_EMPRESA(") + column + QStringLiteral(") = 1");
    }
    // Other sessions still read the table; their changes to it, and a second save, wait until this save ends.
    QString serializeJobChanges() const override
    {
        return QStringLiteral("LOCK TABLE KORVA_VEN.PARAMETROS IN SHARE ROW EXCLUSIVE MODE");
    }
    Statement enableRole(const QString& role, const QString& password) const override
    {
        requireIdentifier(role);
        // The server cannot bind a role password: it is checked to be letters and digits only.
        if (!isSafeRolePassword(password))
            throw DatabaseError(QStringLiteral("A senha do papel da aplicação é inválida."));
        return {QStringLiteral("SET ROLE ") + role + QStringLiteral(" IDENTIFIED BY ") + password, {}};
    }
    QStringList createSequence(const QString& name) const override
    {
        requireIdentifier(name);
        return {QStringLiteral("CREATE SEQUENCE ") + name};
    }
    QString typeName(const SqlType& t) const override { return declaredTypeName(t); }
    ColumnInfo columnInfo(const QSqlQuery&, const QSqlRecord& record, int column) const override { return infoFromRecord(record, column); }

    QString currentCompany() const override { return QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"); }
    QString userRestrictions() const override
    {
        return QStringLiteral("SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
                              "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL");
    }

    // The job statements as the suite's programs send them: a fixed job number is
    // written into the text (it is a number of the program, never a text from outside),
    // any other is bound.
    Statement jobExists(qint64 job, bool fixedNumber) const override
    {
        const QString head = QStringLiteral("  SELECT 1               FROM DBA_JOBS       WHERE JOB = ");
        if (fixedNumber) return {head + QString::number(job), {}};
        return {head + QStringLiteral(":JOB"), {{QStringLiteral("JOB"), job}}};
    }
    QString greatestJob() const override { return QStringLiteral("  SELECT max(JOB) maior_job         FROM DBA_JOBS    "); }
    Statement createJob(const QString& procedure, qint64 job, bool fixedNumber, const QDateTime& nextDate, const QString& interval,
                        const QString& what) const override
    {
        requireIdentifier(procedure);
        Statement s;
        s.sql = block(procedure + QLatin1Char('(') + (fixedNumber ? QString::number(job) : QStringLiteral(":job"))
                      + QStringLiteral(" , :p_nextDate, :p_interval , :p_what);"));
        if (!fixedNumber) s.params << Param{QStringLiteral("job"), job};
        s.params << Param{QStringLiteral("p_nextDate"), nextDate} << Param{QStringLiteral("p_interval"), interval}
                 << Param{QStringLiteral("p_what"), what};
        return s;
    }
    Statement dropJob(const QString& procedure, qint64 job, bool fixedNumber) const override
    {
        requireIdentifier(procedure);
        if (fixedNumber) return {block(procedure + QLatin1Char('(') + QString::number(job) + QStringLiteral(");")), {}};
        return {block(procedure + QStringLiteral("(:numero_job);")), {{QStringLiteral("numero_job"), job}}};
    }

private:
    // An anonymous block of one call, written over three lines.
    static QString block(const QString& call) { return QStringLiteral("BEGIN\n") + call + QStringLiteral("\nEND;"); }
};


}  // namespace

std::unique_ptr<Dialect> makeOracleDialect()
{
    return std::make_unique<OracleDialect>();
}

}  // namespace platform::data
