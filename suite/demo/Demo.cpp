// The demo company group: a meat-packing group with its head office and
// branches, the people who work with the parameters, the partners and the
// master data the parameter rows refer to. Everything is written inside one
// transaction with prepared statements.

#include "suite/Database.h"
#include "suite/demo/DemoInternal.h"

#include "platform/data/Dialect.h"



namespace suite {

using platform::data::DatabaseError;

namespace demo {

// Keeps one prepared query per sequence name in sequenceQueries_, prepared on first use from the
// dialect's next-value text, so later calls only re-execute it. The query is forward-only except
// on Postgres. A failed prepare, a failed execution or an empty result throws DatabaseError;
// finish() releases the result so the cached query can run again.
qint64 Group::nextValue(const QString& sequence)
{
    auto it = sequenceQueries_.find(sequence);
    if (it == sequenceQueries_.end()) {
        QSqlQuery q(c.database());
        q.setForwardOnly(c.engine() != platform::data::Engine::Postgres);
        if (!q.prepare(platform::data::positionalText(c.prepareText(c.dialect().nextValue(sequence)))))
            throw DatabaseError(QStringLiteral("Sequence %1 não existe!").arg(sequence));
        it = sequenceQueries_.insert(sequence, q);
    }
    if (!it->exec() || !it->next()) throw DatabaseError(QStringLiteral("Sequence %1 não existe!").arg(sequence));
    const qint64 v = it->value(0).toLongLong();
    it->finish();
    return v;
}

void loadCompanies(Group& g)
{
    const int n = g.options.companies;
    // One random root shared by the whole group; cnpj() combines it with each company's code
    // below.
    const int root = 10000000 + g.random.below(89999999);
    const QVector<Place>& pl = places();
    // The newest branch has no parameter row yet; one branch has no database link.
    const int withoutUnit = n >= 3 ? 3 : 0;
    const QString group = QStringLiteral("Bortolanza Alimentos S.A.");
    for (int i = 1; i <= n; ++i) {
        Company co;
        co.code = i;
        co.head = i == 1;
        co.place = pl[(i - 1) % pl.size()];
        // round counts how often the places list has wrapped: with five places, company 7 takes
        // pl[1] in round 1, so its city reads as that city followed by 2.
        const int round = (i - 1) / int(pl.size());
        const QString city = round == 0 ? co.place.city : QStringLiteral("%1 %2").arg(co.place.city).arg(round + 1);
        co.legalName = co.head ? group : QStringLiteral("%1 - Filial %2").arg(group, city);
        co.shortName = co.head ? QStringLiteral("Matriz %1/%2").arg(city, co.place.state)
                               : QStringLiteral("Filial %1/%2").arg(city, co.place.state);
        co.cnpj = cnpj(root, i);
        co.hasUnit = i != withoutUnit;
        // Only the last company lacks a parameter row, and only when there are at least two; a
        // single company keeps its own.
        co.hasParameters = n < 2 || i != n;
        g.companies << co;
    }

    TableWriter empresa(g.c, QStringLiteral("KORVA_FIS.EMPRESA"),
                        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"),
                         QStringLiteral("NOME"), QStringLiteral("UF"), QStringLiteral("CIDADE"), QStringLiteral("CNPJ"),
                         QStringLiteral("CGC"), QStringLiteral("INSCRICAO_ESTADUAL"),
                         QStringLiteral("PARTICIPA_CREDITO_COBRANCA"), QStringLiteral("ATIVA")});
    TableWriter filial(g.c, QStringLiteral("KORVA_FIS.FILIAL"),
                       {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA_FILIAL")});
    TableWriter unidade(g.c, QStringLiteral("KORVA.UNIDADE"),
                        {QStringLiteral("CODIGO_UNIDADE"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NOME"),
                         QStringLiteral("DBLINK")});
    for (const Company& co : g.companies) {
        // The state registration is drawn per company in code order, so the same seed yields the
        // same numbers.
        const QString ie = QStringLiteral("%1").arg(100000000 + g.random.below(899999999));
        empresa.row({co.code, co.legalName, co.head ? QStringLiteral("Bortolanza") : QStringLiteral("Bortolanza ") + co.place.city,
                     co.shortName, co.place.state, co.place.city, co.cnpj.toLongLong(), formatCnpj(co.cnpj), ie,
                     co.code % 4 == 0 ? 0 : 1, 1});
        // Every branch is linked to the head office, company 1.
        if (!co.head) filial.row({g.head().code, co.code});
        if (co.hasUnit)
            unidade.row({co.code, co.code, co.shortName,
                         QStringLiteral("DBL_%1_%2").arg(asciiUpper(co.place.city).left(20)).arg(co.code, 4, 10, QLatin1Char('0'))});
    }

    // The suite's configuration: unified chart of accounts, ICMS-ST paid in advance.
    if (g.catalog.rowCount(QStringLiteral("KORVA.CONFIG_KORVA")) == 0) {
        // Written only while the table is empty, so a configuration row that already exists is
        // kept.
        TableWriter config(g.c, QStringLiteral("KORVA.CONFIG_KORVA"),
                           {QStringLiteral("ID_CONFIG_KORVA"), QStringLiteral("PLANO_CONTAS_UNIFICADO"),
                            QStringLiteral("UTILIZA_ICMS_ST_ANTECIPADO"), QStringLiteral("CALCULO_FATURAMENTO")});
        config.row({1, 1, 1, QStringLiteral("METODO_M")});
    }
}

}  // namespace demo

void loadDemo(platform::data::Connection& c, const DemoOptions& options)
{
    // The range is checked before any transaction starts, so a bad count writes nothing.
    if (options.companies < 1 || options.companies > 1000)
        throw DatabaseError(QStringLiteral("O número de empresas da demonstração deve estar entre 1 e 1000."));
    demo::Group g(c, options);
    // All loaders share one transaction: any exception rolls back everything written so far and is
    // rethrown, so a failed load leaves no partial demo data. Later steps read what earlier ones
    // stored in the group, such as g.companies from loadCompanies, so their order matters.
    c.startTransaction();
    try {
        demo::loadCompanies(g);
        demo::loadUsers(g);
        demo::loadMasterData(g);
        demo::loadPartners(g);
        demo::loadReceivables(g);
        demo::loadCompanyLists(g);
        demo::loadJobs(g);
        demo::loadParameters(g);
        demo::fillEmptyLookups(g);
        c.commit();
    } catch (...) {
        c.rollback();
        throw;
    }
}

}  // namespace suite
