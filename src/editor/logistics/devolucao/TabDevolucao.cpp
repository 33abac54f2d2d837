/*
 * Builds and drives the "Devolução Nota de Saída" tab. buildPage lays out two columns of data
 * controls: the return flags and the two cancellation group boxes on the left, compensation and
 * weight loss on the right. pageBuilt then wires the leave handlers and the show rule, and locks
 * the cancellation fields. Locking reads the host's current row, so it runs once after the build
 * and again from showStep, and only while the page exists.
 */
#include "editor/logistics/devolucao/TabDevolucao.h"

#include "editor/common/EnablingRules.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Text.h"
#include "platform/ui/DataControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace editor {

using platform::data::u;

namespace {

// The three cancellation fields: once stored, they stay as they are.
const char* const kCancellation[] = {"INSTRUCAO_COB_CANCELAMENTO", "OCORRENCIA_PAGAR_CANCELAMENTO", "ESPECIE_COMISSAO_CANCELAMENTO"};

}  // namespace

// The object name and caption go to EditorTab; no widget is made here, since they come from
// buildPage.
TabDevolucao::TabDevolucao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetDevolucao"), u("Devolução Nota de Saída"), host, parent)
{
}

void TabDevolucao::showStep(int step)
{
    // Only step 28 reacts. isBuilt guards it because before the build there are no controls to
    // lock, and pageBuilt does the first locking itself.
    if (step == 28 && isBuilt()) lockCancellationFields();
}

void TabDevolucao::lockCancellationFields()
{
    for (const char* column : kCancellation) {
        QWidget* edit = controlOf(QString::fromLatin1(column));
        // The commission species is judged by CODIGO_ESPECIE_CREDITO, not by its own column; the
        // pointer comparison matches because column walks that same array.
        const QString shown = column == kCancellation[2] ? QStringLiteral("CODIGO_ESPECIE_CREDITO") : QString::fromLatin1(column);
        // A zero names no instruction, occurrence or species: the field is still to be filled.
        const QString value = host_.rowValue(shown).toString().trimmed();
        // Open on empty or zero, closed otherwise: " 0 " trims to "0" and stays open, "15" closes
        // the field, and a null row value reads as an empty string.
        setControlEnabled(edit, value.isEmpty() || value == QLatin1String("0"));
    }
}

void TabDevolucao::buildPage(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(this);
    auto* columns = new QHBoxLayout(content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Both columns get stretch 1, so they share the width equally.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* main = new QWidget(content);
    PageForm m(builder, main);
    m.add("ABATIMENTO_TITULO_DEVOLUCAO");
    m.add("CODIGO_BAIXA_DEVOLUCAO");
    m.add("INCLUIR_NOTA_DEV_REG_ENTRADA");
    m.add("INCLUIR_FRETES");
    m.add("RASTREABILIDADE_REFATURAMENTO");
    m.add("PERMITE_NFE_NAO_AUTORIZADA_DEV");
    m.add("GERA_DESC_TIT_ACORDO_COMERCIAL");
    m.add("EXPEDIR_COM_UMA_DEV_PENDENTE");
    m.add("ADD_BO_INFORM_ADICIONAIS_NFE");
    left->addWidget(main);

    // Each box is named as well as titled, so it can be reached by object name.
    const auto group = [&](const QString& title, const char* name) {
        auto* box = new QGroupBox(title, content);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    QGroupBox* receivable = group(u("Cancelamento Abatimento Concedido (Titulo Receber)"), "GroupBoxCancelamentoReceber");
    PageForm(builder, receivable).add("INSTRUCAO_COB_CANCELAMENTO");
    left->addWidget(receivable);
    QGroupBox* payable = group(u("Cancelamento Abatimento Concedido (Titulo Pagar)"), "GroupBoxCancelamentoPagar");
    PageForm p(builder, payable);
    p.add("OCORRENCIA_PAGAR_CANCELAMENTO");
    p.add("ESPECIE_COMISSAO_CANCELAMENTO");
    left->addWidget(payable);
    left->addStretch(1);

    QGroupBox* compensation = group(u("Compensação Financeira (Encontro de Contas)"), "GroupBoxCompensacao");
    PageForm c(builder, compensation);
    c.add("CONTA_COMPENSACAO_DEV");
    c.add("TIPO_BAIXA_COMPEN_DEV_RECEBER");
    c.add("TIPO_BAIXA_COMPEN_DEV_PAGAR");
    right->addWidget(compensation);
    QGroupBox* weight = group(QStringLiteral("Quebra Peso"), "GroupBoxQuebraPeso");
    PageForm(builder, weight).addWithUnit("LIMITE_QUEBRA_PESO", QStringLiteral("KG"));
    right->addWidget(weight);
    right->addStretch(1);
}

void TabDevolucao::pageBuilt()
{
    const auto exitOf = [this](const char* column, std::function<void()> handler) {
        // Only a control that resolves to a DataControl gets the handler; any other column is left
        // without one.
        if (auto* control = platform::ui::DataControl::of(controlOf(QString::fromLatin1(column)))) control->onExit = std::move(handler);
    };
    exitOf("INSTRUCAO_COB_CANCELAMENTO", [this] { instrucaoCancelamentoExit(); });
    exitOf("OCORRENCIA_PAGAR_CANCELAMENTO", [this] { ocorrenciaPagarExit(); });
    exitOf("ESPECIE_COMISSAO_CANCELAMENTO", [this] { especieCreditoExit(); });
    exitOf("CONTA_COMPENSACAO_DEV", [this] { contaBancariaExit(); });
    // Both settlement-type fields share one handler; true marks the receivable side, false the
    // payable one.
    exitOf("TIPO_BAIXA_COMPEN_DEV_RECEBER", [this] { tipoBaixaCompensacaoExit(true); });
    exitOf("TIPO_BAIXA_COMPEN_DEV_PAGAR", [this] { tipoBaixaCompensacaoExit(false); });
    // "Tipo Baixa" is kept while hidden: unchecking the abatement only hides it.
    rules().add({QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO"), {QStringLiteral("CODIGO_BAIXA_DEVOLUCAO")}, RuleEffect::Show});
    // Runs last, once every control exists, so the cancellation fields open or close to match the
    // loaded row.
    lockCancellationFields();
}

}  // namespace editor
