// The "Data Entrega" page of the "Pedido" tab: the company's general delivery-date schedule
// and its exceptions by sales region or product line, one tab each, edited in the grid and
// stored at once; the activation that creates or removes them all.

#include "editor/commercial/pedido/PedidoHours.h"
#include "editor/commercial/pedido/TabPedido.h"

#include "editor/commercial/geral/GeralLists.h"
#include "editor/commercial/pedido/PedidoLists.h"
#include "editor/common/CompanyList.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QTabBar>
#include <QToolButton>

namespace editor {

using platform::data::Connection;
using platform::data::DataSetState;
using platform::data::Query;
using platform::data::u;

namespace {

// True when the row's TIPO_VALIDACAO_DATA_ENTREGA is "R", so exceptions are by sales region; any
// other value, empty included, makes them by product line.
bool regionKind(const Query& row)
{
    return row.fieldByName(QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA")).asString() == QLatin1String("R");
}

// A value of 0 names no region or line.
QVariant noneWhenZero(double value)
{
    // Returns a null of Double type rather than an invalid QVariant. General-schedule rows get it
    // for both region and line, and that is what the IS NULL filters below match.
    return value == 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(value);
}

// The statements of a schedule change run as one, committed at once.
template <typename Work>
void inOneTransaction(Connection& c, Work work)
{
    // When the connection is already inside a transaction, the work joins it and the commit or
    // rollback is left to whoever started it. Only a transaction begun here is committed or rolled
    // back here.
    const bool own = !c.inTransaction();
    if (own) c.startTransaction();
    try {
        work();
        if (own) c.commit();
    } catch (...) {
        // Any exception rolls back a transaction begun here, if it is still open, and is rethrown
        // so the caller sees the failure.
        if (own && c.inTransaction()) c.rollback();
        throw;
    }
}

// One weekday of the general schedule: orders until hour get days, and from then on days + 1, as
// inserted below.
struct ScheduleDay {
    int weekday;
    int hour;
    int days;
};

// Sunday to Friday until 17:00 for the next day, Saturday until 11:00 for two days on.
const ScheduleDay kGeneralSchedule[] = {{1, 17, 1}, {2, 17, 1}, {3, 17, 1}, {4, 17, 1}, {5, 17, 1}, {6, 17, 1}, {7, 11, 2}};

const QString kInsertSchedule = QStringLiteral(
    "INSERT INTO KORVA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
    "  (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS,\n"
    "   SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_LINHA)\n"
    "VALUES (:ID, :CODIGO_EMPRESA, :DIA_SEMANA, :ATE_HORARIO, :ATE_NUMERO_DIAS, :APOS_HORARIO, :APOS_NUMERO_DIAS,\n"
    "        :SEQUENCIAL_REGIAO_VENDA, :SEQUENCIAL_LINHA)");

// Each row takes a fresh id from the sequence before it is written; region and line arrive already
// as null or a number.
void insertScheduleRow(Connection& c, double company, int weekday, const QVariant& until, const QVariant& untilDays, const QVariant& after,
                       const QVariant& afterDays, const QVariant& region, const QVariant& line)
{
    c.exec(kInsertSchedule, {{QStringLiteral("ID"), session::ProximaSequencia(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED"))},
                             {QStringLiteral("CODIGO_EMPRESA"), company},
                             {QStringLiteral("DIA_SEMANA"), weekday},
                             {QStringLiteral("ATE_HORARIO"), until},
                             {QStringLiteral("ATE_NUMERO_DIAS"), untilDays},
                             {QStringLiteral("APOS_HORARIO"), after},
                             {QStringLiteral("APOS_NUMERO_DIAS"), afterDays},
                             {QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), region},
                             {QStringLiteral("SEQUENCIAL_LINHA"), line}});
}

// Q_InserirDataEntregaGeral: the general schedule, once per company.
void Q_InserirDataEntregaGeral(Connection& c, double company)
{
    inOneTransaction(c, [&] {
        // Counting the company's rows with no region and no line makes a second activation insert
        // nothing.
        const QVariant exists = c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
                                                        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                        "   AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL"),
                                         {{QStringLiteral("CODIGO_EMPRESA"), company}});
        if (exists.toInt() > 0) return;
        for (const ScheduleDay& d : kGeneralSchedule) {
            // The hour becomes a fraction of a day and is used for both cut-off times. Saturday's
            // 11 gives 11 / 24 ≈ 0.458 with 2 days until and 3 after; 17 gives ≈ 0.708 with 1 and
            // 2.
            const double cut = d.hour / 24.0;
            insertScheduleRow(c, company, d.weekday, cut, d.days, cut, d.days + 1, noneWhenZero(0), noneWhenZero(0));
        }
    });
}

// Q_InserirExcecaoDataEntrega: an exception starts as a copy of the general schedule.
void Q_InserirExcecaoDataEntrega(Connection& c, double region, double line, double company)
{
    inOneTransaction(c, [&] {
        // The general rows are read in weekday order and copied with the same times and day
        // counts; with no general schedule the exception gets no rows.
        QSqlQuery general = c.exec(QStringLiteral("SELECT DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS\n"
                                                  "  FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
                                                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                  "   AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL\n"
                                                  " ORDER BY DIA_SEMANA"),
                                   {{QStringLiteral("CODIGO_EMPRESA"), company}});
        // All rows are gathered before the first insert, so no insert on the same connection runs
        // while this result is still being read.
        QVector<QVariantList> rows;
        while (general.next()) rows << QVariantList{general.value(0), general.value(1), general.value(2), general.value(3), general.value(4)};
        for (const QVariantList& r : rows)
            insertScheduleRow(c, company, r[0].toInt(), r[1], r[2], r[3], r[4], noneWhenZero(region), noneWhenZero(line));
    });
}

}  // namespace

void TabPedido::checkScheduleHour(platform::data::Field& field)
{
    // Only the DESC_ATE_HORARIO field is checked; any other field, or a valid time, returns with
    // nothing changed.
    if (field.name() != QLatin1String("DESC_ATE_HORARIO") || pedido_hours::valid(field.asString())) return;
    // The row keeps its previous time.
    field.setValue(field.oldValue());
    platform::ui::showError(pedido_hours::invalidMessage());
    // Abort is thrown after the message, so the change that triggered the check does not go on.
    throw platform::data::Abort();
}

void TabPedido::scheduleBeforePost(Query& q)
{
    // Mask blanks count as zeros before converting: "17:__" is read as "17:00" and stored as 17 /
    // 24 ≈ 0.708.
    const QString until = pedido_hours::filled(q.fieldByName(QStringLiteral("DESC_ATE_HORARIO")).asString());
    const double fraction = pedido_hours::dayFraction(until);
    q.fieldByName(QStringLiteral("ATE_HORARIO")).setValue(fraction);
    // The after-time always mirrors the until-time, and its day count is one more: ATE_NUMERO_DIAS
    // 1 gives APOS_NUMERO_DIAS 2.
    q.fieldByName(QStringLiteral("DESC_APOS_HORARIO")).setValue(q.fieldByName(QStringLiteral("DESC_ATE_HORARIO")).value());
    q.fieldByName(QStringLiteral("APOS_HORARIO")).setValue(fraction);
    q.fieldByName(QStringLiteral("APOS_NUMERO_DIAS")).setValue(q.fieldByName(QStringLiteral("ATE_NUMERO_DIAS")).asFloat() + 1);
}

double TabPedido::tabSequencial(int index) const
{
    // Maps a tab index to the SEQUENCIAL stored for it when the tabs were built; an index outside
    // that list, such as -1 with no tabs, gives 0.
    return index >= 0 && index < tabSequencials_.size() ? tabSequencials_[index] : 0;
}

void TabPedido::ValidarDataEntrega()
{
    // Only a stored value of exactly 1 counts as on; null or any other number disables the buttons
    // and the tab control and closes both queries.
    const bool on = host_.rowValue(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO")).toDouble() == 1;
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionaExcecaoDataEntrega), static_cast<QWidget*>(btnExcluiExcecaoDataEntrega),
                       static_cast<QWidget*>(TabControlDataEntrega)})
        w->setEnabled(on);
    if (on) {
        // Selecting 0 picks the tab whose SEQUENCIAL is 0, or the first tab when none has it.
        RebuildTabs(0);
        return;
    }
    Q_TabelaHorariosDataEntrega->close();
    Q_DescricaoAbaDataEntrega->close();
}

