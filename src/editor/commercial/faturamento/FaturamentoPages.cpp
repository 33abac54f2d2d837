// The pages of the "Faturamento" tab below the billing grid, in the screen's order.

#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/PropertyGrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace editor {

using platform::data::u;

namespace {

// Species and series of each kind of invoice, in the screen's order.
struct SpeciesSeries {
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
    QWidget* w = builder.createControl(QString::fromLatin1(column), parent, label);
    if (label) label->hide();
    return w;
}

}  // namespace

QWidget* TabFaturamento::addPage(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, caption);
    return page;
}

QWidget* TabFaturamento::addGeneratedPage(QTabWidget* pages, const char* name, const QString& caption, const QStringList& groupPath)
{
    QWidget* page = addPage(pages, name, caption);
    host_.pageBuilder().fill(page, this->caption(), {}, groupPath);
    return page;
}

void TabFaturamento::buildPage(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("SplitterFaturamento"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    buildBillingGrid(splitter);
    splitter->addWidget(DBVerticalGrid_Faturamento);

    PageControl4 = new QTabWidget(splitter);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    PageControl4->setUsesScrollButtons(true);
    splitter->addWidget(PageControl4);
    // The grid takes the larger part; the user may move the divider.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({480, 320});

    buildSpeciesAndSeries(builder);
    buildCancellation(builder);
    buildDispatchFile(builder);
    buildElectronicInvoice(builder);
    TabSheetFundeinfra = addGeneratedPage(PageControl4, "TabSheetFundeinfra", QStringLiteral(" Fundeinfra "), {QStringLiteral(" Fundeinfra ")});
    TabSheetImportacaoNotaSaida = addGeneratedPage(PageControl4, "TabSheetImportacaoNotaSaida", u("Importação Nota Saída (Genérica)"),
                                                   {u("Importação Nota Saída (Genérica)")});
    TabSheetDadosAdicionaisDanfe =
        addGeneratedPage(PageControl4, "TabSheetDadosAdicionaisDanfe", u("Dados Adicionais Danfe"), {u("Dados Adicionais Danfe")});
    TabSheetVolumeProduto = addPage(PageControl4, "TabSheetVolumeProduto", u("Volume por Produto"));
    TabSheetObservacoesNota = addGeneratedPage(PageControl4, "TabSheetObservacoesNota", u("Observações Nota"), {u("Observações Nota")});
    buildFreight();
    onPageShown(TabSheetFundeinfra, [this] {
        // A new row is collected periodically unless the user says otherwise.
        if (!host_.isInsert()) return;
        if (auto* collection = qobject_cast<platform::ui::DBRadioGroup*>(controlOf(QStringLiteral("RECOLHIMENTO_FUNDEINFRA"))))
            collection->setItemIndex(1);
    });
    onPageShown(TabSheetFreteFaturamento, [this] { PageControlFreteFaturamento->setCurrentIndex(0); });
    connect(PageControl4, &QTabWidget::currentChanged, this, [this] { PageControl4Change(); });
}

void TabFaturamento::buildSpeciesAndSeries(PageBuilder& builder)
{
    TabSheetEspecieSerie = addPage(PageControl4, "TabSheetEspecieSerie", u("Espécie / Série Notas Fiscais"));
    auto* layout = new QVBoxLayout(TabSheetEspecieSerie);
    auto* table = new QGridLayout;
    table->addWidget(new QLabel(u("Espécie"), TabSheetEspecieSerie), 0, 1);
    table->addWidget(new QLabel(u("Série"), TabSheetEspecieSerie), 0, 2);
    int line = 1;
    for (const SpeciesSeries& s : kSpeciesSeries) {
        QLabel* caption = nullptr;
        QWidget* species = builder.createControl(QString::fromLatin1(s.species), TabSheetEspecieSerie, caption);
        QWidget* series = control(builder, s.series, TabSheetEspecieSerie);
        species->setFixedWidth(70);
        series->setFixedWidth(50);
        table->addWidget(caption, line, 0, Qt::AlignRight);
        table->addWidget(species, line, 1);
        table->addWidget(series, line, 2);
        ++line;
    }
    table->setColumnStretch(3, 1);
    layout->addLayout(table);
    PageForm flags(builder, new QWidget(TabSheetEspecieSerie));
    flags.add("CONTROLA_NUMERACAO_NOTA");
    layout->addWidget(flags.page());
    layout->addStretch(1);
}

void TabFaturamento::buildCancellation(PageBuilder& builder)
{
    TabSheetCancelamentoNota = addPage(PageControl4, "TabSheetCancelamentoNota", QStringLiteral("Cancelamento Nota"));
    auto* layout = new QVBoxLayout(TabSheetCancelamentoNota);
    PageForm form(builder, new QWidget(TabSheetCancelamentoNota));
    form.add("CODIGO_BAIXA_CANCELAMENTO_NOTA");
    form.add("CODIGO_INSTRUCAO_CANCELAMENTO");
    form.add("TIPO_MOV_ESTOQUE_CANCELAMENTO");
    form.add("EXIGE_RECEPCAO_CANCELAMENTO");
    form.add("REALIZA_RECEPCAO_AUTO");
    form.add("ID_DESTINO_RECEPCAO");
    layout->addWidget(form.page());
    layout->addStretch(1);
}

void TabFaturamento::buildDispatchFile(PageBuilder& builder)
{
    TabSheetArquivoExpedicao = addPage(PageControl4, "TabSheetArquivoExpedicao", u("Arquivo Expedição"));
    auto* layout = new QVBoxLayout(TabSheetArquivoExpedicao);
    auto* box = new QGroupBox(u("Envia Arquivo da Expedição por E-mail no Faturamento"), TabSheetArquivoExpedicao);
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
    auto* general = new QVBoxLayout(TabSheetNFeGeral);
    PageForm top(builder, new QWidget(TabSheetNFeGeral));
    top.add("UTILIZA_NFE");
    general->addWidget(top.page());
    auto* group = new QGroupBox(TabSheetNFeGeral);
    group->setObjectName(QStringLiteral("GroupBoxNFe"));
    auto* columns = new QHBoxLayout(group);
    PageForm settings(builder, new QWidget(group));
    settings.add("PASTA_DESTINO_NFE");
    settings.add("VERSAO_XML_NFE");
    settings.add("VERSAO_PROCESSO_EMISSAO_NFE");
    settings.add("IP_NFE");
    settings.add("PORTA_NFE");
    settings.add("IDENTIFICACAO_AMBIENTE_NFE");
    settings.add("FORMATO_IMPRESSAO_DANFE");
    settings.add("TIPO_EMISSOR");
    PageForm flags(builder, new QWidget(group));
    for (const char* flag : {"IMPRIME_DANFE_CONFERENCIA", "IMPRIME_NOTA_AVULSA_PAPEL", "NFE_TARJA_CANCELADA", "IMPRIME_DOCUMENTO_PDF",
                             "NAO_ENVIAR_TRANSP_OP_INTERMUN", "PERMITE_CONTIGENCIA_FSDA"})
        flags.add(flag);
    columns->addWidget(settings.page(), 3);
    columns->addWidget(flags.page(), 2);
    general->addWidget(group);
    general->addStretch(1);

    TabSheetNFeContingencia = addPage(PageControlNFe, "TabSheetNFeContingencia", u("Autorização Pedido Contingência"));
    TabSheetNFeDownloadXML = addPage(PageControlNFe, "TabSheetNFeDownloadXML", u("Autorização Download XML"));
}

void TabFaturamento::buildFreight()
{
    TabSheetFreteFaturamento = addPage(PageControl4, "TabSheetFreteFaturamento", QStringLiteral("Frete"));
    auto* layout = new QVBoxLayout(TabSheetFreteFaturamento);
    PageControlFreteFaturamento = new QTabWidget(TabSheetFreteFaturamento);
    PageControlFreteFaturamento->setObjectName(QStringLiteral("PageControlFreteFaturamento"));
    layout->addWidget(PageControlFreteFaturamento);
    addGeneratedPage(PageControlFreteFaturamento, "TabSheetFreteGeral", QStringLiteral("Geral"), {QStringLiteral("Frete"), QStringLiteral("Geral")});
    addPage(PageControlFreteFaturamento, "TabSheetFreteModalidade", QStringLiteral("Modalidade"));
}

}  // namespace editor
