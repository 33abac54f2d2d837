#pragma once
// The code fields of the "Frete" tab with a search button: the freight bills' payable and
// receivable titles and notes, the CT-e emitter and collection instruction, the natures of
// operation and the closing of sales freight. Most follow the look-up instance's policies;
// the fields whose exit reads its own query or says more are named handlers below.

#include "editor/common/LookupInstance.h"

#include <QString>
#include <QVector>

namespace platform::data {
class Query;
}

namespace editor {

const QVector<LookupInstance>& freteLookups();
// The instance of a code column of the tab (an empty one when the tab has none).
const LookupInstance& freteLookup(const QString& codeColumn);

// ---- exits that do more than the policies; each throws platform::data::Abort after its message ----

// "Código Empresa Local": an empty company is the title's own, and says so.
void localCompanyExit(const LookupInstance& instance, platform::data::Query& row);
// "Agente": agent 0 stands for none and is taken without asking whether its entity is active.
void agentExit(const LookupInstance& instance, platform::data::Query& row);
// "Emitente": a carrier that issues freight bills, whose entity is active; the row keeps its entity.
void emitterExit(platform::data::Query& row);
// "Inst. de Cobrança": an instruction that changes the due date.
void collectionInstructionExit(platform::data::Query& row);
// "Despesa Descarga" and "Despesa Taxa Entrega": a credit expense; the row keeps its key.
void unloadingExpenseExit(platform::data::Query& row);
void deliveryFeeExpenseExit(platform::data::Query& row);
// "Auto Texto E-mail": a logistics text (notification process 5).
void logisticsEmailTextExit(platform::data::Query& row);
// The planned/realised fields; their messages are built from their captions as shown.
void plannedEntryCategoryExit(platform::data::Query& row, const QString& caption);
void complementExpenseExit(platform::data::Query& row, const QString& caption);

}  // namespace editor
