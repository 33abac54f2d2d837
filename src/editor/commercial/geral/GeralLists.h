#pragma once
// The "Permissões" page's lists of the "Parâmetros Gerais" tab: who may remove orders
// from a load list (Q_RemocaoPedido) and who may cancel a load list
// (Q_CancelamentoRomaneio), each kept per company.

#include "editor/common/CompanyList.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace editor {

// Q_RemocaoPedido, then Q_CancelamentoRomaneio.
const QVector<CompanyListSpec>& geralLists();
const CompanyListSpec& remocaoPedidoList();
const CompanyListSpec& cancelamentoRomaneioList();

// The users a list may take: employees with a database user name that the list does
// not hold yet for the company (the row's company code). One column, "Usuário".
QString userSearchSql(const CompanyListSpec& list, const QVariant& company);

// The add button: the user search for the list's company and, when a user is picked,
// the new row. Answers whether a user was added.
bool addPermittedUser(CompanyList& list);

}  // namespace editor
