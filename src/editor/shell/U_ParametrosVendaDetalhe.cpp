#include "editor/shell/U_ParametrosVendaDetalhe.h"

#include "editor/commercial/TabFaturamento.h"
#include "editor/commercial/TabGeral.h"
#include "editor/commercial/TabICMS.h"
#include "editor/commercial/TabPedido.h"
#include "editor/integration/TabIntegracao.h"
#include "editor/logistics/TabCertificadoInspecao.h"
#include "editor/logistics/TabCreditoCobranca.h"
#include "editor/logistics/TabDevolucao.h"
#include "editor/logistics/TabEstoque.h"
#include "editor/logistics/TabExpedicao.h"
#include "editor/logistics/TabFrete.h"
#include "editor/logistics/TabRecepcao.h"
#include "editor/shell/PageBuilder.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace editor {

using platform::data::DataSetState;
using platform::data::DataSource;
using platform::data::Field;
using platform::data::Query;

QString vExibiuMensagemValidacao = QStringLiteral("N");
QString vExcecoesExpedicao;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

bool editing(const Query* q)
{
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

bool canTakeFocus(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Zero or empty, as a code typed into a number field reads.
bool zeroOrEmpty(const Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty() || f.asFloat() == 0;
}

const char* const kAgentFlags[] = {"gerente", "supervisor", "vendedor", "representante",
                                   "revenda", "suplente", "promotor", "demonstrador"};

const QString kLabelMessage = u("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada "
                                "caixa Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o "
                                "layout da etiqueta. Por favor verifique!");

}  // namespace

TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(QWidget* parent, DataSource* dsMainTable, Query* observacao)
    : TCF_DetailGridXE(parent), dsMainTable_(dsMainTable), observacao_(observacao)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalhe"));
    setWindowTitle(u("Detalhes Parâmetros Módulo de Vendas"));
    setSizeable(true);
    resize(1320, 800);
    platform::data::Connection* c = TCF_Global_FormXE::connection();

    // ---- the editor's queries ----
    Q_Empresa = new Query(c, this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    DS_Empresa = new DataSource(Q_Empresa, this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));

    Q_Permissao_Agente = new Query(c, this);
    Q_Permissao_Agente->setObjectName(QStringLiteral("Q_Permissao_Agente"));
    Q_Permissao_Agente->setCachedUpdates(true);
    Q_Permissao_Agente->setUpdateTable(QStringLiteral("korva_ven.permissao_tipo_agente"));
    Q_Permissao_Agente->setKeyFields(QStringLiteral("id_permissao_tipo_agente"));
    Q_Permissao_Agente->onNewRecord = [this](Query& q) { Q_Permissao_AgenteNewRecord(q); };
    Q_Permissao_Agente->onBeforePost = [this](Query& q) { Q_Permissao_AgenteBeforePost(q); };
    Q_Permissao_Agente->onAfterOpen = [](Query& q) {
        QStringList texts;
        for (const char* flag : kAgentFlags) texts << QStringLiteral("descricao_") + QString::fromLatin1(flag);
        SetFlagField(q, texts, {});
    };
    DS_Permissao_Agente = new DataSource(Q_Permissao_Agente, this);
    DS_Permissao_Agente->setObjectName(QStringLiteral("DS_Permissao_Agente"));

    Q_ContaContabil = new Query(c, this);
    Q_ContaContabil->setObjectName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabilAnt = new Query(c, this);
    Q_ContaContabilAnt->setObjectName(QStringLiteral("Q_ContaContabilAnt"));
    Q_ClientesSafeTrace = new Query(c, this);
    Q_ClientesSafeTrace->setObjectName(QStringLiteral("Q_ClientesSafeTrace"));
    DS_ClientesSafeTrace = new DataSource(Q_ClientesSafeTrace, this);
    DS_ClientesSafeTrace->setObjectName(QStringLiteral("DS_ClientesSafeTrace"));
    Q_PermiteCamara = new Query(c, this);
    Q_PermiteCamara->setObjectName(QStringLiteral("Q_PermiteCamara"));

    if (c) {
        const platform::data::Dialect& d = c->dialect();
        Q_Empresa->setSql(QStringLiteral("SELECT codigo_empresa,\n"
                                         "       nome,\n"
                                         "       '(' || TO_CHAR(codigo_empresa, '09') || ') ' || nome razao_social\n"
                                         "  FROM korva_fis.empresa\n"
                                         " WHERE %1 = 1\n"
                                         " ORDER BY nome")
                              .arg(d.functionCall(QStringLiteral("KORVA.PERMISSAO_EMPRESA"), {QStringLiteral("codigo_empresa")})));
        QStringList texts;
        for (const char* flag : kAgentFlags)
            texts << QStringLiteral("       CASE WHEN p.%1 = 1 THEN 'Sim' ELSE %2 END descricao_%1")
                         .arg(QString::fromLatin1(flag), QStringLiteral("'") + u("Não") + QStringLiteral("'"));
        Q_Permissao_Agente->setSql(QStringLiteral("SELECT p.*,\n") + texts.join(QStringLiteral(",\n"))
                                   + QStringLiteral("\n  FROM korva_ven.permissao_tipo_agente p\n"
                                                    " WHERE p.id_parametro = :id_parametro"));
        Q_Permissao_Agente->paramByName(QStringLiteral("id_parametro")).setDataType(platform::data::FieldType::Float);

        const QString facts = QStringLiteral(
            "SELECT c.possui_centro_custo,\n"
            "       (SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo x\n"
            "         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,\n"
            "       (SELECT CASE WHEN COUNT(*) = 1 THEN MIN(x.codigo_objeto_custo) END\n"
            "          FROM korva_fis.conta_contabil_objeto_custo x\n"
            "         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo,\n"
            "       c.codigo_conta_contabil,\n"
            "       c.conta,\n"
            "       (SELECT o.descricao FROM korva_ger.objeto_custo o\n"
            "         WHERE o.codigo_objeto_custo = (SELECT CASE WHEN COUNT(*) = 1 THEN MIN(x.codigo_objeto_custo) END\n"
            "                                          FROM korva_fis.conta_contabil_objeto_custo x\n"
            "                                         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil)) descricao\n");
        Q_ContaContabil->setSql(facts
                                + QStringLiteral("  FROM korva_ger.empenho e\n"
                                                 "  JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = e.id_conta_contabil\n"
                                                 " WHERE e.codigo_empenho = :codigo_empenho"));
        Q_ContaContabilAnt->setSql(facts
                                   + QStringLiteral("  FROM korva_fis.conta_contabil c\n"
                                                    " WHERE c.conta = :conta\n"
                                                    "   AND (c.codigo_empresa = :codigo_empresa\n"
                                                    "        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f\n"
                                                    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))"));
        Q_ClientesSafeTrace->setSql(QStringLiteral("SELECT codigo_cliente, cgc, razao_social\n"
                                                   "  FROM korva_fin.cliente\n"
                                                   " WHERE ativo_safe_trace = 1\n"
                                                   " ORDER BY razao_social ASC"));
        Q_PermiteCamara->setSql(QStringLiteral("SELECT permite_enderecar_camara\n"
                                               "  FROM korva_pcp.parametro_balanca\n"
                                               " WHERE estacao = :p_estacao\n"
                                               "   AND codigo_empresa = :codigo_empresa"));
    }

    // ---- the company panel ----
    PanelEmpresa = new QFrame(clientArea());
    PanelEmpresa->setObjectName(QStringLiteral("PanelEmpresa"));
    auto* panelLayout = new QHBoxLayout(PanelEmpresa);
    panelLayout->setContentsMargins(8, 4, 8, 4);
    LabelEmpresa = new QLabel(QStringLiteral("Empresa"), PanelEmpresa);
    LabelEmpresa->setObjectName(QStringLiteral("LabelEmpresa"));
    DBLookupComboBox1 = new platform::ui::DBLookupComboBox(PanelEmpresa);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->bind(dsMainTable_, QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListSource(DS_Empresa, QStringLiteral("codigo_empresa"), QStringLiteral("razao_social"));
    DBLookupComboBox1->setMinimumWidth(420);
    LabelEmpresa->setBuddy(DBLookupComboBox1);
    panelLayout->addWidget(LabelEmpresa);
    panelLayout->addWidget(DBLookupComboBox1);
    panelLayout->addStretch(1);
    clientLayout()->addWidget(PanelEmpresa);
    connect(DBLookupComboBox1, &platform::ui::DBLookupComboBox::closeUp, this,
            [this] { framework::runHandler([this] { DBLookupComboBox1CloseUp(); }); });
    DBLookupComboBox1->onExit = [this] { DBLookupComboBox1CloseUp(); };

    // ---- the tabs ----
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(true);
    // All twelve captions stay readable in one row of the window's width.
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    clientLayout()->addWidget(PageControl1, 1);
    tabGeral = new TabGeral(PageControl1);
    tabEstoque = new TabEstoque(PageControl1);
    tabPedido = new TabPedido(PageControl1);
    tabFaturamento = new TabFaturamento(PageControl1);
    tabFrete = new TabFrete(PageControl1);
    tabExpedicao = new TabExpedicao(PageControl1);
    tabRecepcao = new TabRecepcao(PageControl1);
    tabICMS = new TabICMS(PageControl1);
    tabCreditoCobranca = new TabCreditoCobranca(PageControl1);
    tabCertificadoInspecao = new TabCertificadoInspecao(PageControl1);
    tabDevolucao = new TabDevolucao(PageControl1);
    tabIntegracao = new TabIntegracao(PageControl1);
    builder_ = new PageBuilder(dsMainTable_);
    for (EditorTab* tab : std::initializer_list<EditorTab*>{tabGeral, tabEstoque, tabPedido, tabFaturamento, tabFrete, tabExpedicao,
                                                          tabRecepcao, tabICMS, tabCreditoCobranca, tabCertificadoInspecao,
                                                          tabDevolucao, tabIntegracao}) {
        tab->build(*builder_);
        PageControl1->addTab(tab, tab->caption());
    }
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { framework::runHandler([this] { PageControl1Change(); }); });

    mmDados = qobject_cast<platform::ui::DBMemo*>(controlOf(QStringLiteral("DADOS_ADICIONAIS_DANFE")));
    DBEdittipocadastro = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("ID_TIPO_CADASTRO")));

    // The save and save-and-new of this editor run its own sequences.
    disconnect(B_Grava, &QAbstractButton::clicked, this, nullptr);
    disconnect(B_Novo, &QAbstractButton::clicked, this, nullptr);
    connect(B_Grava, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_GravaClick(); }); });
    connect(B_Novo, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_NovoClick(); }); });

    setActiveControl(controlOf(QStringLiteral("PERCENTUAL_LIMITE_TROCA")));
    FormCreate();
    // Every save of the row (the save button, the close question, "save and new") runs
    // the row's checks before its transaction begins.
    OnBeforeSave = [this] { return parameters::checkSave(*this); };
    OnSaved = [this] {
        if (!observacao_) return;
        observacao_->cancel();
        observacao_->commitUpdates();
    };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](framework::CloseAction& action) {
        bool canClose = true;
        FormCloseQuery(canClose);
        if (!canClose) {
            action = framework::CloseAction::None;
            return;
        }
        FormClose(action);
    };
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe()
{
    FormDestroy();
    delete builder_;
}

