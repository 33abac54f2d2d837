#pragma once
// The dialog of one certificate observation: its code, its general and its body
// observation, on the editor's Q_Certificado_Inspecao; its save writes the observation.

#include "framework/C_DetailGridXE.h"

namespace platform::data {
class DataSource;
}

namespace platform::ui {
class DBEdit;
class DBMemo;
}  // namespace platform::ui

namespace editor {

class TF_ParametrosVendaDetalheCertificadoInspecao : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    TF_ParametrosVendaDetalheCertificadoInspecao(QWidget* parent, platform::data::DataSource* source);

    platform::ui::DBEdit* DBEditCodigo = nullptr;
    platform::ui::DBMemo* DBMemoObservacaoGeral = nullptr;
    platform::ui::DBMemo* DBMemoObservacaoCorpo = nullptr;
};

}  // namespace editor
