/*
 * Builds the "Frete" tab page and ties its code fields to the look-ups and exit handlers of
 * FreteLookups. buildPage stacks two tab sets in a 3-to-2 height split. The upper set holds the
 * CTRC freight pages: entries, exits, observation and CT-e. The lower set holds the natures of
 * operation and the closing of sales freight. Some pages are generated from caption paths, and the
 * rest are laid out field by field with PageForm. Once the page exists, pageBuilt adds the
 * enabling rules, attaches the own exits and sets the chart captions. showStep re-applies rules
 * and captions as the host moves through its steps.
 */
#include "editor/logistics/frete/TabFrete.h"

#include "editor/common/PageForm.h"
#include "editor/logistics/frete/FreteLookups.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

TabFrete::TabFrete(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheet6"), QStringLiteral("Frete"), host, parent) {}

// Every TabFrete object uses the same static instance table.
const QVector<LookupInstance>& TabFrete::lookups() const
{
    return freteLookups();
}

void TabFrete::showStep(int step)
{
    // Each case only refreshes state. Cases 9 and 20 touch widgets, so they wait for isBuilt,
    // because those members are null before buildPage.
    switch (step) {
    case 7: rules().apply(QStringLiteral("UTILIZA_CTE")); break;
    case 9:
        if (isBuilt()) PageControlFreteCTRC->setCurrentWidget(TabSheetEntradasCTRC);
        break;
    case 20:
        if (isBuilt()) applyChartCaptions();
        break;
    case 37:
        // Re-applies both closing rules, so the delivery-fee expense and the planned/realised
        // fields follow the current values of their checkboxes.
        rules().apply(QStringLiteral("TAXA_ENTREGA_SETOR"));
        rules().apply(QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO"));
        break;
    default: break;
    }
}

void TabFrete::applyChartCaptions()
{
    // Any non-zero unified chart gives the account captions. With it set, the label of
    // EMPENHO_RECEBER_FE_FRETE reads "Conta Contábil Fora do Estado"; otherwise it reads "Empenho
    // Fora do Estado".
    const bool accounts = host_.unifiedChart() != 0;
    const struct {
        const char* column;
        const char* account;
        const char* commitment;
    } captions[] = {
        {"EMPENHO_FRETE", "Conta Contábil", "Empenho"},
        {"EMPENHO_RECEBER_DE_FRETE", "Conta Contábil Dentro do Estado", "Empenho Dentro do Estado"},
        {"EMPENHO_RECEBER_FE_FRETE", "Conta Contábil Fora do Estado", "Empenho Fora do Estado"},
    };
    // Columns whose label the builder did not create are skipped.
    for (const auto& c : captions)
        if (QLabel* label = host_.pageBuilder().labelOf(QString::fromLatin1(c.column))) label->setText(u(accounts ? c.account : c.commitment));
}

QString TabFrete::captionOf(const char* column) const
{
    const QLabel* label = host_.pageBuilder().labelOf(QString::fromLatin1(column));
    // Read at call time, so an exit's message uses the label text of that moment. A column without
    // a label gives an empty caption.
    return label ? label->text() : QString();
}

// ---- the page ----

void TabFrete::buildPage(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    GroupBoxFreteCTRC = new QGroupBox(QStringLiteral("Frete CTRC"), this);
    GroupBoxFreteCTRC->setObjectName(QStringLiteral("GroupBoxFreteCTRC"));
    auto* ctrc = new QVBoxLayout(GroupBoxFreteCTRC);
    PageControlFreteCTRC = new QTabWidget(GroupBoxFreteCTRC);
    PageControlFreteCTRC->setObjectName(QStringLiteral("PageControlFreteCTRC"));
    ctrc->addWidget(PageControlFreteCTRC, 1);
    // Tabs are added in call order, so entries, exits, observation and CT-e appear in that order.
    buildEntries();
    buildExits();
    TabSheetObservacaoCTRC = addGeneratedPage(PageControlFreteCTRC, "TabSheetObservacaoCTRC", u("Observação"),
                                              {QStringLiteral("Frete CTRC"), u("Observação")});
    buildElectronicBill(builder);
    QLabel* none = nullptr;
    // The per-company CTRC control sits below the tabs, inside the group.
    ctrc->addWidget(builder.createControl(QStringLiteral("CONTROLA_CTRC_EMPRESA"), GroupBoxFreteCTRC, none));
    // This stretch of 3 weighs against the stretch of 2 given to the lower tab set.
    layout->addWidget(GroupBoxFreteCTRC, 3);

    PageControl10 = new QTabWidget(this);
    PageControl10->setObjectName(QStringLiteral("PageControl10"));
    TabSheetNaturezaCTRC = addGeneratedPage(PageControl10, "TabSheetNaturezaCTRC", u("Natureza Operação - CTRC"),
                                            {u("Natureza Operação - CTRC")});
    TabSheetNaturezaNotaEntrada = addGeneratedPage(PageControl10, "TabSheetNaturezaNotaEntrada", u("Natureza Operação - Nota de Entrada"),
                                                   {u("Natureza Operação - Nota de Entrada")});
    buildFreightClosing(builder);
    layout->addWidget(PageControl10, 2);

    // Both tab sets open on pages created above. This comes last because those page pointers are
    // only set by the build calls.
    PageControlFreteCTRC->setCurrentWidget(TabSheetEntradasCTRC);
    PageControl10->setCurrentWidget(tabFechamentoFreteVenda);
}

void TabFrete::buildEntries()
{
    TabSheetEntradasCTRC = addPage(PageControlFreteCTRC, "TabSheetEntradasCTRC", QStringLiteral("Entradas - CTRC"));
    auto* layout = new QVBoxLayout(TabSheetEntradasCTRC);
    PageControlEntradasCTRC = new QTabWidget(TabSheetEntradasCTRC);
    PageControlEntradasCTRC->setObjectName(QStringLiteral("PageControlEntradasCTRC"));
    layout->addWidget(PageControlEntradasCTRC);
    // Each generated page gets its caption path from the group down to itself, for example Frete
    // CTRC / Entradas - CTRC / Títulos a Pagar.
    const QStringList entries = {QStringLiteral("Frete CTRC"), QStringLiteral("Entradas - CTRC")};
    TabSheetTitulosPagar = addGeneratedPage(PageControlEntradasCTRC, "TabSheetTitulosPagar", u("Títulos a Pagar"),
                                            entries + QStringList{u("Títulos a Pagar")});
    TabSheetNotasEntrada =
        addGeneratedPage(PageControlEntradasCTRC, "TabSheetNotasEntrada", QStringLiteral("Notas de Entrada"), entries + QStringList{QStringLiteral("Notas de Entrada")});
}

void TabFrete::buildExits()
{
    TabSheetSaidasCTRC = addPage(PageControlFreteCTRC, "TabSheetSaidasCTRC", u("Saídas - CTRC"));
    auto* layout = new QVBoxLayout(TabSheetSaidasCTRC);
    PageControlSaidasCTRC = new QTabWidget(TabSheetSaidasCTRC);
    PageControlSaidasCTRC->setObjectName(QStringLiteral("PageControlSaidasCTRC"));
    layout->addWidget(PageControlSaidasCTRC);
    const QStringList exits = {QStringLiteral("Frete CTRC"), u("Saídas - CTRC")};
    TabSheetTituloReceber = addGeneratedPage(PageControlSaidasCTRC, "TabSheetTituloReceber", QStringLiteral("Título a Receber"),
                                             exits + QStringList{u("Título a Receber")});
    TabSheetNotasSaida =
        addGeneratedPage(PageControlSaidasCTRC, "TabSheetNotasSaida", u("Notas de Saída"), exits + QStringList{u("Notas de Saída")});
}

void TabFrete::buildElectronicBill(PageBuilder& builder)
{
    TabSheetCTe = addPage(PageControlFreteCTRC, "TabSheetCTe", QStringLiteral("CT-e"));
    // The CT-e page scrolls; its content widget holds the form and the settings box.
    QWidget* content = PageBuilder::scrollingContent(TabSheetCTe);
    auto* layout = new QVBoxLayout(content);

    PageForm top(builder, new QWidget(content));
    top.add("UTILIZA_CTE");
    top.add("OBRIGATORIO_MOTORISTA_CTE");
    top.add("OBRIGATORIO_VEICULO_CTE");
    top.add("EMITENTE_ID_ENTIDADE");
    // The instruction is typed in capitals.
    top.add("CODIGO_INSTRUCAO_COBRANCA");
    // Only when the control is a QLineEdit. textEdited fires only for user edits, so the setText
    // below does not trigger the hook again.
    if (auto* instruction = qobject_cast<QLineEdit*>(builder.controlOf(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))))
        connect(instruction, &QLineEdit::textEdited, instruction, [instruction](const QString& text) {
            const QString upper = text.toUpper();
            // Text that is already upper case is left alone, so typing does not reset it.
            if (upper == text) return;
            // The cursor position is saved and restored around setText.
            const int cursor = instruction->cursorPosition();
            instruction->setText(upper);
            instruction->setCursorPosition(cursor);
        });
    layout->addWidget(top.page());

    // The transmission settings, used only while freight bills are electronic.
    GroupBoxCTe = new QGroupBox(content);
    // The UTILIZA_CTE rule in pageBuilt targets this box by this object name.
    GroupBoxCTe->setObjectName(QStringLiteral("GroupBoxCTe"));
    auto* columns = new QHBoxLayout(GroupBoxCTe);
    PageForm versions(builder, new QWidget(GroupBoxCTe));
    versions.add("VERSAO_PROCESSO_CTE");
    versions.add("VERSAO_LAYOUT_CTE");
    versions.add("MODELO_CTE");
    versions.add("IMPRIME_DACTE_CONFERENCIA");
    columns->addWidget(versions.page(), 0, Qt::AlignTop);
    QLabel* none = nullptr;
    // The environment group is laid out in one column; a control of any other type is not added to
    // the layout.
    if (auto* environment = qobject_cast<platform::ui::DBRadioGroup*>(
            builder.createControl(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE"), GroupBoxCTe, none))) {
        environment->setColumns(1);
        columns->addWidget(environment, 0, Qt::AlignTop);
    }
    GroupBoxSerieCTe = new QGroupBox(QStringLiteral("Série Frete CT-e"), GroupBoxCTe);
    GroupBoxSerieCTe->setObjectName(QStringLiteral("GroupBoxSerieCTe"));
    PageForm series(builder, GroupBoxSerieCTe);
    // The series field is kept narrow, at most 70 pixels wide.
    if (QWidget* number = series.add("SERIE_CTE")) number->setMaximumWidth(70);
    columns->addWidget(GroupBoxSerieCTe, 0, Qt::AlignTop);
    columns->addStretch(1);
    layout->addWidget(GroupBoxCTe);
    layout->addStretch(1);
}

void TabFrete::buildFreightClosing(PageBuilder& builder)
{
    tabFechamentoFreteVenda = addPage(PageControl10, "tabFechamentoFreteVenda", QStringLiteral("Fechamento Frete de Venda"));
    QWidget* content = PageBuilder::scrollingContent(tabFechamentoFreteVenda);
    // Two columns of equal stretch: the closing fields on the left, and the fee and
    // planned/realised boxes stacked on the right.
    auto* columns = new QHBoxLayout(content);

    PageForm closing(builder, new QWidget(content));
    closing.add("ID_CATEGORIA_VIAGEM");
    closing.add("SEQUENCIAL_TIPO_DESPESA");
    closing.add("SEQUENCIAL_TIPO_DESPESA_DESCAR");
    closing.add("ID_AUTO_TEXTO_LOGISTICA");
    closing.add("FRETE_RPA");
    closing.add("PESO_BRUTO_NOTA_FRETE");
    closing.add("VALIDA_CANHOTO_FRETE");
    columns->addWidget(closing.page(), 1, Qt::AlignTop);

    auto* boxes = new QVBoxLayout;
    GroupBoxTaxaEntrega = new QGroupBox(content);
    GroupBoxTaxaEntrega->setObjectName(QStringLiteral("GroupBoxTaxaEntrega"));
    PageForm fee(builder, GroupBoxTaxaEntrega);
    // The TAXA_ENTREGA_SETOR rule makes DESPESA_TAXA_ENTREGA read-only while it is off.
    fee.add("TAXA_ENTREGA_SETOR");
    fee.add("DESPESA_TAXA_ENTREGA");
    boxes->addWidget(GroupBoxTaxaEntrega);

    GroupBoxFretePrevistoRealizado = new QGroupBox(content);
    GroupBoxFretePrevistoRealizado->setObjectName(QStringLiteral("GroupBoxFretePrevistoRealizado"));
    PageForm planned(builder, GroupBoxFretePrevistoRealizado);
    // The VALIDAR_FRETE_PREV_REALIZADO rule enables the three fields added after it.
    planned.add("VALIDAR_FRETE_PREV_REALIZADO");
    planned.add("CATEGORIA_ENTRADA_FRETE");
    planned.add("TIPO_DESPESA_COMPLEMENTO");
    planned.add("APROVAR_FRETE_DIVERGENTE");
    LabelFretePendente = new QLabel(u("Os Títulos a Pagar referentes ao CT-e´s lançados na categoria acima ficarão pendentes até a "
                                      "efetivação do fechamento do frete"),
                                    GroupBoxFretePrevistoRealizado);
    LabelFretePendente->setObjectName(QStringLiteral("LabelFretePendente"));
    LabelFretePendente->setWordWrap(true);
    // The note spans a full form row below the fields and wraps.
    planned.layout()->addRow(LabelFretePendente);
    boxes->addWidget(GroupBoxFretePrevistoRealizado);
    boxes->addStretch(1);
    columns->addLayout(boxes, 1);
}

void TabFrete::attachOwnExits()
{
    // The host's row is captured by pointer, so each exit works on the row as it stands when the
    // exit runs.
    Query* row = &host_.row();
    // Only DBEdit controls get a handler. Assigning onExit replaces whatever the edit held; a
    // column without such a control is left untouched.
    const auto own = [this, row](const char* column, std::function<void(Query&)> exit) {
        if (auto* edit = qobject_cast<platform::ui::DBEdit*>(controlOf(QString::fromLatin1(column))))
            edit->onExit = [row, exit = std::move(exit)] { exit(*row); };
    };
    for (const char* column : {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL_RECEBER"}) {
        // company binds to an element of the static table, so the lambda's reference stays valid
        // after the loop ends.
        const LookupInstance& company = freteLookup(QString::fromLatin1(column));
        own(column, [&company](Query& r) { localCompanyExit(company, r); });
    }
    const LookupInstance& agent = freteLookup(QStringLiteral("CODIGO_AGENTE_RECEBER_FRETE"));
    own("CODIGO_AGENTE_RECEBER_FRETE", [&agent](Query& r) { agentExit(agent, r); });
    // Handlers that need no instance are passed directly as functions of the row.
    own("EMITENTE_ID_ENTIDADE", emitterExit);
    own("CODIGO_INSTRUCAO_COBRANCA", collectionInstructionExit);
    own("SEQUENCIAL_TIPO_DESPESA_DESCAR", unloadingExpenseExit);
    own("DESPESA_TAXA_ENTREGA", deliveryFeeExpenseExit);
    own("ID_AUTO_TEXTO_LOGISTICA", logisticsEmailTextExit);
    // Captions are read when the exit runs, not when it is attached.
    own("CATEGORIA_ENTRADA_FRETE", [this](Query& r) { plannedEntryCategoryExit(r, captionOf("CATEGORIA_ENTRADA_FRETE")); });
    own("TIPO_DESPESA_COMPLEMENTO", [this](Query& r) { complementExpenseExit(r, captionOf("TIPO_DESPESA_COMPLEMENTO")); });
}

}  // namespace editor
