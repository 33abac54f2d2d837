#pragma once
// The ledger accounts a parameter row posts to, as the accounting module describes them,
// and the save rule of a financial setting that posts to one: the account must be named,
// and an account with a cost centre needs a cost object too.
//
// The accounts belong to the row's company: a row names an account of its own chart (or
// of the head office whose branch it is), whichever company the user is working in.

#include "parameters/SaveRules.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace parameters {

// Which accounts of a number count.
enum class AccountScope {
    Company,  // of the company, or of a company that has it as a branch (korva_fis.filial)
    Posting,  // and active, visible to finance and analytical (without children)
};

// The facts of the account of that number (CONTA) of the company (a whole number); nothing
// when there is no such account.
std::optional<LedgerAccount> factsOfAccount(platform::data::Connection& c, const QVariant& conta, const QVariant& company,
                                            AccountScope scope = AccountScope::Posting);
// The facts of the account a financial commitment points to (its id_conta_contabil).
std::optional<LedgerAccount> factsOfCommitment(platform::data::Connection& c, const QVariant& codigoEmpenho);

// The condition, over the alias c of korva_fis.conta_contabil, of the posting accounts of
// the company bound as :codigo_empresa (its value: postingCompanyValue).
QString postingAccountCondition();
// A company as the number the statements bind; a text that is not one finds nothing.
QVariant postingCompanyValue(const QVariant& company);

// The rule of a financial setting: when the flag column is 1, the account column must hold
// an account (and its edit show it), and an account with a cost centre a cost object (shown
// too); refuses with missingAccount, or with missingCostObject naming the tab's path as %1.
// No control is focused.
bool checkPostingAccount(SaveContext& ctx, const char* flag, const char* account, const char* costObject,
                         const QString& missingAccount, const QString& missingCostObject, const QString& tabPath);

}  // namespace parameters
