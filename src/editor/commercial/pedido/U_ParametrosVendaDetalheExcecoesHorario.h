#pragma once
// "Detalhe Exceções": one user's own order-entry hours, a record editor over the "Pedido"
// tab's Q_ExcecoesUsuarioPedidos (new row, change or deletion), created for one use.

#include "framework/C_DetailGridXE.h"

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class CodeLookupField;
class DBTimeEdit;
}  // namespace platform::ui

namespace editor {

class TF_ParametrosVendaDetalheExcecoesHorario : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    TF_ParametrosVendaDetalheExcecoesHorario(QWidget* owner, platform::data::Query& exceptions);

    platform::data::DataSource* DS_ExcecoesUsuarioPedidos = nullptr;
    platform::ui::CodeLookupField* lkpUsuario = nullptr;
    platform::ui::DBTimeEdit* edtHoraInicial = nullptr;
    platform::ui::DBTimeEdit* edtHoraFinal = nullptr;

    // "Usuário" left: a typed name must be an employee's user name, stored as the suite has it.
    void edtUsuarioExit();

private:
    platform::data::Query& exceptions_;
};

}  // namespace editor
