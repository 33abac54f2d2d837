/*
 * Keeps the Integração tab's list of Safe Trace customers and answers the host's show and save
 * steps. The constructor only prepares the query and its data source on the host's connection. At
 * step 37, showStep reopens the query only while the row's INTEGRA_SAFE_TRACE is 1, and
 * safeTraceHasCustomers reads that result. saveStep checks the Multi CTe categories at step 1 and
 * passes step 3 to checkPostingAccount; any other step passes.
 */
#include "editor/integration/TabIntegracao.h"

#include "editor/common/PostingAccount.h"
#include "editor/shell/TabHost.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/data/Text.h"

#include <QLineEdit>

namespace editor {

namespace {

using platform::data::u;

}  // namespace

TabIntegracao::TabIntegracao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("tabRoteirizacao"), u("Integração"), host, parent)
{
    // The query and data source are children of the tab and go with it; the statement is set here
    // but not opened.
    Q_ClientesSafeTrace = new platform::data::Query(&host.connection(), this);
    Q_ClientesSafeTrace->setObjectName(QStringLiteral("Q_ClientesSafeTrace"));
    Q_ClientesSafeTrace->setSql(QStringLiteral("SELECT codigo_cliente, cgc, razao_social\n"
                                               "  FROM korva_fin.cliente\n"
                                               " WHERE ativo_safe_trace = 1\n"
                                               " ORDER BY razao_social ASC"));
    DS_ClientesSafeTrace = new platform::data::DataSource(Q_ClientesSafeTrace, this);
    DS_ClientesSafeTrace->setObjectName(QStringLiteral("DS_ClientesSafeTrace"));
}

void TabIntegracao::showStep(int step)
{
    if (step != 37) return;
    // The customers of the Safe Trace integration, while it is on.
    Q_ClientesSafeTrace->close();
    // Closing first means that with the switch off the query stays closed, so a list from an
    // earlier showing is not kept.
    if (host_.rowValue(QStringLiteral("INTEGRA_SAFE_TRACE")).toInt() == 1) Q_ClientesSafeTrace->open();
}

bool TabIntegracao::saveStep(int step)
{
    if (step == 1) {
        const double category = host_.rowValue(QStringLiteral("MULTICTE_CATEGORIA")).toDouble();
        if (host_.rowValue(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).toInt() == 1
            && (category <= 0 || host_.rowValue(QStringLiteral("MULTICTE_COMP_CATEGORIA")).toDouble() <= 0)) {
            platform::ui::showWarning(u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
                                        "\"Categoria CTe\" e \"Categoria CTe Complementar\"."));
            // Focus goes to the first empty category: with category 5 and complement 0 it lands on
            // MULTICTE_COMP_CATEGORIA, with category 0 on MULTICTE_CATEGORIA.
            host_.focusColumn(category > 0 ? QStringLiteral("MULTICTE_COMP_CATEGORIA") : QStringLiteral("MULTICTE_CATEGORIA"));
            return false;
        }
    } else if (step == 3) {
        // The check's result is returned as is, so a false from it stops the save just as step 1's
        // does.
        return checkPostingAccount(host_, "ATIVAR_INTEGRACAO_MULTI_CTE", "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                                   u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta Contábil\"."),
                                   u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"%1\"."),
                                   u("Integração -> Multi CTe"));
    }
    return true;
}

bool TabIntegracao::safeTraceHasCustomers() const
{
    // A closed query counts as having no customers, so this is false whenever the query is not
    // open.
    return Q_ClientesSafeTrace->isActive() && !Q_ClientesSafeTrace->isEmpty();
}

QString TabIntegracao::registrationTypeText()
{
    // Once the page is built the edit's text wins, so a code still being typed is read as shown;
    // before that the row's CODIGO_TIPO_CLIENTE is used.
    if (isBuilt())
        if (auto* edit = qobject_cast<QLineEdit*>(controlOf(QStringLiteral("ID_TIPO_CADASTRO")))) return edit->text();
    return host_.rowValue(QStringLiteral("CODIGO_TIPO_CADASTRO")).toString();
}

}  // namespace editor
