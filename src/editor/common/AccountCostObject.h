#pragma once
// The cost objects a ledger account allows. A setting that posts to an account with a
// cost centre names a cost object too; with the unified chart of accounts, an account
// linked to cost objects (korva_fis.conta_contabil_objeto_custo) allows only those.
//
// Who uses it and how:
// - the billing tab's Fundeinfra title: the account typed by its number (a posting account
//   of the row's company); with the unified chart, an account with a cost centre and at
//   least one link narrows the cost-object search and the typed code (linkingAccount);
// - the ICMS tab: the account of the commitment EMPENHO_ICMS (factsOfCommitment) and the
//   ICMS-ST account by its number for the row's company (factsOfAccount, not only posting
//   accounts); a single linked cost object is taken as it is, more than one narrow the search
//   (the caller passes codigoContaContabil when possuiObjetoCusto > 1);
// - the integration tab's Multi CTe financial account: as the Fundeinfra title.

#include "parameters/PostingAccountRule.h"
#include "parameters/SaveRules.h"
#include "platform/data/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace editor {

// possui_centro_custo, the number of linked cost objects, the single linked one and its
// description, codigo_conta_contabil.
using AccountFacts = parameters::LedgerAccount;

// The accounts of a number and of a commitment, as the save rules read them too.
using parameters::AccountScope;
using parameters::factsOfAccount;
using parameters::factsOfCommitment;

// The account a cost object must be linked to, as the Fundeinfra title and Multi CTe read
// the rule: with the unified chart, an account with a cost centre and at least one linked
// cost object (its codigo_conta_contabil); null when any active cost object will do.
QVariant linkingAccount(const std::optional<AccountFacts>& facts, bool unifiedChart);

// A statement with its bound values.
struct BoundSql {
    QString sql;
    platform::data::Params params;
};

// The search of the cost objects allowed: the active ones of korva_ger.objeto_custo o,
// only those linked to `account` (a codigo_conta_contabil) when it is not null. The select
// list names the columns the user sees (over the alias o); orderBy may be empty.
BoundSql costObjectSearch(const QVariant& account, const QString& selectList, const QString& orderBy = {});

// The description of a typed cost-object code that is allowed (active, and linked to
// `account` when it is not null; an empty text when it has none); nothing when the code is
// not allowed. The code is bound, never written into the statement.
std::optional<QString> allowedCostObject(platform::data::Connection& c, const QVariant& code, const QVariant& account);

// The search of the posting accounts of the company (the account edits of the same
// callers): the account's description as "Descrição" and its number as "Conta".
BoundSql postingAccountSearch(const QVariant& company);
// The description of the posting account of that number of the company; nothing when
// there is none (an empty text when it has no description).
std::optional<QString> postingAccountDescription(platform::data::Connection& c, const QVariant& conta, const QVariant& company);

// The global search dialog in word-search style on a statement whose values are bound:
// the chosen row's column resultField, null when the user cancels.
QVariant openWordSearch(const BoundSql& statement, int resultField, int defaultField, int defaultOperator);

}  // namespace editor
