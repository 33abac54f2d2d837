#pragma once
// The editor's "ICMS" tab: the payable title of the monthly ICMS guide and, when the
// suite pays ICMS-ST in advance, the payable title of that advance and how it reaches
// the receivable. With the unified chart of accounts the commitment and the advance
// account decide the title's cost object; the save reads what they found.

#include "editor/shell/EditorTab.h"
#include "parameters/SaveRules.h"

#include <optional>

class QGroupBox;
class QToolButton;

namespace platform::ui {
class CodeLookupField;
}

namespace editor {

class TF_ParametrosVendaDetalheFornecedorUF;

class TabICMS : public EditorTab {
    Q_OBJECT

public:
    explicit TabICMS(TabHost& host, QWidget* parent = nullptr);
    ~TabICMS() override;

    void showStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    // What the account of the commitment (Q_ContaContabil) and the advance account
    // (Q_ContaContabilAnt) were last found to be; the advance account's is nothing until
    // its rule has run.
    std::optional<parameters::LedgerAccount> advanceAccount() const { return Q_ContaContabilAnt; }
    // The save's commitment check: reads the commitment's account again and locks or frees
    // the ICMS cost object to match (the save sets the row's values itself).
    parameters::LedgerAccount checkCommitmentAccount(const QVariant& commitment);

    // The account rules: the commitment's (EMPENHO_ICMS) and the advance account's (CONTA)
    // single linked cost object fills and locks the title's cost object, a cost centre frees
    // it, no cost centre clears and locks it.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    void verifica_conta_contabil_st_antecipado(const QVariant& conta);

    // "&Configurar por UF...": the suppliers per state of the row's company.
    void btnConfigurarUFClick();
    TF_ParametrosVendaDetalheFornecedorUF* supplierDialog();

    // The page's own widgets (null until the page is built).
    QGroupBox* GroupBoxGuiaICMS = nullptr;
    QGroupBox* GroupBoxICMSSTAntecipado = nullptr;
    QGroupBox* GroupBoxTituloPagar = nullptr;
    QGroupBox* GroupBoxTituloReceber = nullptr;
    QToolButton* btnConfigurarUF = nullptr;

    // The ICMS-ST group is shown: the suite pays ICMS-ST in advance (read at show time).
    bool advanceInUse() const { return utiliza_icms_st_antecipado_ == 1; }

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    enum class CostObjectState { Free, Locked };

    platform::ui::CodeLookupField* field(const QString& column) const;
    void declareRules();
    void hookCodeFields();
    void applyLabels();
    void applyCostObjectState(const QString& column, CostObjectState state);
    CostObjectState stateFor(const parameters::LedgerAccount& account) const;

    // The handlers of the fields that do more than their look-up.
    void FornecedorExit();
    void EmpenhoExit();
    void ContaExit();
    QVariant ObjetoCustoSearch();
    QVariant ObjetoCustoAntSearch();
    QVariant ContaSearch();

    parameters::LedgerAccount Q_ContaContabil;
    std::optional<parameters::LedgerAccount> Q_ContaContabilAnt;
    CostObjectState objectState_ = CostObjectState::Free;
    CostObjectState advanceObjectState_ = CostObjectState::Free;
    int utiliza_icms_st_antecipado_ = 0;
    TF_ParametrosVendaDetalheFornecedorUF* F_ParametrosVendaDetalheFornecedorUF = nullptr;
};

}  // namespace editor
