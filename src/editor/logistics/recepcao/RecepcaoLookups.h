#pragma once
// The code fields of the "Recepção de Produtos" tab: what their search buttons offer (one
// table) and the checks their exits run where a field refuses more than a missing code.

#include "editor/common/LookupInstance.h"

#include <QVector>

namespace platform::data {
class Query;
}

namespace editor {

class TabHost;

const QVector<LookupInstance>& recepcaoLookups();

// The pallets, with their type, situation, sales order and boxes: "N° Pallet" first.
QString palletSearchSql();

// The exits. Each throws platform::data::Abort after its message when it refuses the field.
// A label layout: known and active; its description written into descriptionColumn.
void checkLayout(platform::data::Query& row, const QString& codeColumn, const QString& descriptionColumn);
// The receiving pallet: an unknown one is only warned about.
void checkPallet(platform::data::Query& row);
// The default warehouse: one of the row's company.
void checkDefaultWarehouse(platform::data::Query& row);
// The sector and the blocking reason of returned labels, while the row is being edited.
void checkSector(platform::data::Query& row);
void checkBlockingReason(platform::data::Query& row);

}  // namespace editor
