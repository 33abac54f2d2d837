#pragma once
// The editor's "Expedição" tab: the shipping grid cxDBVerticalGrid1 with its categories
// and the buttons that expand or collapse them, its look-up lists, the rules between its
// rows, and the two lists it opens in dialogs of their own (the products excepted from
// the hanging-meat weight confirmation, the workstations allowed to ship). It checks the
// label layouts before a save and before closing, and reads whether this workstation's
// scale may address a cold room.

#include "editor/logistics/expedicao/ExpedicaoLists.h"
#include "editor/shell/EditorTab.h"

class QPushButton;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class PropertyGrid;
class PropertyRow;
}  // namespace platform::ui

namespace editor {

class TabExpedicao : public EditorTab {
    Q_OBJECT

public:
    explicit TabExpedicao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;
    void tabChanged(bool current) override;
    // Refused while the customer label is printed without a layout.
    bool canClose();

    platform::data::Query* Q_PermiteCamara = nullptr;
    QString nomeTerminal;
    int permite_enderecar_camara = 0;

    // The grid's look-up lists.
    platform::data::Query* Q_LayoutEtiqueta = nullptr;
    platform::data::Query* Q_LayoutEtiquetaClienteOsso = nullptr;
    platform::data::Query* Q_LayoutEtiquetaPesagemPallet = nullptr;
    platform::data::Query* Q_AutoTexto = nullptr;
    platform::data::Query* Q_TipoMovimentacao = nullptr;
    platform::data::Query* Q_Camaras = nullptr;
    platform::data::Query* Q_Layout = nullptr;

    // The page's own widgets (null until the page is built).
    platform::ui::PropertyGrid* cxDBVerticalGrid1 = nullptr;
    QPushButton* btnExpandir = nullptr;
    QPushButton* btnRetrair = nullptr;

    // ---- handlers ----
    void ExpandirItens();
    void RetrairItens();
    // The button of "Exceções": the exceptions dialog, while the confirmation is on.
    void ExcecoesClick();
    // The buttons of the workstation rows: the row is saved first, then the dialog of the kind.
    void EstacoesTrabalhoClick(StationKind kind);

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void buildGrid(QWidget* parent);
    platform::data::Query* lookupList(const char* name, const QString& sql);
    void reopenLists(std::initializer_list<platform::data::Query*> lists);
    void readExceptions();
    void showListTexts();

    QHash<platform::data::Query*, platform::data::DataSource*> listSources_;
};

}  // namespace editor
