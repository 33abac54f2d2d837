// The pages of the "Faturamento" tab below the billing grid, in the screen's order.

#include "editor/commercial/faturamento/FaturamentoLookups.h"
#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/common/CompanyList.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/PropertyGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::u;

namespace {

// Species and series of each kind of invoice, in the screen's order.
struct SpeciesSeries {
    // Column pairs for the species and series of each invoice kind. Each pair becomes one line of
    // the table, in this order.
    const char* species;
    const char* series;
};
const SpeciesSeries kSpeciesSeries[] = {
    {"ESPECIE", "SERIE"},
    {"ESPECIE_MATERIA_PRIMA", "SERIE_MATERIA_PRIMA"},
    {"ESPECIE_DEVOLUCAO_ENTRADA", "SERIE_DEVOLUCAO_ENTRADA"},
    {"ESPECIE_DEVOLUCAO_SAIDA", "SERIE_DEVOLUCAO_SAIDA"},
    {"ESPECIE_DEV_MATERIA_PRIMA", "SERIE_DEV_MATERIA_PRIMA"},
    {"ESPECIE_NFSE", "SERIE_NFSE"},
    {"ESPECIE_NFE_ENT_PRODUTOR_RURAL", "SERIE_NFE_ENT_PRODUTOR_RURAL"},
    {"ESPECIE_NFE_SAI_PRODUTOR_RURAL", "SERIE_NFE_SAI_PRODUTOR_RURAL"},
};

QWidget* control(PageBuilder& builder, const char* column, QWidget* parent)
{
    QLabel* label = nullptr;
    // Returns the control alone, with the builder's label hidden, for callers that lay out their
    // own captions or none.
    QWidget* w = builder.createControl(QString::fromLatin1(column), parent, label);
    if (label) label->hide();
    return w;
}

}  // namespace

void TabFaturamento::buildPage(PageBuilder& builder)
{
    // The billing grid goes above a vertical splitter and the tab control below it.
    // buildBillingGrid has to run first because it creates DBVerticalGrid_Faturamento.
    // PageControl4 has to exist before the build calls below, since each of them adds its tabs to
    // it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("SplitterFaturamento"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    buildBillingGrid(splitter);
    DBVerticalGrid_Faturamento->setMinimumHeight(160);
    splitter->addWidget(DBVerticalGrid_Faturamento);

    PageControl4 = new QTabWidget(splitter);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    PageControl4->setUsesScrollButtons(true);
    PageControl4->setMinimumHeight(160);
    splitter->addWidget(PageControl4);
    // The grid and the pages share the height; the user may move the divider.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    // Tabs are appended in call order, so this order is the order the tabs appear on screen.
    buildSpeciesAndSeries(builder);
    buildCancellation(builder);
    buildDispatchFile(builder);
    buildElectronicInvoice(builder);
    buildFundeinfra(builder);
    buildNoteImport(builder);
    buildDanfe(builder);
    buildVolumes();
    // This page is built from the fields of the group named in the list.
    TabSheetObservacoesNota = addGeneratedPage(PageControl4, "TabSheetObservacoesNota", u("Observações Nota"), {u("Observações Nota")});
    // The note's body observation is printed in a field of 400 characters.
    if (auto* body = qobject_cast<platform::ui::DBMemo*>(builder.controlOf(QStringLiteral("OBSERVACAO_CORPO_NOTA")))) body->setMaxLength(400);
    buildFreight(builder);
    // Each time the freight page is shown, its inner tabs go back to the first one.
    onPageShown(TabSheetFreteFaturamento, [this] { PageControlFreteFaturamento->setCurrentIndex(0); });
    connect(PageControl4, &QTabWidget::currentChanged, this, [this] { framework::runHandler([this] { PageControl4Change(); }); });
}

void TabFaturamento::buildSpeciesAndSeries(PageBuilder& builder)
{
    TabSheetEspecieSerie = addPage(PageControl4, "TabSheetEspecieSerie", u("Espécie / Série Notas Fiscais"));
    QWidget* content = PageBuilder::scrollingContent(TabSheetEspecieSerie);
    auto* layout = new QVBoxLayout(content);
    auto* table = new QGridLayout;
    table->addWidget(new QLabel(u("Espécie"), content), 0, 1);
    table->addWidget(new QLabel(u("Série"), content), 0, 2);
    int line = 1;
    for (const SpeciesSeries& s : kSpeciesSeries) {
        QLabel* caption = nullptr;
        QWidget* species = builder.createControl(QString::fromLatin1(s.species), content, caption);
        QWidget* series = control(builder, s.series, content);
        species->setFixedWidth(70);
        series->setFixedWidth(50);
        // The species control's own caption labels the whole line; the series caption is hidden by
        // control().
        table->addWidget(caption, line, 0, Qt::AlignRight);
        table->addWidget(species, line, 1);
        table->addWidget(series, line, 2);
        ++line;
    }
    table->setColumnStretch(3, 1);
    layout->addLayout(table);
    PageForm flags(builder, new QWidget(content));
    flags.add("CONTROLA_NUMERACAO_NOTA");
    layout->addWidget(flags.page());
    layout->addStretch(1);
}

