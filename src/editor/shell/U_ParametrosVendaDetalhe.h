#pragma once
// The editor of one sales-parameter row: a record editor over the list window's
// MainTable (every control edits the list's current row through its data source),
// the company combo, the twelve tabs, and the editor's own queries that the save
// rules read. It is the context of the save rules (SaveContext).

#include "framework/C_DetailGridXE.h"
#include "parameters/SaveRules.h"

#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QTabWidget;
class QFrame;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBLookupComboBox;
class DBEdit;
class DBMemo;
}  // namespace platform::ui

namespace editor {

class PageBuilder;
class EditorTab;
class TabGeral;
class TabEstoque;
class TabPedido;
class TabFaturamento;
class TabFrete;
class TabExpedicao;
class TabRecepcao;
class TabICMS;
class TabCreditoCobranca;
class TabCertificadoInspecao;
class TabDevolucao;
class TabIntegracao;

// Shared by every editor of the unit (not per window): the billing grid's "not found"
// message was shown for the current edit ("S") or not ("N"); the products excepted from
// the shipping weight confirmation.
extern QString vExibiuMensagemValidacao;
extern QString vExcecoesExpedicao;

class TF_ParametrosVendaDetalhe : public framework::TCF_DetailGridXE, public parameters::SaveContext {
    Q_OBJECT

public:
    // dsMainTable: the list window's data source of MainTable; observacao: the list
    // window's Q_ObservacaoBloqueioDevolucao (may be null).
    TF_ParametrosVendaDetalhe(QWidget* parent, platform::data::DataSource* dsMainTable,
                              platform::data::Query* observacao);
    ~TF_ParametrosVendaDetalhe() override;

    // ---- form state ----
    int plano_contas_unificado = 0;
    int permite_enderecar_camara = 0;
    QString nomeTerminal;
    bool vValidaObjetoCustoDaContaContabil = false;

    // ---- components ----
    QFrame* PanelEmpresa = nullptr;
    QLabel* LabelEmpresa = nullptr;
    platform::ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    platform::data::Query* Q_Empresa = nullptr;
    platform::data::DataSource* DS_Empresa = nullptr;
    platform::data::Query* Q_Permissao_Agente = nullptr;
    platform::data::DataSource* DS_Permissao_Agente = nullptr;
    platform::data::Query* Q_ContaContabil = nullptr;
    platform::data::Query* Q_ContaContabilAnt = nullptr;
    platform::data::Query* Q_ClientesSafeTrace = nullptr;
    platform::data::DataSource* DS_ClientesSafeTrace = nullptr;
    platform::data::Query* Q_PermiteCamara = nullptr;
    platform::ui::DBMemo* mmDados = nullptr;
    platform::ui::DBEdit* DBEdittipocadastro = nullptr;

    TabGeral* tabGeral = nullptr;
    TabEstoque* tabEstoque = nullptr;
    TabPedido* tabPedido = nullptr;
    TabFaturamento* tabFaturamento = nullptr;
    TabFrete* tabFrete = nullptr;
    TabExpedicao* tabExpedicao = nullptr;
    TabRecepcao* tabRecepcao = nullptr;
    TabICMS* tabICMS = nullptr;
    TabCreditoCobranca* tabCreditoCobranca = nullptr;
    TabCertificadoInspecao* tabCertificadoInspecao = nullptr;
    TabDevolucao* tabDevolucao = nullptr;
    TabIntegracao* tabIntegracao = nullptr;

    // The control that edits a column on the generated pages (the code edit of a reference).
    QWidget* controlOf(const QString& column) const;

    // ---- handlers ----
    void FormCreate();
    void FormShow();
    void DBLookupComboBox1CloseUp();
    void PageControl1Change();
    void B_GravaClick();
    void B_NovoClick();
    void FormCloseQuery(bool& CanClose);
    void FormClose(framework::CloseAction& action);
    void FormDestroy();

    // POSSUI_CENTRO_CUSTO (and CODIGO_CONTA_CONTABIL) of the analytical, active posting
    // account of that number of the session's company or of its branches' companies;
    // nothing when there is none.
    struct PostingAccount {
        int possuiCentroCusto = 0;
        QVariant codigoContaContabil;
    };
    std::optional<PostingAccount> ContaContabilLancamento(const QVariant& conta);

    // The new agent-permission row and the row before its post (Q_Permissao_Agente).
    void Q_Permissao_AgenteNewRecord(platform::data::Query& q);
    void Q_Permissao_AgenteBeforePost(platform::data::Query& q);

    // ---- SaveContext ----
    platform::data::Connection& connection() override;
    platform::data::Query& row() override;
    void showMessage(parameters::MessageType type, const QString& text, const QString& caption = {}) override;
    bool askYesNo(const QString& text, const QString& caption = {}) override;
    void focusControl(const QString& tab, const QString& subPage, const QString& control) override;
    QDateTime serverNow() override;
    QString companyName() override;
    bool reopenAgentPermissions(double company) override;
    int unifiedChartOfAccounts() override;
    std::optional<parameters::LedgerAccount> advanceAccount() override;
    parameters::LedgerAccount checkCommitmentAccount(const QVariant& commitment) override;
    QString danfeText() override;
    bool safeTraceHasCustomers() override;
    QString registrationTypeText() override;
    QString returnsBlockObservation() override;
    using QWidget::hasFocus;
    bool hasFocus(const QString& control) override;
    QString controlText(const QString& control) override;
    void focusGridRow(const QString& tab, const QString& grid, const QString& rowField) override;

private:
    bool isInsert() const;
    bool isEdit() const;
    platform::data::Field& field(const char* name) const;
    QString shownText(const QString& column) const;
    bool checkAccount(const char* flag, const char* account, const char* costObject, const QString& missingAccount,
                      const QString& missingCostObject, const QString& tab);
    void activateTab(EditorTab* tab);
    void locateCompany(const QVariant& company);
    static parameters::LedgerAccount ledgerAccountOf(const platform::data::Query& q);

    platform::data::DataSource* dsMainTable_ = nullptr;
    QPointer<platform::data::Query> observacao_;
    PageBuilder* builder_ = nullptr;
};

}  // namespace editor
