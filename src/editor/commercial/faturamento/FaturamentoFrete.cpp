// The "Frete" page of the "Faturamento" tab: how freight reaches the invoice ("Geral") and
// the freight modalities of the electronic invoice ("Modalidade").

#include "editor/commercial/faturamento/TabFaturamento.h"
#include "editor/commercial/faturamento/U_ParametrosVendaDetalheModalidadeFrete.h"

#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Only the Edit and Insert states count, so the rules below never write to a row that is in Browse
// or any other state.
bool editing(const Query& row)
{
    return row.state() == platform::data::DataSetState::Edit || row.state() == platform::data::DataSetState::Insert;
}

// A column that is missing, null or holds any value other than exactly 1 counts as unchecked, so
// 0, 2 and 0.5 all read as false.
bool checked(const Query& row, const char* column)
{
    const platform::data::Field* f = row.findField(QString::fromLatin1(column));
    return f && !f->isNull() && f->asFloat() == 1;
}

}  // namespace

// Must run before buildFreight, which binds DS_ModalidadePadrao and DS_ModalidadeFrete and opens
// both queries.
void TabFaturamento::createFreightQueries()
{
    platform::data::Connection* c = &host_.connection();
    Q_ModalidadePadrao = new Query(c, this);
    Q_ModalidadePadrao->setObjectName(QStringLiteral("Q_ModalidadePadrao"));
    // The default-modality list offers only codes 0, 1, 2, 3, 4 and 9, the same set checkModality
    // accepts. The code is passed through the dialect's asText so the combo matches on its text
    // form. The label is cut to 120 characters.
    Q_ModalidadePadrao->setSql(u("SELECT %1 CODIGO_MODALIDADE_FRETE,\n"
                                 "       SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESC_MODALIDADE\n"
                                 "  FROM KORVA_FIS.MODALIDADE_FRETE_NFE\n"
                                 " WHERE CODIGO_MODALIDADE_FRETE IN ('0', '1', '2', '3', '4', '9')\n"
                                 " ORDER BY CODIGO_MODALIDADE_FRETE")
                                   .arg(c->dialect().asText(QStringLiteral("CODIGO_MODALIDADE_FRETE"))));
    DS_ModalidadePadrao = new platform::data::DataSource(Q_ModalidadePadrao, this);

    Q_ModalidadeFrete = new Query(c, this);
    Q_ModalidadeFrete->setObjectName(QStringLiteral("Q_ModalidadeFrete"));
    // Casting the code to an integer sorts the list numerically, so 10 follows 9 instead of 1. A
    // transport type other than P, T or X gets a null caption.
    Q_ModalidadeFrete->setSql(u("SELECT M.CODIGO_MODALIDADE_FRETE, M.DESCRICAO, M.TIPO_TRANSPORTE,\n"
                                "       CASE M.TIPO_TRANSPORTE WHEN 'P' THEN 'Próprio' WHEN 'T' THEN 'Terceiro' WHEN 'X' THEN '-' END\n"
                                "         TIPO_TRANSPORTE_DESC\n"
                                "  FROM KORVA_FIS.MODALIDADE_FRETE_NFE M\n"
                                " ORDER BY CAST(M.CODIGO_MODALIDADE_FRETE AS INTEGER)"));
    // Edits are held in the query's cache and written to MODALIDADE_FRETE_NFE, with the row found
    // through its code.
    Q_ModalidadeFrete->setCachedUpdates(true);
    Q_ModalidadeFrete->setUpdateTable(QStringLiteral("KORVA_FIS.MODALIDADE_FRETE_NFE"));
    Q_ModalidadeFrete->setKeyFields(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    // The transport type's caption is read, never written; the code finds the row.
    Q_ModalidadeFrete->onAfterOpen = [](Query& q) {
        // Runs after every open, including the reopen that follows the add dialog, so each fresh
        // set of fields gets its flags again.
        for (platform::data::Field* f : q.fields())
            f->setFlag(platform::data::UpdateFlag::Where, f->hasFlag(platform::data::UpdateFlag::Key));
        q.fieldByName(QStringLiteral("TIPO_TRANSPORTE_DESC")).setFlag(platform::data::UpdateFlag::Update, false);
    };
    // checkModality throws on a bad record, which stops the post and leaves the record in its
    // editing state.
    Q_ModalidadeFrete->onBeforePost = [](Query& q) { checkModality(q); };
    DS_ModalidadeFrete = new platform::data::DataSource(Q_ModalidadeFrete, this);
}

void TabFaturamento::buildFreight(PageBuilder& builder)
{
    // The Frete page holds a page control of its own with two pages: Geral for the row's columns
    // and Modalidade for the modality table.
    TabSheetFreteFaturamento = addPage(PageControl4, "TabSheetFreteFaturamento", QStringLiteral("Frete"));
    auto* layout = new QVBoxLayout(TabSheetFreteFaturamento);
    PageControlFreteFaturamento = new QTabWidget(TabSheetFreteFaturamento);
    PageControlFreteFaturamento->setObjectName(QStringLiteral("PageControlFreteFaturamento"));
    layout->addWidget(PageControlFreteFaturamento);

    TabSheetFreteGeral = addPage(PageControlFreteFaturamento, "TabSheetFreteGeral", QStringLiteral("Geral"));
    QWidget* content = PageBuilder::scrollingContent(TabSheetFreteGeral);
    auto* general = new QVBoxLayout(content);
    PageForm form(builder, new QWidget(content));
    // Built by hand because it needs a list source. It is registered with the builder under
    // FRETE_PADRAO so that controlOf and the rules can find it like any generated control.
    auto* defaultModality = new platform::ui::DBLookupComboBox(form.page());
    defaultModality->setObjectName(QStringLiteral("cbFretePadrao"));
    defaultModality->bind(host_.rowSource(), QStringLiteral("FRETE_PADRAO"));
    defaultModality->setListSource(DS_ModalidadePadrao, QStringLiteral("CODIGO_MODALIDADE_FRETE"), QStringLiteral("DESC_MODALIDADE"));
    defaultModality->setMinimumWidth(320);
    defaultModality->setMaximumWidth(460);
    builder.addControl(QStringLiteral("FRETE_PADRAO"), defaultModality);
    auto* defaultCaption = new QLabel(u("Modalidade de Frete Padrão"), form.page());
    defaultCaption->setBuddy(defaultModality);
    form.layout()->addRow(defaultCaption, defaultModality);
    form.add("ATRIBUIR_MOD_FRETE");
    form.add("FECHAMENTO_FRETE_FATURAMENTO");
    form.add("UTILIZA_FRETE_PEDIDO")
        ->setToolTip(u("Neste caso o Frete será destacado na Nota Fiscal e só será solicitado para os casos em que o Frete é cobrado do cliente."));
    form.add("EXIBE_VALOR_FRETE_NFE")->setToolTip(u("Imprimir Frete nas Observações Adicionais da NFe"));
    // Declared with the general area, shown here too with this page's caption.
    if (auto* validate = qobject_cast<QAbstractButton*>(form.add("VALIDAR_TIPO_FRETE_ROMANEIO")))
        validate->setText(u("Validar Modalidade Frete ao montar Romaneio"));
    form.add("DESCONSIDERA_FRETE_BASE_IPI");
    form.add("RETENCAO_ICMS_FRETE");
    form.addWithUnit("RETENCAO_ICMS_FRETE_ALIQUOTA", QStringLiteral("%"));
    form.add("RETENCAO_ICMS_FRETE_CFOP");
    form.add("IMPRIME_ICMS_FRETE_NOTA");
    form.add("CALCULA_FRETE_AUTOMATICO");
    general->addWidget(form.page());
    general->addStretch(1);

    TabSheetFreteModalidade = addPage(PageControlFreteFaturamento, "TabSheetFreteModalidade", QStringLiteral("Modalidade"));
    auto* modalities = new QHBoxLayout(TabSheetFreteModalidade);
    cxGridModalidadeFrete = new platform::ui::DBGrid(TabSheetFreteModalidade);
    cxGridModalidadeFrete->setObjectName(QStringLiteral("cxGridModalidadeFrete"));
    cxGridModalidadeFrete->setDataSource(DS_ModalidadeFrete);
    cxGridModalidadeFrete->setColumns({platform::ui::GridColumn(QStringLiteral("CODIGO_MODALIDADE_FRETE"), u("Código"), 70),
                                       platform::ui::GridColumn(QStringLiteral("DESCRICAO"), u("Descrição"), 360),
                                       platform::ui::GridColumn(QStringLiteral("TIPO_TRANSPORTE_DESC"), QStringLiteral("Tipo Transporte"), 120)});
    // The grid is read-only, so adding and deleting modalities go only through the two buttons and
    // the detail dialog.
    cxGridModalidadeFrete->setReadOnly(true);
    cxGridModalidadeFrete->setRowSelect(true);
    cxGridModalidadeFrete->horizontalHeader()->setStretchLastSection(true);
    modalities->addWidget(cxGridModalidadeFrete, 1);
    auto* buttons = new QVBoxLayout;
    btnAdicionaModalidadeFrete = new QToolButton(TabSheetFreteModalidade);
    btnAdicionaModalidadeFrete->setObjectName(QStringLiteral("btnAdicionaModalidadeFrete"));
    btnAdicionaModalidadeFrete->setText(QStringLiteral("Ad&iciona"));
    btnExcluiModalidadeFrete = new QToolButton(TabSheetFreteModalidade);
    btnExcluiModalidadeFrete->setObjectName(QStringLiteral("btnExcluiModalidadeFrete"));
    btnExcluiModalidadeFrete->setText(QStringLiteral("Excl&ui"));
    for (QToolButton* b : {btnAdicionaModalidadeFrete, btnExcluiModalidadeFrete}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    modalities->addLayout(buttons);
    // Both button handlers run inside framework::runHandler, the same wrapper that the checkbox
    // rules use for clicks.
    connect(btnAdicionaModalidadeFrete, &QToolButton::clicked, this,
            [this] { framework::runHandler([this] { btnAdicionaModalidadeFreteClick(); }); });
    connect(btnExcluiModalidadeFrete, &QToolButton::clicked, this,
            [this] { framework::runHandler([this] { btnExcluiModalidadeFreteClick(); }); });

    // Each time the Frete page is shown, its inner control returns to the Geral page.
    onPageShown(TabSheetFreteFaturamento, [this] { PageControlFreteFaturamento->setCurrentWidget(TabSheetFreteGeral); });
    // A list that is already open is left as it is, so building the page again does not reload it.
    for (Query* list : {Q_ModalidadePadrao, Q_ModalidadeFrete})
        if (!list->isActive()) list->open();
}

// Clicks are connected first. Both rules then run once with userClick false, which sets only the
// enabled state for the current row and clears no values.
void TabFaturamento::declareFreightRules()
{
    // The user's clicks; a loaded row is brought in line by the show sequence.
    auto clicked = [this](const char* column, std::function<void()> handler) {
        // A control that is not a DBCheckBox gets no click connection.
        if (auto* box = qobject_cast<platform::ui::DBCheckBox*>(controlOf(QString::fromLatin1(column))))
            connect(box, &QCheckBox::clicked, this, [handler] { framework::runHandler(handler); });
    };
    clicked("FECHAMENTO_FRETE_FATURAMENTO", [this] { FechamentoFreteFaturamentoClick(true); });
    clicked("RETENCAO_ICMS_FRETE", [this] { RetencaoIcmsFreteClick(true); });
    FechamentoFreteFaturamentoClick(false);
    RetencaoIcmsFreteClick(false);
}

// When the user unchecks the box on a row being edited, the automatic freight and the retention
// are reset to 0 and the rate and CFOP to null. RetencaoIcmsFreteClick(true) then sees the
// retention at 0, clears the rate, CFOP and CFOP_DESC, and disables their controls. Without a
// click, only the enabled states follow the row.
void TabFaturamento::FechamentoFreteFaturamentoClick(bool userClick)
{
    Query& row = host_.row();
    const bool closing = checked(row, "FECHAMENTO_FRETE_FATURAMENTO");
    if (!closing && userClick && editing(row)) {
        setRowValue(row, QStringLiteral("CALCULA_FRETE_AUTOMATICO"), 0);
        setRowValue(row, QStringLiteral("RETENCAO_ICMS_FRETE"), 0);
        setRowValue(row, QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"), QVariant());
        setRowValue(row, QStringLiteral("RETENCAO_ICMS_FRETE_CFOP"), QVariant());
        // The retention's own rule follows its box.
        RetencaoIcmsFreteClick(true);
    }
    // The row values are changed before this check, so the rule also holds while the page is not
    // built; only the control updates need the page.
    if (!isBuilt()) return;
    setControlEnabled(controlOf(QStringLiteral("CALCULA_FRETE_AUTOMATICO")), closing);
    setControlEnabled(controlOf(QStringLiteral("RETENCAO_ICMS_FRETE")), closing);
}

void TabFaturamento::RetencaoIcmsFreteClick(bool userClick)
{
    Query& row = host_.row();
    // Outside Edit or Insert, the function returns before touching values or controls, so the
    // enabled state is not refreshed for a row that is only being browsed.
    if (!editing(row)) return;
    const bool retention = checked(row, "RETENCAO_ICMS_FRETE");
    // When the user checks the box, the rate starts at 0. When the user unchecks it, the rate, the
    // CFOP and its description all become null. A call that is not a click changes no value.
    if (retention && userClick) setRowValue(row, QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"), 0);
    if (!retention && userClick)
        for (const char* column : {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP", "RETENCAO_ICMS_FRETE_CFOP_DESC"})
            setRowValue(row, QString::fromLatin1(column), QVariant());
    if (!isBuilt()) return;
    setControlEnabled(controlOf(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA")), retention);
    setControlEnabled(controlOf(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP")), retention);
}

// The checks run in order and only the first failure is reported. A code, description or transport
// type made only of spaces counts as blank. For example, code 5 with a description and a type
// filled in passes the blank checks but fails the list of allowed codes.
void TabFaturamento::checkModality(Query& modality)
{
    const auto blank = [&](const char* column) { return modality.fieldByName(QString::fromLatin1(column)).asString().trimmed().isEmpty(); };
    QString message;
    if (blank("CODIGO_MODALIDADE_FRETE")) message = u("Atenção! É necessário informar a Código da Modalidade do Frete.");
    else if (blank("DESCRICAO")) message = u("Atenção! É necessário informar a Descrição da Modalidade do Frete.");
    else if (blank("TIPO_TRANSPORTE")) message = u("Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete.");
    else if (!QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("9")}
                  .contains(modality.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).asString()))
        message = u("Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9");
    if (message.isEmpty()) return;
    platform::ui::showError(message);
    // Abort is thrown after the message is shown, so when this runs from onBeforePost the post
    // does not happen.
    throw platform::data::Abort();
}

void TabFaturamento::btnAdicionaModalidadeFreteClick()
{
    // The query is opened if it is closed, because the dialog inserts through it.
    if (!Q_ModalidadeFrete->isActive()) Q_ModalidadeFrete->open();
    // The list is read again whatever the dialog ended with.
    const auto reopen = [this] {
        // A record that the dialog left in insert or edit is cancelled before the close, so its
        // unposted changes are discarded and are not carried into the reload.
        if (Q_ModalidadeFrete->state() != platform::data::DataSetState::Browse) Q_ModalidadeFrete->cancel();
        Q_ModalidadeFrete->close();
        Q_ModalidadeFrete->open();
    };
    try {
        TF_ParametrosVendaDetalheModalidadeFrete dialog(host_.ownerWindow(), DS_ModalidadeFrete);
        dialog.NovoRegistro(*Q_ModalidadeFrete);
    } catch (...) {
        // The list is reloaded even when the dialog throws, and the exception is then passed on to
        // runHandler.
        reopen();
        throw;
    }
    reopen();
}

void TabFaturamento::btnExcluiModalidadeFreteClick()
{
    // With no list open or no rows in it, the click does nothing and no dialog opens.
    if (!Q_ModalidadeFrete->isActive() || Q_ModalidadeFrete->isEmpty()) return;
    TF_ParametrosVendaDetalheModalidadeFrete dialog(host_.ownerWindow(), DS_ModalidadeFrete);
    // Deletion goes through the same dialog class, which is given the query and the grid's data
    // source.
    dialog.ExcluiRegistro(*Q_ModalidadeFrete, true, 0);
}

}  // namespace editor
