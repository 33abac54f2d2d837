#pragma once
// The two lists of the "Expedição" tab kept in tables of their own, written at once by
// their dialogs: the products excepted from the weight confirmation of hanging-meat
// shipping (Q_ParametrosProdutoExpedicao) and the weighing stations allowed to ship boxes
// or bone-in meat (Q_ParametrosEstacao); and the texts the grid shows of them.

#include "editor/common/CompanyList.h"

#include <QString>
#include <QVariant>

namespace platform::data {
class Connection;
}

namespace editor {

// The kind of shipping a workstation is allowed for (v_caixaria: 1 box, 0 bone-in meat).
enum class StationKind { BoneIn = 0, Box = 1 };

const CompanyListSpec& exceptionList();
const CompanyListSpec& stationList(StationKind kind);

// The bone-in products ("CCO") without an exception of the company: "Código", "Descrição".
QString exceptionProductSearchSql(const QVariant& company);
// The company's weighing stations not yet allowed for the kind: "Nome Computador",
// "Estação de Trabalho", "Id".
QString stationSearchSql(StationKind kind, const QVariant& company);

// "Exceções": code-description of each excepted product, joined by ";" (empty when none).
QString exceptionsText(platform::data::Connection& c, const QVariant& company);
// The aliases of the stations allowed for the kind, in alias order, joined by ";".
QString stationsText(platform::data::Connection& c, StationKind kind, const QVariant& company);

}  // namespace editor
