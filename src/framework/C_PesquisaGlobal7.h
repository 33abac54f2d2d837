#pragma once
// The twin of the global search dialog: the same window and the same behaviour
// under a class of its own, created and freed with the library.

#include "framework/C_PesquisaGlobalXE.h"

namespace framework {

class TF_PesquisaGlobal7 : public TF_PesquisaGlobalXE {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal7(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TF_PesquisaGlobal7() override;
};

extern TF_PesquisaGlobal7* F_PesquisaGlobal7;

}  // namespace framework
