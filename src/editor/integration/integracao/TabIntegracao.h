#pragma once
// The editor's "Integração" tab: the page control PageControl8 with the route planner
// and the trip monitoring (which panels and service pages show follows the planner and
// the service chosen), the Safe Trace traceability service with the customers that take
// part, the JCOM options, the defaults of a customer pre-registration and the Multi CTe
// settings. It keeps the Safe Trace customers the save looks at, the registration type
// the save reads as typed, and checks the Multi CTe settings before a save.

#include "editor/shell/EditorTab.h"

#include <QVariant>

class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class CodeLookupField;
class DBGrid;
class DBLookupComboBox;
}  // namespace platform::ui

namespace editor {

class PageForm;
struct BoundSql;

class TabIntegracao : public EditorTab {
    Q_OBJECT

public:
    explicit TabIntegracao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    bool safeTraceHasCustomers() const;
    // The text of the registration-type edit DBEdittipocadastro (the row's code while the
    // page is not built).
    QString registrationTypeText();

    // ---- queries ----
    // The fixed lists of the route planners, the monitoring services and the kinds of monitoring.
    platform::data::Query* Q_LayoutIntegracao = nullptr;
    platform::data::Query* Q_LayoutIntegracaoMonitoramento = nullptr;
    platform::data::Query* Q_TipoMonitoramento = nullptr;
    // The customers taking part in the Safe Trace integration (all companies share them).
    platform::data::Query* Q_ClientesSafeTrace = nullptr;
    platform::data::DataSource* DS_ClientesSafeTrace = nullptr;
    // The employee row of the session's user (may it see every sales region).
    platform::data::Query* Q_PermissaoUsuario = nullptr;
    // The sales channel of a customer type for a type of service.
    platform::data::Query* Q_BuscaCanalVendas = nullptr;

    // ---- the page's own widgets (null until the page is built) ----
    QTabWidget* PageControl8 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet32 = nullptr;
    QWidget* tbsJCOM = nullptr;
    QWidget* TabSheetIntegracaoPreCadastro = nullptr;
    QWidget* tabMultiCTe = nullptr;

    platform::ui::DBLookupComboBox* cbxLayoutIntegracao = nullptr;
    platform::ui::DBLookupComboBox* cmbLayoutIntegracao = nullptr;
    platform::ui::DBLookupComboBox* cmbDistribuicao = nullptr;
    QWidget* pnlExportacao = nullptr;
    QWidget* pnlCaminhoExportacao = nullptr;
    QWidget* pnlCaminhoImportacao = nullptr;
    QWidget* pnlWebservice = nullptr;
    QWidget* pnlDespesaPedagio = nullptr;
    QWidget* pnlApiRavex = nullptr;
    QWidget* pnlAtualizaCoordenadasCliente = nullptr;
    QWidget* pnlRoteirizacaoCrossdocking = nullptr;
    QToolButton* btnCaminhoArquivoExportacao = nullptr;
    QToolButton* btnCaminhoArquivoImportacao = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    platform::ui::CodeLookupField* dbIdApiRav2 = nullptr;
    platform::ui::CodeLookupField* dbApiIntegracaoRavex2 = nullptr;
    QTabWidget* pgcLayoutIntegracao = nullptr;
    QWidget* tbsRavex = nullptr;
    QWidget* tbsPathFind = nullptr;
    QWidget* tbsTrafegus = nullptr;
    QWidget* tbsRavex2 = nullptr;
    QWidget* tbsApisul = nullptr;

    platform::ui::DBGrid* cxGridClientesSafeTrace = nullptr;
    QToolButton* btnIncluirClienteSafeTrace = nullptr;
    QToolButton* btnExcluirClienteSafeTrace = nullptr;

    // ---- handlers ----
    // Which routing panels and which monitoring page show, after the planner and the service.
    void cbxLayoutIntegracaoCloseUp();
    // The three folder buttons: the folder chosen in the folder window goes into the column.
    void chooseFolder(const char* column);
    // Leaving the toll expense: its sequential key and description, or a refusal.
    void edtDespesaPedagioExit();
    // The Ravex API's name under each of its two fields.
    void showRavexApiName();

    // The Safe Trace settings and buttons follow the switch; the customers show while it is on.
    void HabilitaIntegracaoSafeTrace(bool on);
    void edtAutoTextoSafeTraceExit();
    void btnIncluirClienteSafeTraceClick();
    void btnExcluirClienteSafeTraceClick();
    // Marks one customer as taking part (1) or not (0), committed at once.
    void MarcaClienteSafeTrace(int flag, const QVariant& customer);
    void reopenSafeTraceCustomers(bool on);

    // The Multi CTe controls follow the switch; turning it off while editing empties its columns.
    void HabilitaIntegracaoMultiCTe(bool on);
    void edtAPIIntegracaoMultiCTeExit();
    void categoryExit(const QString& column, const QString& description, const QString& message);
    void dbeContaContabilMultiCteDistribuicaoFinanceiraExit();
    void sbObjetoCustoMultiCteDistribuicaoFinanceiraClick();
    // checkAccount: the cost object must go with the account (not when the list was narrowed already).
    void dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit(bool checkAccount);

    // The pre-registration's code fields.
    void DBEditagenteExit();
    void dbregiaovendaprecadExit();
    void DBEdittipocadastroExit();
    void edtTipoClienteExit();
    void edtTipoAtendimentoExit();
    // Size, sales public, floor area, staff and levels, by their column.
    void sizeClassExit(const QString& column);
    void deriveSalesChannel();

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    QWidget* addPage(const char* name, const QString& caption);
    void buildRouting(PageBuilder& builder);
    void buildMonitoring(PageBuilder& builder);
    void buildSafeTrace(PageBuilder& builder);
    void buildJcom(PageBuilder& builder);
    void buildPreRegistration(PageBuilder& builder);
    void buildMultiCte(PageBuilder& builder);
    platform::ui::CodeLookupField* ravexApiField(QWidget* parent, const char* edit, const char* button);
    QToolButton* folderButton(const char* name, const char* column);
    bool editing() const;
    void declareSafeTraceRules();
    void declareMultiCteRules();
    void buildMultiCteAccount(PageForm& form);
    QVariant multiCteLinkingAccount();
    platform::ui::CodeLookupField* preRegistrationField(PageForm& form, const char* column, const char* edit, const char* button,
                                                        const char* text);
    // The regions of the agent typed that the user may see, with the select list given.
    BoundSql regionStatement(const QString& selectList);

    // The last customer type and type of service that passed their checks, for the row being
    // edited: a code is checked again whenever the row (its company) or the code changes.
    struct LastPassed {
        QVariant company;
        QVariant code;
        bool passed(const QVariant& rowCompany, const QVariant& typed) const
        {
            return !code.isNull() && company == rowCompany && code.toString().trimmed() == typed.toString().trimmed();
        }
        void remember(const QVariant& rowCompany, const QVariant& typed)
        {
            company = rowCompany;
            code = typed;
        }
    };
    LastPassed lastCustomerType_;
    LastPassed lastServiceType_;
};

}  // namespace editor