QWidget* TF_ParametrosVendaDetalhe::controlOf(const QString& column) const
{
    return builder_ ? builder_->controlOf(column) : nullptr;
}

// ---- helpers ----

bool TF_ParametrosVendaDetalhe::isInsert() const
{
    return MainTable && MainTable->state() == DataSetState::Insert;
}

bool TF_ParametrosVendaDetalhe::isEdit() const
{
    return MainTable && MainTable->state() == DataSetState::Edit;
}

Field& TF_ParametrosVendaDetalhe::field(const char* name) const
{
    return MainTable->fieldByName(QString::fromLatin1(name));
}

// What the control of a column shows, without the blanks and separators of its mask.
QString TF_ParametrosVendaDetalhe::shownText(const QString& column) const
{
    auto* edit = qobject_cast<QLineEdit*>(controlOf(column));
    if (!edit) return MainTable->fieldByName(column).asString().trimmed();
    QString text = edit->text();
    if (auto* db = qobject_cast<platform::ui::DBEdit*>(edit); db && !db->editMask().isEmpty())
        text.remove(QLatin1Char(':')).remove(QLatin1Char('_'));
    return text.trimmed();
}

void TF_ParametrosVendaDetalhe::activateTab(EditorTab* tab)
{
    if (tab) PageControl1->setCurrentWidget(tab);
}

