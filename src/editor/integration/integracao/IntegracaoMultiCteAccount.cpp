// The financial distribution of the Multi CTe page: the posting account its amounts go to and
// the cost object that account allows, read through the editor's account helper.

#include "editor/integration/integracao/TabIntegracao.h"

#include "editor/common/AccountCostObject.h"
#include "editor/common/PageForm.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/Dialogs.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Only null or spaces are blank; a 0 account is looked up like any other code.
bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace

// Adds the account and cost object to the distribution form. The cost object's button and exit
// share one check; the button skips the account test.
void TabIntegracao::buildMultiCteAccount(PageForm& form)
{
    auto* account = qobject_cast<platform::ui::CodeLookupField*>(form.add("MULTICTE_CONTA_CONTABIL"));
    account->setNames(QStringLiteral("dbeContaContabilMultiCteDistribuicaoFinanceira"),
                      QStringLiteral("sbContaContabilMultiCteDistribuicaoFinanceira"),
                      QStringLiteral("txtContaContabilMultiCteDistribuicaoFinanceira"));
    // The company is read each time the button is pressed, so the list follows the row's current
    // company.
    account->onSearch = [this] { return openWordSearch(postingAccountSearch(host_.company()), 2, 2, 1); };
    account->codeEdit()->onExit = [this] { dbeContaContabilMultiCteDistribuicaoFinanceiraExit(); };

    auto* costObject = qobject_cast<platform::ui::CodeLookupField*>(form.add("MULTICTE_OBJETO_CUSTO"));
    costObject->setNames(QStringLiteral("dbeObjetoCustoMultiCteDistribuicaoFinanceira"),
                         QStringLiteral("sbObjetoCustoMultiCteDistribuicaoFinanceira"),
                         QStringLiteral("txtObjetoCustoMultiCteDistribuicaoFinanceira"));
    // The list is narrowed to what the account allows already: the code chosen is checked
    // without the account (the button sets it and runs the check itself).
    costObject->onSearch = [this] {
        // The click runs its own search and writes the choice itself, so the field's search
        // returns null and writes nothing more.
        sbObjetoCustoMultiCteDistribuicaoFinanceiraClick();
        return QVariant();
    };
    // A typed code is checked against the account, since the user may type one the narrowed list
    // would not show.
    costObject->codeEdit()->onExit = [this] { dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit(true); };
}

// Null for a blank account; otherwise the account's facts for the row's company go to
// linkingAccount, with a flag true only when unifiedChart is 1.
QVariant TabIntegracao::multiCteLinkingAccount()
{
    const QVariant account = host_.rowValue(QStringLiteral("MULTICTE_CONTA_CONTABIL"));
    if (blank(account)) return {};
    return linkingAccount(factsOfAccount(host_.connection(), account, host_.company()), host_.unifiedChart() == 1);
}

void TabIntegracao::dbeContaContabilMultiCteDistribuicaoFinanceiraExit()
{
    // Outside editing nothing is written.
    if (!editing()) return;
    Query& row = host_.row();
    const QVariant account = row.fieldByName(QStringLiteral("MULTICTE_CONTA_CONTABIL")).value();
    if (blank(account)) {
        setRowValue(row, QStringLiteral("DESCR_CONTA_CONTABIL_MC"), QVariant());
        return;
    }
    // A description found means the account exists for the company. It is written, or nulled,
    // before the warning, so no old name stays beside a wrong code.
    const std::optional<QString> description = postingAccountDescription(host_.connection(), account, host_.company());
    setRowValue(row, QStringLiteral("DESCR_CONTA_CONTABIL_MC"), description ? QVariant(*description) : QVariant());
    if (!description) {
        platform::ui::showWarning(u("Conta Contábil não encontrada, por favor, verifique"));
        throw platform::data::Abort();
    }
}

// An account is required first; without one the click aborts before any search opens.
void TabIntegracao::sbObjetoCustoMultiCteDistribuicaoFinanceiraClick()
{
    if (blank(host_.rowValue(QStringLiteral("MULTICTE_CONTA_CONTABIL")))) {
        platform::ui::showWarning(u("Informe o campo \"Conta Contábil\"."));
        throw platform::data::Abort();
    }
    const QVariant chosen = openWordSearch(
        costObjectSearch(multiCteLinkingAccount(), u("o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\"")), 2, 2, 1);
    // A cancelled search gives null and leaves the field as it was.
    if (chosen.isNull()) return;
    setRowValue(host_.row(), QStringLiteral("MULTICTE_OBJETO_CUSTO"), chosen);
    // Passed false because the code came from the account's own list.
    dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit(false);
}

void TabIntegracao::dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit(bool checkAccount)
{
    if (!editing()) return;
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO")).value();
    if (blank(code)) {
        setRowValue(row, QStringLiteral("DESCR_OBJETO_CUSTO_MC"), QVariant());
        return;
    }
    // With checkAccount false, a null account is passed in place of the linking account.
    const std::optional<QString> description =
        allowedCostObject(host_.connection(), code, checkAccount ? multiCteLinkingAccount() : QVariant());
    // A cost object that is not allowed is cleared with its description, so the row never keeps a
    // rejected code.
    if (!description) {
        platform::ui::showWarning(u("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."));
        setRowValue(row, QStringLiteral("DESCR_OBJETO_CUSTO_MC"), QVariant());
        setRowValue(row, QStringLiteral("MULTICTE_OBJETO_CUSTO"), QVariant());
        throw platform::data::Abort();
    }
    setRowValue(row, QStringLiteral("DESCR_OBJETO_CUSTO_MC"), *description);
}

}  // namespace editor
