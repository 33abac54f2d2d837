// The page of the "Pedido" tab in the screen's order: the general switches above, the
// pages of pgPedidos below.

#include "editor/commercial/pedido/TabPedido.h"

#include "editor/common/CompanyList.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::u;
using platform::ui::DBGrid;
using platform::ui::GridColumn;

namespace {

// The two columns of switches in the top panel, in screen order. buildTopPanel adds each name
// through PageForm, so a name added here puts its control in that column.
const char* const kLeftSwitches[] = {"PERCENTUAL_FRETE_PEDIDO",    "HABILITA_CRITERIO_FATURAMENTO", "VALIDAR_GRUPO_ICMS_PEDIDO",
                                     "FILTRO_DIGITACAO_PEDIDO",    "FILTRO_CATEGORIA_PEDIDO",       "UTILIZA_LIMITE_CREDITO_RPL",
                                     "VALIDAR_TIPO_FRETE_ROMANEIO", "VALIDA_CLIENTE_DEV_ROMANEIO",  "CORTE_AUTOMATICO_PEDIDO"};
const char* const kRightSwitches[] = {"EMITIR_ALERTA_PEDIDO_PENDENTE", "EMITIR_ALERT_PEDIDO_DT_FUTURA", "BUSCA_ESPECIE_COBRANCA_VENDA",
                                      "ID_ESPECIE_COBRANCA_PADRAO",    "TIPO_NOME_CLIENTE",             "PED_EXIBIR_OBS_CORPO",
                                      "PED_EXIBIR_OBS_FATURAMENTO",    "MODELO_IMPRESSAO_PEDIDO",       "VALIDAR_DUPLICIDADE_PEDIDO"};

// Creates a column's control without its caption. createControl returns the label through the
// out-parameter; it is hidden here because only the control is put into a layout.
QWidget* control(PageBuilder& builder, const char* column, QWidget* parent)
{
    QLabel* label = nullptr;
    QWidget* w = builder.createControl(QString::fromLatin1(column), parent, label);
    if (label) label->hide();
    return w;
}

}  // namespace

// Makes a text-only tool button that calls a member handler of the tab, with a minimum width of
// 96. The pointer-to-member lets every page's buttons share this wiring. The button starts with
// the tab as its parent, and listWithButtons or the caller moves it into its page.
QToolButton* TabPedido::button(const char* name, const QString& text, const QString& hint, void (TabPedido::*handler)())
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(96);
    // The handler is called through framework::runHandler, the wrapper the tab's other user events
    // also go through, and not straight from the slot. this and the member pointer are captured by
    // value.
    connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
    return b;
}

// Installs on parent a horizontal layout: a grid on the source that stretches, and beside it a
// column of buttons pushed to the top by a stretch. parent must have no layout yet, because the
// QHBoxLayout constructor makes itself parent's layout. The grid is read-only and selects whole
// rows; callers that need editing change this afterwards, as buildCancellation does.
DBGrid* TabPedido::listWithButtons(QWidget* parent, const char* name, platform::data::DataSource* source, const QVector<GridColumn>& columns,
                                   const QVector<QToolButton*>& buttons)
{
    auto* layout = new QHBoxLayout(parent);
    auto* grid = new DBGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDataSource(source);
    grid->setColumns(columns);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid, 1);
    auto* column = new QVBoxLayout;
    for (QToolButton* b : buttons) {
        // button() gave these the tab as parent; moving them to parent keeps them inside this
        // page.
        b->setParent(parent);
        column->addWidget(b);
    }
    column->addStretch(1);
    layout->addLayout(column);
    return grid;
}

