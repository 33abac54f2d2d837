/*
 * Builds and runs the "Parâmetros Gerais" tab. Above is a scrolling two-column form of parameter
 * fields; below is a tab control with transfer, pre-registration and permissions pages. The
 * constructor makes the agent-permission query and the two company lists. buildPage lays out the
 * controls through the page builder, and showStep reopens data and sizes boxes at certain host
 * steps. Agent permissions are edited in a detail dialog. After each include, change or delete,
 * VISUALIZAR_TIPO_AGENTE on the host's row is set from whether the query holds any rows.
 */
#include "editor/commercial/geral/TabGeral.h"

#include "editor/commercial/geral/GeralLists.h"
#include "editor/commercial/geral/GeralLookups.h"
#include "editor/commercial/geral/U_ParametrosVendaDetalheAgente.h"
#include "editor/common/CompanyList.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "session/DatabaseRoutines.h"
#include "platform/data/Text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;

namespace {

using platform::data::u;

// The eight agent-type columns. Their order also indexes the captions in agentPermissionBox. Each
// flag X has a text column descricao_X made by the SQL below and kept up by the record handlers.
const char* const kAgentFlags[] = {"gerente", "supervisor", "vendedor", "representante",
                                   "revenda", "suplente", "promotor", "demonstrador"};

}  // namespace

