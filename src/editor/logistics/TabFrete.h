#pragma once
// The editor's "Frete" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabFrete : public EditorTab {
    Q_OBJECT

public:
    explicit TabFrete(QWidget* parent = nullptr);

    // Enables the CT-e group only while "Conhecimento de Transporte Eletrônico" is checked.
    void HabilitaCTe();
    // Selects the sub-page "Entradas - CTRC".
    void SelecionaEntradasCTRC();
    // Applies the delivery-fee expense rule and the freight-divergence rule.
    void AplicaRegrasFrete();
};

}  // namespace editor
