#pragma once
// The editor's "Parâmetros Gerais" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabGeral : public EditorTab {
    Q_OBJECT

public:
    explicit TabGeral(QWidget* parent = nullptr);

    // Reopens Q_CancelamentoRomaneio and Q_RemocaoPedido, the load-list cancellation and order-
    // removal lists.
    void ReabreListasRomaneio();
    // Selects the first page of the lower page control and gives each permission group box half
    // its height.
    void AjustaGruposPermissao();
};

}  // namespace editor
