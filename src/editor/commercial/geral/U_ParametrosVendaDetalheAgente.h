#pragma once
// "Detalhes Permissões Agentes": the agent types one user may see in the company's orders,
// a record editor over the "Parâmetros Gerais" tab's Q_Permissao_Agente.

#include "framework/C_DetailGridXE.h"

#include <QVector>

class QGroupBox;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class CodeLookupField;
class DBCheckBox;
}  // namespace platform::ui

namespace editor {

class TF_ParametrosVendaDetalheAgente : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    TF_ParametrosVendaDetalheAgente(QWidget* owner, platform::data::Query& permissions);

    platform::data::DataSource* DS_Permissao_Agente = nullptr;
    platform::ui::CodeLookupField* lkpUsuario = nullptr;
    QGroupBox* GroupBoxTiposPermitidos = nullptr;
    // "Gerente", "Supervisor", "Vendedor", "Representante", "Revenda", "Suplente",
    // "Promotor", "Demonstrador", in that order.
    QVector<platform::ui::DBCheckBox*> agentTypes;

    // The database users that hold the suite's role: "UserName", "User_Id".
    static QString userSearchSql();
};

}  // namespace editor
