/*
 * Builds and runs the statements that check cost objects and posting accounts. costObjectSearch
 * makes the active-cost-object search, narrowed to an account's links when an account is given.
 * allowedCostObject extends that search to check one typed code, and linkingAccount chooses which
 * account, if any, narrows it. The posting-account pair does the same for a company's accounts,
 * and openWordSearch loads a bound statement into the global search dialog's query before opening
 * the dialog.
 */
#include "editor/common/AccountCostObject.h"

#include "editor/common/LookupInstance.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

bool isBlank(const QVariant& v)
{
    // Null, or text that is empty after trimming, counts as blank; a number such as 0 is not
    // blank.
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace

QVariant linkingAccount(const std::optional<AccountFacts>& facts, bool unifiedChart)
{
    // Null unless every part holds: the unified chart, known facts, possuiCentroCusto exactly 1
    // and possuiObjetoCusto at least 1. For example, a cost-centre account with 2 links returns
    // its codigoContaContabil, and one with 0 links returns null.
    if (!unifiedChart || !facts || facts->possuiCentroCusto != 1 || facts->possuiObjetoCusto < 1) return {};
    return facts->codigoContaContabil;
}

BoundSql costObjectSearch(const QVariant& account, const QString& selectList, const QString& orderBy)
{
    BoundSql s;
    s.sql = QStringLiteral("SELECT ") + selectList + QStringLiteral("\n  FROM korva_ger.objeto_custo o\n WHERE o.ativo = 1");
    // A null account leaves every active cost object allowed; otherwise the account is bound as a
    // parameter.
    if (!account.isNull()) {
        s.sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo co\n"
                                "                WHERE co.codigo_objeto_custo = o.codigo_objeto_custo\n"
                                "                  AND co.codigo_conta_contabil = :codigo_conta_contabil)");
        s.params.append({QStringLiteral("codigo_conta_contabil"), account});
    }
    // An empty orderBy adds no ORDER BY clause.
    if (!orderBy.isEmpty()) s.sql += QStringLiteral("\n ORDER BY ") + orderBy;
    return s;
}

std::optional<QString> allowedCostObject(platform::data::Connection& c, const QVariant& code, const QVariant& account)
{
    if (isBlank(code)) return std::nullopt;
    BoundSql s = costObjectSearch(account, QStringLiteral("o.descricao"));
    // The code condition is appended after the optional link condition, so it still belongs to the
    // same WHERE.
    s.sql += QStringLiteral("\n   AND o.codigo_objeto_custo = :codigo_objeto_custo");
    Query q(&c);
    q.setSql(s.sql);
    for (const platform::data::Param& p : s.params) q.paramByName(p.name).setValue(p.value);
    // A code that is not a number names no cost object.
    bool number = false;
    // For example, " 12 " trims to 12 and binds 12.0, while "A1" is not a number and returns
    // nothing before the query opens.
    const double value = code.toString().trimmed().toDouble(&number);
    if (!number) return std::nullopt;
    q.paramByName(QStringLiteral("codigo_objeto_custo")).setAsFloat(value);
    q.open();
    // No row means the code is inactive, unknown, or not linked to the given account.
    if (q.isEmpty()) return std::nullopt;
    return q.fieldByName(QStringLiteral("descricao")).asString();
}

BoundSql postingAccountSearch(const QVariant& company)
{
    BoundSql s;
    s.sql = u("SELECT c.descricao \"Descrição\", c.conta \"Conta\"\n"
              "  FROM korva_fis.conta_contabil c\n"
              " WHERE ")
            + parameters::postingAccountCondition();
    // The company goes through postingCompanyValue before binding, as postingAccountDescription
    // does too.
    s.params.append({QStringLiteral("codigo_empresa"), parameters::postingCompanyValue(company)});
    return s;
}

std::optional<QString> postingAccountDescription(platform::data::Connection& c, const QVariant& conta, const QVariant& company)
{
    // A blank account number returns nothing without querying.
    if (isBlank(conta)) return std::nullopt;
    Query q(&c);
    q.setSql(QStringLiteral("SELECT c.descricao\n  FROM korva_fis.conta_contabil c\n WHERE c.conta = :conta\n   AND ")
             + parameters::postingAccountCondition());
    q.paramByName(QStringLiteral("conta")).setValue(conta);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(parameters::postingCompanyValue(company));
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.fieldByName(QStringLiteral("descricao")).asString();
}

QVariant openWordSearch(const BoundSql& statement, int resultField, int defaultField, int defaultOperator)
{
    // With no dialog instance a DatabaseError is thrown before the dialog's query is touched.
    if (!framework::F_PesquisaGlobalXE)
        throw platform::data::DatabaseError(QStringLiteral("A janela de pesquisa não está disponível."));
    // The dialog wraps the statement in its own; parameters keep their values across that.
    Query* q = framework::F_PesquisaGlobalXE->query;
    q->setSql(statement.sql);
    for (const platform::data::Param& p : statement.params) q->paramByName(p.name).setValue(p.value);
    // The dialog's query already holds the statement and its values when the text-based overload
    // opens it with the same sql.
    return editor::openWordSearch(statement.sql, resultField, defaultField, defaultOperator);
}

}  // namespace editor
