#pragma once
// "Detalhes Modalidade Frete": a freight modality of the electronic invoice typed in the
// record editor, on the billing tab's list of modalities (shared by every company).

#include "framework/C_DetailGridXE.h"

namespace platform::data {
class DataSource;
}

namespace platform::ui {
class DBEdit;
class DBRadioGroup;
}  // namespace platform::ui

namespace editor {

class TF_ParametrosVendaDetalheModalidadeFrete : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    TF_ParametrosVendaDetalheModalidadeFrete(QWidget* parent, platform::data::DataSource* modalities);

    platform::ui::DBEdit* edtCodigo = nullptr;
    platform::ui::DBEdit* edtDescricao = nullptr;
    platform::ui::DBRadioGroup* rgTipoTransporte = nullptr;
};

}  // namespace editor
