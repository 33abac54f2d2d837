/*
 * The "Recepção de Produtos" tab builds three pages in PageControl7 (general, physical-entry
 * returns and permissions) and owns the company list of users allowed to receive products.
 * Controls bound to the host's row are made by PageBuilder or PageForm from column names; the
 * pallet field, the production-date checkbox, the observation memo and the permissions grid are
 * built by hand. pageBuilt finds these controls by object or column name, so the names set here
 * are what its rules and exits depend on. showStep maps step numbers to reopening the list or
 * reapplying rules.
 */
#include "editor/logistics/recepcao/TabRecepcao.h"

#include "editor/commercial/geral/GeralLists.h"
#include "editor/common/CompanyList.h"
#include "editor/common/PageForm.h"
#include "editor/logistics/recepcao/RecepcaoLists.h"
#include "editor/logistics/recepcao/RecepcaoLookups.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/SaveRules.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::u;

TabRecepcao::TabRecepcao(TabHost& host, QWidget* parent)
    : EditorTab(parameters::editorNames::kTabRecepcao, u("Recepção de Produtos"), host, parent)
{
    // Created before the page because buildPermissions binds the grid to its source; this tab is
    // its parent.
    permissoesControleVida = new CompanyList(permissoesControleVidaList(), &host.connection(), this);
}

const QVector<LookupInstance>& TabRecepcao::lookups() const
{
    return recepcaoLookups();
}

