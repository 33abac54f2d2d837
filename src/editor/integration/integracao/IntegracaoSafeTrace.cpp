// The Safe Trace and JCOM pages of the "Integração" tab: the traceability service's access
// and failure notice, the customers taking part (a mark of the customer, shared by every
// company and stored at once), and the three JCOM options.

#include "editor/integration/integracao/IntegracaoLists.h"
#include "editor/integration/integracao/IntegracaoPage.h"
#include "editor/integration/integracao/TabIntegracao.h"

#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// What the switch governs: the six settings, then the buttons that follow it.
const char* const kSafeTraceSettings[] = {"USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE", "HOST_SAFE_TRACE",
                                          "URL_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE", "ID_AUTO_TEXTO_SAFE_TRACE"};
// These are the object names given to the auto text field's search button and to the two customer
// buttons when the page is built. The Enable rule in declareSafeTraceRules lists them, so renaming
// one of those widgets means renaming it here too.
const char* const kSafeTraceButtons[] = {"btnAutoTextoSafeTrace", "btnIncluirClienteSafeTrace", "btnExcluirClienteSafeTrace"};

// Makes a group box under parent, which Qt then owns, and gives it an object name so the box can
// be found by that name.
QGroupBox* box(const QString& title, const char* name, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

}  // namespace