void TabFaturamento::buildCancellation(PageBuilder& builder)
{
    TabSheetCancelamentoNota = addPage(PageControl4, "TabSheetCancelamentoNota", QStringLiteral("Cancelamento Nota"));
    QWidget* content = PageBuilder::scrollingContent(TabSheetCancelamentoNota);
    auto* layout = new QVBoxLayout(content);
    PageForm form(builder, new QWidget(content));
    form.add("CODIGO_BAIXA_CANCELAMENTO_NOTA");
    form.add("CODIGO_INSTRUCAO_CANCELAMENTO");
    form.add("TIPO_MOV_ESTOQUE_CANCELAMENTO");
    form.add("EXIGE_RECEPCAO_CANCELAMENTO");
    form.add("REALIZA_RECEPCAO_AUTO");
    // The destinations offered depend on whether this workstation may address a cold room.
    auto* destination = qobject_cast<platform::ui::CodeLookupField*>(form.add("ID_DESTINO_RECEPCAO"));
    // The row is captured by pointer for both handlers. The cold-room setting is read at each
    // search rather than once when the page is built. The search writes the picked id into the row
    // and returns its code; the exit of the code edit then checks the code and sets or clears the
    // destination.
    platform::data::Query* row = &host_.row();
    destination->onSearch = [this, row] { return searchDestination(*row, host_.coldRoomAddressing()); };
    destination->codeEdit()->onExit = [row] { destinationExit(*row); };
    layout->addWidget(form.page());
    layout->addStretch(1);
}

void TabFaturamento::buildDispatchFile(PageBuilder& builder)
{
    TabSheetArquivoExpedicao = addPage(PageControl4, "TabSheetArquivoExpedicao", u("Arquivo Expedição"));
    QWidget* content = PageBuilder::scrollingContent(TabSheetArquivoExpedicao);
    auto* layout = new QVBoxLayout(content);
    auto* box = new QGroupBox(u("Envia Arquivo da Expedição por E-mail no Faturamento"), content);
    box->setObjectName(QStringLiteral("GroupBoxArquivoExpedicao"));
    auto* boxLayout = new QVBoxLayout(box);
    PageForm form(builder, new QWidget(box));
    form.add("ID_AUTO_TEXTO_EXPED_FAT_EMAIL");
    boxLayout->addWidget(form.page());
    layout->addWidget(box);
    layout->addStretch(1);
}