void TabPedido::RebuildTabs(double selected)
{
    // rebuildingTabs_ stays true while tabs are removed and added, and is cleared before the one
    // explicit TabControlDataEntregaChange call below.
    rebuildingTabs_ = true;
    Q_DescricaoAbaDataEntrega->close();
    // The description query is reopened for the current company each time, so the tabs follow the
    // row shown.
    Q_DescricaoAbaDataEntrega->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company().toDouble());
    Q_DescricaoAbaDataEntrega->open();
    while (TabControlDataEntrega->count() > 0) TabControlDataEntrega->removeTab(0);
    // tabSequencials_ is rebuilt in step with addTab, so position i in it holds the SEQUENCIAL of
    // tab i.
    tabSequencials_.clear();
    int chosen = 0;
    for (Q_DescricaoAbaDataEntrega->first(); !Q_DescricaoAbaDataEntrega->eof(); Q_DescricaoAbaDataEntrega->next()) {
        const double sequencial = Q_DescricaoAbaDataEntrega->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
        // Records the index the matching tab is about to get; with two tabs already added, a match
        // gives 2.
        if (sequencial == selected) chosen = TabControlDataEntrega->count();
        TabControlDataEntrega->addTab(Q_DescricaoAbaDataEntrega->fieldByName(QStringLiteral("DESCRICAO")).asString());
        tabSequencials_ << sequencial;
    }
    TabControlDataEntrega->setCurrentIndex(chosen);
    rebuildingTabs_ = false;
    // Called directly so the grid is reopened for the chosen tab even if the current index did not
    // change.
    TabControlDataEntregaChange();
    TabControlDataEntrega->update();
}

