// The people of the demo: the database users with their company permissions
// and restrictions, and the employees behind them. The users created here
// share the login secret of the demo user made when the database was created,
// so that every one of them can be tried with the demo password.

#include "suite/demo/DemoInternal.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace suite::demo {

using platform::data::DatabaseError;

namespace {

struct StoredLogin {
    QString user;
    QVariant salt, hash, iterations;
};

}  // namespace

void loadUsers(Group& g)
{
    // The users the database was created with (the demo user): they see every company.
    QVector<StoredLogin> existing;
    {
        QSqlQuery q = g.c.exec(QStringLiteral("SELECT USUARIO, SENHA_SALT, SENHA_HASH, SENHA_ITERACOES "
                                              "FROM KORVA.USUARIO_BANCO ORDER BY USER_ID, USUARIO"));
        while (q.next()) existing.push_back({q.value(0).toString(), q.value(1), q.value(2), q.value(3)});
    }
    if (existing.isEmpty()) throw DatabaseError(QStringLiteral("O banco de dados não tem o usuário de demonstração."));
    const StoredLogin& demoLogin = existing.first();

    const int n = int(g.companies.size());
    QVector<int> all;
    for (const Company& co : g.companies) all << co.code;

    for (const StoredLogin& e : existing) {
        DemoUser u;
        u.name = e.user;
        u.fullName = QStringLiteral("Administrador da Demonstração");
        u.companies = all;
        u.allCompanies = true;
        g.users << u;
    }

    // A commercial manager of the head office and the first branches.
    DemoUser manager;
    manager.name = QStringLiteral("MSIQUEIRA");
    manager.fullName = QStringLiteral("Mariana Siqueira");
    for (int i = 1; i <= std::min(n, 3); ++i) manager.companies << i;
    // A billing analyst of two branches who may look but not change.
    DemoUser analyst;
    analyst.name = QStringLiteral("JTOLEDO");
    analyst.fullName = QStringLiteral("João Toledo");
    analyst.noUpdate = true;
    analyst.companies << 1;
    if (n >= 2) analyst.companies << 2;
    if (n >= 5) analyst.companies << 5;
    // An auditor who sees everything and changes nothing.
    DemoUser auditor;
    auditor.name = QStringLiteral("AUDITORIA");
    auditor.fullName = QStringLiteral("Auditoria Interna");
    auditor.noInsert = auditor.noUpdate = auditor.noDelete = true;
    auditor.companies = all;
    auditor.allCompanies = true;
    // A logistics coordinator of the last branches.
    DemoUser logistics;
    logistics.name = QStringLiteral("RFAGUNDES");
    logistics.fullName = QStringLiteral("Rafael Fagundes");
    logistics.noDelete = true;
    for (int i = std::max(1, n - 2); i <= n; ++i) logistics.companies << i;
    const QVector<DemoUser> created = {manager, analyst, auditor, logistics};

    QVector<QVariant> roles;
    {
        QSqlQuery q = g.c.exec(QStringLiteral("SELECT PAPEL FROM KORVA.USUARIO_PAPEL WHERE USUARIO = :usuario"),
                               {{QStringLiteral("usuario"), demoLogin.user}});
        while (q.next()) roles << q.value(0);
    }
    qint64 userId = g.c.scalar(QStringLiteral("SELECT COALESCE(MAX(USER_ID), 0) FROM KORVA.USUARIO_BANCO")).toLongLong();

    if (g.c.engine() == platform::data::Engine::Postgres) {
        // Server logins: the new users get the demo login's password verifier, so they
        // share its password as on the embedded engine.
        const QVariant verifier = g.c.scalar(QStringLiteral("SELECT rolpassword FROM pg_authid WHERE rolname = lower(:usuario)"),
                                             {{QStringLiteral("usuario"), demoLogin.user}});
        if (verifier.isNull()) throw DatabaseError(QStringLiteral("O usuário de demonstração não tem senha no servidor."));
        for (const DemoUser& u : created) {
            UserOptions o;
            o.noInsert = u.noInsert;
            o.noUpdate = u.noUpdate;
            o.noDelete = u.noDelete;
            o.allCompanies = u.allCompanies;
            createUser(g.c, u.name, verifier.toString(), o);
            g.users << u;
        }
    } else {
        TableWriter users(g.c, QStringLiteral("KORVA.USUARIO_BANCO"),
                          {QStringLiteral("USUARIO"), QStringLiteral("USER_ID"), QStringLiteral("SENHA_SALT"), QStringLiteral("SENHA_HASH"),
                           QStringLiteral("SENHA_ITERACOES"), QStringLiteral("NO_INSERT"), QStringLiteral("NO_UPDATE"),
                           QStringLiteral("NO_DELETE"), QStringLiteral("TODAS_EMPRESAS"), QStringLiteral("ACCOUNT_STATUS"),
                           QStringLiteral("DEFAULT_TABLESPACE"), QStringLiteral("DATA_CRIACAO")});
        TableWriter userRoles(g.c, QStringLiteral("KORVA.USUARIO_PAPEL"), {QStringLiteral("USUARIO"), QStringLiteral("PAPEL")});
        for (const DemoUser& u : created) {
            users.row({u.name, ++userId, demoLogin.salt, demoLogin.hash, demoLogin.iterations, u.noInsert ? 1 : 0, u.noUpdate ? 1 : 0,
                       u.noDelete ? 1 : 0, u.allCompanies ? 1 : 0, QStringLiteral("OPEN"), QStringLiteral("USERS"),
                       QDateTime(g.today, QTime(8, 0))});
            for (const QVariant& r : roles) userRoles.row({u.name, r});
            g.users << u;
        }
    }

    // Company permissions, written for everyone unless a grant already exists
    // (the database may grant the companies of users who see them all by itself).
    TableWriter grants(g.c, QStringLiteral("KORVA.USUARIO_EMPRESA"), {QStringLiteral("USUARIO"), QStringLiteral("CODIGO_EMPRESA")});
    for (const DemoUser& u : g.users) {
        QSet<int> granted;
        QSqlQuery q = g.c.exec(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA.USUARIO_EMPRESA WHERE USUARIO = :usuario"),
                               {{QStringLiteral("usuario"), u.name}});
        while (q.next()) granted.insert(q.value(0).toInt());
        for (int code : u.companies)
            if (!granted.contains(code)) grants.row({u.name, code});
    }

    // Employees: every user is one; a few more have no database login.
    TableWriter employees(g.c, QStringLiteral("KORVA_RH.FUNCIONARIO"),
                          {QStringLiteral("CODIGO_FUNCIONARIO"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NOME"),
                           QStringLiteral("USERNAME"), QStringLiteral("VISUALIZAR_REGIOES"), QStringLiteral("ATIVO")});
    int employee = 1000;
    for (const DemoUser& u : g.users)
        employees.row({++employee, u.companies.value(0, 1), u.fullName, u.name, u.allCompanies ? 1 : 0, 1});
    const int others = std::min(40, 4 + n / 4);
    for (int i = 0; i < others; ++i)
        employees.row({++employee, g.companies[i % n].code, personName(g.random), QVariant(), 0, i % 7 == 6 ? 0 : 1});
}

}  // namespace suite::demo
