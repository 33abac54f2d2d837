#include "editor/common/PostingAccount.h"

#include "editor/shell/TabHost.h"
#include "platform/ui/Dialogs.h"

namespace editor {

namespace {

// Zero or empty, as a code typed into a number field reads.
bool zeroOrEmpty(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

}  // namespace

std::optional<PostingAccount> ContaContabilLancamento(platform::data::Connection& c, const QVariant& conta, const QVariant& company)
{
    return factsOfAccount(c, conta, company, AccountScope::Posting);
}

bool checkPostingAccount(TabHost& host, const char* flag, const char* account, const char* costObject,
                         const QString& missingAccount, const QString& missingCostObject, const QString& tabPath)
{
    if (host.rowValue(QString::fromLatin1(flag)).toInt() != 1) return true;
    const QString accountColumn = QString::fromLatin1(account), objectColumn = QString::fromLatin1(costObject);
    if (zeroOrEmpty(host.rowValue(accountColumn)) || host.shownText(accountColumn).isEmpty()) {
        platform::ui::showWarning(missingAccount);
        return false;
    }
    const std::optional<PostingAccount> found = ContaContabilLancamento(host.connection(), host.rowValue(accountColumn), host.company());
    if (found && found->possuiCentroCusto == 1 && (zeroOrEmpty(host.rowValue(objectColumn)) || host.shownText(objectColumn).isEmpty())) {
        platform::ui::showWarning(missingCostObject.arg(tabPath));
        return false;
    }
    return true;
}

}  // namespace editor
