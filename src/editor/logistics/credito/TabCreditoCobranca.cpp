/*
 * Builds and runs the credit and collection tab: five pages in one tab control, the buttons that
 * open its sub-dialogs, and a list of collection users kept in its own query, apart from the
 * editor's row. The host calls buildPage and then pageBuilt, which declares the rules. showStep
 * and saveStep react to numbered host steps, and closing is passed on to the credit analysis. The
 * user list is reloaded for the host's company by reopenCollectionUsers, and each add or delete is
 * written to the database at once.
 */
#include "editor/logistics/credito/TabCreditoCobranca.h"

#include "editor/common/LookupInstance.h"
#include "editor/common/PageForm.h"
#include "editor/logistics/credito/AnaliseCredito.h"
#include "editor/logistics/credito/CreditoDialogs.h"
#include "editor/logistics/credito/CreditoLookups.h"
#include "editor/shell/PageBuilder.h"
#include "editor/common/SaveRuleStep.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/FirstSaveChecks.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::DataSetState;
using platform::data::Query;
using platform::data::u;

namespace {

// Makes a text-only tool button with its object name, caption and tooltip; the minimum width keeps
// short captions such as Incluir from shrinking the button below 90 pixels.
QToolButton* textButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(90);
    return b;
}

QGroupBox* box(const QString& title, const QString& name, QWidget* parent)
{
    auto* b = new QGroupBox(title, parent);
    b->setObjectName(name);
    return b;
}

// A check box placed by the page keeps the screen's own caption.
void setCaption(QWidget* control, const QString& caption)
{
    // Controls that are not check boxes are left untouched, so the caption is ignored for them.
    if (auto* check = qobject_cast<QCheckBox*>(control)) check->setText(caption);
}

}  // namespace