void TF_ParametrosVendaDetalhe::locateCompany(const QVariant& company)
{
    if (Q_Empresa->isActive() && !company.isNull())
        Q_Empresa->locate({QStringLiteral("codigo_empresa")}, {company});
}

parameters::LedgerAccount TF_ParametrosVendaDetalhe::ledgerAccountOf(const Query& q)
{
    parameters::LedgerAccount a;
    if (!q.isActive() || q.isEmpty()) return a;
    a.possuiCentroCusto = q.fieldByName(QStringLiteral("possui_centro_custo")).asInt();
    a.possuiObjetoCusto = q.fieldByName(QStringLiteral("possui_objeto_custo")).asInt();
    a.codigoObjetoCusto = q.fieldByName(QStringLiteral("codigo_objeto_custo")).value();
    a.codigoContaContabil = q.fieldByName(QStringLiteral("codigo_conta_contabil")).value();
    a.descricaoObjetoCusto = q.fieldByName(QStringLiteral("descricao")).asString();
    return a;
}

// ---- creation, show, tab change ----

void TF_ParametrosVendaDetalhe::FormCreate()
{
    TCF_DetailGridXE::FormCreate();
    // The four sub-dialogs (agents, inspection certificate note, additional-data history,
    // suppliers by state) are created here once their windows exist.
}

