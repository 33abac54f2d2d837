#pragma once
// The editor's "Pedido" tab: the general switches of order entry above, and the page
// control pgPedidos below with the web order, the price-table policy, the cost index,
// the tax-registry queries, the automatic cancellation of orders with its exceptions by
// sales agent, the delivery-date schedules with their exceptions and exempt users, the
// sales campaign's services, the order-entry hours with their exceptions by user, the
// order closing and the users who may change the dispatch form.

#include "editor/shell/EditorTab.h"

class QGroupBox;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace platform::data {
class DataSource;
class Field;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
struct GridColumn;
}  // namespace platform::ui

namespace editor {

class CompanyList;

class TabPedido : public EditorTab {
    Q_OBJECT

public:
    explicit TabPedido(TabHost& host, QWidget* parent = nullptr);
    ~TabPedido() override;

    void showStep(int step) override;
    bool saveStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    // The company's lists, each stored as soon as it changes.
    CompanyList* excecaoPorAgenteVendas = nullptr;       // Q_ExcecaoPorAgenteVendas
    CompanyList* excecoesUsuarioDataEntrega = nullptr;   // Q_ExcecoesUsuarioDataEntrega
    CompanyList* excecoesUsuarioPedidos = nullptr;       // Q_ExcecoesUsuarioPedidos
    CompanyList* usuarioFormaExpedicao = nullptr;        // Q_UsuarioFormaExpedicao
    // The delivery-date schedule shown in the grid, and the tabs of the schedules.
    platform::data::Query* Q_TabelaHorariosDataEntrega = nullptr;
    platform::data::DataSource* DS_TabelaHorariosDataEntrega = nullptr;
    platform::data::Query* Q_DescricaoAbaDataEntrega = nullptr;

    // The page's own widgets (null until the page is built).
    QTabWidget* pgPedidos = nullptr;
    QWidget* TabSheetPedidoWeb = nullptr;
    QWidget* TabSheetTabelaPreco = nullptr;
    QWidget* TabSheetCustoProduto = nullptr;
    QWidget* TabSheetSintegra = nullptr;
    QWidget* TabSheetCancelamentoPedido = nullptr;
    QWidget* TabSheetDataEntrega = nullptr;
    QWidget* TabSheetCampanhaVenda = nullptr;
    QWidget* TabSheetHorarioDigitacao = nullptr;
    QWidget* TabSheetFechamentoPedido = nullptr;
    QWidget* TabSheetFormaExpedicao = nullptr;
    QTabWidget* PageControlTabelaPreco = nullptr;
    QTabWidget* PageControlDataEntrega = nullptr;

    QGroupBox* GroupBoxExcecaoAgente = nullptr;
    platform::ui::DBGrid* cxGridExcecaoAgente = nullptr;
    QToolButton* btnAdicionaExcecaoAgente = nullptr;
    QToolButton* btnExcluiExcecaoAgente = nullptr;

    QTabBar* TabControlDataEntrega = nullptr;
    platform::ui::DBGrid* cxGridDataEntrega = nullptr;
    QToolButton* btnAdicionaExcecaoDataEntrega = nullptr;
    QToolButton* btnExcluiExcecaoDataEntrega = nullptr;
    platform::ui::DBGrid* cxGridUsuarioDataEntrega = nullptr;
    QToolButton* btnIncluiUsuarioDataEntrega = nullptr;
    QToolButton* btnExcluiUsuarioDataEntrega = nullptr;

    platform::ui::DBGrid* cxGridExcecoesHorario = nullptr;
    QToolButton* btnIncluiExcecaoHorario = nullptr;
    QToolButton* btnAlteraExcecaoHorario = nullptr;
    QToolButton* btnExcluiExcecaoHorario = nullptr;

    QGroupBox* GroupBoxUsuarioFormaExpedicao = nullptr;
    platform::ui::DBGrid* cxGridUsuarioFormaExpedicao = nullptr;
    QToolButton* btnIncluiUsuarioFormaExpedicao = nullptr;
    QToolButton* btnExcluiUsuarioFormaExpedicao = nullptr;

    // ---- handlers ----
    // "Filtrar Tabelas de Preço por Empresa" clicked: price tables sharing their number
    // refuse the new state (ExisteInconsistenciaNumeroTabela).
    void ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa);
    // "Horário da Execução" left: a valid HH:MM becomes the job's hour.
    void HorarioExecucaoCancelamentoExit();
    // The agent exceptions: add through the representative search, remove after the question.
    void btnAdicionaExcecaoAgenteClick();
    void btnExcluiExcecaoAgenteClick();

    // Delivery date: the validation rule, the tabs of the schedules, the activation and
    // the exceptions by region or line.
    void ValidarDataEntrega();
    void RebuildTabs(double selected);
    void TabControlDataEntregaChange();
    void AtivarDataEntregaClick();
    void btnAdicionaExcecaoDataEntregaClick();
    void btnExcluiExcecaoDataEntregaClick();
    // "Forma de Exceção" is chosen only while the general schedule is the only one.
    void FormaExcecaoRule();
    void btnIncluiUsuarioDataEntregaClick();
    void btnExcluiUsuarioDataEntregaClick();

    // Order-entry hours: the exceptions by user, edited in their dialog.
    void btnIncluiExcecaoHorarioClick();
    void btnAlteraExcecaoHorarioClick();
    void btnExcluiExcecaoHorarioClick();
    // Dispatch form: the users allowed, and the rule of the list's buttons.
    void btnIncluiUsuarioFormaExpedicaoClick();
    void btnExcluiUsuarioFormaExpedicaoClick();
    void UsuarioFormaExpedicaoRule();

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void buildTopPanel(PageBuilder& builder, QWidget* panel);
    void buildCancellation(PageBuilder& builder);
    void buildDeliveryDate(PageBuilder& builder);
    void buildOrderHours(PageBuilder& builder);
    void buildOrderClosing(PageBuilder& builder);
    void buildDispatchForm(PageBuilder& builder);
    // A list with its buttons in a column at its right.
    platform::ui::DBGrid* listWithButtons(QWidget* parent, const char* name, platform::data::DataSource* source,
                                          const QVector<platform::ui::GridColumn>& columns, const QVector<QToolButton*>& buttons);
    QToolButton* button(const char* name, const QString& text, const QString& hint, void (TabPedido::*handler)());
    void reopenLists();
    void reopenSchedule(double sequencial);
    void openExceptionDialog(bool newRecord);
    // The exception row's checks, before it is posted from its dialog.
    void checkHourException(platform::data::Query& q);
    // The schedule row before its post: its after-values follow its up-to values.
    void scheduleBeforePost(platform::data::Query& q);
    // The sequencial of the tab at an index (0 for "Geral" and when none).
    double tabSequencial(int index) const;
    // A schedule's "Até Horário" typed in its cell: an invalid hour is refused.
    static void checkScheduleHour(platform::data::Field& field);

    QVector<double> tabSequencials_;
    bool rebuildingTabs_ = false;
};

}  // namespace editor
