#pragma once
// TF_RelatorioExportarXE: the small window that exports a report's rows to a
// spreadsheet file or the report itself to a PDF file, at a path the user
// types or picks.

#include "framework/C_Consult_FormXE.h"
#include "platform/report/Report.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace platform::data {
class Query;
}

namespace framework {

class TF_Print_FormXE;

class TF_RelatorioExportarXE : public TCF_Consult_FormXE {
    Q_OBJECT

public:
    explicit TF_RelatorioExportarXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TF_RelatorioExportarXE() override;

    // The rows to export to a spreadsheet; when null, the report's own table.
    platform::data::Query* Q_Registro = nullptr;
    const platform::report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    QComboBox* cxComboFormaExportar = nullptr;
    QLineEdit* caminho = nullptr;
    QToolButton* b_arquivo = nullptr;

    // The window that carries the export out.
    TF_Print_FormXE* printForm() const { return print_.get(); }

    void FormShow();
    void b_arquivoClick();
    // "&Salvar".
    void b_imprimeClick() override;

private:
    std::unique_ptr<TF_Print_FormXE> print_;
};

}  // namespace framework
