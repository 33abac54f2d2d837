#pragma once
// "Confirmação de Peso na Expedição de Tendal - Exceções": the bone-in products of the
// company whose weight need not be confirmed at hanging-meat shipping.

#include "editor/logistics/expedicao/ExpedicaoListDialog.h"

namespace editor {

class TF_ParametrosVendaDetalheExcecoes : public ExpedicaoListDialog {
    Q_OBJECT

public:
    // Opens the list (Q_ParametrosProdutoExpedicao) for the company.
    TF_ParametrosVendaDetalheExcecoes(QWidget* parent, platform::data::Connection* connection, const QVariant& company);

protected:
    void add() override;
};

}  // namespace editor
