#pragma once
// "Estações de Trabalho - Expedição": the weighing stations of the company allowed to ship
// boxes ("Caixaria") or bone-in meat ("Carne com Osso"), one kind per showing.

#include "editor/logistics/expedicao/ExpedicaoListDialog.h"
#include "editor/logistics/expedicao/ExpedicaoLists.h"

namespace editor {

class TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao : public ExpedicaoListDialog {
    Q_OBJECT

public:
    // Opens the list (Q_ParametrosEstacao) of the kind v_caixaria for the company.
    TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(QWidget* parent, platform::data::Connection* connection,
                                                       StationKind v_caixaria, const QVariant& company);

    const StationKind v_caixaria;

protected:
    void add() override;
};

}  // namespace editor
