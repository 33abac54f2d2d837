#pragma once
// The editor's "Parâmetros Gerais" tab: the company-wide sales defaults in the screen's
// order, and the lower page control PGC_Bottom with the transfer settings, the customer
// pre-registration settings and the two permission lists of the load lists. It also
// holds the agent-type permissions the save reads (Q_Permissao_Agente).

#include "editor/shell/EditorTab.h"

class QTabWidget;
class QGroupBox;
class QToolButton;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace editor {

class CompanyList;
class TF_ParametrosVendaDetalheAgente;

class TabGeral : public EditorTab {
    Q_OBJECT

public:
    explicit TabGeral(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    // Reopens Q_Permissao_Agente for the company; true when the company restricts agent types.
    bool reopenAgentPermissions(double company);

    platform::data::Query* Q_Permissao_Agente = nullptr;
    platform::data::DataSource* DS_Permissao_Agente = nullptr;
    CompanyList* remocaoPedido = nullptr;         // Q_RemocaoPedido
    CompanyList* cancelamentoRomaneio = nullptr;  // Q_CancelamentoRomaneio

    // The page's own widgets (null until the page is built).
    QTabWidget* PGC_Bottom = nullptr;
    QGroupBox* GroupBoxRemocaoPedido = nullptr;
    QGroupBox* GroupBoxCancelamentoRomaneio = nullptr;
    platform::ui::DBGrid* cxGridRemocaoPedido = nullptr;
    platform::ui::DBGrid* cxGridCancelamentoRomaneio = nullptr;
    QGroupBox* GroupBoxPermissaoAgente = nullptr;
    platform::ui::DBGrid* cxGridPermissaoAgente = nullptr;

    // The permission buttons: a user chosen in the search goes into the list at once; the
    // current user leaves it at once after the confirmation.
    void addUser(CompanyList& list);
    void removeUser(CompanyList& list);
    // The agent types each user may see: a new or the current row in their dialog, or the
    // current row deleted; the row then says whether the company restricts them.
    void btnIncluiPermissaoAgenteClick();
    void btnAlteraPermissaoAgenteClick();
    void btnExcluiPermissaoAgenteClick();
    TF_ParametrosVendaDetalheAgente* agentDialog();

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void Q_Permissao_AgenteNewRecord(platform::data::Query& q);
    void Q_Permissao_AgenteBeforePost(platform::data::Query& q);
    QGroupBox* permissionBox(const QString& name, const QString& title, CompanyList& list, platform::ui::DBGrid*& grid);
    void arrangePermissionBoxes();
    QGroupBox* agentPermissionBox();
    void agentPermissionsChanged();

    TF_ParametrosVendaDetalheAgente* F_ParametrosVendaDetalheAgente = nullptr;
};

}  // namespace editor
