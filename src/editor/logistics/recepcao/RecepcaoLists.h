#pragma once
// The list of the "Permissões" page of the "Recepção de Produtos" tab: the users allowed
// to receive products past a third of their shelf life (Q_PermissoesControleVida).

#include "editor/common/CompanyList.h"

namespace editor {

const CompanyListSpec& permissoesControleVidaList();

}  // namespace editor
