#pragma once
// The list of the sales-parameter rows, one per company the user may work in, and
// the starting point of creating, changing and deleting a company's parameters in
// the editor. MainTable is the record query; the editor edits its current row.

#include "framework/C_EntryGridXE.h"
#include "parameters/health/StoredRowContext.h"
#include "parameters/ui/ParameterEditor.h"

#include <QPointer>

#include <optional>

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace framework {
class TPrintGrid;
}

namespace parameters_ui {

class TF_VerificacaoParametros;
class TF_ConsistenciaJobs;
class TF_HistoricoParametros;
class TF_ComparaParametros;

// The editor window now open from the list (null when none).
extern QPointer<ParameterEditor> F_ParametrosVendaDetalhe;

class TF_ParametrosVenda : public framework::TCF_EntryGridXE {
    Q_OBJECT

public:
    explicit TF_ParametrosVenda(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    platform::ui::DBGrid* cxGridParametros = nullptr;
    platform::data::Query* Q_ObservacaoBloqueioDevolucao = nullptr;
    platform::data::DataSource* DS_ObservacaoBloqueioDevolucao = nullptr;
    // The list as a report: previewed, printed or exported from the pop-up menu's "&Imprime" (Ctrl+P).
    framework::TPrintGrid* PrintGrid = nullptr;

    void FormShow();
    void btnLocalizaClick() override;
    void btnNovoClick() override;
    void btnAlteraClick() override;
    void cxGridParametrosDBTVDblClick();
    void btnExcluiClick() override;
    // The group's health, in windows beside the list: every row against the save rules, and
    // the scheduled jobs against the rows.
    framework::SpeedButton* btnVerifica = nullptr;
    framework::SpeedButton* btnJobs = nullptr;
    QPointer<TF_VerificacaoParametros> F_VerificacaoParametros;
    QPointer<TF_ConsistenciaJobs> F_ConsistenciaJobs;
    void btnVerificaClick();
    void btnJobsClick();
    // "&Altera" on the company's row, the editor's focus sent where a finding of the check points.
    void openFinding(qint64 company, const parameters::health::FocusRequest& focus);
    void btnImprimeClick() override;
    // The change history of the list's current company, in a window beside the list.
    framework::SpeedButton* btnHistorico = nullptr;
    QPointer<TF_HistoricoParametros> F_HistoricoParametros;
    void btnHistoricoClick();
    // "&Altera" on the company's row with a column's value put in place once the editor is
    // shown, as the user would type it; the save rules judge it when the user saves.
    void openWithValue(qint64 company, const QString& column, const QVariant& value);
    // The parameters of the companies selected in the list (Ctrl or Shift and a click pick
    // several), side by side in a window beside it.
    framework::SpeedButton* btnCompara = nullptr;
    QPointer<TF_ComparaParametros> F_ComparaParametros;
    void btnComparaClick();
    // The companies of the rows selected in the grid, in the list's order.
    QList<qint64> selectedCompanies() const;

    void MainTableAfterOpen(platform::data::Query& dataSet) override;
    void MainTableAfterPost(platform::data::Query& dataSet) override;
    void MainTableAfterInsert(platform::data::Query& dataSet);
    // Runs the save rules with the open editor; throws Abort when one refuses.
    void MainTableBeforePost(platform::data::Query& dataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor of one command: created, stored in F_ParametrosVendaDetalhe and released after.
    ParameterEditor* newEditor(QWidget* owner);
    // Where the next editor of "&Altera" sends the focus once it is shown.
    std::optional<parameters::health::FocusRequest> focusOnOpen_;
    // The column and value the next editor of "&Altera" puts in place once it is shown.
    std::optional<std::pair<QString, QVariant>> valueOnOpen_;
};

}  // namespace parameters_ui
