/*
 * Looks up a setting's posting account through the shared account facts, at posting scope.
 */
#include "editor/common/PostingAccount.h"

namespace editor {

std::optional<PostingAccount> ContaContabilLancamento(platform::data::Connection& c, const QVariant& conta, const QVariant& company)
{
    return factsOfAccount(c, conta, company, AccountScope::Posting);
}

}  // namespace editor