// Builds the whole tab: a vertical splitter with the switch panel on top and pgPedidos below. The
// pages of pgPedidos are added in their screen order, and each build* helper adds its own page, so
// moving a call moves that page's tab. The 2:3 stretch factors give the lower part the larger
// share of extra height, and children cannot be collapsed to nothing.
void TabPedido::buildPage(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("SplitterPedido"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    auto* top = new QWidget(splitter);
    top->setObjectName(QStringLiteral("PanelPedido"));
    // The switches go into the widget that scrollingContent returns for top, not into top itself.
    buildTopPanel(builder, PageBuilder::scrollingContent(top));
    splitter->addWidget(top);

    pgPedidos = new QTabWidget(splitter);
    pgPedidos->setObjectName(QStringLiteral("pgPedidos"));
    pgPedidos->setUsesScrollButtons(true);
    pgPedidos->setMinimumHeight(300);
    splitter->addWidget(pgPedidos);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    // The caption lists given to addGeneratedPage follow the nesting: one caption for a page of
    // pgPedidos, and the outer caption followed by the inner one for the pages inside
    // PageControlTabelaPreco.
    TabSheetPedidoWeb = addGeneratedPage(pgPedidos, "TabSheetPedidoWeb", QStringLiteral("Pedido WEB"), {QStringLiteral("Pedido WEB")});
    TabSheetTabelaPreco = addPage(pgPedidos, "TabSheetTabelaPreco", u("Tabela de Preço"));
    {
        auto* pageLayout = new QVBoxLayout(TabSheetTabelaPreco);
        PageControlTabelaPreco = new QTabWidget(TabSheetTabelaPreco);
        PageControlTabelaPreco->setObjectName(QStringLiteral("PageControlTabelaPreco"));
        pageLayout->addWidget(PageControlTabelaPreco);
        addGeneratedPage(PageControlTabelaPreco, "TabSheetTabelaPrecoGeral", QStringLiteral("Geral"), {u("Tabela de Preço"), QStringLiteral("Geral")});
        addGeneratedPage(PageControlTabelaPreco, "TabSheetTabelaFilha", u("Atualização Tabela Filha"),
                         {u("Tabela de Preço"), u("Atualização Tabela Filha")});
    }
    TabSheetCustoProduto = addGeneratedPage(pgPedidos, "TabSheetCustoProduto", QStringLiteral("Custo Produto"), {QStringLiteral("Custo Produto")});
    TabSheetSintegra = addGeneratedPage(pgPedidos, "TabSheetSintegra", QStringLiteral("Sintegra"), {QStringLiteral("Sintegra")});
    // The pages built by hand are placed between the generated ones, keeping the screen order.
    buildCancellation(builder);
    buildDeliveryDate(builder);
    TabSheetCampanhaVenda = addGeneratedPage(pgPedidos, "TabSheetCampanhaVenda", QStringLiteral("Campanha Venda"), {QStringLiteral("Campanha Venda")});
    buildOrderHours(builder);
    buildOrderClosing(builder);
    buildDispatchForm(builder);
}

// Makes one PageForm column for each switch array, left then right, each in its own widget with
// equal stretch. The loop walks begin pointers and finds the matching end by comparing against
// kLeftSwitches' begin, because the two arrays are separate objects.
void TabPedido::buildTopPanel(PageBuilder& builder, QWidget* panel)
{
    auto* columns = new QHBoxLayout(panel);
    for (const auto& side : {std::begin(kLeftSwitches), std::begin(kRightSwitches)}) {
        auto* box = new QWidget(panel);
        PageForm form(builder, box);
        const auto* end = side == std::begin(kLeftSwitches) ? std::end(kLeftSwitches) : std::end(kRightSwitches);
        for (const auto* column = side; column != end; ++column) {
            QWidget* w = form.add(*column);
            // The two filters are drawn with a plain font, as the rest of the panel.
            if (auto* group = qobject_cast<platform::ui::DBRadioGroup*>(w)) {
                QFont plain = group->font();
                plain.setBold(false);
                group->setFont(plain);
            }
        }
        columns->addWidget(box, 1);
    }
}

// The cancellation page: the on/off switch; a row with the days before cancellation and the job's
// hour, each with its caption; and the agent exception grid with its add and remove buttons.
void TabPedido::buildCancellation(PageBuilder& builder)
{
    TabSheetCancelamentoPedido = addPage(pgPedidos, "TabSheetCancelamentoPedido", QStringLiteral("Cancelamento Pedido"));
    auto* layout = new QVBoxLayout(TabSheetCancelamentoPedido);
    layout->addWidget(control(builder, "CANCELAR_AUT_PEDIDOS", TabSheetCancelamentoPedido));

    auto* row = new QHBoxLayout;
    QLabel* afterLabel = nullptr;
    // Unlike control(), this keeps the labels and places them in the row. afterLabel goes before
    // the days field and the fixed text after it, and the hour's label comes after a 24-pixel gap.
    QWidget* days = builder.createControl(QStringLiteral("DIAS_CANCELAMENTO_PEDIDO"), TabSheetCancelamentoPedido, afterLabel);
    days->setMaximumWidth(60);
    days->setToolTip(u("Se data entrega informada no pedido o período será verificado pela data entrega, senão pela data emissão"));
    QLabel* hourLabel = nullptr;
    QWidget* hour = builder.createControl(QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO"), TabSheetCancelamentoPedido, hourLabel);
    row->addWidget(afterLabel);
    row->addWidget(days);
    row->addWidget(new QLabel(u("Dias da Data de Entrega/Emissão"), TabSheetCancelamentoPedido));
    row->addSpacing(24);
    row->addWidget(hourLabel);
    row->addWidget(hour);
    row->addStretch(1);
    layout->addLayout(row);

    // The objectName is what the CANCELAR_AUT_PEDIDOS rule in pageBuilt names. Renaming this
    // group, or the buttons and grids below, means changing the matching rule too.
    GroupBoxExcecaoAgente = new QGroupBox(u("Exceção por Agente de Venda"), TabSheetCancelamentoPedido);
    GroupBoxExcecaoAgente->setObjectName(QStringLiteral("GroupBoxExcecaoAgente"));
    btnAdicionaExcecaoAgente = button("btnAdicionaExcecaoAgente", QStringLiteral("Adiciona"), u("Adiciona um agente de venda"),
                                      &TabPedido::btnAdicionaExcecaoAgenteClick);
    btnExcluiExcecaoAgente = button("btnExcluiExcecaoAgente", QStringLiteral("Exclui"), u("Exclui o agente de venda selecionado"),
                                    &TabPedido::btnExcluiExcecaoAgenteClick);
    GridColumn dias(QStringLiteral("DIAS_CANCELAMENTO"), QStringLiteral("Dias Cancelamento"), 130);
    cxGridExcecaoAgente =
        listWithButtons(GroupBoxExcecaoAgente, "cxGridExcecaoAgente", excecaoPorAgenteVendas->source(),
                        {GridColumn(QStringLiteral("CODIGO_REPRESENTANTE"), u("Código"), 80), GridColumn(QStringLiteral("NOME_FANTASIA"), u("Razão Social"), 320), dias},
                        {btnAdicionaExcecaoAgente, btnExcluiExcecaoAgente});
    // listWithButtons made the grid read-only with row selection. Here it becomes editable cell by
    // cell: code and name stay read-only, so only the days column (index 2) can be typed into, and
    // each edit is posted on leaving the cell.
    cxGridExcecaoAgente->setReadOnly(false);
    cxGridExcecaoAgente->setRowSelect(false);
    cxGridExcecaoAgente->setColumnReadOnly(0, true);
    cxGridExcecaoAgente->setColumnReadOnly(1, true);
    cxGridExcecaoAgente->setPostOnCellExit(true);
    layout->addWidget(GroupBoxExcecaoAgente, 1);
}

// The delivery-date page has an inner tab control with two pages, schedule validation and exempt
// users. Under it, on the page itself, is the maximum-delivery-days row.
void TabPedido::buildDeliveryDate(PageBuilder& builder)
{
    TabSheetDataEntrega = addPage(pgPedidos, "TabSheetDataEntrega", QStringLiteral("Data Entrega"));
    auto* layout = new QVBoxLayout(TabSheetDataEntrega);
    PageControlDataEntrega = new QTabWidget(TabSheetDataEntrega);
    PageControlDataEntrega->setObjectName(QStringLiteral("PageControlDataEntrega"));
    layout->addWidget(PageControlDataEntrega, 1);

    QWidget* schedules = addPage(PageControlDataEntrega, "TabSheetValidarDataEntrega", QStringLiteral("Validar Data Entrega no Pedido"));
    auto* schedulesLayout = new QVBoxLayout(schedules);
    auto* head = new QHBoxLayout;
    head->addWidget(control(builder, "VALIDAR_DATA_ENTREGA_PEDIDO", schedules));
    head->addWidget(control(builder, "TIPO_VALIDACAO_DATA_ENTREGA", schedules));
    btnAdicionaExcecaoDataEntrega = button("btnAdicionaExcecaoDataEntrega", u("A&diciona Exceções"), u("Adiciona uma exceção por região ou linha"),
                                           &TabPedido::btnAdicionaExcecaoDataEntregaClick);
    btnExcluiExcecaoDataEntrega = button("btnExcluiExcecaoDataEntrega", u("E&xclui Exceção"), u("Exclui a exceção selecionada"),
                                         &TabPedido::btnExcluiExcecaoDataEntregaClick);
    // These buttons are not passed to listWithButtons, so they are moved into the schedules page
    // here before going into its header row.
    btnAdicionaExcecaoDataEntrega->setParent(schedules);
    btnExcluiExcecaoDataEntrega->setParent(schedules);
    head->addWidget(btnAdicionaExcecaoDataEntrega);
    head->addWidget(btnExcluiExcecaoDataEntrega);
    head->addStretch(1);
    schedulesLayout->addLayout(head);

    // A bare QTabBar with no pages of its own: every tab shares the single cxGridDataEntrega below
    // it, and a change of tab calls TabControlDataEntregaChange.
    TabControlDataEntrega = new QTabBar(schedules);
    TabControlDataEntrega->setObjectName(QStringLiteral("TabControlDataEntrega"));
    TabControlDataEntrega->setExpanding(false);
    TabControlDataEntrega->setUsesScrollButtons(true);
    // "Geral" until the schedules are read; the bar keeps the height of a row of tabs.
    TabControlDataEntrega->addTab(QStringLiteral("Geral"));
    // tabSequencials_ starts with one entry, 0, for the one "Geral" tab.
    tabSequencials_ = {0};
    TabControlDataEntrega->setMinimumHeight(TabControlDataEntrega->sizeHint().height());
    // A change raised while rebuildingTabs_ is set does not reach TabControlDataEntregaChange;
    // only changes at other times do.
    connect(TabControlDataEntrega, &QTabBar::currentChanged, this, [this] {
        if (!rebuildingTabs_) framework::runHandler([this] { TabControlDataEntregaChange(); });
    });
    schedulesLayout->addWidget(TabControlDataEntrega);

    cxGridDataEntrega = new DBGrid(schedules);
    cxGridDataEntrega->setObjectName(QStringLiteral("cxGridDataEntrega"));
    cxGridDataEntrega->setDataSource(DS_TabelaHorariosDataEntrega);
    GridColumn until(QStringLiteral("DESC_ATE_HORARIO"), u("Até Horário"), 90);
    // The until-hour column is the only column here with an edit mask, for a time written as two
    // digits, a colon and two digits.
    until.editMask = QStringLiteral("!90:00;1;_");
    GridColumn weekday(QStringLiteral("DESCRICAO_SEMANA"), QStringLiteral("Dia Semana"), 120);
    weekday.readOnly = true;
    GridColumn after(QStringLiteral("DESC_APOS_HORARIO"), u("Após Horário"), 90);
    after.readOnly = true;
    GridColumn afterDays(QStringLiteral("APOS_NUMERO_DIAS"), u("Data Entrega Maior ou Igual Data Emissão mais 'n' dias"), 350);
    afterDays.readOnly = true;
    // Columns in screen order: weekday, then the two editable "until" columns, then the two
    // read-only "after" columns.
    cxGridDataEntrega->setColumns({weekday, until, GridColumn(QStringLiteral("ATE_NUMERO_DIAS"), u("Data Entrega Maior ou  Igual Data Emissão mais 'n' dias"), 350),
                                   after, afterDays});
    cxGridDataEntrega->setPostOnCellExit(true);
    schedulesLayout->addWidget(cxGridDataEntrega, 1);

    // The exempt-users grid has a single USUARIO column, which fills the width because
    // listWithButtons stretches the last section.
    QWidget* exempt = addPage(PageControlDataEntrega, "TabSheetExcecoesDataEntrega", u("Exceções"));
    btnIncluiUsuarioDataEntrega = button("btnIncluiUsuarioDataEntrega", QStringLiteral("Incluir"), u("Incluir um usuário"),
                                         &TabPedido::btnIncluiUsuarioDataEntregaClick);
    btnExcluiUsuarioDataEntrega = button("btnExcluiUsuarioDataEntrega", QStringLiteral("Excluir"), u("Excluir o usuário selecionado"),
                                         &TabPedido::btnExcluiUsuarioDataEntregaClick);
    cxGridUsuarioDataEntrega = listWithButtons(exempt, "cxGridUsuarioDataEntrega", excecoesUsuarioDataEntrega->source(),
                                               {GridColumn(QStringLiteral("USUARIO"), u("Usuário"))},
                                               {btnIncluiUsuarioDataEntrega, btnExcluiUsuarioDataEntrega});

    // This row lives on TabSheetDataEntrega, under the inner tab control, so it shows whichever
    // inner page is current.
    auto* bottom = new QWidget(TabSheetDataEntrega);
    bottom->setObjectName(QStringLiteral("PanelDiasMaximoEntrega"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    QLabel* maxLabel = nullptr;
    QWidget* maxDays = builder.createControl(QStringLiteral("DIAS_MAXIMO_ENTREGA"), bottom, maxLabel);
    maxDays->setMaximumWidth(60);
    bottomLayout->addWidget(maxLabel);
    bottomLayout->addWidget(maxDays);
    QWidget* kind = control(builder, "TIPO_DIAS_MAXIMO_ENTREGA", bottom);
    // The radio group's title is cleared so it shows no caption next to the days field and its
    // label.
    if (auto* group = qobject_cast<platform::ui::DBRadioGroup*>(kind)) group->setTitle({});
    bottomLayout->addWidget(kind);
    bottomLayout->addStretch(1);
    layout->addWidget(bottom);
}

// The order-entry hours page: the switch, a row with the start and end hours (each with its label
// and a 16-pixel gap), and the exceptions group with add, change and remove buttons.
void TabPedido::buildOrderHours(PageBuilder& builder)
{
    TabSheetHorarioDigitacao = addPage(pgPedidos, "TabSheetHorarioDigitacao", u("Horário Digitação"));
    auto* layout = new QVBoxLayout(TabSheetHorarioDigitacao);
    layout->addWidget(control(builder, "ATIVA_HORARIO_PEDIDOS", TabSheetHorarioDigitacao));
    auto* row = new QHBoxLayout;
    for (const char* column : {"HORA_INICIAL", "HORA_FINAL"}) {
        QLabel* label = nullptr;
        QWidget* edit = builder.createControl(QString::fromLatin1(column), TabSheetHorarioDigitacao, label);
        row->addWidget(label);
        row->addWidget(edit);
        row->addSpacing(16);
    }
    row->addStretch(1);
    layout->addLayout(row);

    auto* box = new QGroupBox(u("Exceções"), TabSheetHorarioDigitacao);
    box->setObjectName(QStringLiteral("GroupBoxExcecoesHorario"));
    btnIncluiExcecaoHorario = button("btnIncluiExcecaoHorario", QStringLiteral("Incluir"), u("Inclui Exceção"), &TabPedido::btnIncluiExcecaoHorarioClick);
    btnAlteraExcecaoHorario = button("btnAlteraExcecaoHorario", QStringLiteral("Alterar"), QStringLiteral("Altera Item"), &TabPedido::btnAlteraExcecaoHorarioClick);
    btnExcluiExcecaoHorario = button("btnExcluiExcecaoHorario", QStringLiteral("Excluir"), u("Exclui Exceção"), &TabPedido::btnExcluiExcecaoHorarioClick);
    cxGridExcecoesHorario = listWithButtons(box, "cxGridExcecoesHorario", excecoesUsuarioPedidos->source(),
                                            {GridColumn(QStringLiteral("USUARIO"), u("Usuário"), 220), GridColumn(QStringLiteral("HORARIO_INICIAL"), QStringLiteral("Hora Inicial"), 100),
                                             GridColumn(QStringLiteral("HORARIO_FINAL"), QStringLiteral("Hora Final"), 100)},
                                            {btnIncluiExcecaoHorario, btnAlteraExcecaoHorario, btnExcluiExcecaoHorario});
    // A double-click edits the row by clicking the change button, and only while that button is
    // enabled. When the ATIVA_HORARIO_PEDIDOS rule disables the button, double-click editing is
    // blocked as well.
    connect(cxGridExcecoesHorario, &DBGrid::recordDoubleClicked, this, [this] {
        if (btnAlteraExcecaoHorario->isEnabled()) btnAlteraExcecaoHorario->click();
    });
    layout->addWidget(box, 1);
}

// The order-closing page: the price-release notification group and the flex current-account group.
// The stretch below keeps both at the top.
void TabPedido::buildOrderClosing(PageBuilder& builder)
{
    TabSheetFechamentoPedido = addPage(pgPedidos, "TabSheetFechamentoPedido", QStringLiteral("Fechamento Pedido"));
    auto* layout = new QVBoxLayout(TabSheetFechamentoPedido);

    auto* notification = new QGroupBox(TabSheetFechamentoPedido);
    notification->setObjectName(QStringLiteral("GroupBoxNotificacaoLiberacaoPreco"));
    auto* notificationLayout = new QVBoxLayout(notification);
    // The switch is the row's own reading of whether a text is chosen (not a column of its own).
    auto* notify = new platform::ui::DBCheckBox(host_.rowSource(), QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO"),
                                                u("Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido"), notification);
    notify->setObjectName(QStringLiteral("chkUtilizaNotificacaoLibPreco"));
    notificationLayout->addWidget(notify);
    // The text lookup gets its own PageForm on a child widget, so it sits under the check box
    // inside the same group.
    PageForm text(builder, new QWidget(notification));
    text.add("ID_AUTO_TEXTO_LIBERACAO_PRECO");
    notificationLayout->addWidget(text.page());
    layout->addWidget(notification);

    auto* flex = new QGroupBox(TabSheetFechamentoPedido);
    flex->setObjectName(QStringLiteral("GroupBoxContaCorrenteFlex"));
    PageForm flexForm(builder, flex);
    flexForm.add("CONTA_CORRENTE_FLEX_UTILIZA");
    flexForm.add("CONTA_CORRENTE_FLEX_INICIO");
    layout->addWidget(flex);
    layout->addStretch(1);
}

// The dispatch-form page: the blocking switch, and the group of allowed users with its add and
// remove buttons.
void TabPedido::buildDispatchForm(PageBuilder& builder)
{
    TabSheetFormaExpedicao = addPage(pgPedidos, "TabSheetFormaExpedicao", u("Forma Expedição"));
    auto* layout = new QVBoxLayout(TabSheetFormaExpedicao);
    layout->addWidget(control(builder, "BLOQUEIA_FORMA_EXPEDICAO", TabSheetFormaExpedicao));
    GroupBoxUsuarioFormaExpedicao = new QGroupBox(u("Usuários permitidos"), TabSheetFormaExpedicao);
    GroupBoxUsuarioFormaExpedicao->setObjectName(QStringLiteral("GroupBoxUsuarioFormaExpedicao"));
    btnIncluiUsuarioFormaExpedicao = button("btnIncluiUsuarioFormaExpedicao", QStringLiteral("Incluir"), u("Incluir um usuário"),
                                            &TabPedido::btnIncluiUsuarioFormaExpedicaoClick);
    btnExcluiUsuarioFormaExpedicao = button("btnExcluiUsuarioFormaExpedicao", QStringLiteral("Excluir"), u("Excluir o usuário selecionado"),
                                            &TabPedido::btnExcluiUsuarioFormaExpedicaoClick);
    cxGridUsuarioFormaExpedicao = listWithButtons(GroupBoxUsuarioFormaExpedicao, "cxGridUsuarioFormaExpedicao", usuarioFormaExpedicao->source(),
                                                  {GridColumn(QStringLiteral("USUARIO"), u("Usuário"))},
                                                  {btnIncluiUsuarioFormaExpedicao, btnExcluiUsuarioFormaExpedicao});
    layout->addWidget(GroupBoxUsuarioFormaExpedicao, 1);
}

}  // namespace editor
