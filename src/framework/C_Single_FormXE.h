#pragma once
// A single-purpose window: the root window with a close button and a pop-up
// menu whose "Localizar" and "Limpar Filtro" items serve a filter panel when
// the window carries one.

#include "framework/C_Global_FormXE.h"

namespace framework {

class TCF_Single_FormXE : public TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TCF_Single_FormXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);

    SpeedButton* B_Sair = nullptr;
    PopupMenu* Main_PopupMenu = nullptr;
    MenuItem* Localizar = nullptr;
    MenuItem* LimparFiltro = nullptr;
    MenuItem* Sair1 = nullptr;

    void B_SairClick();
    void Sair1Click();

    // Creation handler: the filter hook-up. The constructor runs it; a descendant that
    // places a filter panel runs it again once the panel exists.
    void FormCreate();
    // Wires Localizar and LimparFiltro to the first filter panel of the window; false when there is none.
    bool LocalizaFiltro();
};

}  // namespace framework
