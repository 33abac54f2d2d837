#pragma once
// The list window: a tool strip of record commands over the rows of one query,
// MainTable. A concrete list supplies the query text, the grid and the command
// handlers; this base keeps the buttons and the pop-up menu in step with the
// query and offers the list of companies the user may work in.

#include "framework/C_Global_FormXE.h"

namespace platform::data {
class DataSource;
}

namespace framework {

class TCF_EntryGridXE : public TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TCF_EntryGridXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    // Set by a descendant before the query opens.
    bool notInsert = false;  // "&Novo" stays disabled
    bool notUpdate = false;  // reserved; not consulted here
    bool notDelete = false;  // "&Exclui" stays disabled

    SpeedButton* btnNovo = nullptr;
    SpeedButton* btnAltera = nullptr;
    SpeedButton* btnExclui = nullptr;
    ToolSeparator* Template_Separator2 = nullptr;
    SpeedButton* btnLocaliza = nullptr;
    SpeedButton* btnPesquisa = nullptr;
    SpeedButton* btnFiltro = nullptr;
    SpeedButton* btnImprime = nullptr;
    ToolSeparator* Template_Separator3 = nullptr;
    SpeedButton* btnSair = nullptr;

    platform::data::Query* MainTable = nullptr;
    platform::data::DataSource* dsMainTable = nullptr;
    // The companies the user may work in (opened by the windows that need it).
    platform::data::Query* qryEmpresa = nullptr;
    platform::data::DataSource* dsEmpresa = nullptr;

    PopupMenu* Main_PopupMenu = nullptr;
    MenuItem* Novo1 = nullptr;
    MenuItem* Altera1 = nullptr;
    MenuItem* Exclui1 = nullptr;
    MenuItem* Localizar = nullptr;
    MenuItem* LimparFiltro = nullptr;
    MenuItem* Imprime1 = nullptr;
    MenuItem* Sair1 = nullptr;

    // The statement of qryEmpresa.
    static QString empresaSql();

    // Creation handler: the filter hook-up. The constructor runs it; a descendant that
    // places a filter panel runs it again once the panel exists.
    void FormCreate();

    // Query events; a descendant that handles them itself calls these first.
    virtual void MainTableAfterOpen(platform::data::Query& dataSet);
    virtual void MainTableAfterPost(platform::data::Query& dataSet);
    virtual void MainTableAfterDelete(platform::data::Query& dataSet);

    // Enables the commands that fit the query's state.
    void AtualizaBotoes();

    // Command handlers; the descendant gives them their work.
    virtual void btnNovoClick() {}
    virtual void btnAlteraClick() {}
    virtual void btnExcluiClick() {}
    virtual void btnLocalizaClick() {}
    virtual void btnPesquisaClick() {}
    virtual void btnFiltroClick() {}
    virtual void btnImprimeClick() {}
    void btnSairClick();
};

}  // namespace framework
