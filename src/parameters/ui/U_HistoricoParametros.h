#pragma once
// The change history of one company's parameters, opened from the list window: every
// logged change, newest first, filtered by tab and by column, exported through the
// report windows. "Restaurar" hands the selected change's old value to the list window,
// which opens the editor on the company's row with that value in place: nothing is
// written until the user saves there, and the save rules judge it then.

#include "framework/C_Global_FormXE.h"
#include "parameters/history/ChangeHistory.h"
#include "platform/report/Report.h"

#include <functional>

class QComboBox;
class QLabel;
class QTableWidget;

namespace parameters_ui {

class TF_HistoricoParametros : public framework::TCF_Global_FormXE {
    Q_OBJECT

public:
    TF_HistoricoParametros(QWidget* parent, platform::data::Connection* connection, qint64 company, const QString& companyName = {});

    framework::SpeedButton* btnAtualiza = nullptr;
    framework::SpeedButton* btnRestaura = nullptr;
    framework::SpeedButton* btnExporta = nullptr;
    QComboBox* cbAba = nullptr;    // "Todas", then the tabs of the catalogue
    QComboBox* cbCampo = nullptr;  // "Todos", then the columns changed on the chosen tab
    QLabel* lblResumo = nullptr;
    QTableWidget* gridHistorico = nullptr;

    // Opens the editor on the company's row with the column's value put in place.
    std::function<void(qint64 company, const QString& column, const QVariant& value)> onRestore;

    qint64 company() const { return company_; }
    // Shows another company's history (the list's current one).
    void setCompany(qint64 company, const QString& companyName = {});

    // Reads the company's history again.
    void btnAtualizaClick();
    // Puts the selected change's old value back through the editor.
    void btnRestauraClick();
    void btnExportaClick();

    // The changes the grid shows, in its order.
    const QVector<parameters::history::Change>& shown() const { return shown_; }
    platform::report::Report reportOfChanges() const;

private:
    void fillColumns();
    void showChanges();

    qint64 company_ = 0;
    QVector<parameters::history::Change> all_;
    QVector<parameters::history::Change> shown_;
};

}  // namespace parameters_ui
