// The "ICMS" tab's rules: the receivable of the advance as enabling rules, and the
// handlers of the code fields whose look-up decides more than a description (the guide's
// supplier, the commitment and the advance account with their cost objects).

#include "editor/commercial/icms/IcmsLookups.h"
#include "editor/commercial/icms/TabICMS.h"
#include "editor/common/AccountCostObject.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Row column names shared by the rules and the handlers. kConta is the column the advance-account
// handlers read, not the column of the field they are hooked to.
const QString kFornecedor = QStringLiteral("FORNECEDOR_ICMS");
const QString kEmpenho = QStringLiteral("EMPENHO_ICMS");
const QString kObjeto = QStringLiteral("OBJETO_CUSTO_ICMS");
const QString kConta = QStringLiteral("CONTA");
const QString kObjetoAnt = QStringLiteral("OBJETO_CUSTO_ICMSST_ANT");
const QString kIncluiReceber = QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER");
const QString kTituloSeparado = QStringLiteral("GERAR_TITULO_RECEBER_SEPARADO");

// Null or whitespace-only counts as empty, so " " skips the handlers the same way an empty code
// does.
bool isBlank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// A linear search of icmsLookups(). A column with no entry throws DatabaseError instead of
// returning a default, so every handler's column must be listed there.
const LookupInstance& instanceOf(const QString& codeColumn)
{
    for (const LookupInstance& i : icmsLookups())
        if (i.codeColumn == codeColumn) return i;
    throw platform::data::DatabaseError(QStringLiteral("ICMS: no look-up for ") + codeColumn);
}

// Rows already in Edit or Insert are left as they are, so the setRowValue calls that follow can
// rely on an editable row.
void editRow(Query& row)
{
    if (row.state() != platform::data::DataSetState::Edit && row.state() != platform::data::DataSetState::Insert) row.edit();
}

}  // namespace

// Two rules, from the receivable flag down to the due day. The second one's targets exist only
// while the first leaves GERAR_TITULO_RECEBER_SEPARADO on.
void TabICMS::declareRules()
{
    // The separate receivable only for an advance that goes to the receivable at all.
    rules().add({.column = kIncluiReceber,
                 .targets = {kTituloSeparado},
                 .when =
                     [this](const Query& row) {
                         QWidget* box = controlOf(kIncluiReceber);
                         // A null control, before the page exists, or a disabled one counts as off
                         // even when the stored value is 1.
                         return row.fieldByName(kIncluiReceber).asInt() == 1 && box && box->isEnabled();
                     },
                 .changed =
                     [this](Query& row, bool on) {
                         // Only a switch to off while the editor window is visible resets the
                         // separate-title flag. Applying the rule while the window is hidden never
                         // writes to the row.
                         if (on || !host_.ownerWindow()->isVisible()) return;
                         editRow(row);
                         setRowValue(row, kTituloSeparado, 0);
                     }});
    // clearWhenOff also empties DIA_VENCIMENTO_TITULO when the separate title is turned off, not
    // only hiding it.
    rules().add({.column = kTituloSeparado,
                 .targets = {QStringLiteral("DIA_VENCIMENTO_TITULO")},
                 .effect = RuleEffect::Show,
                 .clearWhenOff = true});
}

