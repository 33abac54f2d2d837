#pragma once
// A small list of sample rows and its record editor, built on the framework as
// the library's own windows are.

#include "framework/C_DetailGridXE.h"
#include "framework/C_EntryGridXE.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"

namespace framework_test {

// Lists KORVA_VEN.AMOSTRA with the legal name of each row's company.
class SampleList : public framework::TCF_EntryGridXE {
    Q_OBJECT

public:
    explicit SampleList(platform::data::Connection* connection, QWidget* parent = nullptr);

    static QString mainSql();

    platform::ui::DBGrid* grid = nullptr;

    void MainTableAfterOpen(platform::data::Query& dataSet) override;
    void btnNovoClick() override;
    void btnAlteraClick() override;
    void btnExcluiClick() override;
    void btnLocalizaClick() override;
};

// Edits one sample row of the list's query.
class SampleEditor : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    SampleEditor(platform::data::DataSource* source, platform::data::Connection* connection, QWidget* parent = nullptr);

    platform::ui::DBEdit* edCodigo = nullptr;
    platform::ui::DBEdit* edNome = nullptr;
    platform::ui::DBEdit* edCidade = nullptr;
    platform::ui::DBMemo* mmObs = nullptr;
    platform::ui::DBGrid* gridAmostras = nullptr;
    // A command of the window's own, disabled by design.
    framework::SpeedButton* btnDuplica = nullptr;

    // The name's exit check: counts its runs, remembers the name it saw, and refuses "RECUSADO".
    int exitRuns = 0;
    QString nameAtExit;
};

}  // namespace framework_test
