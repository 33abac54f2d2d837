// The enabling rules of the "Pedido" tab, and its named handlers that are more than data:
// the price-table number check, the cancellation job's hour, the agent exceptions, the
// order-entry hour exceptions and the dispatch-form users.

#include "editor/commercial/pedido/PedidoHours.h"
#include "editor/commercial/pedido/PedidoLists.h"
#include "editor/commercial/pedido/PedidoLookups.h"
#include "editor/commercial/pedido/TabPedido.h"
#include "editor/commercial/pedido/U_ParametrosVendaDetalheExcecoesHorario.h"

#include "editor/common/CompanyList.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/SaveRules.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace editor {

using platform::data::DataSetState;
using platform::data::Query;
using platform::data::u;

namespace pedido_hours {

// Replaces each '_' left blank in typed text with '0'; for example "1_:3_" becomes "10:30".
QString filled(const QString& typed)
{
    QString text = typed;
    return text.replace(QLatin1Char('_'), QLatin1Char('0'));
}

// Checks only ranges. It reads the hour from characters 0-1 and the minutes from 3-4, and rejects
// an hour over 23 or minutes over 59. A part that is not a number is not rejected: "25:10" fails,
// but "ab:10" passes.
bool valid(const QString& text)
{
    bool hourOk = false, minutesOk = false;
    const int hour = text.left(2).trimmed().toInt(&hourOk);
    const int minutes = text.mid(3, 2).trimmed().toInt(&minutesOk);
    return !(hourOk && hour > 23) && !(minutesOk && minutes > 59);
}

// Turns "hh:mm" into a fraction of a day, the form HorarioExecucaoCancelamentoExit stores. For
// example "18:30" gives 18/24 + 30/1440 = 0.770833. Text without exactly one colon, or with a part
// that is not a number, gives 0, the same as "00:00".
double dayFraction(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2) return 0;
    bool hourOk = false, minutesOk = false;
    const int hour = parts[0].trimmed().toInt(&hourOk);
    const int minutes = parts[1].trimmed().toInt(&minutesOk);
    if (!hourOk || !minutesOk) return 0;
    return hour / 24.0 + minutes / 1440.0;
}

QString invalidMessage()
{
    return u("Atenção! Hora Inválida. Por favor verifique.");
}

}  // namespace pedido_hours

