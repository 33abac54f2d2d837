#pragma once
// The posting account of a financial setting. Whether the row names one (and the cost
// object it may demand) is a save rule (parameters/PostingAccountRule.h); the editor looks
// the account up as that rule does.

#include "editor/common/AccountCostObject.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace editor {

using PostingAccount = AccountFacts;

// POSSUI_CENTRO_CUSTO and CODIGO_CONTA_CONTABIL (with the cost-object facts) of the
// analytical, active, financially visible account of that number of the company or of a
// company that has it as a branch; nothing when there is none. The company is the row's:
// an account belongs to the chart of the company whose row names it.
std::optional<PostingAccount> ContaContabilLancamento(platform::data::Connection& c, const QVariant& conta, const QVariant& company);

}  // namespace editor
