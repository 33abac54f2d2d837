#pragma once
// The comparison of the parameters of two or more companies, opened beside the list
// with the companies chosen in it: tab by tab and group by group, with the editor's
// captions, each parameter's value per company and the differences marked. The user
// narrows it to a tab and to the differences, adds and removes companies, ticks
// parameters (or whole groups and tabs) to copy from one of the companies into the
// others, and exports what is shown.

#include "framework/C_Global_FormXE.h"
#include "parameters/compare/ParameterComparison.h"
#include "platform/report/Report.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace parameters_ui {

class TF_ComparaParametros : public framework::TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TF_ComparaParametros(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    framework::SpeedButton* btnAdiciona = nullptr;
    framework::SpeedButton* btnRemove = nullptr;
    framework::SpeedButton* btnCopia = nullptr;
    framework::SpeedButton* btnExporta = nullptr;
    QComboBox* cbxAba = nullptr;
    QCheckBox* chkSomenteDiferencas = nullptr;
    QComboBox* cbxCopiarDe = nullptr;
    QLabel* lblResumo = nullptr;
    // Tabs, groups and parameters in the first column (each with a check box: what to copy),
    // one column per company.
    QTreeWidget* gridComparacao = nullptr;

    // Reads the companies' rows and shows them; the ticks of parameters still compared stay.
    void compare(const QList<qint64>& companies);

    // Adds a company chosen in the search window.
    void btnAdicionaClick();
    void addCompany(qint64 company);
    // Removes the company of the current cell's column.
    void btnRemoveClick();
    void removeCompany(qint64 company);
    void btnCopiaClick();
    void btnExportaClick();

    const parameters::compare::Comparison& comparison() const { return comparison_; }
    QList<qint64> companies() const;
    // The parameters ticked and shown, in the comparison's order.
    QStringList checkedColumns() const;
    // The company chosen in "Copiar de".
    qint64 sourceCompany() const;
    // The parameters shown, in the order shown.
    QStringList shownColumns() const;
    // The tree item of a parameter (null when it is not compared).
    QTreeWidgetItem* itemOf(const QString& column) const;
    platform::report::Report reportOfComparison() const;

private:
    void build();
    void applyFilter();
    // Colours the cells of the parameters the companies differ in against the source company.
    void markCells();

    parameters::compare::Comparison comparison_;
};

}  // namespace parameters_ui