void TabPedido::reopenSchedule(double sequencial)
{
    const bool region = regionKind(host_.row());
    Q_TabelaHorariosDataEntrega->close();
    Q_TabelaHorariosDataEntrega->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company().toDouble());
    Q_TabelaHorariosDataEntrega->paramByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setValue(region ? sequencial : 0.0);
    Q_TabelaHorariosDataEntrega->paramByName(QStringLiteral("SEQUENCIAL_LINHA")).setValue(region ? 0.0 : sequencial);
    Q_TabelaHorariosDataEntrega->open();
}

void TabPedido::TabControlDataEntregaChange()
{
    // Delete is enabled only for a tab whose SEQUENCIAL is above 0; add stays enabled on any tab.
    const double sequencial = tabSequencial(TabControlDataEntrega->currentIndex());
    reopenSchedule(sequencial);
    btnAdicionaExcecaoDataEntrega->setEnabled(true);
    btnExcluiExcecaoDataEntrega->setEnabled(sequencial > 0);
}

void TabPedido::FormaExcecaoRule()
{
    // Once exceptions exist their kind cannot change.
    setControlEnabled(controlOf(QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA")), TabControlDataEntrega->count() <= 1);
}

void TabPedido::AtivarDataEntregaClick()
{
    Query& row = host_.row();
    platform::data::Field& active = row.fieldByName(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO"));
    // Turning on creates the general schedule (nothing when it already exists) and then rebuilds
    // the tabs.
    if (active.asFloat() == 1) {
        Q_InserirDataEntregaGeral(host_.connection(), host_.company().toDouble());
        ValidarDataEntrega();
    } else if (Q_TabelaHorariosDataEntrega->isActive() && !Q_TabelaHorariosDataEntrega->isEmpty()) {
        const int answer = platform::ui::messageBox({platform::ui::MessageKind::Warning, {},
                                                     u("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?"),
                                                     platform::ui::MessageButtons::YesNo});
        if (answer == platform::ui::mrYes) {
            // Yes deletes every schedule row of the company, general and exceptions alike.
            // ValidarDataEntrega then sees the flag off and closes both queries before the tabs
            // and their SEQUENCIAL list are emptied.
            host_.connection().exec(QStringLiteral("DELETE FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                    {{QStringLiteral("CODIGO_EMPRESA"), host_.company().toDouble()}});
            ValidarDataEntrega();
            while (TabControlDataEntrega->count() > 0) TabControlDataEntrega->removeTab(0);
            tabSequencials_.clear();
        } else {
            // Only the box goes back; what else the user changed in the row stays.
            active.setValue(1);
        }
    }
    FormaExcecaoRule();
}

void TabPedido::btnAdicionaExcecaoDataEntregaClick()
{
    // The row's rules run first and may refuse.
    if (host_.isInsert() || host_.isEdit()) host_.saveRowAndEdit();
    const QVariant company = host_.company();
    double region = 0, line = 0;
    // Line exceptions search by CODIGO_LINHA among lines the company has no schedule rows for, and
    // the code is then looked up as SEQUENCIAL_LINHA. The region search returns
    // SEQUENCIAL_REGIAO_VENDA directly, limited to the company's regions.
    if (!regionKind(host_.row())) {
        const QVariant code = openWordSearch(withCompany(u("SELECT L.CODIGO_LINHA \"Código\", L.DESCRICAO \"Descrição\"\n"
                                                           "  FROM KORVA_VEN.LINHA L\n"
                                                           " WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
                                                           "                    WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA\n"
                                                           "                      AND P.CODIGO_EMPRESA = {EMPRESA})\n"
                                                           " ORDER BY L.DESCRICAO"),
                                                         company),
                                             1, 2, 2);
        if (code.isNull()) return;
        line = session::BuscaValor(QStringLiteral("KORVA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"), QStringLiteral("CODIGO_LINHA"), code).toDouble();
    } else {
        const QVariant chosen = openWordSearch(withCompany(u("SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", RV.NOME \"Descrição\"\n"
                                                             "  FROM KORVA_FIN.REGIAO_VENDA RV\n"
                                                             " WHERE RV.CODIGO_EMPRESA = {EMPRESA}\n"
                                                             "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
                                                             "                    WHERE P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
                                                             "                      AND P.CODIGO_EMPRESA = {EMPRESA})\n"
                                                             " ORDER BY RV.NOME"),
                                                           company),
                                               1, 2, 2);
        if (chosen.isNull()) return;
        region = chosen.toDouble();
    }
    // A lookup or choice of 0 names no region or line, so nothing is inserted.
    if (region == 0 && line == 0) return;
    Q_InserirExcecaoDataEntrega(host_.connection(), region, line, company.toDouble());
    // The new exception's tab is selected by its SEQUENCIAL: region 12 rebuilds the tabs and shows
    // the one whose SEQUENCIAL is 12.
    RebuildTabs(region != 0 ? region : line);
    FormaExcecaoRule();
}

void TabPedido::btnExcluiExcecaoDataEntregaClick()
{
    const int index = TabControlDataEntrega->currentIndex();
    const QString question = u("Deseja excluir a Exceção por Região Venda (") + TabControlDataEntrega->tabText(index) + QStringLiteral(")?");
    if (platform::ui::messageBox({platform::ui::MessageKind::Confirmation, {}, question, platform::ui::MessageButtons::YesNo})
        != platform::ui::mrYes)
        return;
    // An index of 0 or below is never deleted, even after a yes.
    if (index <= 0) return;
    // The exception to delete is taken from the grid's current row, in the column of the row's
    // kind, and every company row with that value is removed.
    const QString column = regionKind(host_.row()) ? QStringLiteral("SEQUENCIAL_REGIAO_VENDA") : QStringLiteral("SEQUENCIAL_LINHA");
    // The grid's row names the exception; an empty grid names none.
    const QVariant value = Q_TabelaHorariosDataEntrega->isActive() && !Q_TabelaHorariosDataEntrega->isEmpty()
                               ? Q_TabelaHorariosDataEntrega->fieldByName(column).value()
                               : QVariant();
    if (!value.isNull())
        host_.connection().exec(QStringLiteral("DELETE FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
                                               " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND %1 = :SEQUENCIAL")
                                    .arg(column),
                                {{QStringLiteral("CODIGO_EMPRESA"), host_.company().toDouble()}, {QStringLiteral("SEQUENCIAL"), value}});
    // The tabs are rebuilt with 0 selected, whether or not anything was deleted.
    RebuildTabs(0);
    FormaExcecaoRule();
}

void TabPedido::btnIncluiUsuarioDataEntregaClick()
{
    addPermittedUser(*excecoesUsuarioDataEntrega);
}

void TabPedido::btnExcluiUsuarioDataEntregaClick()
{
    excecoesUsuarioDataEntrega->removeCurrent();
}

}  // namespace editor
