// The enabling rules of the "Faturamento" tab, and its named handlers that are more than data.

#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/common/LookupInstance.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "session/Interaction.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// A switch of the grid is on when it holds anything but 0.
std::function<bool(const Query&)> switchOn(const char* column)
{
    const QString name = QString::fromLatin1(column);
    return [name](const Query& row) {
        const platform::data::Field* f = row.findField(name);
        return f && f->asFloat() != 0;
    };
}

// The series edits whose exit gives the outgoing invoice a series.
const char* const kSeriesEdits[] = {"SERIE", "SERIE_MATERIA_PRIMA", "SERIE_DEVOLUCAO_ENTRADA", "SERIE_DEVOLUCAO_SAIDA", "SERIE_NFSE"};

}  // namespace

void TabFaturamento::pageBuilt()
{
    // The billing grid's rows that hang under a switch are typed only while it is on;
    // turning it off while editing empties them.
    rules().add({"IMPRIME_CANHOTO_PENDENTE_FAT", {"CANHOTO_PENDENTE_DIAS"}, RuleEffect::ReadOnly, switchOn("IMPRIME_CANHOTO_PENDENTE_FAT"), true});
    rules().add({"ATIVAR_CONTROLE_DT_FATURAMENTO", {"DATA_INICIO_CONTROLE_FAT"}, RuleEffect::ReadOnly,
                 switchOn("ATIVAR_CONTROLE_DT_FATURAMENTO"), true, [](Query& row, bool on) {
                     // The control starts ten days back unless a date is already there.
                     platform::data::Field& start = row.fieldByName(QStringLiteral("DATA_INICIO_CONTROLE_FAT"));
                     if (on && start.isNull()) start.setValue(QDateTime(session::localNow().date().addDays(-10), QTime(0, 0)));
                 }});
    rules().add({"UTILIZA_FATURAMENTO_COTA", {"NAO_UTILIZA_CONTA_ESPECPADRAO"}, RuleEffect::ReadOnly, switchOn("UTILIZA_FATURAMENTO_COTA"),
                 false, [](Query& row, bool on) {
                     if (!on) setRowValue(row, QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO"), 0);
                 }});
    rules().add({"COTA_FATURAMENTO_ATE", {"COTA_QUANTIDADE_DIAS"}, RuleEffect::ReadOnly, switchOn("COTA_FATURAMENTO_ATE"), true});

    for (const char* column : kSeriesEdits)
        if (auto* edit = qobject_cast<platform::ui::DBEdit*>(controlOf(QString::fromLatin1(column))))
            edit->onExit = [this] { SerieExit(); };

    selectFirstPages();
}

void TabFaturamento::HoraSaidaFaturamentoChange()
{
    Query& row = host_.row();
    if (row.fieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO")).asInt() != 1 || host_.invoicingMethodM()) return;
    platform::ui::showWarning(u("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""));
    setRowValue(row, QStringLiteral("HORA_SAIDA_FATURAMENTO"), 0);
    throw platform::data::Abort();
}

void TabFaturamento::SerieExit()
{
    // An outgoing invoice always has a series: "-" when none is typed.
    auto* outgoing = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("SERIE")));
    if (outgoing && outgoing->text().trimmed().isEmpty()) setRowValue(host_.row(), QStringLiteral("SERIE"), QStringLiteral("-"));
}

}  // namespace editor
