#pragma once
// Copying chosen parameters of one company into the rows of other companies: a preview
// of what would change per company, then each target saved on its own through the save
// rules.

#include "parameters/compare/ParameterCopy.h"
#include "platform/report/Report.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace platform::data {
class Connection;
}

namespace parameters_ui {

class TF_CopiaParametros : public QDialog {
    Q_OBJECT

public:
    // source: the company whose values are copied; columns: the columns chosen (names of
    // the catalogue); targets: the companies proposed as targets (the user may change them).
    TF_CopiaParametros(QWidget* parent, platform::data::Connection& connection, qint64 source, const QStringList& columns,
                       const QList<qint64>& targets);

    QLabel* lblOrigem = nullptr;
    // The chosen columns with their tab and group; those never copied say why.
    QTreeWidget* treColunas = nullptr;
    // Every company the user may see but the source, the proposed ones ticked.
    QListWidget* lstEmpresas = nullptr;
    QPushButton* btnMarcarTodas = nullptr;
    QPushButton* btnDesmarcarTodas = nullptr;
    QPushButton* btnVisualizar = nullptr;
    QPushButton* btnAplicar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnExportar = nullptr;
    QPushButton* btnFechar = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLabel* lblResumo = nullptr;
    // The preview (per company, what would change) or the result (per company, what happened).
    QTreeWidget* treResultado = nullptr;

    // The companies ticked, in the list's order.
    QList<qint64> checkedTargets() const;
    void marcaTodas(bool checked);
    void btnVisualizarClick();
    void btnAplicarClick();
    void btnCancelarClick();
    void btnExportarClick();

    // The preview or the result as the tree shows it (secrets masked), for the report windows.
    platform::report::Report reportOfResult() const;

    const parameters::compare::CopyReport& report() const { return report_; }

private:
    void showColumns();
    void showPreview(const parameters::compare::CopyPreview& preview);
    void showReport();
    void setRunning(bool running);

    platform::data::Connection& connection_;
    qint64 source_ = 0;
    QString sourceName_;
    QStringList columns_;
    parameters::compare::CopyPlan plan_;
    parameters::compare::CopyReport report_;
    QHash<qint64, QString> names_;
    bool running_ = false;
    bool cancelRequested_ = false;
};

}  // namespace parameters_ui
