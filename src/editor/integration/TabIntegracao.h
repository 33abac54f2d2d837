#pragma once
// The editor's "Integração" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabIntegracao : public EditorTab {
    Q_OBJECT

public:
    explicit TabIntegracao(QWidget* parent = nullptr);

    // Reopens Q_PermissaoUsuario, the employee row of the logged-in user.
    void ReabrePermissaoUsuario();
    // Sets the routing layout combo to key 1.
    void DefineLayoutRoteirizacao();
    // Opens Q_LayoutIntegracao, Q_TipoMonitoramento and Q_LayoutIntegracaoMonitoramento.
    void AbreListasIntegracao();
    // Runs the close-up rule of the routing layout combo and the Safe Trace rule.
    void AplicaRegrasIntegracao();
    // Applies the Multi CTe rule with the state of "Ativar Integração Multi CTe".
    void AplicaMultiCTe();
};

}  // namespace editor
