/*
 * Builds the Expedição page: the property grid, its expand and collapse buttons, and the lookup
 * queries that fill the grid's choice lists. The host drives it through showStep, saveStep,
 * canClose and tabChanged; showStep reapplies row rules, rereads the lookup lists once the page is
 * built, and reads the workstation's cold-room permission. Two button handlers open the exception
 * and station dialogs, which write to the database at once, and then refresh the list texts in the
 * grid; the exception text is cached in vExcecoesExpedicao, while the station texts are queried on
 * each refresh.
 */
#include "editor/logistics/expedicao/TabExpedicao.h"

#include "editor/logistics/expedicao/TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "editor/logistics/expedicao/TF_ParametrosVendaDetalheExcecoes.h"
#include "editor/common/SaveRuleStep.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/FirstSaveChecks.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PropertyGrid.h"
#include "session/DatabaseRoutines.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Label layouts of the shipping labels; the new model only where the screen asks for it.
const char* const kLabelLayouts = "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\"\n"
                                  "  FROM KORVA_VEN.LAYOUT_EXP\n"
                                  " WHERE ativo = 1";

}  // namespace

TabExpedicao::TabExpedicao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetExpedicao"), u("Expedição"), host, parent)
{
    Q_PermiteCamara = new Query(&host.connection(), this);
    Q_PermiteCamara->setObjectName(QStringLiteral("Q_PermiteCamara"));
    Q_PermiteCamara->setSql(QStringLiteral("SELECT permite_enderecar_camara\n"
                                           "  FROM korva_pcp.parametro_balanca\n"
                                           " WHERE estacao = :p_estacao\n"
                                           "   AND codigo_empresa = :codigo_empresa"));

    // Both label-layout lists run the same SQL, each as its own query with its own data source.
    Q_LayoutEtiqueta = lookupList("Q_LayoutEtiqueta", u(kLabelLayouts));
    Q_LayoutEtiquetaClienteOsso = lookupList("Q_LayoutEtiquetaClienteOsso", u(kLabelLayouts));
    Q_LayoutEtiquetaPesagemPallet = lookupList("Q_LayoutEtiquetaPesagemPallet", u("SELECT descricao \"Descrição\", id_layout_exp \"Código\"\n"
                                                                                   "  FROM KORVA_VEN.LAYOUT_EXP\n"
                                                                                   " WHERE ativo = 1\n"
                                                                                   "   AND COALESCE(NOVO_LAYOUT, 0) = 1"));
    Q_AutoTexto = lookupList("Q_AutoTexto", u("SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\"\n"
                                              "  FROM KORVA.AUTO_TEXTO\n"
                                              " WHERE ID_PROCESSO_NOTIFICACAO = 5\n"
                                              " ORDER BY ID_AUTO_TEXTO"));
    Q_TipoMovimentacao = lookupList("Q_TipoMovimentacao", u("SELECT codigo_tipo_movimentacao \"Código\", descricao \"Descrição\", operacao \"Operação\"\n"
                                                            "  FROM KORVA_MAT.TIPO_MOVIMENTACAO\n"
                                                            " WHERE operacao = 'E'\n"
                                                            " ORDER BY descricao"));
    Q_Camaras = lookupList("Q_Camaras", u("SELECT descricao \"Descrição\", id_camara \"Código\"\n"
                                          "  FROM KORVA_MAT.CAMARA\n"
                                          " WHERE ativo = 1"));
    Q_Layout = lookupList("Q_Layout", u("SELECT descricao \"Descrição\", id_layout_exp \"Código\"\n"
                                        "  FROM KORVA_VEN.LAYOUT_EXP\n"
                                        " WHERE ativo = 1\n"
                                        "   AND novo_layout = 1"));
}