void TF_ParametrosVendaDetalhe::FormShow()
{
    if (!MainTable) return;

    // 1. The returns-block observation of the row's company.
    if (observacao_) {
        observacao_->close();
        observacao_->open();
    }
    tabEstoque->HabilitaEstoqueNegativo();                        // 2
    tabCreditoCobranca->SelecionaBloqueioDesbloqueio();           // 3
    tabIntegracao->ReabrePermissaoUsuario();                      // 4
    tabCreditoCobranca->SincronizaAtivacoes();                    // 5
    tabFaturamento->VerificaTipoNF();                             // 6
    tabFrete->HabilitaCTe();                                      // 7

    // 8. The company combo and the first focus control.
    if (isInsert()) {
        if (!Q_Empresa->isActive()) Q_Empresa->open();
        FirstTabField = DBLookupComboBox1;
        DBLookupComboBox1->setEnabled(true);
        DBLookupComboBox1->setKeyValue(session::EmpresaAtual());
        locateCompany(field("CODIGO_EMPRESA").value());
        field("TABELA_PRECO_DESCENTRALIZADA").setValue(1);
        tabIntegracao->DefineLayoutRoteirizacao();
    } else {
        FirstTabField = controlOf(QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
        DBLookupComboBox1->setEnabled(false);
    }
    PageControl1->setCurrentWidget(tabGeral);

    tabFrete->SelecionaEntradasCTRC();                            // 9
    tabExpedicao->MostraEtiquetaRastreio();                       // 10
    vExibiuMensagemValidacao = QStringLiteral("N");               // 11
    TCF_DetailGridXE::FormShow();                                 // 12

    // 13. The company list (on the row's company) and the routing layouts.
    Q_Empresa->close();
    Q_Empresa->open();
    locateCompany(field("CODIGO_EMPRESA").value());
    tabIntegracao->AbreListasIntegracao();

    // 14. The sub-tables of the row's company.
    tabCreditoCobranca->ReabreListasCredito();
    tabRecepcao->ReabrePermissoesControleVida();
    reopenAgentPermissions(field("CODIGO_EMPRESA").asFloat());
    tabCertificadoInspecao->ReabreCertificados();
    tabFaturamento->ReabreAutorizacoes();
    tabPedido->ReabreExcecaoPorAgenteVendas();

    tabExpedicao->ReabreLayoutsEtiqueta();                        // 15
    tabCreditoCobranca->AplicaRegrasCobranca();                   // 16, 25, 34, 37
    tabDevolucao->AplicaAbatimento();                             // 17, 28

    // 19. The unified chart of accounts.
    plano_contas_unificado = session::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    if (isEdit() && plano_contas_unificado == 1) tabICMS->VerificaContasContabeis();
    tabICMS->RotulosEmpenho(plano_contas_unificado != 0);         // 20
    tabICMS->GrupoIcmsStAntecipado(session::ValorConfiguracao(QStringLiteral("utiliza_icms_st_antecipado")).toInt() == 1);  // 21
    tabFaturamento->AplicaRegrasFaturamento();                    // 18, 22, 24, 27, 31, 32, 33, 40, 42, 45
    tabRecepcao->AplicaRegrasRecepcao();                          // 23, 30
    tabFaturamento->SelecionaSubPaginas();                        // 26
    tabICMS->AplicaRegrasIcmsSt();                                // 29, 30
    tabIntegracao->AplicaRegrasIntegracao();                      // 32, 34, 37
    tabGeral->ReabreListasRomaneio();                             // 35
    tabPedido->AplicaRegrasPedido();                              // 36, 39
    tabFrete->AplicaRegrasFrete();                                // 37

    // The customers of the Safe Trace integration, while it is on.
    Q_ClientesSafeTrace->close();
    if (field("INTEGRA_SAFE_TRACE").asInt() == 1) Q_ClientesSafeTrace->open();

    tabGeral->AjustaGruposPermissao();                            // 38

    // 41. The workstation and whether its scale may address a cold room.
    nomeTerminal = session::NomeComputadorCliente();
    Q_PermiteCamara->close();
    Q_PermiteCamara->paramByName(QStringLiteral("p_estacao")).setAsString(nomeTerminal);
    Q_PermiteCamara->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(field("CODIGO_EMPRESA").asFloat());
    Q_PermiteCamara->open();
    permite_enderecar_camara = Q_PermiteCamara->isEmpty() ? 0 : Q_PermiteCamara->fieldByName(QStringLiteral("permite_enderecar_camara")).asInt();

    tabExpedicao->HabilitaDesabilitaSubNiveisExpedicao();         // 45
    tabRecepcao->AplicaBloqueioDevolucao();                       // 46
    tabExpedicao->ReabreListasExpedicao();                        // 47, 48
    tabIntegracao->AplicaMultiCTe();                              // 49
    tabExpedicao->HabilitaBotoesGrade();                          // 50
    tabCreditoCobranca->SincronizaAtivacoes();                    // 51

    // 52. Fundeinfra defaults of a new row.
    if (isInsert()) {
        field("PREFIXO_DOCUMENTO_FUNDEINFRA").setValue(QStringLiteral("FUNDEINFRA / "));
        field("DIAS_VENCIMENTO_FUNDEINFRA").setValue(20);
        field("VENCIMENTO_PROX_MES_FUNDEINFRA").setValue(1);
        field("RECOLHIMENTO_FUNDEINFRA").setValue(QStringLiteral("A"));
    }
    // 53.
    vValidaObjetoCustoDaContaContabil = true;
    tabEstoque->AbreCategoriasHabilitadas();
}

void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp()
{
    if (!editing(MainTable) || !Q_Empresa->isActive() || Q_Empresa->isEmpty()) return;
    const QVariant chosen = Q_Empresa->fieldByName(QStringLiteral("codigo_empresa")).value();
    if (field("CODIGO_EMPRESA").value() != chosen) field("CODIGO_EMPRESA").setValue(chosen);
}

void TF_ParametrosVendaDetalhe::PageControl1Change()
{
    tabFaturamento->FechaListasFaturamento();
    QWidget* current = PageControl1->currentWidget();
    if (current == tabFaturamento) tabFaturamento->AbreListasFaturamento();
    else if (current == tabExpedicao) tabExpedicao->ExpandirItens();
}

// ---- save ----

std::optional<TF_ParametrosVendaDetalhe::PostingAccount> TF_ParametrosVendaDetalhe::ContaContabilLancamento(const QVariant& conta)
{
    platform::data::Connection& c = connection();
    const auto q = std::make_unique<Query>(&c);
    q->setSql(QStringLiteral("SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL\n"
                             "  FROM KORVA_FIS.CONTA_CONTABIL CC\n"
                             " WHERE CC.ATIVA = 1\n"
                             "   AND CC.VISIVEL_FINANCEIRO = 1\n"
                             "   AND (CC.CODIGO_EMPRESA = :EMPRESA\n"
                             "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F\n"
                             "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                             "   AND %1 = 0\n"
                             "   AND CC.CONTA = :CONTA")
                  .arg(c.dialect().functionCall(QStringLiteral("KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"),
                                                {QStringLiteral("CC.CODIGO_CONTA_CONTABIL")})));
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(session::EmpresaAtual());
    q->paramByName(QStringLiteral("CONTA")).setValue(conta);
    q->open();
    if (q->isEmpty()) return std::nullopt;
    return PostingAccount{q->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInt(),
                          q->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()};
}

bool TF_ParametrosVendaDetalhe::checkAccount(const char* flag, const char* account, const char* costObject,
                                             const QString& missingAccount, const QString& missingCostObject, const QString& tab)
{
    if (field(flag).asInt() != 1) return true;
    const QString accountColumn = QString::fromLatin1(account), objectColumn = QString::fromLatin1(costObject);
    if (zeroOrEmpty(field(account)) || shownText(accountColumn).isEmpty()) {
        platform::ui::showWarning(missingAccount);
        return false;
    }
    const std::optional<PostingAccount> found = ContaContabilLancamento(field(account).value());
    if (found && found->possuiCentroCusto == 1 && (zeroOrEmpty(field(costObject)) || shownText(objectColumn).isEmpty())) {
        platform::ui::showWarning(missingCostObject.arg(tab));
        return false;
    }
    return true;
}

void TF_ParametrosVendaDetalhe::B_GravaClick()
{
    // 1. Multi CTe categories.
    if (field("ATIVAR_INTEGRACAO_MULTI_CTE").asInt() == 1
        && (field("MULTICTE_CATEGORIA").asFloat() <= 0 || field("MULTICTE_COMP_CATEGORIA").asFloat() <= 0)) {
        platform::ui::showWarning(u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
                                    "\"Categoria CTe\" e \"Categoria CTe Complementar\"."));
        focusControl({}, {}, field("MULTICTE_CATEGORIA").asFloat() > 0 ? QStringLiteral("edtCategoriaCTeComplementar")
                                                                         : QStringLiteral("edtCategoriaCTe"));
        return;
    }
    const QString missingCostObject = u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"%1\".");
    // 2. Fundeinfra payable account.
    if (!checkAccount("GERAR_CONTRIBUICAO_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
                      u("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo "
                        "\"Conta Contábil\"."),
                      missingCostObject, u("Faturamento -> Fundeinfra")))
        return;
    // 3. Multi CTe financial account.
    if (!checkAccount("ATIVAR_INTEGRACAO_MULTI_CTE", "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                      u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta Contábil\"."),
                      missingCostObject, u("Integração -> Multi CTe")))
        return;
    // 4. The hour of the largest-accumulation service.
    if (shownText(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")).isEmpty()) {
        platform::ui::showInformation(QStringLiteral("informe uma hora"));
        throw platform::data::Abort();
    }
    tabFaturamento->PostaGeraSaidaEstoque();  // 5
    // 6. Shipping labels.
    if (field("IMPRIME_ETQ_CLIENTE_EXPEDICAO").asString() != QLatin1String("N") && field("LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull()) {
        platform::ui::showWarning(kLabelMessage);
        activateTab(tabExpedicao);
        tabExpedicao->FocaLinha(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
        return;
    }
    if (field("UTILIZA_AREA_SEPARACAO").asInt() == 1 && field("ID_CAMARA_SEPARACAO").asString().isEmpty()) {
        platform::ui::showWarning(u("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\"."));
        activateTab(tabExpedicao);
        return;
    }
    if (field("ATIVAR_PESO_PALLET_EXPEDICAO").asInt() == 1 && field("ID_ETIQUETA_PESAGEM_PALLET").asString().isEmpty()) {
        platform::ui::showWarning(u("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar "
                                    "o campo \"Layout Etiqueta Pesagem Pallet\"."));
        activateTab(tabExpedicao);
        return;
    }
    // 7. Pending sub-table rows.
    tabFaturamento->PostaContingencia();
    tabPedido->PostaExcecoesPendentes();
    tabCreditoCobranca->PostaPendentes();
    // 8. The returns-block observation goes into its cache and stays in editing.
    if (observacao_ && observacao_->state() == DataSetState::Edit) {
        observacao_->post();
        observacao_->edit();
    }
    // 9. The record editor's save: the row's checks, then one transaction with the jobs
    // (MainTable's before post), the DANFE text, the row and the returns-block
    // observation (its after post).
    ExecutaOnExit();
    Grava();
    close();
}

void TF_ParametrosVendaDetalhe::B_NovoClick()
{
    TCF_DetailGridXE::B_NovoClick();
    tabDevolucao->AplicaAbatimento();
    tabExpedicao->HabilitaDesabilitaSubNiveisExpedicao();
    field("RECOLHIMENTO_FUNDEINFRA").setValue(QStringLiteral("A"));
}

// ---- close ----

void TF_ParametrosVendaDetalhe::FormCloseQuery(bool& CanClose)
{
    CanClose = true;
    if (!MainTable || !MainTable->isActive()) return;
    if (field("IMPRIME_ETQ_CLIENTE_EXPEDICAO").asString() != QLatin1String("N") && field("LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull()) {
        platform::ui::showWarning(kLabelMessage);
        activateTab(tabExpedicao);
        tabExpedicao->FocaLinha(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
        CanClose = false;
    }
}

void TF_ParametrosVendaDetalhe::FormClose(framework::CloseAction& action)
{
    TCF_DetailGridXE::FormClose(action);
    if (action == framework::CloseAction::None) return;
    tabCreditoCobranca->FechaAnaliseCredito();
    if (observacao_) {
        if (observacao_->state() == DataSetState::Edit) observacao_->post();
        observacao_->close();
    }
}

void TF_ParametrosVendaDetalhe::FormDestroy()
{
    // The sub-dialogs are children of the editor and go with it.
}

// ---- agent permissions ----

void TF_ParametrosVendaDetalhe::Q_Permissao_AgenteNewRecord(Query& q)
{
    q.fieldByName(QStringLiteral("id_permissao_tipo_agente")).setValue(session::ProximaSequencia(QStringLiteral("korva_ven.sq_permissao_tipo_agente")));
    q.fieldByName(QStringLiteral("id_parametro")).setValue(MainTable ? field("CODIGO_EMPRESA").value() : QVariant());
    for (const char* flag : kAgentFlags) {
        q.fieldByName(QString::fromLatin1(flag)).setValue(0);
        q.fieldByName(QStringLiteral("descricao_") + QString::fromLatin1(flag)).setValue(u("Não"));
    }
}

void TF_ParametrosVendaDetalhe::Q_Permissao_AgenteBeforePost(Query& q)
{
    for (const char* flag : kAgentFlags)
        q.fieldByName(QStringLiteral("descricao_") + QString::fromLatin1(flag))
            .setValue(q.fieldByName(QString::fromLatin1(flag)).asFloat() != 0 ? QStringLiteral("Sim") : u("Não"));
}

// ---- SaveContext ----

platform::data::Connection& TF_ParametrosVendaDetalhe::connection()
{
    platform::data::Connection* c = MainTable && MainTable->connection() ? MainTable->connection() : TCF_Global_FormXE::connection();
    if (!c) throw platform::data::DatabaseError(u("F_ParametrosVendaDetalhe: sem conexão."));
    return *c;
}

Query& TF_ParametrosVendaDetalhe::row()
{
    return *MainTable;
}

void TF_ParametrosVendaDetalhe::showMessage(parameters::MessageType type, const QString& text, const QString& caption)
{
    switch (type) {
    case parameters::MessageType::Error: platform::ui::showError(text, caption); break;
    case parameters::MessageType::Warning: platform::ui::showWarning(text, caption); break;
    case parameters::MessageType::Information: platform::ui::showInformation(text, caption); break;
    }
}

bool TF_ParametrosVendaDetalhe::askYesNo(const QString& text, const QString& caption)
{
    return platform::ui::askYesNo(text, caption) == platform::ui::mrYes;
}

void TF_ParametrosVendaDetalhe::focusControl(const QString& tab, const QString& subPage, const QString& control)
{
    if (!tab.isEmpty())
        if (auto* page = PageControl1->findChild<EditorTab*>(tab)) PageControl1->setCurrentWidget(page);
    if (!subPage.isEmpty())
        if (QWidget* page = findChild<QWidget*>(subPage))
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget())) pages->setCurrentWidget(page);
    QWidget* target = control.isEmpty() ? nullptr : findChild<QWidget*>(control);
    if (!target) return;
    // The control's own tab comes forward, so that it can take the focus.
    for (QWidget* w = target; w; w = w->parentWidget())
        if (auto* page = qobject_cast<EditorTab*>(w)) {
            PageControl1->setCurrentWidget(page);
            break;
        }
    if (canTakeFocus(target)) {
        target->setFocus(Qt::OtherFocusReason);
        for (QWidget* w = target; w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                scroll->ensureWidgetVisible(target);
                break;
            }
    }
}

QDateTime TF_ParametrosVendaDetalhe::serverNow()
{
    return session::DataServidor();
}

QString TF_ParametrosVendaDetalhe::companyName()
{
    if (!Q_Empresa->isActive() || Q_Empresa->isEmpty()) return {};
    return Q_Empresa->fieldByName(QStringLiteral("nome")).asString();
}

bool TF_ParametrosVendaDetalhe::reopenAgentPermissions(double company)
{
    Q_Permissao_Agente->close();
    Q_Permissao_Agente->paramByName(QStringLiteral("id_parametro")).setAsFloat(company);
    Q_Permissao_Agente->open();
    return !Q_Permissao_Agente->isEmpty();
}

int TF_ParametrosVendaDetalhe::unifiedChartOfAccounts()
{
    return plano_contas_unificado;
}

std::optional<parameters::LedgerAccount> TF_ParametrosVendaDetalhe::advanceAccount()
{
    if (!Q_ContaContabilAnt->isActive()) return std::nullopt;
    return ledgerAccountOf(*Q_ContaContabilAnt);
}

parameters::LedgerAccount TF_ParametrosVendaDetalhe::checkCommitmentAccount(const QVariant& commitment)
{
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empenho")).setValue(commitment);
    Q_ContaContabil->open();
    const parameters::LedgerAccount account = ledgerAccountOf(*Q_ContaContabil);
    tabICMS->HabilitaObjetoCusto(account.possuiCentroCusto == 1);
    return account;
}

QString TF_ParametrosVendaDetalhe::danfeText()
{
    if (mmDados) return mmDados->toPlainText();
    return MainTable->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
}

bool TF_ParametrosVendaDetalhe::safeTraceHasCustomers()
{
    return Q_ClientesSafeTrace->isActive() && !Q_ClientesSafeTrace->isEmpty();
}

QString TF_ParametrosVendaDetalhe::registrationTypeText()
{
    if (DBEdittipocadastro) return DBEdittipocadastro->text();
    return MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_CADASTRO")).asString();
}

QString TF_ParametrosVendaDetalhe::returnsBlockObservation()
{
    if (!observacao_ || !observacao_->isActive()) return {};
    return observacao_->fieldByName(QStringLiteral("OBSERVACAO")).asString();
}

bool TF_ParametrosVendaDetalhe::hasFocus(const QString& control)
{
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
        if (w->objectName() == control) return true;
    return false;
}

QString TF_ParametrosVendaDetalhe::controlText(const QString& control)
{
    QWidget* w = findChild<QWidget*>(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().remove(QLatin1Char('&'));
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    return {};
}

void TF_ParametrosVendaDetalhe::focusGridRow(const QString& tab, const QString& grid, const QString& rowField)
{
    if (grid == parameters::editorNames::kShippingGrid) {
        activateTab(tabExpedicao);
        tabExpedicao->FocaLinha(rowField);
    }
    QWidget* control = controlOf(rowField);
    focusControl(tab, {}, control ? control->objectName() : QString());
}

}  // namespace editor