TabCreditoCobranca::TabCreditoCobranca(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetCreditoCobranca"), u("Crédito e Cobrança"), host, parent)
{
    // The credit analysis works on the same host and this tab; its page is built into
    // TabSheetAnaliseCredito later, in buildPage.
    analiseCredito = new AnaliseCredito(host, *this);
    // The user list has its own query on the host's connection, owned by this tab; it reads one
    // company's rows, ordered by user name.
    QParametroUsuarioCobranca = new Query(&host.connection(), this);
    QParametroUsuarioCobranca->setObjectName(QStringLiteral("QParametroUsuarioCobranca"));
    QParametroUsuarioCobranca->setSql(QStringLiteral("SELECT *\n  FROM KORVA_VEN.PARAMETROS_USUARIO_COBRANCA\n"
                                                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n ORDER BY USUARIO"));
    // The company parameter is typed as a float before any value is set.
    QParametroUsuarioCobranca->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(platform::data::FieldType::Float);
    // Cached updates, together with an update table and the two key fields, let the query write
    // its own inserts and deletes to the users table.
    QParametroUsuarioCobranca->setCachedUpdates(true);
    QParametroUsuarioCobranca->setUpdateTable(QStringLiteral("KORVA_VEN.PARAMETROS_USUARIO_COBRANCA"));
    QParametroUsuarioCobranca->setKeyFields(QStringLiteral("CODIGO_EMPRESA;USUARIO"));
    // Each post is applied and committed at once, so an added user reaches the database on its
    // own, apart from the editor's row.
    QParametroUsuarioCobranca->onAfterPost = [](Query& q) {
        q.applyUpdates();
        q.commitUpdates();
    };
    DS_ParametroUsuarioCobranca = new platform::data::DataSource(QParametroUsuarioCobranca, this);
    // With auto edit off, typing in the grid bound to this source does not put the query in edit;
    // rows change only through the Incluir and Excluir handlers.
    DS_ParametroUsuarioCobranca->setAutoEdit(false);
}

const QVector<LookupInstance>& TabCreditoCobranca::lookups() const
{
    return creditoLookups();
}

// Step 3 brings the blocking page to the front, but only once the tab control exists. Step 14
// reloads the credit analysis and the user list. Other steps do nothing.
void TabCreditoCobranca::showStep(int step)
{
    switch (step) {
    case 3:
        if (PageControlCredito) PageControlCredito->setCurrentWidget(TabSheetBloqueio);
        break;
    case 14:
        analiseCredito->reopen();
        reopenCollectionUsers();
        break;
    default: break;
    }
}

bool TabCreditoCobranca::saveStep(int step)
{
    // Step 7 posts what the credit analysis still holds and never stops the save. Step 4 lets
    // checkLargestAccumulationHour decide through runSaveRule. Every other step passes.
    if (step == 7) {
        analiseCredito->postPending();
        return true;
    }
    if (step == 4) return runSaveRule(host_, parameters::checkLargestAccumulationHour);
    return true;
}

void TabCreditoCobranca::closing()
{
    analiseCredito->closing();
}

void TabCreditoCobranca::reopenCollectionUsers()
{
    // Closing first makes the new company value take effect on open, so the list then shows only
    // that company's users.
    QParametroUsuarioCobranca->close();
    QParametroUsuarioCobranca->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company());
    QParametroUsuarioCobranca->open();
}

// ---- the pages ----

void TabCreditoCobranca::buildPage(PageBuilder& builder)
{
    // The tab order follows the addTab calls: blocking, accumulation and exposure, credit
    // analysis, collection, then reminder.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    PageControlCredito = new QTabWidget(this);
    PageControlCredito->setObjectName(QStringLiteral("PageControlCredito"));
    layout->addWidget(PageControlCredito);
    TabSheetBloqueio = buildBlockingPage(builder);
    PageControlCredito->addTab(TabSheetBloqueio, QStringLiteral("Bloqueio / Desbloqueio Cliente"));
    TabSheetMaiorAcumulo = buildAccumulationPage(builder);
    PageControlCredito->addTab(TabSheetMaiorAcumulo, u("Maior Acúmulo (CISP) / Maior Exposição Cliente"));
    // The analysis page is a plain widget filled by AnaliseCredito, not by one of this tab's build
    // methods.
    TabSheetAnaliseCredito = new QWidget(PageControlCredito);
    TabSheetAnaliseCredito->setObjectName(QStringLiteral("TabSheetAnaliseCredito"));
    analiseCredito->buildPage(builder, TabSheetAnaliseCredito);
    PageControlCredito->addTab(TabSheetAnaliseCredito, u("Análise Crédito"));
    TabSheetCobranca = buildCollectionPage(builder);
    PageControlCredito->addTab(TabSheetCobranca, u("Acompanhamento de Cobrança"));
    TabSheetLembrete = buildReminderPage(builder);
    PageControlCredito->addTab(TabSheetLembrete, QStringLiteral("Lembrete Vencimento"));
    // Each time the analysis page becomes current, pageShown runs inside runHandler; switching to
    // any other page does nothing.
    connect(PageControlCredito, &QTabWidget::currentChanged, this, [this] {
        if (PageControlCredito->currentWidget() == TabSheetAnaliseCredito) framework::runHandler([this] { analiseCredito->pageShown(); });
    });
}

void TabCreditoCobranca::pageBuilt()
{
    // Rules are declared only after the page exists, because they name controls created in
    // buildPage, such as btnEmpresasMaiorAcumulo.
    declareRules();
}

QGroupBox* TabCreditoCobranca::serviceBox(PageBuilder& builder, QWidget* parent, const char* job, const char* last, const char* next,
                                          const char* hour)
{
    // The box name carries the job column, for example GroupBoxServico_NUMERO_JOB_PONTUALIDADE, so
    // each service box gets its own name.
    QGroupBox* service = box(QString::fromUtf8(" Serviço "), QStringLiteral("GroupBoxServico_") + QString::fromLatin1(job), parent);
    auto* form = new QFormLayout(service);
    // Shown columns are read-only edits on the host's row that never take focus; each edit is
    // named after its column with an edt_ prefix.
    const auto shown = [&](const char* column, const QString& caption) {
        auto* edit = new platform::ui::DBEdit(host_.rowSource(), QString::fromLatin1(column), service);
        edit->setObjectName(QStringLiteral("edt_") + QString::fromLatin1(column));
        edit->setDataReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(150);
        form->addRow(caption, edit);
        return edit;
    };
    // Only the job edit is registered with the builder; the last and next execution edits are not
    // known to it.
    builder.addControl(QString::fromLatin1(job), shown(job, QStringLiteral("ID Job")));
    shown(last, u("Última Execução"));
    shown(next, u("Próxima Execução"));
    QLabel* label = nullptr;
    // The hour is the one editable control of the box; the builder makes it together with its
    // label, and the pair fills the last form row.
    QWidget* hourEdit = builder.createControl(QString::fromLatin1(hour), service, label);
    form->addRow(label, hourEdit);
    return service;
}

QWidget* TabCreditoCobranca::buildBlockingPage(PageBuilder& builder)
{
    auto* page = new QWidget(PageControlCredito);
    page->setObjectName(QStringLiteral("TabSheetBloqueio"));
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Two columns of equal stretch: punctuality and delinquency on the left; inactivity,
    // unblocking and the other controls on the right.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    QGroupBox* punctuality = box({}, QStringLiteral("GroupBoxPontualidade"), page);
    PageForm p(builder, punctuality);
    setCaption(p.add("ATIVA_POLITICA_PONTUALIDADE"), u("Ativar Controle de Política Pontualidade  "));
    p.layout()->addRow(serviceBox(builder, punctuality, "NUMERO_JOB_PONTUALIDADE", "DESC_ULTIMA_EXEC_PONTUALIDADE",
                                  "DESC_PROXIMA_EXEC_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE"));
    left->addWidget(punctuality);

    QGroupBox* delinquency = box({}, QStringLiteral("GroupBoxInadimplencia"), page);
    PageForm d(builder, delinquency);
    d.add("PROCESSA_BLOQUEIO_AUTOMATICO");
    d.add("LIMITE_ATRASO_BLOQUEIO", QStringLiteral("Dias Atraso "));
    d.add("MOTIVO_AUTO_BLOQUEIO");
    d.add("BLOQUEIO_REDE");
    d.add("ALTERAR_SITUACAO_BLOQUEIO_AUT");
    d.add("SITUACAO_CLIENTE_AUTO_BLOQUEIO");
    d.add("EXECUTA_BLOQUEIO_DIAS_UTEIS");
    // The routine edit is kept so the focus filter and the upper-casing below can be added; both
    // are skipped if the builder made some other kind of control.
    QWidget* routine = d.add("ROTINA_BLOQUEIO_INADIMPLENCIA");
    if (auto* edit = qobject_cast<QLineEdit*>(routine)) {
        // Focus-in on this edit reaches eventFilter, which may fill in the default routine.
        edit->installEventFilter(this);
        // textEdited fires only for user typing, not for setText, so rewriting the text here does
        // not loop; typing abc becomes ABC, with the cursor left where it was.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (text == text.toUpper()) return;
            const int at = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(at);
        });
    }
    d.layout()->addRow(serviceBox(builder, delinquency, "NUMERO_JOB_INADIMPLENCIA", "DESC_ULTIMA_EXEC_INADIMPLE", "DESC_PROXIMA_EXEC_INADIMPLE",
                                  "HORA_BLOQUEIO_INADIMPLENCIA"));
    left->addWidget(delinquency);
    // The stretch pushes both left boxes to the top of their column.
    left->addStretch(1);

    QGroupBox* inactivity = box({}, QStringLiteral("GroupBoxInatividade"), page);
    PageForm i(builder, inactivity);
    i.add("PROCESSA_BLOQUEIO_INATIVIDADE");
    i.addWithUnit("ULTIMA_COMPRA_REALIZADA", u("Mêses"));
    i.addWithUnit("QUANTIDADE_DIAS_DESBLOQUEADO", QStringLiteral("Dias"));
    i.add("ALTERAR_SITUACAO_BLOQUEIO_INA");
    i.add("SITUACAO_CLIENTE_INATIVO");
    i.layout()->addRow(serviceBox(builder, inactivity, "NUMERO_JOB_INATIVIDADE", "DESC_ULTIMA_EXEC_INATIVIDADE",
                                  "DESC_PROXIMA_EXEC_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE"));
    right->addWidget(inactivity);

    QGroupBox* unblocking = box({}, QStringLiteral("GroupBoxDesbloqueio"), page);
    PageForm un(builder, unblocking);
    un.add("PROCESSA_AUTO_DESBLOQUEIO");
    un.add("MOTIVO_AUTO_DESBLOQUEIO");
    un.add("DESBLOQUEIO_REDE");
    un.add("VALIDAR_EXISTENCIA_TITULOS_VEN");
    un.add("ALTERAR_SITUACAO_DESBLOQUEIO");
    un.add("SITUACAO_CLIENTE_DESBLOQUEADO");
    right->addWidget(unblocking);

    QGroupBox* others = box(QStringLiteral(" Outros Controles "), QStringLiteral("GroupBoxOutrosControles"), page);
    PageForm o(builder, others);
    o.add("SITUACAO_CLIENTE_PRECADASTRADO");
    o.add("BLOQUEIO_CLIENTE_ALTERA");
    right->addWidget(others);
    right->addStretch(1);
    return page;
}

