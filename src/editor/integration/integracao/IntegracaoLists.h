#pragma once
// The lists of the "Integração" tab: the fixed lists of its three drop-downs (the values
// the catalogue gives their columns), the customers taking part in the Safe Trace
// integration, and the searches of its buttons that are more than a look-up.

#include <QString>
#include <QVariant>

namespace platform::data {
class Connection;
}

namespace editor {

// A fixed list of a code column as a statement of constants, CODIGO and DESCRICAO in the
// catalogue's order.
QString fixedListSql(platform::data::Connection& c, const char* column);

// Q_ClientesSafeTrace: the customers whose ATIVO_SAFE_TRACE is 1.
QString safeTraceCustomersSql();
// The customers that may still join: "Código", "CNPJ", "Razão Social".
QString safeTraceCandidatesSql();
// One customer in (1) or out (0) of the integration, committed at once.
void markSafeTraceCustomer(platform::data::Connection& c, int flag, const QVariant& customer);

// Q_BuscaCanalVendas: the channel of the customer type :CODIGO_TIPO_CLIENTE for the type of
// service :ID_TIPO_ATENDIMENTO (the link of that type of service, else the type's own channel).
QString salesChannelSql();

}  // namespace editor
