/*
 * Sets up the "Integração" tab. The constructor creates its queries on the host's connection, and
 * buildPage fills PageControl8 with six pages in tab order, each filled by its build method right
 * after its page is added. showStep reacts to the editor's numbered steps: it resets the
 * remembered checks, re-reads the fixed lists, defaults the planner on insert and re-applies the
 * Safe Trace and Multi CTe switches. saveStep runs two Multi CTe checks. Several steps act only
 * once isBuilt() is true, because the widgets they touch are null before that.
 */
#include "editor/integration/integracao/TabIntegracao.h"

#include "editor/common/SaveRuleStep.h"
#include "editor/integration/integracao/IntegracaoLists.h"
#include "editor/integration/integracao/IntegracaoLookups.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "parameters/FirstSaveChecks.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace editor {

using platform::data::DataSetState;
using platform::data::Query;
using platform::data::u;

TabIntegracao::TabIntegracao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("tabRoteirizacao"), u("Integração"), host, parent)
{
    // Every query is parented to the tab, so the tab owns and deletes them.
    platform::data::Connection* c = &host.connection();
    auto query = [&](const char* name) {
        auto* q = new Query(c, this);
        q->setObjectName(QString::fromLatin1(name));
        return q;
    };
    Q_LayoutIntegracao = query("Q_LayoutIntegracao");
    Q_LayoutIntegracao->setSql(fixedListSql(*c, "LAYOUT_EXPORTACAO_DADOS"));
    Q_LayoutIntegracaoMonitoramento = query("Q_LayoutIntegracaoMonitoramento");
    Q_LayoutIntegracaoMonitoramento->setSql(fixedListSql(*c, "LAYOUT_INTEGRACAO"));
    Q_TipoMonitoramento = query("Q_TipoMonitoramento");
    Q_TipoMonitoramento->setSql(fixedListSql(*c, "TIPO_MONITORAMENTO"));

    Q_ClientesSafeTrace = query("Q_ClientesSafeTrace");
    Q_ClientesSafeTrace->setSql(safeTraceCustomersSql());
    // The query is not opened here; reopenSafeTraceCustomers opens it when the Safe Trace switch
    // is on.
    DS_ClientesSafeTrace = new platform::data::DataSource(Q_ClientesSafeTrace, this);
    DS_ClientesSafeTrace->setObjectName(QStringLiteral("DS_ClientesSafeTrace"));

    Q_PermissaoUsuario = query("Q_PermissaoUsuario");
    Q_PermissaoUsuario->setSql(QStringLiteral("SELECT * FROM KORVA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"));
    Q_BuscaCanalVendas = query("Q_BuscaCanalVendas");
    Q_BuscaCanalVendas->setSql(salesChannelSql());
}

const QVector<LookupInstance>& TabIntegracao::lookups() const
{
    return integracaoLookups();
}

// True while the host's row is in edit or insert state.
bool TabIntegracao::editing() const
{
    return host_.isEdit() || host_.isInsert();
}

void TabIntegracao::showStep(int step)
{
    switch (step) {
    case 1:
        // A code passed in another row is checked again in this one.
        lastCustomerType_ = {};
        // Both memories now hold a null code, so passed() is false and the next exit of either
        // field checks again.
        lastServiceType_ = {};
        break;
    case 4:
        // Read again when the regions are listed.
        Q_PermissaoUsuario->close();
        break;
    case 8:
        // A new row starts with the first route planner.
        if (host_.isInsert()) setRowValue(host_.row(), QStringLiteral("LAYOUT_EXPORTACAO_DADOS"), 1);
        break;
    // Before the page is built these lists are opened by buildPage, so these steps re-read them
    // only afterwards.
    case 13:
    case 34:
        // The fixed lists are read with the page that shows them.
        if (isBuilt())
            for (Query* list : {Q_LayoutIntegracao, Q_LayoutIntegracaoMonitoramento, Q_TipoMonitoramento}) {
                list->close();
                list->open();
            }
        break;
    case 32:
        if (isBuilt()) cbxLayoutIntegracaoCloseUp();
        break;
    // The column is read with toInt, so null or any value other than 1 counts as off.
    case 37: HabilitaIntegracaoSafeTrace(host_.rowValue(QStringLiteral("INTEGRA_SAFE_TRACE")).toInt() == 1); break;
    case 49:
        HabilitaIntegracaoMultiCTe(host_.rowValue(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).toInt() == 1);
        break;
    default: break;
    }
}

// Steps 1 and 3 return the result of their Multi CTe check through runSaveRule; every other step
// passes.
bool TabIntegracao::saveStep(int step)
{
    if (step == 1) return runSaveRule(host_, parameters::checkMultiCteCategories);
    if (step == 3) return runSaveRule(host_, parameters::checkMultiCteAccount);
    return true;
}

// False while the switch is off (query closed) even if customers are stored, and also when the
// list is empty.
bool TabIntegracao::safeTraceHasCustomers() const
{
    return Q_ClientesSafeTrace->isActive() && !Q_ClientesSafeTrace->isEmpty();
}

// While the page is built, the text in the ID_TIPO_CADASTRO edit is returned, so a value not yet
// posted is seen. Otherwise, or if that control is not a line edit, the row's CODIGO_TIPO_CADASTRO
// is returned.
QString TabIntegracao::registrationTypeText()
{
    if (isBuilt())
        if (auto* edit = qobject_cast<QLineEdit*>(controlOf(QStringLiteral("ID_TIPO_CADASTRO")))) return edit->text();
    return host_.rowValue(QStringLiteral("CODIGO_TIPO_CADASTRO")).toString();
}

// ---- the page ----

QWidget* TabIntegracao::addPage(const char* name, const QString& caption)
{
    // Every page goes into PageControl8, so buildPage must create it before adding any page.
    return EditorTab::addPage(PageControl8, name, caption);
}

void TabIntegracao::buildPage(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    PageControl8 = new QTabWidget(this);
    PageControl8->setObjectName(QStringLiteral("PageControl8"));
    layout->addWidget(PageControl8);

    TabSheet1 = addPage("TabSheet1", u("Sistema de Roteirização"));
    buildRouting(builder);
    TabSheet4 = addPage("TabSheet4", QStringLiteral("Sistema Monitoramento"));
    buildMonitoring(builder);
    TabSheet32 = addPage("TabSheet32", u("Safe Trace - Garantia Procedência"));
    buildSafeTrace(builder);
    tbsJCOM = addPage("tbsJCOM", QStringLiteral("JCOM"));
    buildJcom(builder);
    TabSheetIntegracaoPreCadastro = addPage("TabSheetIntegracaoPreCadastro", u("Integração Pré Cadastro Cliente"));
    buildPreRegistration(builder);
    tabMultiCTe = addPage("tabMultiCTe", QStringLiteral("Multi CTe"));
    buildMultiCte(builder);

    // Only lists that are not already active are opened here.
    for (Query* list : {Q_LayoutIntegracao, Q_LayoutIntegracaoMonitoramento, Q_TipoMonitoramento})
        if (!list->isActive()) list->open();
    // Showing the monitoring page re-evaluates which panels and service pages are visible.
    connect(PageControl8, &QTabWidget::currentChanged, this, [this] {
        // TabSheet4Show
        if (PageControl8->currentWidget() == TabSheet4) cbxLayoutIntegracaoCloseUp();
    });
}

}  // namespace editor