QWidget* TabCreditoCobranca::buildAccumulationPage(PageBuilder& builder)
{
    auto* page = new QWidget(PageControlCredito);
    page->setObjectName(QStringLiteral("TabSheetMaiorAcumulo"));
    auto* columns = new QHBoxLayout(page);
    const auto group = [&](const char* name, const char* flag, QToolButton*& companies, QToolButton*& reprocess, const QString& hint,
                           const char* job, const char* last, const char* next, const char* hour) {
        // Builds one column (the switch, the Empresas and Reprocessar buttons, and the service
        // box) and writes the buttons into the member pointers passed by reference.
        QGroupBox* g = box({}, QString::fromLatin1(name), page);
        PageForm f(builder, g);
        f.add(flag);
        // mid(8) drops the GroupBox prefix, so GroupBoxMaiorAcumulo yields
        // btnEmpresasMaiorAcumulo, the name the enabling rules use for this button.
        companies = textButton(QStringLiteral("btnEmpresas") + QString::fromLatin1(name).mid(8), QStringLiteral("Empresas"),
                               u("Incluir Empresas que participam do Crédito/Cobrança"), g);
        reprocess = textButton(QStringLiteral("btnReprocessar") + QString::fromLatin1(name).mid(8), QStringLiteral("Reprocessar"), hint, g);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(companies);
        buttons->addWidget(reprocess);
        buttons->addStretch(1);
        f.layout()->addRow(buttons);
        f.layout()->addRow(serviceBox(builder, g, job, last, next, hour));
        auto* column = new QVBoxLayout;
        column->addWidget(g);
        column->addStretch(1);
        columns->addLayout(column, 1);
    };
    group("GroupBoxMaiorAcumulo", "PROCESSA_MAIOR_ACUMULO", btnEmpresasMaiorAcumulo, btnReprocessarMaiorAcumulo, u("Reprocessar Maior Acúmulo"),
          "NUMERO_JOB_MAIOR_ACUMULO", "DESC_ULTIMA_EXEC_MAC", "DESC_PROXIMA_EXEC_MAC", "HR_EXECUCAO_MAIOR_ACUMULO");
    group("GroupBoxMaiorExposicao", "PROCESSA_MAIOR_EXPOSICAO", btnEmpresasMaiorExposicao, btnReprocessarMaiorExposicao,
          u("Reprocessar Maior Exposição Cliente"), "NUMERO_JOB_MAIOR_EXPOSICAO", "DESC_ULTIMA_EXEC_MEC", "DESC_PROXIMA_EXEC_MEC",
          "HR_EXECUCAO_MAIOR_EXPOSICAO");
    // Both Empresas buttons open the same dialog, while each Reprocessar button opens its own;
    // every click runs through runHandler.
    for (QToolButton* b : {btnEmpresasMaiorAcumulo, btnEmpresasMaiorExposicao})
        connect(b, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnEmpresasClick(); }); });
    connect(btnReprocessarMaiorAcumulo, &QToolButton::clicked, this,
            [this] { framework::runHandler([this] { btnReprocessarMaiorAcumuloClick(); }); });
    connect(btnReprocessarMaiorExposicao, &QToolButton::clicked, this,
            [this] { framework::runHandler([this] { btnReprocessarMaiorExposicaoClick(); }); });
    return page;
}

