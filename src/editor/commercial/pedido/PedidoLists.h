#pragma once
// The per-company lists of the "Pedido" tab: the sales agents with their own days before
// an order is cancelled (Q_ExcecaoPorAgenteVendas), the users exempt from the
// delivery-date validation (Q_ExcecoesUsuarioDataEntrega), the users with their own
// order-entry hours (Q_ExcecoesUsuarioPedidos) and the users who may change an order's
// dispatch form (Q_UsuarioFormaExpedicao).

#include "editor/common/CompanyList.h"

#include <QString>
#include <QVariant>

namespace editor {

const CompanyListSpec& agentCancellationList();
const CompanyListSpec& deliveryExemptUserList();
const CompanyListSpec& orderHourExceptionList();
const CompanyListSpec& dispatchFormUserList();

// The sales agents without an exception for the company: "Código", "Nome".
QString agentSearchSql(const QVariant& company);
// The employees with a user name that is not blank, not yet allowed to change the
// dispatch form in the company: "Usuário".
QString dispatchFormUserSearchSql(const QVariant& company);
// The company's employees with a user name and without order-entry hours of their own in
// any company: "Usuário".
QString hourExceptionUserSearchSql(const QVariant& company);

}  // namespace editor
