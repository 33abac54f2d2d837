#pragma once
// The per-company lists of the electronic-invoice page of the "Faturamento" tab: the
// contingency authorisations (Q_NFE_Contingencia) and the entities authorised to download
// the invoices' XML (Q_Autorizacao_Download_XML).

#include "editor/common/CompanyList.h"

#include <QString>
#include <QVariant>

namespace platform::data {
class Query;
}

namespace editor {

const CompanyListSpec& contingencyList();
const CompanyListSpec& xmlDownloadList();

// A new authorisation: not expired.
void newContingency(platform::data::Query& q);
// Before an authorisation is posted: the first missing or inverted value is refused (its
// message, then Abort); otherwise its quantity is the size of its number range.
void checkContingency(platform::data::Query& q);

// The entities the company has not authorised yet: "Código Entidade", "Nome", "CNPJ/CPF",
// "ID Entidade" (the company's code, a whole number, goes into the text).
QString xmlEntitySearchSql(const QVariant& company);
// Before an authorisation is posted: the entity's code, name and formatted document.
void copyEntity(platform::data::Query& q);

}  // namespace editor
