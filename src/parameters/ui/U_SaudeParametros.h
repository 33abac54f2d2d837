#pragma once
// The two windows of the group's health, opened beside the list of parameter rows:
// the check of every row against the save rules (nothing is written; a double click
// on a finding opens the editor on its row with its field focused), and the scheduled
// jobs against the rows, where "Reparar" runs the job maintenance of a save of the
// finding's row. Both export their findings through the report windows.

#include "framework/C_Global_FormXE.h"
#include "parameters/health/GroupCheck.h"
#include "parameters/health/JobConsistency.h"
#include "platform/report/Report.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;

namespace framework {
class FilterPanel;
}

namespace parameters_ui {

class TF_VerificacaoParametros : public framework::TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TF_VerificacaoParametros(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    framework::SpeedButton* btnVerifica = nullptr;
    framework::SpeedButton* btnCancela = nullptr;
    framework::SpeedButton* btnExporta = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLabel* lblResumo = nullptr;
    // The findings shown: of one kind (the first item: all) and holding a text in any column.
    framework::FilterPanel* pnlFiltro = nullptr;
    QComboBox* cbxTipo = nullptr;
    QLineEdit* edtTexto = nullptr;
    // A click on a column's title sorts by it.
    QTableWidget* gridAchados = nullptr;

    // Opens the editor on a company's row with the focus where a finding points.
    std::function<void(qint64 company, const parameters::health::FocusRequest& focus)> onOpenFinding;

    void btnVerificaClick();
    void btnCancelaClick();
    void btnExportaClick();
    // row: as the grid shows it now (sorted and filtered).
    void gridAchadosDblClick(int row);
    void aplicaFiltro();
    void limpaFiltro();

    const parameters::health::CheckReport& report() const { return report_; }
    // The findings the grid shows, in its order.
    platform::report::Report reportOfFindings() const;

private:
    void showReport();
    void showSummary();

    parameters::health::CheckReport report_;
    bool running_ = false;
    bool cancelRequested_ = false;
};

class TF_ConsistenciaJobs : public framework::TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TF_ConsistenciaJobs(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    framework::SpeedButton* btnAtualiza = nullptr;
    framework::SpeedButton* btnRepara = nullptr;
    framework::SpeedButton* btnExporta = nullptr;
    QLabel* lblResumo = nullptr;
    QTableWidget* gridAchados = nullptr;

    void btnAtualizaClick();
    // Repairs the selected finding.
    void btnReparaClick();
    void btnExportaClick();

    const QVector<parameters::health::JobFinding>& findings() const { return findings_; }
    platform::report::Report reportOfFindings() const;

private:
    QVector<parameters::health::JobFinding> findings_;
};

}  // namespace parameters_ui
