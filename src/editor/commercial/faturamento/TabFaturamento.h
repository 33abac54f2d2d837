#pragma once
// The editor's "Faturamento" tab: the billing grid DBVerticalGrid_Faturamento above, the
// page control PageControl4 below with the invoice species and series, the invoice
// cancellation, the dispatch file, the electronic invoice and the pages of the Fundeinfra
// contribution, the outgoing-note import, the DANFE text, the volumes, the note
// observations and the freight in invoicing. It also holds the DANFE additional-data memo
// the save reads, checks the Fundeinfra payable account before a save and gives a new row
// its Fundeinfra defaults.

#include "editor/shell/EditorTab.h"

#include <QHash>

#include <functional>

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class CodeLookupField;
class DBGrid;
struct GridColumn;
class PropertyGrid;
}  // namespace platform::ui

namespace editor {

class CompanyList;
class TF_ParametrosVendaDetalheHistoricoDadosAdicionais;

class TabFaturamento : public EditorTab {
    Q_OBJECT

public:
    explicit TabFaturamento(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;
    void tabChanged(bool current) override;
    const QVector<LookupInstance>& lookups() const override;

    // The whole text of the DANFE additional-data memo mmDados (the row's value while the
    // page is not built: the memo shows nothing else).
    QString danfeText();

    // The look-up lists of the billing grid, open while the tab is the current one.
    platform::data::Query* Qr_TipoCarga = nullptr;
    platform::data::DataSource* DS_TipoCarga = nullptr;
    platform::data::Query* Qr_ProdutoPredominante = nullptr;
    platform::data::DataSource* DS_ProdutoPredominante = nullptr;

    // The default freight modality's list (codes 0, 1, 2, 3, 4 and 9) and the modalities of
    // the electronic invoice, shared by every company and stored as soon as they are saved
    // or deleted; both read again at every show.
    platform::data::Query* Q_ModalidadePadrao = nullptr;
    platform::data::DataSource* DS_ModalidadePadrao = nullptr;
    platform::data::Query* Q_ModalidadeFrete = nullptr;
    platform::data::DataSource* DS_ModalidadeFrete = nullptr;

    // The product groups whose imported outgoing notes take the goods out of stock, and the
    // products whose quantity is the invoice's volume count: marks of the shared master
    // data, stored as soon as they are posted.
    platform::data::Query* Q_GeraSaidaEstoque = nullptr;
    platform::data::DataSource* DS_GeraSaidaEstoque = nullptr;
    platform::data::Query* Q_VolumeProduto = nullptr;
    platform::data::DataSource* DS_VolumeProduto = nullptr;

    // The electronic invoice's authorisations of the row's company, stored as soon as
    // they are posted or deleted.
    CompanyList* nfeContingencia = nullptr;           // Q_NFE_Contingencia
    CompanyList* autorizacaoDownloadXml = nullptr;    // Q_Autorizacao_Download_XML

    // The page's own widgets (null until the page is built).
    platform::ui::PropertyGrid* DBVerticalGrid_Faturamento = nullptr;
    QToolButton* btnPastaDestinoNFe = nullptr;
    platform::ui::DBGrid* cxGridContingencia = nullptr;
    QToolButton* btnAdicionaContingencia = nullptr;
    QToolButton* btnExcluiContingencia = nullptr;
    platform::ui::DBGrid* cxGridAutorizacaoXML = nullptr;
    QToolButton* btnAdicionaAutorizacaoXML = nullptr;
    QToolButton* btnExcluiAutorizacaoXML = nullptr;
    QTabWidget* PageControl4 = nullptr;
    QWidget* TabSheetEspecieSerie = nullptr;
    QWidget* TabSheetCancelamentoNota = nullptr;
    QWidget* TabSheetArquivoExpedicao = nullptr;
    QWidget* TabSheetNFe = nullptr;
    QWidget* TabSheetFundeinfra = nullptr;
    QWidget* TabSheetImportacaoNotaSaida = nullptr;
    QWidget* TabSheetDadosAdicionaisDanfe = nullptr;
    QWidget* TabSheetVolumeProduto = nullptr;
    QWidget* TabSheetObservacoesNota = nullptr;
    QWidget* TabSheetFreteFaturamento = nullptr;
    QTabWidget* PageControlNFe = nullptr;
    QWidget* TabSheetNFeGeral = nullptr;
    QWidget* TabSheetNFeContingencia = nullptr;
    QWidget* TabSheetNFeDownloadXML = nullptr;
    QTabWidget* PageControlFreteFaturamento = nullptr;
    platform::ui::DBGrid* cxGridGeraSaidaEstoque = nullptr;
    QLineEdit* edtFiltroGeraSaidaEstoque = nullptr;
    QWidget* pnlMarcacaoGeraSaidaEstoque = nullptr;
    QToolButton* btnMarcarTodos = nullptr;
    QToolButton* btnDesmarcarTodos = nullptr;
    QToolButton* btnInverterMarcacao = nullptr;
    QToolButton* btnCamposSubstituicao = nullptr;
    QToolButton* btnHistoricoDanfe = nullptr;
    platform::ui::DBGrid* cxGridVolumeProduto = nullptr;
    QToolButton* btnAdicionaVolumeProduto = nullptr;
    QToolButton* btnExcluiVolumeProduto = nullptr;
    QWidget* TabSheetFreteGeral = nullptr;
    QWidget* TabSheetFreteModalidade = nullptr;
    platform::ui::DBGrid* cxGridModalidadeFrete = nullptr;
    QToolButton* btnAdicionaModalidadeFrete = nullptr;
    QToolButton* btnExcluiModalidadeFrete = nullptr;

    // ---- handlers ----
    // A page of PageControl4 became the current one: what that page does then.
    void PageControl4Change();
    // "Hora de Saída Romaneio" chosen: typed by hand only when the suite invoices by method M.
    void HoraSaidaFaturamentoChange();
    // A series edit left: the outgoing invoice's series is "-" when none is typed.
    void SerieExit();
    // The folder the electronic invoices go to, chosen in the folder window while editing.
    void btnPastaDestinoNFeClick();
    // "Emissor" chosen: the Korva issuer, once confirmed, cannot be left here.
    void TipoEmissorClick(int index);
    // The contingency authorisations: add (or post the one being typed) and remove.
    void btnAdicionaContingenciaClick();
    void btnExcluiContingenciaClick();
    // The entities authorised to download the XML: add through a search, and remove.
    void btnAdicionaAutorizacaoXMLClick();
    void btnExcluiAutorizacaoXMLClick();
    // What a page of PageControl4 does each time it becomes the current one.
    void onPageShown(QWidget* page, std::function<void()> handler) { pageShown_.insert(page, std::move(handler)); }

    // ---- the outgoing-note import, the DANFE text, the volumes ----
    // The marks of the groups the grid shows (after the user's filter): all on (1), all off
    // (0) or each the other way (-1); each change stored at once.
    void markShownGroups(int mark);
    // The user's filter of the groups: rows whose family, group or names hold the text.
    void applyGroupFilter();
    // A substitution field picked goes where the caret is in the DANFE text.
    void btnCamposSubstituicaoClick();
    // The DANFE text's earlier versions; one chosen replaces the whole text in the row.
    void btnHistoricoDanfeClick();
    // The products that take the volume count: one added through a search, the current
    // one removed after the question; each change stored at once.
    void btnAdicionaVolumeProdutoClick();
    void btnExcluiVolumeProdutoClick();
    // Reads the volume products again (product 0: every one with the flag).
    void reloadVolumes();

    // ---- freight in invoicing ----
    // "Realizar Fechamento de Frete no Faturamento": without the closing there is neither
    // automatic freight nor ICMS retention; unchecked by the user while editing, both are
    // emptied. On a loaded row (userClick false) only the controls follow: showing a row
    // never changes it.
    void FechamentoFreteFaturamentoClick(bool userClick);
    // "Gerar Retenção ICMS Frete sobre operações Interestaduais": rate and CFOP typed only
    // while it is on; checked by the user the rate starts at 0, unchecked both are emptied.
    void RetencaoIcmsFreteClick(bool userClick);
    // The freight modalities: a new one typed in its dialog, the current one deleted there.
    void btnAdicionaModalidadeFreteClick();
    void btnExcluiModalidadeFreteClick();
    // Before a modality is posted: code, description and transport type given, the code
    // one of 0, 1, 2, 3, 4 and 9. Abort after the message.
    static void checkModality(platform::data::Query& modality);

    // ---- the Fundeinfra title ----
    // The six code fields follow "Gerar Título Pagar Recolhimento Fundeinfra"; turned off,
    // their codes and descriptions are emptied (AClearFields).
    void HabilitaFundeinfra(bool AStatus, bool AClearFields);
    // The page shown: the codes' exit checks fill the descriptions, in the screen's order.
    void TabSheetFundeinfraShow();
    // The exit check of one of the six code edits (the column it edits); Abort when refused.
    void FundeinfraExit(const QString& column);
    // The search button of one of them.
    void FundeinfraSearch(const QString& column);
    // The code field of a Fundeinfra column and the label with its description (null until built).
    platform::ui::CodeLookupField* fundeinfraField(const QString& column) const;
    QLabel* fundeinfraDescription(const QString& column) const;
    // True once the editor is shown, false while the cost-object search runs its exit
    // check: the cost object then was picked from a list already narrowed to the account.
    bool vValidaObjetoCustoDaContaContabil = false;

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void buildBillingGrid(QWidget* parent);
    void buildSpeciesAndSeries(PageBuilder& builder);
    void buildCancellation(PageBuilder& builder);
    void buildDispatchFile(PageBuilder& builder);
    void buildElectronicInvoice(PageBuilder& builder);
    void buildFundeinfra(PageBuilder& builder);
    void createNoteQueries();
    void buildNoteImport(PageBuilder& builder);
    void buildDanfe(PageBuilder& builder);
    void buildVolumes();
    void buildFreight(PageBuilder& builder);
    void createFreightQueries();
    void declareFreightRules();
    void selectFirstPages();
    // "Identificação Ambiente" in production and "Emissor" Korva, as stored, cannot change.
    void lockStoredChoices();
    // A list of a page at its left, its buttons "Ad&iciona" and "Excl&ui" in a column at its right.
    struct ListPage {
        platform::ui::DBGrid* grid = nullptr;
        QToolButton* add = nullptr;
        QToolButton* remove = nullptr;
    };
    ListPage listPage(QWidget* page, const char* name, CompanyList& list, const QVector<platform::ui::GridColumn>& columns,
                      void (TabFaturamento::*add)(), void (TabFaturamento::*remove)());

    QHash<QWidget*, std::function<void()>> pageShown_;
    struct FundeinfraCode {
        platform::ui::CodeLookupField* field = nullptr;
        QLabel* description = nullptr;
    };
    QHash<QString, FundeinfraCode> fundeinfra_;
    TF_ParametrosVendaDetalheHistoricoDadosAdicionais* historico_ = nullptr;
};

}  // namespace editor