// Step 14 reopens the permission list for the host's current company; steps 23, 30 and 46 reapply
// the rules registered in pageBuilt under those flag names; any other step does nothing.
void TabRecepcao::showStep(int step)
{
    switch (step) {
    case 14: permissoesControleVida->reopen(host_.company()); break;
    case 23:
        rules().apply(QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO"));
        rules().apply(QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO"));
        break;
    case 30: rules().apply(QStringLiteral("FORMA_DEVOLUCAO_PALLET")); break;
    case 46: rules().apply(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO")); break;
    default: break;
    }
}

// ---- the page ----

QWidget* TabRecepcao::addPage(const char* name, const QString& caption)
{
    // Every page goes into PageControl7, so buildPage creates it before the first call.
    return EditorTab::addPage(PageControl7, name, caption);
}

void TabRecepcao::buildPage(PageBuilder& builder)
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    PageControl7 = new QTabWidget(this);
    PageControl7->setObjectName(QStringLiteral("PageControl7"));
    pageLayout->addWidget(PageControl7);
    tabRecProdutoGeral = addPage("tabRecProdutoGeral", QStringLiteral("Geral"));
    tabRecProdutoDevEntradaFisica = addPage("tabRecProdutoDevEntradaFisica", u("Devolução Entrada Física"));
    tabRecProdutoPermissoes = addPage("tabRecProdutoPermissoes", u("Permissões"));
    buildGeneral(builder);
    buildReturns(builder);
    buildPermissions(builder);
    // The general page is shown first, although the other pages were added after it.
    PageControl7->setCurrentWidget(tabRecProdutoGeral);
}

void TabRecepcao::buildGeneral(PageBuilder& builder)
{
    // The general page scrolls; its two columns share the width 3 to 2.
    QWidget* content = PageBuilder::scrollingContent(tabRecProdutoGeral);
    auto* columns = new QHBoxLayout(content);
    auto* left = new QWidget(content);
    auto* right = new QWidget(content);
    columns->addWidget(left, 3);
    columns->addWidget(right, 2);

    // Flags are added in display order; the pallet box and the default warehouse are placed
    // straight after the flags that enable them.
    PageForm flags(builder, left);
    for (const char* flag : {"TARA_RECEPCAO", "OBRIGATORIO_ORDEM_COMPRA", "OBRIGATORIO_DOCUMENTO", "SCANNER_RECEPCAO", "SOLICITA_PLACA_RECEPCAO",
                             "ARREDONDA_PESO_GANCHEIRA", "PALLETIZA_AUTOMATICO_RECEPCAO"})
        flags.add(flag);
    // The pallet automatic palletising fills: a number with a search of the pallets.
    {
        auto* box = new QGroupBox(left);
        box->setObjectName(QStringLiteral("gbPalletizaAutomatico"));
        auto* form = new QFormLayout(box);
        dbPallet = new platform::ui::CodeLookupField(host_.rowSource(), QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO"), {}, box);
        dbPallet->setObjectName(QStringLiteral("lkp_ID_PALLET_RECEPCAO_PRODUTO"));
        // lblPallet here and the edit registered below under ID_PALLET_RECEPCAO_PRODUTO are the
        // names the PALLETIZA_AUTOMATICO_RECEPCAO rule enables.
        dbPallet->setNames(QStringLiteral("dbPallet"), QStringLiteral("btnPallet"), QStringLiteral("edtDescPallet"));
        dbPallet->setDescriptionVisible(false);
        dbPallet->setCodeWidth(100);
        auto* label = new QLabel(QStringLiteral("Pallet"), box);
        label->setObjectName(QStringLiteral("lblPallet"));
        label->setBuddy(dbPallet->codeEdit());
        form->addRow(label, dbPallet);
        // Registering the code edit under the column name is what lets controlOf and the rules
        // reach it.
        builder.addControl(QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO"), dbPallet->codeEdit());
        platform::data::Query& row = host_.row();
        // The search runs palletSearchSql, whose first column is the pallet number.
        dbPallet->onSearch = [] { return openWordSearch(palletSearchSql(), 1, 2, 1); };
        // Captures the host row by reference; checkPallet only warns.
        dbPallet->codeEdit()->onExit = [&row] { checkPallet(row); };
        flags.layout()->addRow(box);
    }
    for (const char* flag : {"UTILIZA_LEITURA_ETQ_FORNECEDOR", "CONFIRMAR_PESO_TRANSFERENCIA", "SOLICITA_PECUARISTA_RECEPCAO",
                             "OBRIG_INF_TRANSP_RECEPCAO", "VALIDA_DOC_REC_TRANSF_PRODUTO", "UTILIZA_ALMOX_PADRAO_RECEPCAO"})
        flags.add(flag);
    // Follows UTILIZA_ALMOX_PADRAO_RECEPCAO, the flag whose rule enables it and clears it when
    // turned off.
    flags.add("ALMOXARIFADO_PADRAO_RECEPCAO");
    for (const char* flag : {"UTILIZA_TRANSF_PROD_RASTREADO", "DATA_BOLETIM_OCORRENCIA_ATUAL", "PERMIT_LIBERAR_OR_SEM_CHAVE_NF",
                             "PERMITE_REC_PROD_PESO_PADRAO"})
        flags.add(flag);

    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* layouts = new QWidget(right);
    PageForm layoutForm(builder, layouts);
    // These three fields get checkLayout as their exit in pageBuilt.
    for (const char* column : {"ID_LAYOUT_TESTEIRA_RECEPCAO", "ID_LAYOUT_TENDAL_RECEPCAO", "ID_LAYOUT_ETIQUETA_LOTE_RECEP"}) layoutForm.add(column);
    rightLayout->addWidget(layouts);

    // Each field the receiving screen may ask for: asked or not, and mandatory or not.
    auto* requested = new QGroupBox(QStringLiteral("Campos Solicitados"), right);
    requested->setObjectName(QStringLiteral("gbCamposSolicitados"));
    auto* grid = new QGridLayout(requested);
    auto* mandatory = new QLabel(u("Obrigatório"), requested);
    grid->addWidget(mandatory, 0, 1);
    const struct {
        const char* asked;
        const char* mandatory;
    } fields[] = {{"UTILIZA_DATA_ABATE_RECEPCAO", "OBRIGA_DATA_ABATE_RECEPCAO"},
                  {"UTILIZA_DATA_PRODUCAO_RECEPCAO", "OBRIGA_DATA_PRODUCAO_RECEPCAO"},
                  {"UTILIZA_DATA_VALIDADE_RECEPCAO", "OBRIGA_DATA_VALIDADE_RECEPCAO"},
                  {"UTILIZA_NUMERO_LOTE_RECEPCAO", "OBRIGA_NUMERO_LOTE_RECEPCAO"},
                  {"SOLICITA_SIF_COMPRA_PRODUTOS", "OBRIGA_SIF_COMPRA_PRODUTOS"},
                  {"UTILIZA_QTDE_PECAS_RECEPCAO", "OBRIGA_QTDE_PECAS_RECEPCAO"}};
    // Grid row 0 holds the "Obrigatório" header, so the fields start at row 1, with the ask
    // control in column 0 and the mandatory choice in column 1.
    int line = 1;
    for (const auto& f : fields) {
        QLabel* none = nullptr;
        QWidget* asked = nullptr;
        // The production date is the shipping grid's "Validar Data Produção" too; that tab owns its control.
        if (QByteArray(f.asked) == "UTILIZA_DATA_PRODUCAO_RECEPCAO") {
            // Built directly instead of through builder.createControl, with its own object name
            // and the caption "Data Produção".
            auto* box = new platform::ui::DBCheckBox(host_.rowSource(), QString::fromLatin1(f.asked), u("Data Produção"), requested);
            box->setObjectName(QStringLiteral("chk_UTILIZA_DATA_PRODUCAO_RECEPCAO_Recepcao"));
            asked = box;
        } else {
            asked = builder.createControl(QString::fromLatin1(f.asked), requested, none);
        }
        // Each mandatory column comes out as a DBRadioGroup; with its title cleared and no frame
        // it fits one grid cell beside its ask control.
        auto* choice = qobject_cast<platform::ui::DBRadioGroup*>(builder.createControl(QString::fromLatin1(f.mandatory), requested, none));
        choice->setTitle({});
        choice->setFrameless(true);
        grid->addWidget(asked, line, 0);
        grid->addWidget(choice, line, 1);
        ++line;
    }
    grid->setColumnStretch(1, 1);
    rightLayout->addWidget(requested);
    rightLayout->addStretch(1);
}

// The fields keep their order, each flag above the fields it enables. The observation memo is
// built only when the host supplies an observation source, and it is bound to that source's
// OBSERVACAO, not to the row.
void TabRecepcao::buildReturns(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(tabRecProdutoDevEntradaFisica);
    auto* columns = new QHBoxLayout(content);
    auto* left = new QWidget(content);
    columns->addWidget(left, 3, Qt::AlignTop);
    columns->addStretch(1);
    PageForm form(builder, left);
    form.add("ALMOXARIFADO_DEVOLUCAO");
    form.add("FORMA_DEVOLUCAO_PALLET");
    form.add("MONTAR_PALLET_DEVOLUCAO");
    form.add("ATIVA_BLOQUEIO_DEVOLUCAO");
    form.add("ID_SETOR_INDUSTRIA");
    form.add("ID_MOTIVO_BLOQUEIO");
    if (platform::data::DataSource* observation = host_.observationSource()) {
        Memo_ObservacaoBloqueioEtiquetas = new platform::ui::DBMemo(observation, QStringLiteral("OBSERVACAO"), left);
        // Uses the same name as the read-only rule in pageBuilt, which is how that rule reaches
        // the memo.
        Memo_ObservacaoBloqueioEtiquetas->setObjectName(parameters::editorNames::kReturnsBlockObservation);
        Memo_ObservacaoBloqueioEtiquetas->setFixedHeight(90);
        auto* label = new QLabel(u("Observação"), left);
        label->setObjectName(QStringLiteral("lblObservacaoBloqueioEtiquetas"));
        label->setBuddy(Memo_ObservacaoBloqueioEtiquetas);
        form.layout()->addRow(label, Memo_ObservacaoBloqueioEtiquetas);
    }
}

// The grid only shows the list; users are added or removed through the two buttons.
void TabRecepcao::buildPermissions(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(tabRecProdutoPermissoes);
    QLabel* none = nullptr;
    layout->addWidget(builder.createControl(QStringLiteral("UTILIZA_CONTROLE_VIDA_RECEP"), tabRecProdutoPermissoes, none));
    auto* listRow = new QHBoxLayout;
    cxGridPermissoesControleVida = new platform::ui::DBGrid(tabRecProdutoPermissoes);
    cxGridPermissoesControleVida->setObjectName(QStringLiteral("cxGridPermissoesControleVida"));
    cxGridPermissoesControleVida->setDataSource(permissoesControleVida->source());
    cxGridPermissoesControleVida->setColumns(
        {platform::ui::GridColumn(QStringLiteral("USUARIO"), u("Usuário com permissão para recepcionar produtos com mais de 1/3 vida decorrido"))});
    // Read-only with row selection, so the grid is used only to pick the user that Excluir
    // removes.
    cxGridPermissoesControleVida->setReadOnly(true);
    cxGridPermissoesControleVida->setRowSelect(true);
    cxGridPermissoesControleVida->horizontalHeader()->setStretchLastSection(true);
    listRow->addWidget(cxGridPermissoesControleVida, 1);
    auto* buttons = new QVBoxLayout;
    btnIncluiPermissao = new QToolButton(tabRecProdutoPermissoes);
    btnIncluiPermissao->setObjectName(QStringLiteral("btnIncluiPermissao"));
    btnIncluiPermissao->setText(QStringLiteral("Incluir"));
    btnIncluiPermissao->setToolTip(u("Incluir um usuário"));
    btnExcluiPermissao = new QToolButton(tabRecProdutoPermissoes);
    btnExcluiPermissao->setObjectName(QStringLiteral("btnExcluiPermissao"));
    btnExcluiPermissao->setText(QStringLiteral("Excluir"));
    btnExcluiPermissao->setToolTip(u("Excluir o usuário selecionado"));
    for (QToolButton* b : {btnIncluiPermissao, btnExcluiPermissao}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    listRow->addLayout(buttons);
    layout->addLayout(listRow, 1);
    // Both buttons run their handlers through framework::runHandler.
    connect(btnIncluiPermissao, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnIncluiPermissaoClick(); }); });
    connect(btnExcluiPermissao, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnExcluiPermissaoClick(); }); });
}

// ---- the permitted users ----

void TabRecepcao::btnIncluiPermissaoClick()
{
    // Adding a user is handed to addPermittedUser together with this tab's list.
    addPermittedUser(*permissoesControleVida);
}

void TabRecepcao::btnExcluiPermissaoClick()
{
    // Removes the list's current record, the row selected in the grid.
    permissoesControleVida->removeCurrent();
}

}  // namespace editor
