#pragma once
// TCF_PreviewXE: the full-screen preview of a report, with the page field,
// the zoom list, the page buttons and printing.

#include "framework/C_Global_FormXE.h"
#include "platform/report/Report.h"

class QComboBox;
class QLabel;
class QPrinter;

namespace platform::report {
class ReportViewer;
}

namespace framework {

class TNumEdit;

class TCF_PreviewXE : public TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TCF_PreviewXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TCF_PreviewXE() override;

    platform::report::ReportViewer* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    SpeedButton* B_Sair = nullptr;
    SpeedButton* B_Imprime = nullptr;
    SpeedButton* SpeedButton3 = nullptr;  // first page
    SpeedButton* SpeedButton4 = nullptr;  // previous page
    SpeedButton* SpeedButton5 = nullptr;  // next page
    SpeedButton* SpeedButton6 = nullptr;  // last page
    TNumEdit* NumEdit1 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* Imprime1 = nullptr;
    MenuItem* IrParaPagina1 = nullptr;
    MenuItem* Zoom1 = nullptr;
    MenuItem* Sair1 = nullptr;

    // The report has been produced for the viewer since the window was shown.
    bool Executed = false;

    // Shows the report modally, maximised.
    void Execute(const platform::report::Report& report);

    void FormShow();
    void AdrockComboBox1Change();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void B_ImprimeClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page field's keys that move through the report; true when the key was one of them.
    bool pageKey(QKeyEvent* key);

    platform::report::Report report_;
};

}  // namespace framework