// Fills the scrolling area of TabSheet32, so buildPage must create that page first. The area gets
// the switch, the access and failure-notice groups side by side, and the customers grid with its
// buttons.
void TabIntegracao::buildSafeTrace(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(TabSheet32);
    auto* layout = new QVBoxLayout(content);
    // This check, bound to INTEGRA_SAFE_TRACE, is the switch that both rules in
    // declareSafeTraceRules follow.
    layout->addWidget(named(content, builder, "INTEGRA_SAFE_TRACE", "ckbRealizaIntegracaoSafeTrace"));

    auto* settings = new QHBoxLayout;
    QGroupBox* webService = box(QStringLiteral("Web Service"), "gpWebServiceSafeTrace", content);
    PageForm access(builder, webService);
    access.add("USUARIO_SAFE_TRACE")->setObjectName(QStringLiteral("edtUsuarioSafeTrace"));
    masked(access.add("SENHA_SAFE_TRACE"), "edtSenhaSafeTrace");
    access.add("HOST_SAFE_TRACE")->setObjectName(QStringLiteral("edtHostSafeTrace"));
    access.add("URL_SAFE_TRACE")->setObjectName(QStringLiteral("edtUrlSafeTrace"));
    // Both groups get stretch 1, here and for the notice group below, so they split the row's
    // width evenly.
    settings->addWidget(webService, 1);
    QGroupBox* notice = box(u("Notificação em caso de falha de envio/estrutura"), "gbNotificacaoSafeTrace", content);
    PageForm failure(builder, notice);
    failure.add("DESTINATARIO_SAFE_TRACE")->setObjectName(QStringLiteral("edtDestinatarioSafeTrace"));
    // The auto text column's control is used as a code lookup field so that its edit, button and
    // description label can each be named.
    auto* text = qobject_cast<platform::ui::CodeLookupField*>(failure.add("ID_AUTO_TEXTO_SAFE_TRACE"));
    // The button name matches an entry of kSafeTraceButtons, so this search button is enabled and
    // disabled together with the customer buttons.
    text->setNames(QStringLiteral("edtAutoTextoSafeTrace"), QStringLiteral("btnAutoTextoSafeTrace"), QStringLiteral("txtAutoTextoSafeTrace"));
    // The search lists only auto texts with ID_PROCESSO_NOTIFICACAO = 7, the same filter
    // edtAutoTextoSafeTraceExit uses, so a code picked here passes the check on exit. The two
    // filters have to change together.
    text->onSearch = [] {
        return openWordSearch(u("SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\"\n"
                                "  FROM KORVA.AUTO_TEXTO\n"
                                " WHERE ID_PROCESSO_NOTIFICACAO = 7\n"
                                " ORDER BY ID_AUTO_TEXTO ASC"),
                              1, 2, 2);
    };
    // Leaving the code edit checks the code and fills or clears DESC_AUTO_TEXTO_SAFE_TRACE.
    text->codeEdit()->onExit = [this] { edtAutoTextoSafeTraceExit(); };
    settings->addWidget(notice, 1);
    layout->addLayout(settings);
    alignCaptions(webService);
    alignCaptions(notice);

    QGroupBox* customers = box(u("Clientes Ativos na Integração"), "gbClientesAtivosSafeTrace", content);
    auto* customersLayout = new QHBoxLayout(customers);
    cxGridClientesSafeTrace = new platform::ui::DBGrid(customers);
    cxGridClientesSafeTrace->setObjectName(QStringLiteral("cxGridClientesSafeTrace"));
    // The grid shows Q_ClientesSafeTrace through DS_ClientesSafeTrace. It has rows only while that
    // query is open, and reopenSafeTraceCustomers opens it only when the switch is on.
    cxGridClientesSafeTrace->setDataSource(DS_ClientesSafeTrace);
    cxGridClientesSafeTrace->setColumns({platform::ui::GridColumn(QStringLiteral("CODIGO_CLIENTE"), u("Código"), 90),
                                         platform::ui::GridColumn(QStringLiteral("CGC"), QStringLiteral("CNPJ"), 150),
                                         platform::ui::GridColumn(QStringLiteral("RAZAO_SOCIAL"), u("Razão Social"), 360)});
    // Customers are added and removed only through the buttons. The current row of the query is
    // the one the delete button reads CODIGO_CLIENTE from.
    cxGridClientesSafeTrace->setReadOnly(true);
    cxGridClientesSafeTrace->setRowSelect(true);
    cxGridClientesSafeTrace->horizontalHeader()->setStretchLastSection(true);
    cxGridClientesSafeTrace->setMinimumHeight(220);
    customersLayout->addWidget(cxGridClientesSafeTrace, 1);
    auto* buttons = new QVBoxLayout;
    // The helper captures builder locals by reference, so it is used only inside this method. The
    // click lambda captures only this and the member-function pointer, so it stays valid after the
    // build.
    auto button = [&](const char* name, const QString& caption, const QString& hint, void (TabIntegracao::*handler)()) {
        auto* b = new QToolButton(customers);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(hint);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
        return b;
    };
    // Both buttons are kept in members because their click handlers first check isEnabled.
    btnIncluirClienteSafeTrace = button("btnIncluirClienteSafeTrace", QStringLiteral("Incluir"), u("Incluir Clientes Integração Safe Trace"),
                                        &TabIntegracao::btnIncluirClienteSafeTraceClick);
    btnExcluirClienteSafeTrace = button("btnExcluirClienteSafeTrace", QStringLiteral("Excluir"), u("Excluir Cliente Integração Safe Trace"),
                                        &TabIntegracao::btnExcluirClienteSafeTraceClick);
    // The stretch keeps the two buttons at the top of the column beside the grid.
    buttons->addStretch(1);
    customersLayout->addLayout(buttons);
    layout->addWidget(customers, 1);
}

