#pragma once
// The editor's "Crédito e Cobrança" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabCreditoCobranca : public EditorTab {
    Q_OBJECT

public:
    explicit TabCreditoCobranca(QWidget* parent = nullptr);

    // Selects the sub-page "Bloqueio / Desbloqueio Cliente".
    void SelecionaBloqueioDesbloqueio();
    // Checks "Ativar Processamento do Maior Acúmulo (CISP)", "Ativar Bloqueio por Inadimplência"
    // and "Ativar Bloqueio por Inatividade" as the row's flags say.
    void SincronizaAtivacoes();
    // Reopens Q_AnaliseCredito and QParametroUsuarioCobranca for the row's company.
    void ReabreListasCredito();
    // Applies the collection user buttons, the network unblocking, the due-title notification
    // and the punctuality rules.
    void AplicaRegrasCobranca();
    // Posts and applies Q_AnaliseCredito, Qr_Alcada_Limite_Credito and
    // Qr_Alcada_Limite_Credito_Usuario when being edited.
    void PostaPendentes();
    // Posts Q_AnaliseCredito when being edited, and closes it.
    void FechaAnaliseCredito();
};

}  // namespace editor
