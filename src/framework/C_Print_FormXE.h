#pragma once
// TF_Print_FormXE: the base of the report-request windows. Its "&Visualiza"
// and "&Imprime" run the window's own handlers once at a time (a second click
// while the first still runs does nothing), and it carries out what reports
// need: the preview, the print set-up, and the export of rows to a spreadsheet
// file or of the report to a PDF file.

#include "framework/C_Global_FormXE.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>

class QPrinter;

namespace platform::data {
class Query;
}

namespace framework {

// Every field of the query as a column titled with its display name, one row per record
// from the first, each cell typed after its field (the cursor does not move).
platform::report::Report reportOfQuery(const platform::data::Query& query, const QString& title = {});

class TF_Print_FormXE : public TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TF_Print_FormXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TF_Print_FormXE() override;

    // A guarded button's work is running.
    bool BotaoClicado = false;
    // The window's own work behind "&Visualiza" and "&Imprime".
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;

    // Data of a report request, for the windows built on this one.
    platform::data::Query* MainTable = nullptr;
    const platform::report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    QString forma_exportar;
    QString caminho;

    SpeedButton* B_Visualiza = nullptr;
    SpeedButton* B_Imprime = nullptr;
    SpeedButton* B_Exportar = nullptr;
    SpeedButton* B_Envia = nullptr;
    ToolSeparator* Template_Separator2 = nullptr;
    SpeedButton* B_Sair = nullptr;

    // The printer the print set-up chose (its page range included).
    QPrinter& printer();

    // Shows the report in the preview window, modally.
    void Preview(const platform::report::Report& report);
    // Opens the export window for the rows (or, when null, the report's own table) and the report.
    void exportar_relatorio(platform::data::Query* Q_Registro, const platform::report::Report* report,
                            int NumeroTotalColunas);
    // Writes the rows to a spreadsheet file and offers to open it.
    void exportar_excel2(const platform::data::Query& Q_Registro, const QString& path);
    void exportar_excel2(const platform::report::Report& rows, const QString& path);
    // Writes the report's pages to a PDF file.
    void exportar_pdf(const platform::report::Report& report, const QString& path);
    // Opens a spreadsheet file in the desktop's spreadsheet program.
    void AbrePlanilha(const QString& path);

    // The print set-up (printer, copies, pages); true when the user confirmed it.
    bool B_ConfiguraClick();
    // The print set-up, then the report on the printer.
    void Imprime(const platform::report::Report& report);

    void B_SairClick();
    void ToolButton6Click() { B_SairClick(); }

    // Runs a guarded button's work: not again while it runs, and free again after it, also on failure.
    void runGuarded(const std::function<void()>& work);

private:
    bool confirmOverwrite(const QString& path);
    void showExportError(const QString& cause);

    std::unique_ptr<QPrinter> printer_;
};

}  // namespace framework
