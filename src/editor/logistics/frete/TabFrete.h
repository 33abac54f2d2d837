#pragma once
// The editor's "Frete" tab: the group "Frete CTRC" with its page control
// (PageControlFreteCTRC: the entries and exits of freight bills, their observation and
// the CT-e page) and the switch "Controle de CTRC por Empresa"; below it PageControl10
// with the natures of operation of freight bills and of their entry notes and the closing
// of sales freight (tabFechamentoFreteVenda).

#include "editor/shell/EditorTab.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace editor {

class TabFrete : public EditorTab {
    Q_OBJECT

public:
    explicit TabFrete(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    const QVector<LookupInstance>& lookups() const override;

    // The page's own widgets (null until the page is built).
    QGroupBox* GroupBoxFreteCTRC = nullptr;
    QTabWidget* PageControlFreteCTRC = nullptr;
    QWidget* TabSheetEntradasCTRC = nullptr;
    QWidget* TabSheetSaidasCTRC = nullptr;
    QWidget* TabSheetObservacaoCTRC = nullptr;
    QWidget* TabSheetCTe = nullptr;
    QTabWidget* PageControlEntradasCTRC = nullptr;
    QWidget* TabSheetTitulosPagar = nullptr;
    QWidget* TabSheetNotasEntrada = nullptr;
    QTabWidget* PageControlSaidasCTRC = nullptr;
    QWidget* TabSheetTituloReceber = nullptr;
    QWidget* TabSheetNotasSaida = nullptr;
    QGroupBox* GroupBoxCTe = nullptr;
    QGroupBox* GroupBoxSerieCTe = nullptr;
    QTabWidget* PageControl10 = nullptr;
    QWidget* TabSheetNaturezaCTRC = nullptr;
    QWidget* TabSheetNaturezaNotaEntrada = nullptr;
    QWidget* tabFechamentoFreteVenda = nullptr;
    QGroupBox* GroupBoxTaxaEntrega = nullptr;
    QGroupBox* GroupBoxFretePrevistoRealizado = nullptr;
    QLabel* LabelFretePendente = nullptr;

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void buildEntries();
    void buildExits();
    void buildElectronicBill(PageBuilder& builder);
    void buildFreightClosing(PageBuilder& builder);
    // The commitment fields read as accounts when the suite keeps a unified chart of accounts.
    void applyChartCaptions();
    void attachOwnExits();
    QString captionOf(const char* column) const;
};

}  // namespace editor
