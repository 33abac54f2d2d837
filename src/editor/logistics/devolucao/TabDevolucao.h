#pragma once
// The editor's "Devolução Nota de Saída" tab: the settlement type of an abated title,
// the instruction, occurrence and commission species that cancel a granted abatement
// (fixed once stored), the financial compensation's bank account and settlement types,
// the weight-loss limit and the flags of returns.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabDevolucao : public EditorTab {
    Q_OBJECT

public:
    explicit TabDevolucao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    // The cancellation fields that already show a value are closed, the empty ones open.
    void lockCancellationFields();

    // The leave steps of the tab's code fields that do more than read a description.
    void instrucaoCancelamentoExit();
    void ocorrenciaPagarExit();
    void especieCreditoExit();
    void contaBancariaExit();
    void tipoBaixaCompensacaoExit(bool receivable);

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;
};

}  // namespace editor
