#pragma once
// "Fornecedores por UF": the supplier that collects the ICMS guide in each state, for
// the row's company. A supplier is added through the search (only suppliers and states
// not yet in the list are offered) and removed after a confirmation; each change is
// written to the database at once.

#include "framework/C_Print_FormXE.h"

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace editor {

class TabHost;

class TF_ParametrosVendaDetalheFornecedorUF : public framework::TF_Print_FormXE {
    Q_OBJECT

public:
    TF_ParametrosVendaDetalheFornecedorUF(TabHost& host, QWidget* parent = nullptr);

    platform::data::Query* Q_parametros_uf = nullptr;
    platform::data::DataSource* DS_parametros_uf = nullptr;
    platform::ui::DBGrid* cxGridFornecedorUF = nullptr;
    framework::SpeedButton* B_Adiciona = nullptr;
    framework::SpeedButton* B_Exclui = nullptr;

    void FormShow();
    void B_AdicionaClick();
    void B_ExcluiClick();

private:
    void Q_parametros_ufNewRecord(platform::data::Query& q);
    void Q_parametros_ufBeforePost(platform::data::Query& q);

    TabHost& host_;
};

}  // namespace editor
