#pragma once
// The editor's "Recepção de Produtos" tab: the page control PageControl7 with the general
// receiving settings ("Geral"), the physical returns with the automatic block of returned
// labels and its observation ("Devolução Entrada Física"), and the users allowed to receive
// products past a third of their shelf life ("Permissões", Q_PermissoesControleVida).

#include "editor/shell/EditorTab.h"

class QTabWidget;
class QToolButton;

namespace platform::ui {
class CodeLookupField;
class DBGrid;
class DBMemo;
}  // namespace platform::ui

namespace editor {

class CompanyList;

class TabRecepcao : public EditorTab {
    Q_OBJECT

public:
    explicit TabRecepcao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    CompanyList* permissoesControleVida = nullptr;  // Q_PermissoesControleVida

    // The page's own widgets (null until the page is built).
    QTabWidget* PageControl7 = nullptr;
    QWidget* tabRecProdutoGeral = nullptr;
    QWidget* tabRecProdutoDevEntradaFisica = nullptr;
    QWidget* tabRecProdutoPermissoes = nullptr;
    platform::ui::CodeLookupField* dbPallet = nullptr;
    platform::ui::DBMemo* Memo_ObservacaoBloqueioEtiquetas = nullptr;
    platform::ui::DBGrid* cxGridPermissoesControleVida = nullptr;
    QToolButton* btnIncluiPermissao = nullptr;
    QToolButton* btnExcluiPermissao = nullptr;

    // ---- handlers ----
    // "Ativa Bloqueio Automático ..." clicked: the observation goes into editing, with the
    // default text when the block is turned on and nothing is written yet.
    void AtivaBloqueioDevolucaoClick(bool on);
    void btnIncluiPermissaoClick();
    void btnExcluiPermissaoClick();

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void buildGeneral(PageBuilder& builder);
    void buildReturns(PageBuilder& builder);
    void buildPermissions(PageBuilder& builder);
    QWidget* addPage(const char* name, const QString& caption);
};

}  // namespace editor
