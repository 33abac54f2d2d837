#pragma once
// The posting account of a financial setting and the cost object it may demand: the
// account must be named, and an account with a cost centre needs a cost object.

#include "editor/common/AccountCostObject.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace editor {

class TabHost;

using PostingAccount = AccountFacts;

// POSSUI_CENTRO_CUSTO and CODIGO_CONTA_CONTABIL (with the cost-object facts) of the
// analytical, active, financially visible account of that number of the company or of a
// company that has it as a branch; nothing when there is none. The company is the row's:
// an account belongs to the chart of the company whose row names it.
std::optional<PostingAccount> ContaContabilLancamento(platform::data::Connection& c, const QVariant& conta, const QVariant& company);

// When the flag column is 1: the account column must hold an account the screen shows, and
// an account with a cost centre (of the row's company) a cost object the screen shows. False (after the message)
// when one is missing; missingCostObject takes the tab's path as %1.
bool checkPostingAccount(TabHost& host, const char* flag, const char* account, const char* costObject,
                         const QString& missingAccount, const QString& missingCostObject, const QString& tabPath);

}  // namespace editor
