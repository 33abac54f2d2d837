#pragma once
// The editor's "Certificado Inspeção Sanitária" tab: how the sanitary inspection
// certificate is printed, and the company's certificate observations
// (Q_Certificado_Inspecao), each edited in its own dialog and saved by it.

#include "editor/shell/EditorTab.h"

class QToolButton;

namespace framework {
class PopupMenu;
}

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace editor {

class TF_ParametrosVendaDetalheCertificadoInspecao;

class TabCertificadoInspecao : public EditorTab {
    Q_OBJECT

public:
    explicit TabCertificadoInspecao(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;

    platform::data::Query* Q_Certificado_Inspecao = nullptr;
    platform::data::DataSource* DS_Certificado_Inspecao = nullptr;

    // The page's own widgets (null until it is built).
    platform::ui::DBGrid* cxGridCertificado = nullptr;
    QToolButton* btnAdicionaCertificado = nullptr;
    QToolButton* btnModificaCertificado = nullptr;
    QToolButton* btnExcluiCertificado = nullptr;
    framework::PopupMenu* PopupMenuCertificado = nullptr;

    // The observation dialog, made the first time it is needed and kept with the tab.
    TF_ParametrosVendaDetalheCertificadoInspecao& observationDialog();

    void btnAdicionaCertificadoClick();
    void btnModificaCertificadoClick();
    void btnExcluiCertificadoClick();

protected:
    void buildPage(PageBuilder& builder) override;

private:
    TF_ParametrosVendaDetalheCertificadoInspecao* dialog_ = nullptr;
};

}  // namespace editor
