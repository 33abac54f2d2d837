/*
 * Gives the search dialog a subclass under its own object name, reachable through a global
 * pointer.
 */
#include "framework/C_PesquisaGlobal7.h"

namespace framework {

TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget* parent, platform::data::Connection* connection)
    : TF_PesquisaGlobalXE(parent, connection)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
}

TF_PesquisaGlobal7::~TF_PesquisaGlobal7()
{
    // Destroying any other instance leaves the pointer alone.
    if (F_PesquisaGlobal7 == this) F_PesquisaGlobal7 = nullptr;
}

}  // namespace framework
