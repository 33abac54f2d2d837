#include "parameters/PostingAccountRule.h"

#include "parameters/SaveRulesInternal.h"

namespace parameters {

using namespace saverules;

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

std::optional<LedgerAccount> readFacts(Query& q)
{
    q.open();
    if (q.isEmpty()) return std::nullopt;
    LedgerAccount a;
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

// Zero or empty, as a code typed into a number field reads.
bool zeroOrEmpty(const QVariant& v)
{
    return isBlank(v) || v.toDouble() == 0;
}

}  // namespace

QVariant postingCompanyValue(const QVariant& company)
{
    bool ok = false;
    const double value = company.isNull() ? 0 : company.toDouble(&ok);
    return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Double));
}

QString postingAccountCondition()
{
    return kOfCompany + QStringLiteral("\n   AND ") + kPosting;
}

std::optional<LedgerAccount> factsOfAccount(platform::data::Connection& c, const QVariant& conta, const QVariant& company, AccountScope scope)
{
    if (isBlank(conta)) return std::nullopt;
    Query q(&c);
    QString sql = kFacts + QStringLiteral("  FROM korva_fis.conta_contabil c\n WHERE c.conta = :conta\n   AND ") + kOfCompany;
    if (scope == AccountScope::Posting) sql += QStringLiteral("\n   AND ") + kPosting;
    q.setSql(sql);
    q.paramByName(QStringLiteral("conta")).setValue(conta);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(postingCompanyValue(company));
    return readFacts(q);
}

std::optional<LedgerAccount> factsOfCommitment(platform::data::Connection& c, const QVariant& codigoEmpenho)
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

bool checkPostingAccount(SaveContext& ctx, const char* flag, const char* account, const char* costObject,
                         const QString& missingAccount, const QString& missingCostObject, const QString& tabPath)
{
    if (col(ctx, flag).asInt() != 1) return true;
    const QString accountColumn = QString::fromLatin1(account), objectColumn = QString::fromLatin1(costObject);
    const QVariant number = col(ctx, account).value();
    if (zeroOrEmpty(number) || ctx.shownText(accountColumn).isEmpty()) return refuse(ctx, MessageType::Warning, missingAccount);
    // An account the company cannot post to asks for nothing more here.
    const std::optional<LedgerAccount> found = factsOfAccount(ctx.connection(), number, col(ctx, "CODIGO_EMPRESA").value());
    if (found && found->possuiCentroCusto == 1 && (zeroOrEmpty(col(ctx, costObject).value()) || ctx.shownText(objectColumn).isEmpty()))
        return refuse(ctx, MessageType::Warning, missingCostObject.arg(tabPath));
    return true;
}

}  // namespace parameters
