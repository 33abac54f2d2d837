/*
 * Builds a record editor over a permissions query that the caller passes in and keeps. A data
 * source made here ties that query's current row to a user code field and to eight check boxes,
 * one per agent-type column. The user field's search lists database users through userSearchSql.
 * The dialog owns only its widgets and that data source, so the query's rows, posting and events
 * stay with the caller.
 */
#include "editor/commercial/geral/U_ParametrosVendaDetalheAgente.h"

#include "editor/common/LookupInstance.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace editor {

using platform::data::u;

namespace {

// One check box per entry: the column it edits and its caption, which also names the widget as
// "chk" plus the caption.
struct AgentType {
    const char* column;
    const char* caption;
};
const AgentType kAgentTypes[] = {{"GERENTE", "Gerente"},   {"SUPERVISOR", "Supervisor"}, {"VENDEDOR", "Vendedor"}, {"REPRESENTANTE", "Representante"},
                                 {"REVENDA", "Revenda"},   {"SUPLENTE", "Suplente"},     {"PROMOTOR", "Promotor"}, {"DEMONSTRADOR", "Demonstrador"}};

}  // namespace

TF_ParametrosVendaDetalheAgente::TF_ParametrosVendaDetalheAgente(QWidget* owner, platform::data::Query& permissions)
    : TCF_DetailGridXE(owner)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheAgente"));
    setWindowTitle(u("Detalhes Permissões Agentes"));
    // The query is taken by reference and is not owned here; only the data source is parented to
    // the dialog.
    DS_Permissao_Agente = new platform::data::DataSource(&permissions, this);
    DS_Permissao_Agente->setObjectName(QStringLiteral("DS_Permissao_Agente"));

    auto* panel = new QWidget(clientArea());
    panel->setObjectName(QStringLiteral("PanelAgente"));
    auto* form = new QFormLayout(panel);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Bound to the row's USUARIO column. The description is hidden, so the field shows only the
    // code the search returns.
    lkpUsuario = new platform::ui::CodeLookupField(DS_Permissao_Agente, QStringLiteral("USUARIO"), {}, panel);
    lkpUsuario->setNames(QStringLiteral("edtUsuario"), QStringLiteral("btnUsuario"), QStringLiteral("edtDescUsuario"));
    lkpUsuario->setDescriptionVisible(false);
    lkpUsuario->setCodeWidth(220);
    lkpUsuario->onSearch = [] { return openWordSearch(userSearchSql(), 1, 2, 1); };
    form->addRow(new QLabel(u("Usuário"), panel), lkpUsuario);

    GroupBoxTiposPermitidos = new QGroupBox(QStringLiteral("Tipos Permitidos"), panel);
    GroupBoxTiposPermitidos->setObjectName(QStringLiteral("GroupBoxTiposPermitidos"));
    auto* grid = new QGridLayout(GroupBoxTiposPermitidos);
    int i = 0;
    // kAgentTypes' order sets both the grid position and the order of agentTypes, which the
    // header's list of captions follows.
    for (const AgentType& t : kAgentTypes) {
        auto* box = new platform::ui::DBCheckBox(DS_Permissao_Agente, QString::fromLatin1(t.column), QString::fromLatin1(t.caption), GroupBoxTiposPermitidos);
        box->setObjectName(QStringLiteral("chk") + QString::fromLatin1(t.caption));
        // Four rows, filled column by column: i = 5 (Suplente) goes to row 1, column 1, so the
        // first four types form the left column.
        grid->addWidget(box, i % 4, i / 4);
        agentTypes << box;
        ++i;
    }
    form->addRow(GroupBoxTiposPermitidos);
    clientLayout()->addWidget(panel);
    clientLayout()->addStretch(1);
    resize(440, 260);

    // Focus starts on the user code, before bindFormEvents wires the inherited form events.
    setActiveControl(lkpUsuario->codeEdit());
    bindFormEvents();
}

// Lists each database user holding one given role, by name, through the database's user and
// role-grant views. The aliases become the search's column titles.
QString TF_ParametrosVendaDetalheAgente::userSearchSql()
{
    return QStringLiteral("SELECT U.USERNAME \"UserName\", U.USER_ID \"User_Id\"\n"
                          "  FROM ALL_USERS U\n"
                          " WHERE EXISTS (SELECT 1 FROM DBA_ROLE_PRIVS R\n"
                          "                WHERE R.GRANTEE = U.USERNAME\n"
                          "                  AND R.GRANTED_ROLE = 'KORVA_USER')\n"
                          " ORDER BY U.USERNAME");
}

}  // namespace editor