Query* TabExpedicao::lookupList(const char* name, const QString& sql)
{
    // Each list query gets a DataSource kept in listSources_, keyed by the query; both are
    // children of the tab, so they live as long as it.
    auto* q = new Query(&host_.connection(), this);
    q->setObjectName(QString::fromLatin1(name));
    q->setSql(sql);
    listSources_.insert(q, new platform::data::DataSource(q, this));
    return q;
}

void TabExpedicao::reopenLists(std::initializer_list<Query*> lists)
{
    // Each query is closed and opened again so the list shows rows changed since the last read.
    for (Query* q : lists) {
        q->close();
        q->open();
    }
}

void TabExpedicao::showStep(int step)
{
    switch (step) {
    // Reapplies the TIPO_EXPEDICAO rule so that UTILIZA_ETIQUETA_RAST is shown only while
    // TIPO_EXPEDICAO holds B.
    case 10: rules().apply(QStringLiteral("TIPO_EXPEDICAO")); break;
    // The lists feed only the grid: they are read for the page when it is built, and
    // again at each showing of a built page.
    case 15:
        // Before the page is built, buildPage opens all seven lists itself, so these rereads run
        // only on a built page.
        if (isBuilt()) reopenLists({Q_LayoutEtiqueta, Q_LayoutEtiquetaClienteOsso, Q_LayoutEtiquetaPesagemPallet});
        break;
    case 41:
        // The workstation and whether its scale may address a cold room.
        nomeTerminal = session::NomeComputadorCliente();
        Q_PermiteCamara->close();
        Q_PermiteCamara->paramByName(QStringLiteral("p_estacao")).setAsString(nomeTerminal);
        // The company is bound as a number; a company that does not convert reads as 0.
        Q_PermiteCamara->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(host_.company().toDouble());
        Q_PermiteCamara->open();
        // A workstation without a parametro_balanca row for the company counts as 0.
        permite_enderecar_camara =
            Q_PermiteCamara->isEmpty() ? 0 : Q_PermiteCamara->fieldByName(QStringLiteral("permite_enderecar_camara")).asInt();
        break;
    case 45:
        // Each master's rule is reapplied so the rows that hang under it match the loaded row's
        // switch.
        for (const char* master : {"TRAVA_DATA_VALIDADE_EXPEDICAO", "UTILIZA_REMESSA_ARMAZENAGEM", "UTILIZA_AREA_SEPARACAO",
                                   "UTILIZA_ETIQUETA_VEICULO", "TIPO_TAMANHO_CARRINHO", "TIPO_TAMANHO_ETIQUETA_LOTE"})
            rules().apply(QString::fromLatin1(master));
        break;
    case 47:
        if (isBuilt()) reopenLists({Q_AutoTexto, Q_TipoMovimentacao, Q_Camaras, Q_Layout});
        break;
    // The exception text is read on every showing, even before the page is built, but written to
    // the grid only in step 50 on a built page.
    case 48: readExceptions(); break;
    case 50:
        rules().apply(QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL"));
        rules().apply(QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO"));
        // An unbuilt page gets its texts from pageBuilt instead.
        if (isBuilt()) showListTexts();
        break;
    default: break;
    }
}

void TabExpedicao::readExceptions()
{
    // Cached so a showing can reread it without touching the grid; showListTexts writes it out.
    vExcecoesExpedicao = exceptionsText(host_.connection(), host_.company());
}

void TabExpedicao::showListTexts()
{
    // Needs a built grid with the Excecoes, EstacoesTrabalhoCaixaria and EstacoesTrabalhoCarneOsso
    // rows; showStep checks isBuilt, and the other callers run only once the page exists.
    cxDBVerticalGrid1->row(QStringLiteral("Excecoes"))->editorAs<platform::ui::DBEdit>()->setText(vExcecoesExpedicao);
    for (StationKind kind : {StationKind::Box, StationKind::BoneIn}) {
        const QString row = kind == StationKind::Box ? QStringLiteral("EstacoesTrabalhoCaixaria") : QStringLiteral("EstacoesTrabalhoCarneOsso");
        // Station texts are not cached: each call runs two queries, one per kind.
        cxDBVerticalGrid1->row(row)->editorAs<platform::ui::DBEdit>()->setText(stationsText(host_.connection(), kind, host_.company()));
    }
}

void TabExpedicao::tabChanged(bool current)
{
    // Expands every category each time the tab becomes current, once the grid exists; leaving the
    // tab changes nothing.
    if (current && cxDBVerticalGrid1) ExpandirItens();
}

// ---- the page ----

void TabExpedicao::buildPage(PageBuilder&)
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    buildGrid(this);
    pageLayout->addWidget(cxDBVerticalGrid1, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("PanelBotoesExpedicao"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 2, 0, 0);
    btnExpandir = new QPushButton(u("Expandir Ítens"), bottom);
    btnExpandir->setObjectName(QStringLiteral("btnExpandir"));
    btnRetrair = new QPushButton(u("Retrair Ítens"), bottom);
    btnRetrair->setObjectName(QStringLiteral("btnRetrair"));
    buttons->addWidget(btnExpandir);
    buttons->addWidget(btnRetrair);
    buttons->addStretch(1);
    pageLayout->addWidget(bottom);
    connect(btnExpandir, &QPushButton::clicked, this, [this] { ExpandirItens(); });
    connect(btnRetrair, &QPushButton::clicked, this, [this] { RetrairItens(); });

    // All seven lookup lists are read here the first time; showStep rereads them on later
    // showings.
    reopenLists({Q_LayoutEtiqueta, Q_LayoutEtiquetaClienteOsso, Q_LayoutEtiquetaPesagemPallet, Q_AutoTexto, Q_TipoMovimentacao, Q_Camaras,
                 Q_Layout});
}

void TabExpedicao::ExpandirItens()
{
    for (platform::ui::PropertyRow* r : cxDBVerticalGrid1->rows())
        if (r->isCategory()) r->setExpanded(true);
}

void TabExpedicao::RetrairItens()
{
    for (platform::ui::PropertyRow* r : cxDBVerticalGrid1->rows())
        if (r->isCategory()) r->setExpanded(false);
}

// ---- the list dialogs ----

void TabExpedicao::ExcecoesClick()
{
    // The dialog opens only while CONFIRMA_PESO_EXPEDICAO_TENDAL is 1, the same switch that
    // enables its button; any other value, null included, returns without a dialog.
    if (host_.rowValue(QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL")).toInt() != 1) return;
    {
        // The inner block destroys the dialog, and the list parented to it, before the texts are
        // read again.
        const std::unique_ptr<TF_ParametrosVendaDetalheExcecoes> dialog(
            new TF_ParametrosVendaDetalheExcecoes(host_.ownerWindow(), &host_.connection(), host_.company()));
        platform::ui::showModal(*dialog);
    }
    // The dialog writes each change at once, so the cached text is reread before it is shown.
    readExceptions();
    showListTexts();
}

void TabExpedicao::EstacoesTrabalhoClick(StationKind kind)
{
    // The stations hang on the company's stored row.
    if (host_.isInsert() || host_.isEdit()) host_.saveRowAndEdit();
    {
        const std::unique_ptr<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao> dialog(
            new TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(host_.ownerWindow(), &host_.connection(), kind, host_.company()));
        platform::ui::showModal(*dialog);
    }
    // Only a refresh is needed here, since showListTexts queries the station texts afresh and the
    // exception cache is unchanged.
    showListTexts();
}

// ---- checks before saving and closing ----

bool TabExpedicao::saveStep(int step)
{
    // Only save step 6 runs a check, the shipping-label one; every other step passes.
    return step != 6 || runSaveRule(host_, parameters::checkShippingLabels);
}

bool TabExpedicao::canClose()
{
    // The tab allows closing only when the customer label layout check passes.
    return runSaveRule(host_, parameters::checkCustomerLabelLayout);
}

}  // namespace editor