TabGeral::TabGeral(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetGeral"), u("Parâmetros Gerais"), host, parent)
{
    platform::data::Connection* c = &host.connection();
    Q_Permissao_Agente = new Query(c, this);
    Q_Permissao_Agente->setObjectName(QStringLiteral("Q_Permissao_Agente"));
    // The query is told the table and key field its rows belong to, and keeps cached updates.
    Q_Permissao_Agente->setCachedUpdates(true);
    Q_Permissao_Agente->setUpdateTable(QStringLiteral("korva_ven.permissao_tipo_agente"));
    Q_Permissao_Agente->setKeyFields(QStringLiteral("id_permissao_tipo_agente"));
    Q_Permissao_Agente->onNewRecord = [this](Query& q) { Q_Permissao_AgenteNewRecord(q); };
    Q_Permissao_Agente->onBeforePost = [this](Query& q) { Q_Permissao_AgenteBeforePost(q); };
    // Every open hands the eight descricao_ column names to SetFlagField.
    Q_Permissao_Agente->onAfterOpen = [](Query& q) {
        QStringList texts;
        for (const char* flag : kAgentFlags) texts << QStringLiteral("descricao_") + QString::fromLatin1(flag);
        framework::TCF_Global_FormXE::SetFlagField(q, texts, {});
    };
    // For "gerente" the line reads "CASE WHEN p.gerente = 1 THEN 'Sim' ELSE 'Não' END
    // descricao_gerente". Any value but 1, null included, shows "Não".
    QStringList texts;
    for (const char* flag : kAgentFlags)
        texts << QStringLiteral("       CASE WHEN p.%1 = 1 THEN 'Sim' ELSE %2 END descricao_%1")
                     .arg(QString::fromLatin1(flag), QStringLiteral("'") + u("Não") + QStringLiteral("'"));
    Q_Permissao_Agente->setSql(QStringLiteral("SELECT p.*,\n") + texts.join(QStringLiteral(",\n"))
                               + QStringLiteral("\n  FROM korva_ven.permissao_tipo_agente p\n"
                                                " WHERE p.id_parametro = :id_parametro"));
    // Typed Float to match reopenAgentPermissions, which passes the company code as a double.
    Q_Permissao_Agente->paramByName(QStringLiteral("id_parametro")).setDataType(platform::data::FieldType::Float);
    DS_Permissao_Agente = new platform::data::DataSource(Q_Permissao_Agente, this);
    DS_Permissao_Agente->setObjectName(QStringLiteral("DS_Permissao_Agente"));

    // Both lists share the tab's connection and are its children. The specs they take are
    // function-local statics that outlive the tab.
    remocaoPedido = new CompanyList(remocaoPedidoList(), c, this);
    cancelamentoRomaneio = new CompanyList(cancelamentoRomaneioList(), c, this);
}

const QVector<LookupInstance>& TabGeral::lookups() const
{
    return geralLookups();
}

// Acts at three host steps only; any other step does nothing.
void TabGeral::showStep(int step)
{
    switch (step) {
    case 14: reopenAgentPermissions(host_.company().toDouble()); break;
    case 35:
        cancelamentoRomaneio->reopen(host_.company());
        remocaoPedido->reopen(host_.company());
        break;
    case 38:
        // PGC_Bottom stays null until buildPage has run, so this step is skipped before the page
        // exists.
        if (PGC_Bottom) {
            PGC_Bottom->setCurrentIndex(0);
            arrangePermissionBoxes();
        }
        break;
    default: break;
    }
}

bool TabGeral::reopenAgentPermissions(double company)
{
    // Closes first so the next open runs with the new parameter value. The result tells whether
    // the company has any agent permission rows.
    Q_Permissao_Agente->close();
    Q_Permissao_Agente->paramByName(QStringLiteral("id_parametro")).setAsFloat(company);
    Q_Permissao_Agente->open();
    return !Q_Permissao_Agente->isEmpty();
}

void TabGeral::Q_Permissao_AgenteNewRecord(Query& q)
{
    // The key comes from the sequence, and the parent is the host's current company. Every flag
    // starts at 0 with the text "Não", so a new row reads "Não" in each grid column.
    q.fieldByName(QStringLiteral("id_permissao_tipo_agente")).setValue(session::ProximaSequencia(QStringLiteral("korva_ven.sq_permissao_tipo_agente")));
    q.fieldByName(QStringLiteral("id_parametro")).setValue(host_.company());
    for (const char* flag : kAgentFlags) {
        q.fieldByName(QString::fromLatin1(flag)).setValue(0);
        q.fieldByName(QStringLiteral("descricao_") + QString::fromLatin1(flag)).setValue(u("Não"));
    }
}

void TabGeral::Q_Permissao_AgenteBeforePost(Query& q)
{
    // Recomputes each text from its flag, so the grid shows edits made in the dialog. Any nonzero
    // flag gives "Sim".
    for (const char* flag : kAgentFlags)
        q.fieldByName(QStringLiteral("descricao_") + QString::fromLatin1(flag))
            .setValue(q.fieldByName(QString::fromLatin1(flag)).asFloat() != 0 ? QStringLiteral("Sim") : u("Não"));
}

// ---- the page ----

void TabGeral::buildPage(PageBuilder& builder)
{
    // The upper scroll area and the lower tab control each get stretch 1, sharing the tab's
    // height.
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("TabSheetGeral_Scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* top = new QWidget(scroll);
    top->setObjectName(QStringLiteral("PanelGeral"));
    scroll->setWidget(top);
    auto* columns = new QHBoxLayout(top);
    auto* left = new QWidget(top);
    auto* right = new QWidget(top);
    // The field columns share the width 3 to 2.
    columns->addWidget(left, 3);
    columns->addWidget(right, 2);

    PageForm main(builder, left);
    main.addWithUnit("PERCENTUAL_LIMITE_TROCA", QStringLiteral("%"));
    main.add("SEQUENCIAL_TRANSPORTADORA");
    main.add("ALMOXARIFADO_PADRAO");
    main.add("ALTERA_COMISSAO_ITEM_PEDIDO");
    main.add("TABELA_PRECO_ESTOQUE");
    main.add("CONDICAO_DESCONTO");

    PageForm flags(builder, right);
    for (const char* flag : {"PEDIDO_TROCA_ROMANEIO", "UTILIZA_PESO_MINIMO", "UTILIZA_CUSTO_TABELA", "EXIBE_OBS_DO_CLIENTE_PEDIDO",
                             "DESCONTO_ABATIMENTO_BOLETO", "ATUALIZA_PRECO_MARGEM_COMISSAO", "BLOQUEIO_TABELA_PRECO",
                             "UTILIZA_CONTA_CORRENTE_ACORDO", "OBRIGA_INF_HORARIO_RECEBIMENTO"})
        flags.add(flag);
    // "Limitar Data do Romaneio até" [box] [days] "Dias": the box has no caption of its own.
    {
        // createControl fills the label through the reference. The check box's label is ignored,
        // while the days field's label goes between the box and the field.
        QLabel* none = nullptr;
        auto* box = qobject_cast<QCheckBox*>(builder.createControl(QStringLiteral("LIMITA_DATA_ROMANEIO"), right, none));
        QLabel* label = nullptr;
        QWidget* days = builder.createControl(QStringLiteral("DIAS_DATA_ROMANEIO"), right, label);
        // The caption is cleared only when the control really is a check box.
        if (box) box->setText({});
        days->setMaximumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(label);
        row->addWidget(days);
        row->addWidget(new QLabel(QStringLiteral("Dias"), right));
        row->addStretch(1);
        // Placed after the nine flags and before ATIVA_CONTROLE_LOG_ETIQUETA.
        flags.layout()->addRow(row);
    }
    flags.add("ATIVA_CONTROLE_LOG_ETIQUETA");
    pageLayout->addWidget(scroll, 1);

    // Kept as a member; showStep and arrangePermissionBoxes read it.
    PGC_Bottom = new QTabWidget(this);
    PGC_Bottom->setObjectName(QStringLiteral("PGC_Bottom"));
    PGC_Bottom->setMinimumHeight(280);
    pageLayout->addWidget(PGC_Bottom, 1);

    auto* transfer = new QWidget(PGC_Bottom);
    transfer->setObjectName(QStringLiteral("TabSheetTransferencia"));
    PageForm transferForm(builder, transfer);
    // These three fields are entries of geralLookups, so they get search buttons and description
    // writes.
    transferForm.add("CATEGORIA_TRANSFERENCIA", u("Categoria Saída"));
    transferForm.add("CATEGORIA_ENTRADA", u("Categoria Entrada"));
    transferForm.add("TRANSPORTADORA_TRANSFERENCIA", u("Transportadora "));
    PGC_Bottom->addTab(transfer, u("Transferência"));

    auto* preRegistration = new QWidget(PGC_Bottom);
    preRegistration->setObjectName(QStringLiteral("TabSheetPreCadastro"));
    PageForm preForm(builder, preRegistration);
    preForm.add("OBRIG_INF_ADIC_PRE_CADASTRO");
    preForm.add("OBRIGA_EMAIL_PRECADASTRO");
    PGC_Bottom->addTab(preRegistration, u("Pré-Cadastro de Cliente"));

    auto* permissions = new QWidget(PGC_Bottom);
    permissions->setObjectName(QStringLiteral("TabSheetPermissoes"));
    // The load-list permissions one above the other, the agent types beside them.
    auto* permissionsColumns = new QHBoxLayout(permissions);
    auto* permissionsLayout = new QVBoxLayout;
    // The two load-list boxes take 2 parts of the width and the agent box 3.
    permissionsColumns->addLayout(permissionsLayout, 2);
    // permissionBox sets the grid member through its reference parameter.
    GroupBoxRemocaoPedido = permissionBox(QStringLiteral("RemocaoPedido"), u("Remoção Pedidos Romaneio"), *remocaoPedido, cxGridRemocaoPedido);
    GroupBoxCancelamentoRomaneio =
        permissionBox(QStringLiteral("CancelamentoRomaneio"), u("Cancelamento de Romaneio"), *cancelamentoRomaneio, cxGridCancelamentoRomaneio);
    permissionsLayout->addWidget(GroupBoxRemocaoPedido, 1);
    permissionsLayout->addWidget(GroupBoxCancelamentoRomaneio, 1);
    GroupBoxPermissaoAgente = agentPermissionBox();
    permissionsColumns->addWidget(GroupBoxPermissaoAgente, 3);
    PGC_Bottom->addTab(permissions, u("Permissões"));
}

// One group box holds a read-only grid of the list's USUARIO column plus "Incluir" and "Excluir"
// buttons. The click lambdas hold the list by reference, which works because both lists are
// children of this tab made in the constructor.
QGroupBox* TabGeral::permissionBox(const QString& name, const QString& title, CompanyList& list, platform::ui::DBGrid*& grid)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(QStringLiteral("GroupBox") + name);
    auto* layout = new QHBoxLayout(box);
    grid = new platform::ui::DBGrid(box);
    grid->setObjectName(QStringLiteral("cxGrid") + name);
    grid->setDataSource(list.source());
    grid->setColumns({platform::ui::GridColumn(QStringLiteral("USUARIO"), u("Usuário"))});
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid, 1);
    auto* buttons = new QVBoxLayout;
    auto* add = new QToolButton(box);
    add->setObjectName(QStringLiteral("btnInclui") + name);
    add->setText(QStringLiteral("Incluir"));
    add->setToolTip(u("Incluir um usuário"));
    auto* remove = new QToolButton(box);
    remove->setObjectName(QStringLiteral("btnExclui") + name);
    remove->setText(QStringLiteral("Excluir"));
    remove->setToolTip(u("Excluir o usuário selecionado"));
    for (QToolButton* b : {add, remove}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(add, &QToolButton::clicked, this, [this, &list] { framework::runHandler([this, &list] { addUser(list); }); });
    connect(remove, &QToolButton::clicked, this, [this, &list] { framework::runHandler([this, &list] { removeUser(list); }); });
    return box;
}

void TabGeral::arrangePermissionBoxes()
{
    // Each list gets half of the lower page control's height.
    const int half = qRound(PGC_Bottom->height() / 2.0);
    // A PGC_Bottom 200 high gives 100; one 300 high gives 150, capped to 120. The cap keeps the
    // minimum at 120 or less.
    for (QGroupBox* box : {GroupBoxRemocaoPedido, GroupBoxCancelamentoRomaneio}) box->setMinimumHeight(std::min(half, 120));
}

void TabGeral::addUser(CompanyList& list)
{
    // Whether a user was added is not used.
    addPermittedUser(list);
}

void TabGeral::removeUser(CompanyList& list)
{
    // Removes the list's current row.
    list.removeCurrent();
}

// ---- agent-type permissions ----

QGroupBox* TabGeral::agentPermissionBox()
{
    auto* box = new QGroupBox(u("Permissões Agentes"), this);
    box->setObjectName(QStringLiteral("GroupBoxPermissaoAgente"));
    auto* layout = new QHBoxLayout(box);
    cxGridPermissaoAgente = new platform::ui::DBGrid(box);
    cxGridPermissaoAgente->setObjectName(QStringLiteral("cxGridPermissaoAgente"));
    cxGridPermissaoAgente->setDataSource(DS_Permissao_Agente);
    // The user column is 110 wide, followed by one text column per agent flag.
    QVector<platform::ui::GridColumn> columns{platform::ui::GridColumn(QStringLiteral("usuario"), u("Usuário"), 110)};
    const char* const captions[] = {"Gerente", "Supervisor", "Vendedor", "Representante", "Revenda", "Suplente", "Promotor", "Demonstrador"};
    // The bound 8 matches the eight entries of both kAgentFlags and captions.
    for (int i = 0; i < 8; ++i)
        columns << platform::ui::GridColumn(QStringLiteral("descricao_") + QString::fromLatin1(kAgentFlags[i]), QString::fromLatin1(captions[i]));
    cxGridPermissaoAgente->setColumns(columns);
    cxGridPermissaoAgente->setReadOnly(true);
    cxGridPermissaoAgente->setRowSelect(true);
    layout->addWidget(cxGridPermissaoAgente, 1);
    auto* buttons = new QVBoxLayout;
    // Each button's name, text, tooltip and member handler. The pointer-to-member is copied into
    // its click lambda.
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        void (TabGeral::*handler)();
    } kinds[] = {{"btnIncluiPermissaoAgente", "Incluir", "Incluir as permissões de um usuário", &TabGeral::btnIncluiPermissaoAgenteClick},
                 {"btnAlteraPermissaoAgente", "Alterar", "Alterar as permissões do usuário selecionado", &TabGeral::btnAlteraPermissaoAgenteClick},
                 {"btnExcluiPermissaoAgente", "Excluir", "Excluir as permissões do usuário selecionado", &TabGeral::btnExcluiPermissaoAgenteClick}};
    for (const auto& k : kinds) {
        auto* b = new QToolButton(box);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setText(QString::fromLatin1(k.text));
        b->setToolTip(u(k.hint));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
        buttons->addWidget(b);
        const auto handler = k.handler;
        connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // A double click does the same as "Alterar".
    connect(cxGridPermissaoAgente, &platform::ui::DBGrid::recordDoubleClicked, this,
            [this] { framework::runHandler([this] { btnAlteraPermissaoAgenteClick(); }); });
    return box;
}

TF_ParametrosVendaDetalheAgente* TabGeral::agentDialog()
{
    // Made at its first use, released with the editor.
    if (!F_ParametrosVendaDetalheAgente) F_ParametrosVendaDetalheAgente = new TF_ParametrosVendaDetalheAgente(this, *Q_Permissao_Agente);
    return F_ParametrosVendaDetalheAgente;
}

void TabGeral::btnIncluiPermissaoAgenteClick()
{
    // Opens the query first when it is not active, so including works before step 14 has opened
    // it.
    if (!Q_Permissao_Agente->isActive()) reopenAgentPermissions(host_.company().toDouble());
    agentDialog()->NovoRegistro(*Q_Permissao_Agente);
    agentPermissionsChanged();
}

void TabGeral::btnAlteraPermissaoAgenteClick()
{
    // "Alterar" and "Excluir" do nothing without an open query holding a current row.
    if (!Q_Permissao_Agente->isActive() || Q_Permissao_Agente->isEmpty()) return;
    agentDialog()->AlteraRegistro(*Q_Permissao_Agente);
    agentPermissionsChanged();
}

void TabGeral::btnExcluiPermissaoAgenteClick()
{
    if (!Q_Permissao_Agente->isActive() || Q_Permissao_Agente->isEmpty()) return;
    agentDialog()->ExcluiRegistro(*Q_Permissao_Agente, true, 0);
    agentPermissionsChanged();
}

void TabGeral::agentPermissionsChanged()
{
    // Only while the host is inserting or editing. Deleting the last permission then writes 0, and
    // adding one writes 1.
    if (!host_.isInsert() && !host_.isEdit()) return;
    setRowValue(host_.row(), QStringLiteral("VISUALIZAR_TIPO_AGENTE"), Q_Permissao_Agente->isEmpty() ? 0 : 1);
}

}  // namespace editor
