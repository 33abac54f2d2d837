#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/common/PostingAccount.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"

#include <QTabWidget>

namespace editor {

using platform::data::u;

TabFaturamento::TabFaturamento(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetFaturamento"), QStringLiteral("Faturamento"), host, parent)
{
}

void TabFaturamento::showStep(int step)
{
    switch (step) {
    case 26:
        if (isBuilt()) selectFirstPages();
        break;
    case 52: {
        if (!host_.isInsert()) break;
        platform::data::Query& row = host_.row();
        row.fieldByName(QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA")).setValue(QStringLiteral("FUNDEINFRA / "));
        row.fieldByName(QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA")).setValue(20);
        row.fieldByName(QStringLiteral("VENCIMENTO_PROX_MES_FUNDEINFRA")).setValue(1);
        row.fieldByName(QStringLiteral("RECOLHIMENTO_FUNDEINFRA")).setValue(QStringLiteral("A"));
        break;
    }
    default: break;
    }
}

bool TabFaturamento::saveStep(int step)
{
    if (step != 2) return true;
    return checkPostingAccount(host_, "GERAR_CONTRIBUICAO_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
                               u("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório "
                                 "informar o campo \"Conta Contábil\"."),
                               u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"%1\"."),
                               QStringLiteral("Faturamento -> Fundeinfra"));
}

QString TabFaturamento::danfeText()
{
    if (isBuilt())
        if (auto* memo = qobject_cast<platform::ui::DBMemo*>(controlOf(QStringLiteral("DADOS_ADICIONAIS_DANFE")))) return memo->toPlainText();
    return host_.rowValue(QStringLiteral("DADOS_ADICIONAIS_DANFE")).toString();
}

void TabFaturamento::pageBuilt()
{
    selectFirstPages();
}

void TabFaturamento::selectFirstPages()
{
    PageControl4->setCurrentWidget(TabSheetEspecieSerie);
    PageControlNFe->setCurrentWidget(TabSheetNFeGeral);
}

void TabFaturamento::PageControl4Change()
{
    if (const std::function<void()> shown = pageShown_.value(PageControl4->currentWidget())) shown();
}

}  // namespace editor
