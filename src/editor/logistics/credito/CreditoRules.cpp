/*
 * Declares the enabling rules of the credit tab and the one data step they trigger. Each switch
 * column opens the controls it governs. The three blocking blocks go through addBlock, which puts
 * a second switch in front of the situation code, and the automatic blocking switch also proposes
 * the default routine through proposeRoutine. declareRules is called from pageBuilt, once the page
 * exists.
 */
#include "editor/logistics/credito/TabCreditoCobranca.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"

namespace editor {

namespace {

using platform::data::Query;

bool flagOn(const Query& row, const char* column)
{
    const platform::data::Field* f = row.findField(QString::fromLatin1(column));
    // A missing or null field counts as off, and only a value reading exactly 1 counts as on, so 0
    // and 2 are both off.
    return f && !f->isNull() && f->asFloat() == 1;
}

// Checking a block's switch leaves its situation code closed until its "Alterar para"
// is clicked; the code is open only while both are checked.
void addBlock(EnablingRules& rules, const char* flag, QStringList targets, const char* change, const char* situation)
{
    // The change switch joins the block's other targets, so it opens and closes together with the
    // block's switch.
    targets << QString::fromLatin1(change);
    rules.add({QString::fromLatin1(flag), targets});
    // This rule ties the situation code to the block's switch with a test that is always false, so
    // the switch by itself never opens the code.
    rules.add({QString::fromLatin1(flag), {QString::fromLatin1(situation)}, RuleEffect::Enable, [](const Query&) { return false; }});
    // Tested from the change switch: the situation code opens only when flagOn holds for both
    // columns of the current row.
    rules.add({QString::fromLatin1(change), {QString::fromLatin1(situation)}, RuleEffect::Enable,
               [flag, change](const Query& row) { return flagOn(row, flag) && flagOn(row, change); }});
}

}  // namespace

const QString TabCreditoCobranca::kDefaultRoutine = QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");

void TabCreditoCobranca::declareRules()
{
    EnablingRules& r = rules();
    r.add({QStringLiteral("ATIVA_POLITICA_PONTUALIDADE"), {QStringLiteral("HR_EXECUCAO_JOB_PONTUALIDADE")}});
    addBlock(r, "PROCESSA_BLOQUEIO_AUTOMATICO",
             {QStringLiteral("BLOQUEIO_REDE"), QStringLiteral("MOTIVO_AUTO_BLOQUEIO"), QStringLiteral("LIMITE_ATRASO_BLOQUEIO"),
              QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA"), QStringLiteral("EXECUTA_BLOQUEIO_DIAS_UTEIS"),
              QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")},
             "ALTERAR_SITUACAO_BLOQUEIO_AUT", "SITUACAO_CLIENTE_AUTO_BLOQUEIO");
    // A click on the switch proposes the suite's own routine when none is named.
    EnablingRule routine{QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO"), {}};
    // The rule has no targets; it only hooks the switch's change and ignores the row and flag it
    // is given.
    routine.changed = [this](Query&, bool) { proposeRoutine(); };
    r.add(routine);
    addBlock(r, "PROCESSA_BLOQUEIO_INATIVIDADE",
             {QStringLiteral("HORA_BLOQUEIO_INATIVIDADE"), QStringLiteral("ULTIMA_COMPRA_REALIZADA"), QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO")},
             "ALTERAR_SITUACAO_BLOQUEIO_INA", "SITUACAO_CLIENTE_INATIVO");
    addBlock(r, "PROCESSA_AUTO_DESBLOQUEIO", {QStringLiteral("DESBLOQUEIO_REDE"), QStringLiteral("MOTIVO_AUTO_DESBLOQUEIO")},
             "ALTERAR_SITUACAO_DESBLOQUEIO", "SITUACAO_CLIENTE_DESBLOQUEADO");
    r.add({QStringLiteral("DESBLOQUEIO_REDE"), {QStringLiteral("VALIDAR_EXISTENCIA_TITULOS_VEN")}, RuleEffect::Show});

    r.add({QStringLiteral("PROCESSA_MAIOR_ACUMULO"),
           {QStringLiteral("btnEmpresasMaiorAcumulo"), QStringLiteral("btnReprocessarMaiorAcumulo"), QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")}});
    r.add({QStringLiteral("PROCESSA_MAIOR_EXPOSICAO"),
           {QStringLiteral("btnEmpresasMaiorExposicao"), QStringLiteral("btnReprocessarMaiorExposicao"),
            QStringLiteral("HR_EXECUCAO_MAIOR_EXPOSICAO")}});
    r.add({QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR"), {QStringLiteral("btnIncluiUsuarioCobranca"), QStringLiteral("btnExcluiUsuarioCobranca")}});
    r.add({QStringLiteral("NOTIFICAR_TITULO_VENCENDO"), {QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT"), QStringLiteral("ID_AUTO_TEXTO")}});
}

void TabCreditoCobranca::proposeRoutine()
{
    Query& row = host_.row();
    platform::data::Field* f = row.findField(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"));
    // Nothing happens when the field is absent or already holds text; a value of only spaces
    // counts as empty and is replaced.
    if (!f || !f->asString().trimmed().isEmpty()) return;
    // A browsing row is put in edit first so setValue can write; a row already inserting or
    // editing is left as it is.
    if (row.state() == platform::data::DataSetState::Browse) row.edit();
    f->setValue(kDefaultRoutine);
}

}  // namespace editor