QWidget* TabCreditoCobranca::buildCollectionPage(PageBuilder& builder)
{
    auto* page = new QWidget(PageControlCredito);
    page->setObjectName(QStringLiteral("TabSheetCobranca"));
    auto* layout = new QVBoxLayout(page);
    auto* comments = new QLabel(QStringLiteral("Comentários"), page);
    QFont bold = comments->font();
    bold.setBold(true);
    comments->setFont(bold);
    layout->addWidget(comments);
    auto* flags = new QWidget(page);
    PageForm f(builder, flags);
    f.add("BO_PERMITE_USUARIO_EXCLUIR");
    f.add("BO_PERMITE_OUTROS_EXCLUIR");
    layout->addWidget(flags);
    auto* users = new QHBoxLayout;
    // The grid shows only the user column of the separate query and is read-only; rows change only
    // through the two buttons below.
    cxGridUsuarioCobranca = new platform::ui::DBGrid(page);
    cxGridUsuarioCobranca->setObjectName(QStringLiteral("cxGridUsuarioCobranca"));
    cxGridUsuarioCobranca->setDataSource(DS_ParametroUsuarioCobranca);
    cxGridUsuarioCobranca->setColumns({platform::ui::GridColumn(QStringLiteral("USUARIO"), u("Usuário"))});
    cxGridUsuarioCobranca->setReadOnly(true);
    cxGridUsuarioCobranca->setRowSelect(true);
    cxGridUsuarioCobranca->horizontalHeader()->setStretchLastSection(true);
    cxGridUsuarioCobranca->setMaximumWidth(360);
    users->addWidget(cxGridUsuarioCobranca, 1);
    auto* buttons = new QVBoxLayout;
    btnIncluiUsuarioCobranca = textButton(QStringLiteral("btnIncluiUsuarioCobranca"), QStringLiteral("Incluir"), u("Inclui Usuário"), page);
    btnExcluiUsuarioCobranca = textButton(QStringLiteral("btnExcluiUsuarioCobranca"), QStringLiteral("Excluir"), u("Exclui Usuário"), page);
    buttons->addWidget(btnIncluiUsuarioCobranca);
    buttons->addWidget(btnExcluiUsuarioCobranca);
    buttons->addStretch(1);
    users->addLayout(buttons);
    users->addStretch(1);
    layout->addLayout(users, 1);
    connect(btnIncluiUsuarioCobranca, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnIncluiUsuarioCobrancaClick(); }); });
    connect(btnExcluiUsuarioCobranca, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnExcluiUsuarioCobrancaClick(); }); });
    return page;
}

