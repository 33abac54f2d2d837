#pragma once
// The editor's "Faturamento" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabFaturamento : public EditorTab {
    Q_OBJECT

public:
    explicit TabFaturamento(QWidget* parent = nullptr);

    // Applies the service-note form option and enables the electronic-invoice group only while
    // "Nota Fiscal Eletrônica" is checked.
    void VerificaTipoNF();
    // Applies the quota, freight-closing, environment/emitter, stock-output, stub-days, ICMS
    // freight retention, return-destination and billing-date rules of the billing grid and
    // pages.
    void AplicaRegrasFaturamento();
    // Selects the sub-pages "Espécie / Série Notas Fiscais" and, in the electronic-invoice page,
    // "Geral".
    void SelecionaSubPaginas();
    // Opens Qr_TipoCarga and Qr_ProdutoPredominante and expands the two category rows of the
    // billing grid.
    void AbreListasFaturamento();
    // Closes Qr_TipoCarga and Qr_ProdutoPredominante.
    void FechaListasFaturamento();
    // Posts Q_GeraSaidaEstoque when it is being edited.
    void PostaGeraSaidaEstoque();
    // Posts Q_NFE_Contingencia only when a new authorisation is being inserted, and applies it.
    void PostaContingencia();
    // Reopens Q_NFE_Contingencia and Q_Autorizacao_Download_XML for the row's company.
    void ReabreAutorizacoes();
};

}  // namespace editor