// Stacks the two JCOM checks, then puts the integration choice in a row with a stretch so it keeps
// its natural width. The last stretch holds everything at the top.
void TabIntegracao::buildJcom(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(tbsJCOM);
    layout->addWidget(named(tbsJCOM, builder, "ATUALIZA_STATUS_PEDIDO_JCOM", "cbxAtualizaStatus"));
    layout->addWidget(named(tbsJCOM, builder, "AGRUPA_PEDIDOS", "cbxAgrupaPedido"));
    auto* row = new QHBoxLayout;
    row->addWidget(named(tbsJCOM, builder, "INTEGRACAO_CLIENTE_JCOM", "rgIntegracaoClienteJCOM"));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

// Registers two rules on INTEGRA_SAFE_TRACE. The six settings are read-only while the switch is
// off, and the three buttons are enabled while it is on.
void TabIntegracao::declareSafeTraceRules()
{
    // The settings are typed, and the customers chosen, only while the sending is on.
    QStringList settings, buttons;
    for (const char* s : kSafeTraceSettings) settings << QString::fromLatin1(s);
    for (const char* b : kSafeTraceButtons) buttons << QString::fromLatin1(b);
    rules().add({QStringLiteral("INTEGRA_SAFE_TRACE"), settings, RuleEffect::ReadOnly});
    // Each time the button rule is applied, the customer list is reopened when on and closed when
    // off, so the grid empties while sending is off.
    rules().add({QStringLiteral("INTEGRA_SAFE_TRACE"), buttons, RuleEffect::Enable, {}, false,
                 [this](Query&, bool on) { reopenSafeTraceCustomers(on); }});
}

// Reached from showStep (step 37) with true only when the column holds 1. The customers are
// reopened before the rule sets the controls' state.
void TabIntegracao::HabilitaIntegracaoSafeTrace(bool on)
{
    reopenSafeTraceCustomers(on);
    rules().apply(QStringLiteral("INTEGRA_SAFE_TRACE"));
}

// A missing code clears the description. Otherwise NOME is looked up among auto texts of process
// 7: a hit fills the description, and a miss clears it, warns and throws platform::data::Abort
// instead of returning.
void TabIntegracao::edtAutoTextoSafeTraceExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).value();
    if (code.isNull() || code.toString().trimmed().isEmpty() || code.toDouble() == 0) {
        setRowValue(row, QStringLiteral("DESC_AUTO_TEXTO_SAFE_TRACE"), QVariant());
        return;
    }
    // A null result is taken as "not found".
    const QVariant name = session::BuscaValor(QStringLiteral("KORVA.AUTO_TEXTO"), QStringLiteral("NOME"), QStringLiteral("ID_AUTO_TEXTO"),
                                              code, QStringLiteral("ID_PROCESSO_NOTIFICACAO = 7"));
    if (name.isNull()) {
        setRowValue(row, QStringLiteral("DESC_AUTO_TEXTO_SAFE_TRACE"), QVariant());
        platform::ui::showWarning(u("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
        throw platform::data::Abort();
    }
    setRowValue(row, QStringLiteral("DESC_AUTO_TEXTO_SAFE_TRACE"), name);
}

// ---- the customers taking part ----

void TabIntegracao::reopenSafeTraceCustomers(bool on)
{
    // Closing first means reopening re-reads the rows. With on false the query stays closed, which
    // safeTraceHasCustomers reads as no customers.
    Q_ClientesSafeTrace->close();
    if (on) Q_ClientesSafeTrace->open();
}

void TabIntegracao::MarcaClienteSafeTrace(int flag, const QVariant& customer)
{
    markSafeTraceCustomer(host_.connection(), flag, customer);
}

// Picks a candidate customer through a word search, marks it as taking part, and re-reads the list
// so the grid shows it.
void TabIntegracao::btnIncluirClienteSafeTraceClick()
{
    // The click is ignored while the button is disabled, that is while the switch is off.
    if (!btnIncluirClienteSafeTrace->isEnabled()) return;
    const QVariant customer = openWordSearch(safeTraceCandidatesSql(), 1, 3, 2);
    // A null result means the search was left without a choice, so nothing is marked.
    if (customer.isNull()) return;
    MarcaClienteSafeTrace(1, customer);
    reopenSafeTraceCustomers(true);
}

void TabIntegracao::btnExcluirClienteSafeTraceClick()
{
    if (!btnExcluirClienteSafeTrace->isEnabled()) return;
    // Any answer but yes leaves the list untouched.
    if (platform::ui::askYesNo(u("Deseja excluir o Cliente selecionado?")) != platform::ui::mrYes) return;
    // An empty list has no customer to take out.
    if (Q_ClientesSafeTrace->isActive() && !Q_ClientesSafeTrace->isEmpty())
        MarcaClienteSafeTrace(0, Q_ClientesSafeTrace->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // The list is re-read even when nothing was removed.
    reopenSafeTraceCustomers(true);
}

}  // namespace editor
