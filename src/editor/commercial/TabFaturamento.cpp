/*
 * A record editor tab for billing. On a new row at show step 52 it fills default values for the
 * Fundeinfra fields, and at save step 2 it requires a posting account and cost object when
 * Fundeinfra generation is on. Its DANFE text comes from the memo control while the tab is built,
 * otherwise from the stored row.
 */
#include "editor/commercial/TabFaturamento.h"

#include "editor/common/PostingAccount.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"

namespace editor {

TabFaturamento::TabFaturamento(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetFaturamento"), QStringLiteral("Faturamento"), host, parent)
{
}

void TabFaturamento::showStep(int step)
{
    // Defaults are written only for an inserted row, so the values of an edited row are never
    // overwritten.
    if (step != 52 || !host_.isInsert()) return;
    platform::data::Query& row = host_.row();
    row.fieldByName(QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA")).setValue(QStringLiteral("FUNDEINFRA / "));
    row.fieldByName(QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA")).setValue(20);
    row.fieldByName(QStringLiteral("VENCIMENTO_PROX_MES_FUNDEINFRA")).setValue(1);
    row.fieldByName(QStringLiteral("RECOLHIMENTO_FUNDEINFRA")).setValue(QStringLiteral("A"));
}

bool TabFaturamento::saveStep(int step)
{
    // Every save step other than 2 passes.
    if (step != 2) return true;
    return checkPostingAccount(host_, "GERAR_CONTRIBUICAO_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
                               QString::fromUtf8("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório "
                                                 "informar o campo \"Conta Contábil\"."),
                               QString::fromUtf8("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"%1\"."),
                               QStringLiteral("Faturamento -> Fundeinfra"));
}

QString TabFaturamento::danfeText()
{
    // The memo holds any text typed but not yet posted. The stored value is used when the tab is
    // not built or the control is not a DBMemo.
    if (isBuilt())
        if (auto* memo = qobject_cast<platform::ui::DBMemo*>(controlOf(QStringLiteral("DADOS_ADICIONAIS_DANFE")))) return memo->toPlainText();
    return host_.rowValue(QStringLiteral("DADOS_ADICIONAIS_DANFE")).toString();
}

}  // namespace editor
