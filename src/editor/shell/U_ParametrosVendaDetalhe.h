#pragma once
// The editor of one sales-parameter row: a record editor over the list window's
// MainTable (every control edits the list's current row through its data source),
// the company combo and the twelve tabs. The editor orders the show, save and close
// sequences and calls its tabs through EditorTab; each tab owns its page, queries, rules
// and checks. The editor is the context of the save rules (SaveContext, in
// EditorSaveContext.cpp), and maps the columns the rules name to their controls.

#include "editor/shell/TabHost.h"
#include "parameters/ui/ParameterEditor.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class QLabel;
class QTabWidget;
class QFrame;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class CodeLookupField;
class DBLookupComboBox;
}  // namespace platform::ui

namespace parameters {
struct Column;
}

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

// Hands the list window the factory of this editor.
void registerEditor();

class TF_ParametrosVendaDetalhe : public parameters_ui::ParameterEditor, public TabHost {
    Q_OBJECT

public:
    // dsMainTable: the list window's data source of MainTable; observacao: the list
    // window's Q_ObservacaoBloqueioDevolucao (may be null).
    TF_ParametrosVendaDetalhe(QWidget* parent, platform::data::DataSource* dsMainTable,
                              platform::data::Query* observacao);
    ~TF_ParametrosVendaDetalhe() override;

    // ---- form state ----
    int plano_contas_unificado = 0;
    bool vValidaObjetoCustoDaContaContabil = false;

    // ---- components ----
    QFrame* PanelEmpresa = nullptr;
    QLabel* LabelEmpresa = nullptr;
    platform::ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    platform::data::Query* Q_Empresa = nullptr;
    platform::data::DataSource* DS_Empresa = nullptr;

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
    const QVector<EditorTab*>& tabs() const { return tabs_; }

    // The control that edits a column (the code edit of a reference); its tab's page is
    // built first. nullptr for a column no tab shows.
    QWidget* controlOf(const QString& column) const;
    // The tab that shows a column, or nullptr.
    EditorTab* tabOf(const QString& column) const;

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

    // ---- TabHost ----
    platform::data::Query& row() override;
    platform::data::DataSource* rowSource() const override { return dsMainTable_; }
    platform::data::DataSource* observationSource() const override { return dsObservacao_; }
    platform::data::Connection& connection() override;
    bool isInsert() const override;
    bool isEdit() const override;
    PageBuilder& pageBuilder() override { return *builder_; }
    QWidget* ownerWindow() override { return this; }
    int unifiedChart() const override { return plano_contas_unificado; }
    QString shownText(const QString& column) override;
    void focusColumn(const QString& column) override;
    bool invoicingMethodM() override { return SaveContext::invoicingMethodM(); }
    int coldRoomAddressing() const override;
    void saveRowAndEdit() override;

    // ---- SaveContext ----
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
    platform::data::Field& field(const char* name) const;
    void locateCompany(const QVariant& company);
    void shellShowStep(int step);
    void attachLookup(platform::ui::CodeLookupField& field, const parameters::Column& column);
    void bringForward(QWidget* target);

    platform::data::DataSource* dsMainTable_ = nullptr;
    QPointer<platform::data::Query> observacao_;
    platform::data::DataSource* dsObservacao_ = nullptr;
    std::unique_ptr<PageBuilder> builder_;
    QVector<EditorTab*> tabs_;
};

}  // namespace editor