// Each hook is set only when field() finds a CodeLookupField for the column. These handlers
// replace the field's exit or search callback.
void TabICMS::hookCodeFields()
{
    if (platform::ui::CodeLookupField* f = field(kFornecedor)) f->codeEdit()->onExit = [this] { FornecedorExit(); };
    if (platform::ui::CodeLookupField* f = field(kEmpenho)) f->codeEdit()->onExit = [this] { EmpenhoExit(); };
    if (platform::ui::CodeLookupField* f = field(kObjeto)) f->onSearch = [this] { return ObjetoCustoSearch(); };
    if (platform::ui::CodeLookupField* f = field(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"))) {
        f->onSearch = [this] { return ContaSearch(); };
        f->codeEdit()->onExit = [this] { ContaExit(); };
    }
    if (platform::ui::CodeLookupField* f = field(kObjetoAnt)) f->onSearch = [this] { return ObjetoCustoAntSearch(); };
}

void TabICMS::FornecedorExit()
{
    Query& row = host_.row();
    // An empty code skips both the look-up and the refusal.
    if (isBlank(row.fieldByName(kFornecedor).value())) return;
    // Found and active: its name, and its entity must be active (refused in place when not).
    runLookupExit(instanceOf(kFornecedor), row);
    // The look-up fills the name only for a supplier that passes the instance's SITUACAO
    // condition. A name still null here means none did, so the name is cleared, then the code,
    // then the error is shown.
    if (!row.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR_ICMS")).isNull()) return;
    // Not found or not active: cleared, and the user moves on.
    setRowValue(row, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR_ICMS"), QVariant());
    setRowValue(row, kFornecedor, QVariant());
    platform::ui::showError(QStringLiteral("Fornecedor inexistente ou inativo!"));
}

void TabICMS::EmpenhoExit()
{
    Query& row = host_.row();
    // Read before runLookupExit, so the account rule below receives the code as the user left it.
    const QVariant commitment = row.fieldByName(kEmpenho).value();
    if (isBlank(commitment)) return;
    runLookupExit(instanceOf(kEmpenho), row);
    if (host_.unifiedChart() == 1) verifica_conta_contabil(commitment);
}

QVariant TabICMS::ObjetoCustoSearch()
{
    // Example: an account with a cost centre and 3 linked objects is Free and its search is
    // filtered by that account. With 1 object it is Locked, so the search returns nothing. Without
    // a cost centre it is also Locked.
    const bool unified = host_.unifiedChart() == 1;
    if (unified) {
        verifica_conta_contabil(host_.rowValue(kEmpenho));
        // The commitment's single cost object was just taken: nothing is left to choose.
        if (objectState_ == CostObjectState::Locked) return {};
    }
    const QVariant account = unified && Q_ContaContabil.possuiObjetoCusto > 1 ? Q_ContaContabil.codigoContaContabil : QVariant();
    return openWordSearch(costObjectSearch(account, u("o.codigo_objeto_custo \"Código\", o.descricao \"Objeto de Custo\"")), 1, 2, 2);
}

QVariant TabICMS::ContaSearch()
{
    // Posting accounts of the row's company.
    return openWordSearch(postingAccountSearch(host_.company()), 2, 2, 1);
}

void TabICMS::ContaExit()
{
    Query& row = host_.row();
    const QVariant conta = row.fieldByName(kConta).value();
    // Emptying the account also empties its cost object, that object's name and the account's
    // name, so no object stays tied to a removed account.
    if (isBlank(conta)) {
        editRow(row);
        for (const char* column : {"OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT", "NOME_CONTA_ICMS_ANT"})
            setRowValue(row, QString::fromLatin1(column), QVariant());
        return;
    }
    // The account rule runs before the checks below. The description is written before them too,
    // so a refused account still shows its name.
    if (host_.unifiedChart() == 1) verifica_conta_contabil_st_antecipado(conta);
    const QString table = QStringLiteral("KORVA_FIS.CONTA_CONTABIL");
    setRowValue(row, QStringLiteral("NOME_CONTA_ICMS_ANT"), session::BuscaValor(table, QStringLiteral("Descricao"), kConta, conta));
    // Each refusal warns, puts focus back on the account edit and throws Abort, which stops at the
    // first failing check.
    const auto refuse = [this](const QString& message) {
        platform::ui::showWarning(message);
        if (QWidget* edit = controlOf(kConta)) edit->setFocus();
        throw platform::data::Abort();
    };
    if (session::BuscaValor(table, QStringLiteral("ATIVA"), kConta, conta).toInt() != 1) refuse(QStringLiteral("Conta Desativada!!"));
    if (session::BuscaValor(table, QStringLiteral("VISIVEL_FINANCEIRO"), kConta, conta).toInt() != 1)
        refuse(u("Conta não permitida para Financeiro!!"));
}

// Same choice as ObjetoCustoSearch for the advance account. The extra argument passes the code
// column as a third value, and the search's columns list the description first.
QVariant TabICMS::ObjetoCustoAntSearch()
{
    const bool unified = host_.unifiedChart() == 1;
    if (unified) {
        verifica_conta_contabil_st_antecipado(host_.rowValue(kConta));
        if (advanceObjectState_ == CostObjectState::Locked) return {};
    }
    const QString columns = u("o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\"");
    // Q_ContaContabilAnt was just set by the rule in unified mode. The null check covers the other
    // path, where it may never have been set.
    if (unified && Q_ContaContabilAnt && Q_ContaContabilAnt->possuiObjetoCusto > 1)
        return openWordSearch(costObjectSearch(Q_ContaContabilAnt->codigoContaContabil, columns, QStringLiteral("o.codigo_objeto_custo")),
                              2, 2, 1);
    return openWordSearch(costObjectSearch(QVariant(), columns), 2, 2, 1);
}

}  // namespace editor