QWidget* TabCreditoCobranca::buildReminderPage(PageBuilder& builder)
{
    auto* page = new QWidget(PageControlCredito);
    page->setObjectName(QStringLiteral("TabSheetLembrete"));
    auto* layout = new QVBoxLayout(page);
    auto* content = new QWidget(page);
    PageForm f(builder, content);
    f.add("NOTIFICAR_TITULO_VENCENDO");
    f.add("HORA_NOTIFICACAO_LEMBRETE_TIT");
    f.add("ID_AUTO_TEXTO");
    content->setMaximumWidth(700);
    layout->addWidget(content);
    layout->addStretch(1);
    return page;
}

bool TabCreditoCobranca::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the empty routine edit proposes the suite's own routine.
    if (event->type() == QEvent::FocusIn && watched == controlOf(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")))
        framework::runHandler([this] {
            if (host_.isInsert() || host_.isEdit()) proposeRoutine();
        });
    // The event always goes on to the base filter; this one never consumes it.
    return EditorTab::eventFilter(watched, event);
}

// ---- the sub-dialogs ----

void TabCreditoCobranca::btnEmpresasClick()
{
    TF_ParametrosVendaDetalheParticipaCreditoCobranca dialog(host_.ownerWindow());
    // The dialog's company query is opened before the dialog is shown.
    dialog.Q_EmpresaFilial->open();
    platform::ui::showModal(dialog);
}

void TabCreditoCobranca::btnReprocessarMaiorAcumuloClick()
{
    TF_ParametrosVendaDetalheReprocessarMaiorAcumulo dialog(host_.ownerWindow());
    platform::ui::showModal(dialog);
}

void TabCreditoCobranca::btnReprocessarMaiorExposicaoClick()
{
    TF_ParametrosVendaDetalheReprocessarMaiorExposicao dialog(host_.ownerWindow());
    platform::ui::showModal(dialog);
}

// ---- users who may delete the comments of others ----

void TabCreditoCobranca::btnIncluiUsuarioCobrancaClick()
{
    // Lists open accounts with default tablespace USERS that are not yet in the list for the
    // company; withCompany fills {EMPRESA} with the host's company.
    const QString sql = QStringLiteral("SELECT U.USERNAME \"Usuário\"\n"
                                       "  FROM DBA_USERS U\n"
                                       " WHERE U.ACCOUNT_STATUS = 'OPEN'\n"
                                       "   AND U.DEFAULT_TABLESPACE = 'USERS'\n"
                                       "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_USUARIO_COBRANCA P\n"
                                       "                    WHERE P.USUARIO = U.USERNAME AND P.CODIGO_EMPRESA = {EMPRESA})\n"
                                       " ORDER BY U.USERNAME");
    const QVariant user = openWordSearch(withCompany(sql, host_.company()), 1, 1, 2);
    // A null result means the search gave no user, so nothing is added.
    if (user.isNull()) return;
    // A closed list is reloaded first so the append goes into the current company's rows.
    if (!QParametroUsuarioCobranca->isActive()) reopenCollectionUsers();
    try {
        QParametroUsuarioCobranca->append();
        QParametroUsuarioCobranca->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company());
        QParametroUsuarioCobranca->fieldByName(QStringLiteral("USUARIO")).setValue(user);
        // Posting runs onAfterPost, which applies and commits the new row at once.
        QParametroUsuarioCobranca->post();
    } catch (...) {
        // A failed add leaves no half-made row: an insert still open is cancelled and the cached
        // updates are discarded before the error goes on.
        if (QParametroUsuarioCobranca->state() == DataSetState::Insert) QParametroUsuarioCobranca->cancel();
        QParametroUsuarioCobranca->cancelUpdates();
        throw;
    }
}

void TabCreditoCobranca::btnExcluiUsuarioCobrancaClick()
{
    // There is nothing to delete when the list is closed or empty.
    if (!QParametroUsuarioCobranca->isActive() || QParametroUsuarioCobranca->isEmpty()) return;
    if (platform::ui::askYesNo(u("Você tem certeza que deseja excluir o registro?")) != platform::ui::mrYes) return;
    try {
        // The deletion is applied and committed here, right after remove.
        QParametroUsuarioCobranca->remove();
        QParametroUsuarioCobranca->applyUpdates();
        QParametroUsuarioCobranca->commitUpdates();
    } catch (...) {
        // On failure the cached deletion is dropped and the error passes on; the list is not
        // reloaded.
        QParametroUsuarioCobranca->cancelUpdates();
        throw;
    }
    // Reloading after a successful delete shows the list as the database now holds it.
    reopenCollectionUsers();
}

}  // namespace editor
