#pragma once
// A read-only consultation window: the single-purpose window with a print
// button; what it prints is up to each window.

#include "framework/C_Single_FormXE.h"

namespace framework {

class TCF_Consult_FormXE : public TCF_Single_FormXE {
    Q_OBJECT

public:
    explicit TCF_Consult_FormXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    ToolSeparator* Template_Separator2 = nullptr;
    SpeedButton* b_imprime = nullptr;

    // Prints the consultation; nothing here.
    virtual void b_imprimeClick() {}
};

}  // namespace framework
