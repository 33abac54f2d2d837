#pragma once
// The posting account of a financial setting and the cost object it may demand: the
// account must be named, and an account with a cost centre needs a cost object.

#include <QString>
#include <QVariant>

#include <optional>

namespace platform::data {
class Connection;
}

namespace editor {

class TabHost;

struct PostingAccount {
    int possuiCentroCusto = 0;
    QVariant codigoContaContabil;
};

// POSSUI_CENTRO_CUSTO and CODIGO_CONTA_CONTABIL of the analytical, active, financially
// visible account of that number of the session's company or of its branches' companies;
// nothing when there is none.
std::optional<PostingAccount> ContaContabilLancamento(platform::data::Connection& c, const QVariant& conta);

// When the flag column is 1: the account column must hold an account the screen shows, and
// an account with a cost centre a cost object the screen shows. False (after the message)
// when one is missing; missingCostObject takes the tab's path as %1.
bool checkPostingAccount(TabHost& host, const char* flag, const char* account, const char* costObject,
                         const QString& missingAccount, const QString& missingCostObject, const QString& tabPath);

}  // namespace editor
