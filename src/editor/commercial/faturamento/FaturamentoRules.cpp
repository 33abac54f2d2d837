// The enabling rules of the "Faturamento" tab, and its named handlers that are more than data.

#include "editor/commercial/faturamento/FaturamentoRules.h"
#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/common/LookupInstance.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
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

bool holds(const Query& row, const char* column, int value)
{
    const platform::data::Field* f = row.findField(QString::fromLatin1(column));
    return f && !f->isNull() && f->asFloat() == value;
}

// A cancelled invoice's goods come back to no destination.
void clearDestination(Query& row)
{
    for (const char* column : {"CODIGO_DESTINO", "DESC_DESTINO_RECEP", "ID_DESTINO_RECEPCAO"})
        setRowValue(row, QString::fromLatin1(column), QVariant());
}

// The series edits whose exit gives the outgoing invoice a series.
const char* const kSeriesEdits[] = {"SERIE", "SERIE_MATERIA_PRIMA", "SERIE_DEVOLUCAO_ENTRADA", "SERIE_DEVOLUCAO_SAIDA", "SERIE_NFSE"};

}  // namespace

bool serviceNoteOnPaperAllowed(const Query& row)
{
    return holds(row, "UTILIZA_NFE", 1) && holds(row, "IDENTIFICACAO_AMBIENTE_NFE", 1);
}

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

    // A cancelled invoice's goods come back by a physical reception or automatically, to
    // the destination chosen for the automatic return.
    rules().add({"EXIGE_RECEPCAO_CANCELAMENTO", {"REALIZA_RECEPCAO_AUTO"}, RuleEffect::Enable,
                 [](const Query& row) { return !holds(row, "EXIGE_RECEPCAO_CANCELAMENTO", 1); }, false, [](Query& row, bool automaticAllowed) {
                     if (automaticAllowed) return;
                     setRowValue(row, QStringLiteral("REALIZA_RECEPCAO_AUTO"), 0);
                     clearDestination(row);
                 }});
    rules().add({"REALIZA_RECEPCAO_AUTO", {"EXIGE_RECEPCAO_CANCELAMENTO"}, RuleEffect::Enable,
                 [](const Query& row) { return !holds(row, "REALIZA_RECEPCAO_AUTO", 1); }});
    rules().add({"REALIZA_RECEPCAO_AUTO", {"ID_DESTINO_RECEPCAO"}, RuleEffect::Enable, {}, false, [](Query& row, bool automatic) {
                     if (!automatic) clearDestination(row);
                 }});

    // The transmission settings of the electronic invoice; the service note printed on a
    // form (VerificaTipoNF), unchecked whenever it is not allowed.
    rules().add({"UTILIZA_NFE", {"GroupBoxNFe"}, RuleEffect::Enable});
    for (const char* column : {"UTILIZA_NFE", "NAO_ENVIAR_TRANSP_OP_INTERMUN", "IDENTIFICACAO_AMBIENTE_NFE"})
        rules().add({column, {"IMPRIME_NOTA_AVULSA_PAPEL"}, RuleEffect::Enable, serviceNoteOnPaperAllowed, false, [](Query& row, bool allowed) {
                         if (!allowed) setRowValue(row, QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL"), 0);
                     }});
    lockStoredChoices();
    if (auto* issuer = qobject_cast<platform::ui::DBRadioGroup*>(controlOf(QStringLiteral("TIPO_EMISSOR"))))
        connect(issuer, &platform::ui::DBRadioGroup::clickedByUser, this,
                [this](int index) { framework::runHandler([this, index] { TipoEmissorClick(index); }); });

    // The Fundeinfra title's code fields are typed only while the title is generated;
    // turning it off empties them.
    rules().add({"GERAR_CONTRIBUICAO_FUNDEINFRA",
                 {"TIPO_IMPOSTO_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "ESPECIE_FUNDEINFRA",
                  "EMPRESA_LOCAL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA"},
                 RuleEffect::Enable, {}, false, [this](Query&, bool on) {
                     if (!on) HabilitaFundeinfra(false, true);
                 }});

    declareFreightRules();

    // The stock output of an imported outgoing note: its warehouse, movement type and groups.
    rules().add({"GERA_ESTOQUE_IMPORTACAO_NOTA",
                 {"ALMOXARIFADO_ESTOQUE_NOTA", "TIPO_MOVIMENTACAO_IMPORTACAO", "pnlMarcacaoGeraSaidaEstoque", "cxGridGeraSaidaEstoque"},
                 RuleEffect::Enable});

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

void TabFaturamento::lockStoredChoices()
{
    const Query& row = host_.row();
    setControlEnabled(controlOf(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")), !holds(row, "IDENTIFICACAO_AMBIENTE_NFE", 1));
    setControlEnabled(controlOf(QStringLiteral("TIPO_EMISSOR")), !holds(row, "TIPO_EMISSOR", 1));
}

void TabFaturamento::TipoEmissorClick(int index)
{
    if (index != 0) return;
    Query& row = host_.row();
    if (platform::ui::askYesNo(u("Uma vez escolhido Emissor Korva, não será possível voltar para Emissor Sefaz.\rDeseja Continuar?"))
        == platform::ui::mrYes) {
        setRowValue(row, QStringLiteral("TIPO_EMISSOR"), 1);
        setControlEnabled(controlOf(QStringLiteral("TIPO_EMISSOR")), false);
    } else {
        setRowValue(row, QStringLiteral("TIPO_EMISSOR"), 2);
    }
}

void TabFaturamento::SerieExit()
{
    // An outgoing invoice always has a series: "-" when none is typed.
    auto* outgoing = qobject_cast<platform::ui::DBEdit*>(controlOf(QStringLiteral("SERIE")));
    if (outgoing && outgoing->text().trimmed().isEmpty()) setRowValue(host_.row(), QStringLiteral("SERIE"), QStringLiteral("-"));
}

}  // namespace editor
