#pragma once
// The editor's "ICMS" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabICMS : public EditorTab {
    Q_OBJECT

public:
    explicit TabICMS(QWidget* parent = nullptr);

    // Checks the ICMS commitment account and the ICMS-ST advance account against the chart of
    // accounts.
    void VerificaContasContabeis();
    // Captions the commitment labels "Conta Contábil" or "Empenho" as the chart of accounts
    // asks.
    void RotulosEmpenho(bool contasContabeis);
    // Shows the group "Parâmetros para ICMS-ST Antecipado" only when utiliza_icms_st_antecipado
    // is 1.
    void GrupoIcmsStAntecipado(bool visivel);
    // Enables or disables the ICMS cost-object controls after the commitment-account check.
    void HabilitaObjetoCusto(bool habilita);
    // Applies the separate-receivable and due-days rules of the ICMS-ST advance.
    void AplicaRegrasIcmsSt();
};

}  // namespace editor
