#pragma once
// The editor's "Expedição" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabExpedicao : public EditorTab {
    Q_OBJECT

public:
    explicit TabExpedicao(QWidget* parent = nullptr);

    // Shows the shipping row UTILIZA_ETIQUETA_RAST only when TIPO_EXPEDICAO is "B".
    void MostraEtiquetaRastreio();
    // Reopens Q_LayoutEtiqueta, Q_LayoutEtiquetaClienteOsso and Q_LayoutEtiquetaPesagemPallet.
    void ReabreLayoutsEtiqueta();
    // Applies the shipping rows rule.
    void HabilitaDesabilitaSubNiveisExpedicao();
    // Reopens Q_AutoTexto, Q_TipoMovimentacao, Q_Camaras, Q_Layout and Q_ExcecoesExpedicao
    // (vExcecoesExpedicao).
    void ReabreListasExpedicao();
    // Enables the buttons of the exceptions row and of the two workstation rows of the shipping
    // grid.
    void HabilitaBotoesGrade();
    // Expands every row of the shipping grid.
    void ExpandirItens();
    // Focuses the shipping grid on the row of a column, when the grid can take the focus.
    void FocaLinha(const QString& column);
};

}  // namespace editor
