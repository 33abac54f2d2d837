/*
 * A record editor for one user's order-entry hour exception, bound to a query the caller passes
 * in. The constructor puts a user lookup and two time edits on a form, and all three read and
 * write that query through one data source. The user search uses the row's company. edtUsuarioExit
 * checks the typed name when the field is left.
 */
#include "editor/commercial/pedido/U_ParametrosVendaDetalheExcecoesHorario.h"

#include "editor/commercial/pedido/PedidoLists.h"
#include "editor/common/LookupInstance.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QFormLayout>
#include <QLabel>

namespace editor {

using platform::data::u;

// exceptions_ is held by reference, so the caller's query must outlive the dialog.
TF_ParametrosVendaDetalheExcecoesHorario::TF_ParametrosVendaDetalheExcecoesHorario(QWidget* owner, platform::data::Query& exceptions)
    : TCF_DetailGridXE(owner), exceptions_(exceptions)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheExcecoesHorario"));
    setWindowTitle(u("Detalhe Exceções"));
    DS_ExcecoesUsuarioPedidos = new platform::data::DataSource(&exceptions, this);
    DS_ExcecoesUsuarioPedidos->setObjectName(QStringLiteral("DS_ExcecoesUsuarioPedidos"));

    auto* panel = new QWidget(clientArea());
    panel->setObjectName(QStringLiteral("PanelExcecoes"));
    auto* form = new QFormLayout(panel);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lkpUsuario = new platform::ui::CodeLookupField(DS_ExcecoesUsuarioPedidos, QStringLiteral("USUARIO"), {}, panel);
    lkpUsuario->setNames(QStringLiteral("edtUsuario"), QStringLiteral("btnUsuario"), QStringLiteral("edtDescUsuario"));
    lkpUsuario->setDescriptionVisible(false);
    lkpUsuario->setCodeWidth(220);
    lkpUsuario->onSearch = [this] {
        // The statement is built at each search from the row's CODIGO_EMPRESA as it is then, and
        // the dialog opens with 1 for the result field, the default field and the default
        // operator.
        return openWordSearch(hourExceptionUserSearchSql(exceptions_.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()), 1, 1, 1);
    };
    lkpUsuario->codeEdit()->onExit = [this] { edtUsuarioExit(); };
    form->addRow(new QLabel(u("Usuário"), panel), lkpUsuario);
    // Both hours are stored as date-times in their fields, while the edits show only the time.
    edtHoraInicial = new platform::ui::DBTimeEdit(DS_ExcecoesUsuarioPedidos, QStringLiteral("HORARIO_INICIAL"), platform::ui::TimeStorage::DateTime, panel);
    edtHoraInicial->setObjectName(QStringLiteral("edtHoraInicial"));
    edtHoraInicial->setMaximumWidth(80);
    form->addRow(new QLabel(QStringLiteral("Hora Inicial"), panel), edtHoraInicial);
    edtHoraFinal = new platform::ui::DBTimeEdit(DS_ExcecoesUsuarioPedidos, QStringLiteral("HORARIO_FINAL"), platform::ui::TimeStorage::DateTime, panel);
    edtHoraFinal->setObjectName(QStringLiteral("edtHoraFinal"));
    edtHoraFinal->setMaximumWidth(80);
    form->addRow(new QLabel(QStringLiteral("Hora Final"), panel), edtHoraFinal);
    clientLayout()->addWidget(panel);
    clientLayout()->addStretch(1);
    resize(420, 200);

    // Focus starts on the user's code edit, the first field of the form.
    setActiveControl(lkpUsuario->codeEdit());
    bindFormEvents();
}

void TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit()
{
    platform::data::Field& user = exceptions_.fieldByName(QStringLiteral("USUARIO"));
    const QString typed = user.asString().trimmed();
    // A name that is empty after trimming passes without any lookup.
    if (typed.isEmpty()) return;
    const QVariant stored = session::BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("USERNAME"), QStringLiteral("USERNAME"), typed);
    if (stored.isNull()) {
        platform::ui::showError(u("Usuário náo encontrado, por favor verifique"));
        // Abort stops the exit after the message, so the row is not given a value for the unknown
        // name.
        throw platform::data::Abort();
    }
    // The value found replaces the typed one, so the row holds the user name as the employee table
    // stores it.
    setRowValue(exceptions_, user.name(), stored);
}

}  // namespace editor
