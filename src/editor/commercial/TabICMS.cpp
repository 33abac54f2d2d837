/*
 * Builds two ledger-account queries that share one select list and differ only in how they find
 * the account: Q_ContaContabil through a commitment code, Q_ContaContabilAnt through an account
 * number within a company. ledgerAccountOf turns the current row of either query into a
 * LedgerAccount. checkCommitmentAccount reopens Q_ContaContabil for a commitment and sets the ICMS
 * cost-object control from the result. advanceAccount only reads Q_ContaContabilAnt where it was
 * left, because nothing here opens it.
 */
#include "editor/commercial/TabICMS.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"

namespace editor {

using platform::data::Query;

TabICMS::TabICMS(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetICMS"), QStringLiteral("ICMS"), host, parent)
{
    platform::data::Connection* c = &host.connection();
    Q_ContaContabil = new Query(c, this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabilAnt = new Query(c, this);
    Q_ContaContabilAnt->setObjectName(QStringLiteral("Q_ContaContabilAnt"));
    // possui_objeto_custo counts the linked cost objects rather than acting as a 0/1 flag.
    // codigo_objeto_custo and descricao are filled only when exactly one object is linked: with
    // one link they carry that object's code and description, and with two links or none both are
    // null.
    const QString facts = QStringLiteral(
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
    Q_ContaContabil->setSql(facts
                            + QStringLiteral("  FROM korva_ger.empenho e\n"
                                             "  JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = e.id_conta_contabil\n"
                                             " WHERE e.codigo_empenho = :codigo_empenho"));
    // The account is matched on its number for the company itself, or for any company that lists
    // :codigo_empresa among its branches.
    Q_ContaContabilAnt->setSql(facts
                               + QStringLiteral("  FROM korva_fis.conta_contabil c\n"
                                                " WHERE c.conta = :conta\n"
                                                "   AND (c.codigo_empresa = :codigo_empresa\n"
                                                "        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f\n"
                                                "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))"));
}

parameters::LedgerAccount TabICMS::ledgerAccountOf(const Query& q)
{
    parameters::LedgerAccount a;
    // A closed or empty query gives the account as LedgerAccount default-constructs it, so callers
    // always get a value.
    if (!q.isActive() || q.isEmpty()) return a;
    a.possuiCentroCusto = q.fieldByName(QStringLiteral("possui_centro_custo")).asInt();
    a.possuiObjetoCusto = q.fieldByName(QStringLiteral("possui_objeto_custo")).asInt();
    a.codigoObjetoCusto = q.fieldByName(QStringLiteral("codigo_objeto_custo")).value();
    a.codigoContaContabil = q.fieldByName(QStringLiteral("codigo_conta_contabil")).value();
    a.descricaoObjetoCusto = q.fieldByName(QStringLiteral("descricao")).asString();
    return a;
}

std::optional<parameters::LedgerAccount> TabICMS::advanceAccount() const
{
    // A closed query yields no value, while an open but empty one yields a default account, so
    // "not looked up" and "looked up, nothing found" stay apart.
    if (!Q_ContaContabilAnt->isActive()) return std::nullopt;
    return ledgerAccountOf(*Q_ContaContabilAnt);
}

parameters::LedgerAccount TabICMS::checkCommitmentAccount(const QVariant& commitment)
{
    // The query is closed before the parameter changes so that open() runs again with the new
    // commitment instead of keeping the old result.
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empenho")).setValue(commitment);
    Q_ContaContabil->open();
    const parameters::LedgerAccount account = ledgerAccountOf(*Q_ContaContabil);
    // The control is enabled only when possui_centro_custo is exactly 1. On an unbuilt page the
    // control step is skipped, but the account is still returned.
    if (isBuilt()) setControlEnabled(controlOf(QStringLiteral("OBJETO_CUSTO_ICMS")), account.possuiCentroCusto == 1);
    return account;
}

}  // namespace editor
