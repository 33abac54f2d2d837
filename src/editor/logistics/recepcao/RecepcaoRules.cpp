// The enabling rules of the "Recepção de Produtos" tab and the exits of its code fields
// that check more than a missing code.

#include "editor/logistics/recepcao/RecepcaoLookups.h"
#include "editor/logistics/recepcao/TabRecepcao.h"

#include "editor/shell/TabHost.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "parameters/SaveRules.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Written only into an empty observation, when the user turns the returns block on; existing text
// is left as it is.
const char* const kDefaultObservation = "Bloqueado automaticamente na Devolução para análise da Qualidade";

}  // namespace

// Registers the enabling rules, each keyed by a flag column and listing the controls it enables or
// makes read-only; showStep reapplies them by that key. It then attaches the exit checks to the
// code edits that are found by column name.
void TabRecepcao::pageBuilt()
{
    rules().add({"PALLETIZA_AUTOMATICO_RECEPCAO", {"lblPallet", "ID_PALLET_RECEPCAO_PRODUTO"}, RuleEffect::Enable});
    rules().add({"UTILIZA_ALMOX_PADRAO_RECEPCAO", {"lbl_ALMOXARIFADO_PADRAO_RECEPCAO", "ALMOXARIFADO_PADRAO_RECEPCAO"}, RuleEffect::Enable, {},
                 false, [](Query& row, bool on) {
                     // When the default-warehouse flag is turned off, the warehouse and its
                     // description are cleared, so a hidden default is not kept in the row.
                     if (on) return;
                     setRowValue(row, QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO"), QVariant());
                     setRowValue(row, QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), QVariant());
                 }});
    rules().add({"FORMA_DEVOLUCAO_PALLET", {"MONTAR_PALLET_DEVOLUCAO"}, RuleEffect::Enable});
    rules().add({"ATIVA_BLOQUEIO_DEVOLUCAO", {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO"}, RuleEffect::Enable});
    // The memo exists only when the host gave an observation source to buildReturns, so the
    // read-only rule for it is added only then.
    if (Memo_ObservacaoBloqueioEtiquetas)
        rules().add({"ATIVA_BLOQUEIO_DEVOLUCAO", {parameters::editorNames::kReturnsBlockObservation}, RuleEffect::ReadOnly});
    // Connected to changedByUser, so filling in the default observation follows the user's click
    // on the flag.
    if (auto* block = qobject_cast<platform::ui::DBCheckBox*>(controlOf(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"))))
        connect(block, &platform::ui::DBCheckBox::changedByUser, this, [this](bool on) { AtivaBloqueioDevolucaoClick(on); });

    // The code fields whose exits refuse more than a missing code.
    Query& row = host_.row();
    const struct {
        const char* column;
        const char* description;
    } layouts[] = {{"ID_LAYOUT_TESTEIRA_RECEPCAO", "DESCRICAO_LAYOUT_TST_RECEPCAO"},
                   {"ID_LAYOUT_TENDAL_RECEPCAO", "DESCRICAO_LAYOUT_TND_RECEPCAO"},
                   {"ID_LAYOUT_ETIQUETA_LOTE_RECEP", "DESC_LAYOUT_ETQ_LOTE_RECEP"}};
    for (const auto& l : layouts)
        if (auto* edit = qobject_cast<platform::ui::DBEdit*>(controlOf(QString::fromLatin1(l.column)))) {
            const QString code = QString::fromLatin1(l.column), description = QString::fromLatin1(l.description);
            // row is captured by reference, so host_.row() must outlive the edit; code and
            // description are copied QStrings, since the local layouts array is gone once
            // pageBuilt returns.
            edit->onExit = [&row, code, description] { checkLayout(row, code, description); };
        }
    if (auto* edit = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO"))))
        edit->onExit = [&row] { checkDefaultWarehouse(row); };
    if (auto* edit = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("ID_SETOR_INDUSTRIA"))))
        edit->onExit = [&row] { checkSector(row); };
    if (auto* edit = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("ID_MOTIVO_BLOQUEIO"))))
        edit->onExit = [&row] { checkBlockingReason(row); };
}

// Does nothing without an active observation dataset. It switches the dataset to Edit when it is
// in neither Edit nor Insert, so that the field can be written. Turning the flag off leaves the
// text unchanged.
void TabRecepcao::AtivaBloqueioDevolucaoClick(bool on)
{
    platform::data::DataSource* source = host_.observationSource();
    Query* observation = source ? source->dataSet() : nullptr;
    if (!observation || !observation->isActive()) return;
    if (observation->state() != platform::data::DataSetState::Edit && observation->state() != platform::data::DataSetState::Insert)
        observation->edit();
    platform::data::Field& text = observation->fieldByName(QStringLiteral("OBSERVACAO"));
    if (on && text.asString().trimmed().isEmpty()) text.setValue(u(kDefaultObservation));
}

}  // namespace editor