namespace {

// True only when the column exists, is not null and holds 1 as a number. A missing column reads as
// off instead of failing.
bool flagOn(const Query& row, const char* column)
{
    const platform::data::Field* f = row.findField(QString::fromLatin1(column));
    return f && !f->isNull() && f->asFloat() == 1;
}

// A time counts as blank when it is null or holds only spaces.
bool blankTime(const Query& q, const char* column)
{
    const QVariant v = q.fieldByName(QString::fromLatin1(column)).value();
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace

// Runs once the page exists. It adds the rules that link switches to the controls and widgets
// named in the page code, wires the handlers that need one specific control, then loads the lists
// and applies the delivery-date and exception rules. Last, it shows the Pedido WEB page first.
void TabPedido::pageBuilt()
{
    // The default collection species is chosen only when the last sale's is not looked up;
    // the duplicate-order box shares the rule.
    const auto species = [](const Query& row) { return flagOn(row, "BUSCA_ESPECIE_COBRANCA_VENDA"); };
    for (const char* column : {"BUSCA_ESPECIE_COBRANCA_VENDA", "VALIDAR_DUPLICIDADE_PEDIDO"})
        rules().add({column, {"ID_ESPECIE_COBRANCA_PADRAO", "lbl_ID_ESPECIE_COBRANCA_PADRAO"}, RuleEffect::Enable, species});
    // The automatic cancellation's hour, days and agent exceptions; their values stay.
    rules().add({"CANCELAR_AUT_PEDIDOS", {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DIAS_CANCELAMENTO_PEDIDO", "GroupBoxExcecaoAgente"}});
    rules().add({"ATIVA_HORARIO_PEDIDOS",
                 {"HORA_INICIAL", "HORA_FINAL", "btnIncluiExcecaoHorario", "btnAlteraExcecaoHorario", "btnExcluiExcecaoHorario", "cxGridExcecoesHorario"}});
    // The notification's text is chosen only while it is on; turning it off while editing forgets it.
    rules().add({"UTILIZA_NOTIFICACAO_LIB_PRECO", {"ID_AUTO_TEXTO_LIBERACAO_PRECO"}, RuleEffect::ReadOnly, {}, false, [](Query& row, bool on) {
                     if (on) return;
                     setRowValue(row, QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO"), QVariant());
                     setRowValue(row, QStringLiteral("DESC_AUTO_TEXTO_LIB_PRECO"), QVariant());
                 }});
    // A second rule on the same switch: the search button gets the default effect, apart from the
    // ReadOnly effect on the code field above.
    rules().add({"UTILIZA_NOTIFICACAO_LIB_PRECO", {"btn_ID_AUTO_TEXTO_LIBERACAO_PRECO"}});
    rules().add({"CONTA_CORRENTE_FLEX_UTILIZA", {"CONTA_CORRENTE_FLEX_INICIO"}});
    rules().add({"BLOQUEIA_FORMA_EXPEDICAO", {"btnIncluiUsuarioFormaExpedicao", "cxGridUsuarioFormaExpedicao"}});
    // Removing needs a user to remove.
    rules().add({"BLOQUEIA_FORMA_EXPEDICAO", {"btnExcluiUsuarioFormaExpedicao"}, RuleEffect::Enable, [this](const Query& row) {
                     // This rule reads the users' list as well as the switch, so it has to be
                     // applied again whenever the list changes; the dataSetChanged connection
                     // below does that.
                     const Query* users = usuarioFormaExpedicao->query();
                     return flagOn(row, "BLOQUEIA_FORMA_EXPEDICAO") && users->isActive() && !users->isEmpty();
                 }});
    connect(usuarioFormaExpedicao->source(), &platform::data::DataSource::dataSetChanged, this, [this] { UsuarioFormaExpedicaoRule(); });

    // The controls are found by column name. If a control is missing or of another type, its
    // handler is not wired.
    if (auto* filter = qobject_cast<platform::ui::DBCheckBox*>(controlOf(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"))))
        connect(filter, &platform::ui::DBCheckBox::changedByUser, this, [this](bool checked) {
            // Runs only on a change the checkbox reports as changedByUser, not when the row is
            // loaded. The company is passed as a double.
            framework::runHandler([this, checked] { ExisteInconsistenciaNumeroTabela(checked, host_.company().toDouble()); });
        });
    if (auto* hour = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO"))))
        hour->onExit = [this] { HorarioExecucaoCancelamentoExit(); };
    if (auto* activate = qobject_cast<platform::ui::DBCheckBox*>(controlOf(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO"))))
        connect(activate, &platform::ui::DBCheckBox::changedByUser, this,
                [this] { framework::runHandler([this] { AtivarDataEntregaClick(); }); });

    // "Link Base Campanha Venda" leaves and searches as the link shortener does.
    if (auto* link = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("LINK_BASE_CAMPANHA_VENDA")))) {
        // Leaving the link field runs the link-shortener lookup's exit. F3 in the field clicks
        // that lookup's search button, found by the "btn_" prefix plus the code column.
        link->onExit = [this] { runLookupExit(pedidoLookup(QStringLiteral("ID_API_INTEGRACAO_LINK_CURTO")), host_.row()); };
        auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), link, nullptr, nullptr, Qt::WidgetShortcut);
        connect(f3, &QShortcut::activated, this, [this] {
            if (auto* shortener = findChild<QToolButton*>(QStringLiteral("btn_ID_API_INTEGRACAO_LINK_CURTO"))) shortener->click();
        });
    }

    // The lists are loaded before ValidarDataEntrega and FormaExcecaoRule run.
    reopenLists();
    ValidarDataEntrega();
    FormaExcecaoRule();
    pgPedidos->setCurrentWidget(TabSheetPedidoWeb);
}

// ---- price tables ----

void TabPedido::ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa)
{
    // Acts only while the row is being inserted or edited. An empty text from priceTableDuplicates
    // means there is no conflict. Otherwise it warns, puts back the value the box had before the
    // click (checking it on with a conflict writes 0), and throws Abort.
    if (!host_.isInsert() && !host_.isEdit()) return;
    const QString text = parameters::priceTableDuplicates(host_.connection(), Descentralizada, codigo_empresa);
    if (text.isEmpty()) return;
    platform::ui::showWarning(text, parameters::priceTableDuplicatesCaption());
    // The click does not proceed: the box shows its state before it.
    host_.row().fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).setValue(Descentralizada ? 0 : 1);
    throw platform::data::Abort();
}

// ---- automatic cancellation ----

void TabPedido::HorarioExecucaoCancelamentoExit()
{
    // Checks the typed hour, turns its blanks into zeros and writes the text back, then stores the
    // matching day fraction. An invalid hour shows an error and throws Abort before anything is
    // written.
    Query& row = host_.row();
    platform::data::Field& text = row.fieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED"));
    if (!pedido_hours::valid(text.asString())) {
        platform::ui::showError(pedido_hours::invalidMessage());
        throw platform::data::Abort();
    }
    const QString hour = pedido_hours::filled(text.asString());
    setRowValue(row, text.name(), hour);
    const double fraction = pedido_hours::dayFraction(hour);
    platform::data::Field& stored = row.fieldByName(QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO"));
    // The fraction is written only when it differs from the stored one by more than 1e-9, so
    // leaving the field with the same hour writes nothing.
    if (stored.isNull() || qAbs(stored.asFloat() - fraction) > 1e-9) setRowValue(row, stored.name(), fraction);
}

void TabPedido::btnAdicionaExcecaoAgenteClick()
{
    // The search offers only agents that have no exception yet. A cancelled search returns null
    // and adds nothing. A new exception starts at 0 days, with the agent's NOME_FANTASIA read from
    // KORVA_FIN.REPRESENTANTE for the grid.
    const QVariant agent = openWordSearch(agentSearchSql(host_.company()), 1, 2, 1);
    if (agent.isNull()) return;
    excecaoPorAgenteVendas->add({{QStringLiteral("CODIGO_REPRESENTANTE"), agent},
                                 {QStringLiteral("DIAS_CANCELAMENTO"), 0},
                                 {QStringLiteral("NOME_FANTASIA"), session::BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("NOME_FANTASIA"),
                                                                                       QStringLiteral("CODIGO_REPRESENTANTE"), agent)}});
}

void TabPedido::btnExcluiExcecaoAgenteClick()
{
    excecaoPorAgenteVendas->removeCurrent();
}

// ---- order-entry hours ----

void TabPedido::checkHourException(Query& q)
{
    // Checks an exception row only while the rule is on. Both times must be set, and the start
    // must be strictly before the end; each failure shows a message and throws Abort. For example,
    // 08:00 to 08:00 is rejected as equal.
    if (!flagOn(host_.row(), "ATIVA_HORARIO_PEDIDOS")) return;
    if (blankTime(q, "HORARIO_INICIAL")) {
        platform::ui::showWarning(u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor verifique!"));
        throw platform::data::Abort();
    }
    if (blankTime(q, "HORARIO_FINAL")) {
        platform::ui::showWarning(u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor verifique!"));
        throw platform::data::Abort();
    }
    // Only the time of day counts: the dates the two values carry may differ.
    const QTime first = q.fieldByName(QStringLiteral("HORARIO_INICIAL")).asDateTime().time();
    const QTime last = q.fieldByName(QStringLiteral("HORARIO_FINAL")).asDateTime().time();
    if (last < first) {
        platform::ui::showError(u("Hora inicial não pode ser maior que hora final. Por favor verifique!"));
        throw platform::data::Abort();
    }
    if (last == first) {
        platform::ui::showError(u("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"));
        throw platform::data::Abort();
    }
}

void TabPedido::openExceptionDialog(bool newRecord)
{
    // Exceptions refer to a stored parameter row.
    if (newRecord && host_.isInsert()) host_.saveRowAndEdit();
    // The list is opened first if needed, so the dialog always gets an active query.
    Query& exceptions = *excecoesUsuarioPedidos->query();
    if (!exceptions.isActive()) excecoesUsuarioPedidos->reopen(host_.company());
    const auto dialog = std::make_unique<TF_ParametrosVendaDetalheExcecoesHorario>(host_.ownerWindow(), exceptions);
    // Whether the dialog succeeds or throws, the list is reopened so the grid shows what is
    // stored; an exception is then thrown on.
    try {
        if (newRecord) dialog->NovoRegistro(exceptions);
        else dialog->AlteraRegistro(exceptions);
    } catch (...) {
        excecoesUsuarioPedidos->reopen(host_.company());
        throw;
    }
    excecoesUsuarioPedidos->reopen(host_.company());
}

void TabPedido::btnIncluiExcecaoHorarioClick()
{
    openExceptionDialog(true);
}

void TabPedido::btnAlteraExcecaoHorarioClick()
{
    openExceptionDialog(false);
}

void TabPedido::btnExcluiExcecaoHorarioClick()
{
    Query& exceptions = *excecoesUsuarioPedidos->query();
    // Nothing is done when the list is closed or has no rows.
    if (!exceptions.isActive() || exceptions.isEmpty()) return;
    const auto dialog = std::make_unique<TF_ParametrosVendaDetalheExcecoesHorario>(host_.ownerWindow(), exceptions);
    try {
        dialog->ExcluiRegistro(exceptions, true, 0);
    } catch (...) {
        excecoesUsuarioPedidos->reopen(host_.company());
        throw;
    }
    excecoesUsuarioPedidos->reopen(host_.company());
}

// ---- dispatch form ----

void TabPedido::btnIncluiUsuarioFormaExpedicaoClick()
{
    // Only users not yet allowed in this company are offered, and a cancelled search adds nothing.
    const QVariant user = openWordSearch(dispatchFormUserSearchSql(host_.company()), 1, 1, 1);
    if (user.isNull()) return;
    // The list shows what is stored; why the user could not be added is told.
    try {
        usuarioFormaExpedicao->add({{QStringLiteral("USUARIO"), user}});
    } catch (...) {
        usuarioFormaExpedicao->reopen(host_.company());
        throw;
    }
}

void TabPedido::btnExcluiUsuarioFormaExpedicaoClick()
{
    usuarioFormaExpedicao->removeCurrent();
}

void TabPedido::UsuarioFormaExpedicaoRule()
{
    // Applies again the rules keyed on BLOQUEIA_FORMA_EXPEDICAO. It is called on every change of
    // the users' list, so the remove button follows whether the list has rows.
    rules().apply(QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"));
}

}  // namespace editor