void TabFaturamento::buildElectronicInvoice(PageBuilder& builder)
{
    TabSheetNFe = addPage(PageControl4, "TabSheetNFe", u("Nota Fiscal Eletrônica"));
    auto* layout = new QVBoxLayout(TabSheetNFe);
    PageControlNFe = new QTabWidget(TabSheetNFe);
    PageControlNFe->setObjectName(QStringLiteral("PageControlNFe"));
    layout->addWidget(PageControlNFe);

    TabSheetNFeGeral = addPage(PageControlNFe, "TabSheetNFeGeral", QStringLiteral("Geral"));
    QWidget* content = PageBuilder::scrollingContent(TabSheetNFeGeral);
    auto* general = new QVBoxLayout(content);
    PageForm top(builder, new QWidget(content));
    top.add("UTILIZA_NFE");
    general->addWidget(top.page());
    auto* group = new QGroupBox(content);
    group->setObjectName(QStringLiteral("GroupBoxNFe"));
    auto* columns = new QHBoxLayout(group);
    auto* left = new QVBoxLayout;
    PageForm settings(builder, new QWidget(group));
    // The button is created without a parent; addWithButton places it next to the folder field.
    btnPastaDestinoNFe = new QToolButton;
    btnPastaDestinoNFe->setObjectName(QStringLiteral("btnPastaDestinoNFe"));
    btnPastaDestinoNFe->setText(QStringLiteral("..."));
    btnPastaDestinoNFe->setToolTip(QStringLiteral("Selecionar a pasta"));
    settings.addWithButton("PASTA_DESTINO_NFE", btnPastaDestinoNFe);
    connect(btnPastaDestinoNFe, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnPastaDestinoNFeClick(); }); });
    settings.add("VERSAO_XML_NFE");
    settings.add("VERSAO_PROCESSO_EMISSAO_NFE");
    settings.add("IP_NFE");
    // The port is limited to 6 characters.
    if (auto* port = qobject_cast<QLineEdit*>(settings.add("PORTA_NFE"))) port->setMaxLength(6);
    left->addWidget(settings.page());
    auto* choices = new QHBoxLayout;
    for (const char* column : {"IDENTIFICACAO_AMBIENTE_NFE", "FORMATO_IMPRESSAO_DANFE", "TIPO_EMISSOR"}) {
        QWidget* radio = control(builder, column, group);
        // Each radio group shows its options in a single column, and the three groups sit side by
        // side.
        if (auto* radioGroup = qobject_cast<platform::ui::DBRadioGroup*>(radio)) radioGroup->setColumns(1);
        choices->addWidget(radio);
    }
    left->addLayout(choices);
    PageForm flags(builder, new QWidget(group));
    for (const char* flag : {"IMPRIME_DANFE_CONFERENCIA", "IMPRIME_NOTA_AVULSA_PAPEL", "NFE_TARJA_CANCELADA", "IMPRIME_DOCUMENTO_PDF",
                             "NAO_ENVIAR_TRANSP_OP_INTERMUN", "PERMITE_CONTIGENCIA_FSDA"})
        flags.add(flag);
    // The tooltip can only be set here, after flags.add has created the control that controlOf
    // returns.
    builder.controlOf(QStringLiteral("IMPRIME_DOCUMENTO_PDF"))->setToolTip(u("Será gerado um arquivo PDF e impresso na impressora padrão"));
    columns->addLayout(left, 3);
    columns->addWidget(flags.page(), 2, Qt::AlignTop);
    general->addWidget(group);
    general->addStretch(1);

    using platform::ui::GridColumn;
    TabSheetNFeContingencia = addPage(PageControlNFe, "TabSheetNFeContingencia", u("Autorização Pedido Contingência"));
    GridColumn start(QStringLiteral("DATA_INICIO"), u("Data Início"), 100);
    // The start date is typed through a day/month/year mask. Quantity and expiry are shown only
    // and cannot be typed into.
    start.editMask = QStringLiteral("99/99/9999");
    GridColumn quantity(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 90);
    GridColumn expired(QStringLiteral("DESCRICAO_VENCIDO"), QStringLiteral("Vencido"), 70);
    quantity.readOnly = expired.readOnly = true;
    // listPage builds the grid and its two buttons; they are kept in members so other handlers can
    // reach them.
    const ListPage contingency = listPage(TabSheetNFeContingencia, "Contingencia", *nfeContingencia,
                                          {GridColumn(QStringLiteral("NUMERO_AUTORIZACAO"), u("Número Autorização"), 180), start,
                                           GridColumn(QStringLiteral("NUMERO_INICIAL"), u("Número Inicial"), 110),
                                           GridColumn(QStringLiteral("NUMERO_FINAL"), u("Número Final"), 110), quantity, expired},
                                          &TabFaturamento::btnAdicionaContingenciaClick, &TabFaturamento::btnExcluiContingenciaClick);
    cxGridContingencia = contingency.grid;
    btnAdicionaContingencia = contingency.add;
    btnExcluiContingencia = contingency.remove;

    TabSheetNFeDownloadXML = addPage(PageControlNFe, "TabSheetNFeDownloadXML", u("Autorização Download XML"));
    const ListPage xml = listPage(TabSheetNFeDownloadXML, "AutorizacaoXML", *autorizacaoDownloadXml,
                                  {GridColumn(QStringLiteral("CODIGO_ENTIDADE"), u("Código Entidade"), 110),
                                   GridColumn(QStringLiteral("NOME"), u("Razão Social"), 360),
                                   GridColumn(QStringLiteral("CPF_CNPJ"), QStringLiteral("CNPJ/CPF"), 150)},
                                  &TabFaturamento::btnAdicionaAutorizacaoXMLClick, &TabFaturamento::btnExcluiAutorizacaoXMLClick);
    cxGridAutorizacaoXML = xml.grid;
    btnAdicionaAutorizacaoXML = xml.add;
    btnExcluiAutorizacaoXML = xml.remove;
}

TabFaturamento::ListPage TabFaturamento::listPage(QWidget* page, const char* name, CompanyList& list,
                                                  const QVector<platform::ui::GridColumn>& columns, void (TabFaturamento::*add)(),
                                                  void (TabFaturamento::*remove)())
{
    const QString suffix = QString::fromLatin1(name);
    // Builds a read-only grid over the list's data source, with an add button and a remove button
    // to its right. Object names add the suffix to fixed prefixes: for "Contingencia" they are
    // cxGridContingencia, btnAdicionaContingencia and btnExcluiContingencia.
    auto* layout = new QHBoxLayout(page);
    ListPage made;
    made.grid = new platform::ui::DBGrid(page);
    made.grid->setObjectName(QStringLiteral("cxGrid") + suffix);
    made.grid->setDataSource(list.source());
    made.grid->setColumns(columns);
    made.grid->setReadOnly(true);
    made.grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(made.grid, 1);
    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* prefix, const QString& text, void (TabFaturamento::*handler)()) {
        auto* b = new QToolButton(page);
        b->setObjectName(QString::fromLatin1(prefix) + suffix);
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
        // The member-function pointer is copied into the connection, so each click calls that
        // handler on this tab through framework::runHandler.
        connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
        return b;
    };
    made.add = button("btnAdiciona", QStringLiteral("Ad&iciona"), add);
    made.remove = button("btnExclui", QStringLiteral("Excl&ui"), remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return made;
}

}  // namespace editor
