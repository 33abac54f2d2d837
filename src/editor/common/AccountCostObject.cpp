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

// What the accounting module says of an account c: its cost centre, how many cost objects
// it is linked to, and the linked one with its description when there is exactly one.
const QString kFacts = QStringLiteral(
    "SELECT c.possui_centro_custo,\n"
    "       (SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo x\n"
    "         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,\n"
    "       (SELECT CASE WHEN COUNT(*) = 1 THEN MIN(x.codigo_objeto_custo) END\n"
    "          FROM korva_fis.conta_contabil_objeto_custo x\n"
    "         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo,\n"
    "       c.codigo_conta_contabil,\n"
    "       c.conta,\n"
    "       (SELECT o.descricao FROM korva_ger.objeto_custo o\n"
    "         WHERE o.codigo_objeto_custo = (SELECT CASE WHEN COUNT(*) = 1 THEN MIN(x.codigo_objeto_custo) END\n"
    "                                          FROM korva_fis.conta_contabil_objeto_custo x\n"
    "                                         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil)) descricao\n");

// The accounts of the company :codigo_empresa, or of a company that has it as a branch.
const QString kOfCompany = QStringLiteral(
    "(c.codigo_empresa = :codigo_empresa\n"
    "        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f\n"
    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))");

// Active, visible to finance, analytical: the accounts a title may post to. The package
// call is written the suite's way; each engine's dialect rewrites it.
const QString kPosting = QStringLiteral(
    "c.ativa = 1\n"
    "   AND c.visivel_financeiro = 1\n"
    "   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(c.codigo_conta_contabil) = 0");

// A company bound as the number it is; anything else finds nothing.
QVariant companyNumber(const QVariant& company)
{
    bool ok = false;
    const double value = company.isNull() ? 0 : company.toDouble(&ok);
    return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<AccountFacts> readFacts(Query& q)
{
    q.open();
    if (q.isEmpty()) return std::nullopt;
    AccountFacts a;
    a.possuiCentroCusto = q.fieldByName(QStringLiteral("possui_centro_custo")).asInt();
    a.possuiObjetoCusto = q.fieldByName(QStringLiteral("possui_objeto_custo")).asInt();
    a.codigoObjetoCusto = q.fieldByName(QStringLiteral("codigo_objeto_custo")).value();
    a.codigoContaContabil = q.fieldByName(QStringLiteral("codigo_conta_contabil")).value();
    a.descricaoObjetoCusto = q.fieldByName(QStringLiteral("descricao")).asString();
    return a;
}

bool isBlank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace

std::optional<AccountFacts> factsOfAccount(platform::data::Connection& c, const QVariant& conta, const QVariant& company, AccountScope scope)
{
    if (isBlank(conta)) return std::nullopt;
    Query q(&c);
    QString sql = kFacts + QStringLiteral("  FROM korva_fis.conta_contabil c\n WHERE c.conta = :conta\n   AND ") + kOfCompany;
    if (scope == AccountScope::Posting) sql += QStringLiteral("\n   AND ") + kPosting;
    q.setSql(sql);
    q.paramByName(QStringLiteral("conta")).setValue(conta);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(companyNumber(company));
    return readFacts(q);
}

std::optional<AccountFacts> factsOfCommitment(platform::data::Connection& c, const QVariant& codigoEmpenho)
{
    if (isBlank(codigoEmpenho)) return std::nullopt;
    Query q(&c);
    q.setSql(kFacts
             + QStringLiteral("  FROM korva_ger.empenho e\n"
                              "  JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = e.id_conta_contabil\n"
                              " WHERE e.codigo_empenho = :codigo_empenho"));
    q.paramByName(QStringLiteral("codigo_empenho")).setValue(codigoEmpenho);
    return readFacts(q);
}

QVariant linkingAccount(const std::optional<AccountFacts>& facts, bool unifiedChart)
{
    if (!unifiedChart || !facts || facts->possuiCentroCusto != 1 || facts->possuiObjetoCusto < 1) return {};
    return facts->codigoContaContabil;
}

BoundSql costObjectSearch(const QVariant& account, const QString& selectList, const QString& orderBy)
{
    BoundSql s;
    s.sql = QStringLiteral("SELECT ") + selectList + QStringLiteral("\n  FROM korva_ger.objeto_custo o\n WHERE o.ativo = 1");
    if (!account.isNull()) {
        s.sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo co\n"
                                "                WHERE co.codigo_objeto_custo = o.codigo_objeto_custo\n"
                                "                  AND co.codigo_conta_contabil = :codigo_conta_contabil)");
        s.params.append({QStringLiteral("codigo_conta_contabil"), account});
    }
    if (!orderBy.isEmpty()) s.sql += QStringLiteral("\n ORDER BY ") + orderBy;
    return s;
}

std::optional<QString> allowedCostObject(platform::data::Connection& c, const QVariant& code, const QVariant& account)
{
    if (isBlank(code)) return std::nullopt;
    BoundSql s = costObjectSearch(account, QStringLiteral("o.descricao"));
    s.sql += QStringLiteral("\n   AND o.codigo_objeto_custo = :codigo_objeto_custo");
    Query q(&c);
    q.setSql(s.sql);
    for (const platform::data::Param& p : s.params) q.paramByName(p.name).setValue(p.value);
    // A code that is not a number names no cost object.
    bool number = false;
    const double value = code.toString().trimmed().toDouble(&number);
    if (!number) return std::nullopt;
    q.paramByName(QStringLiteral("codigo_objeto_custo")).setAsFloat(value);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.fieldByName(QStringLiteral("descricao")).asString();
}

BoundSql postingAccountSearch(const QVariant& company)
{
    BoundSql s;
    s.sql = u("SELECT c.descricao \"Descrição\", c.conta \"Conta\"\n"
              "  FROM korva_fis.conta_contabil c\n"
              " WHERE ")
            + kOfCompany + QStringLiteral("\n   AND ") + kPosting;
    s.params.append({QStringLiteral("codigo_empresa"), companyNumber(company)});
    return s;
}

std::optional<QString> postingAccountDescription(platform::data::Connection& c, const QVariant& conta, const QVariant& company)
{
    if (isBlank(conta)) return std::nullopt;
    Query q(&c);
    q.setSql(QStringLiteral("SELECT c.descricao\n  FROM korva_fis.conta_contabil c\n WHERE c.conta = :conta\n   AND ") + kOfCompany
             + QStringLiteral("\n   AND ") + kPosting);
    q.paramByName(QStringLiteral("conta")).setValue(conta);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(companyNumber(company));
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.fieldByName(QStringLiteral("descricao")).asString();
}

QVariant openWordSearch(const BoundSql& statement, int resultField, int defaultField, int defaultOperator)
{
    if (!framework::F_PesquisaGlobalXE)
        throw platform::data::DatabaseError(QStringLiteral("A janela de pesquisa não está disponível."));
    // The dialog wraps the statement in its own; parameters keep their values across that.
    Query* q = framework::F_PesquisaGlobalXE->query;
    q->setSql(statement.sql);
    for (const platform::data::Param& p : statement.params) q->paramByName(p.name).setValue(p.value);
    return editor::openWordSearch(statement.sql, resultField, defaultField, defaultOperator);
}

}  // namespace editor
