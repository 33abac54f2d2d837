// The Safe Trace rule and the last block of the save rules: integrations, billing,
// pre-registration and returns.

#include "parameters/ColumnCatalogue.h"
#include "parameters/FirstSaveChecks.h"
#include "parameters/PostingAccountRule.h"
#include "parameters/SaveRulesInternal.h"
#include "parameters/SaveWrites.h"

#include "session/DatabaseRoutines.h"
#include "session/Interaction.h"

namespace parameters {

using namespace saverules;
using platform::data::Connection;

namespace {

// Collection species of the last invoiced sale.
bool checkCollectionSpecies(SaveContext& ctx)
{
    // Validates and normalises the integration, billing, pre-registration and returns parameters
    // of the row being saved, reading and writing its columns through col(ctx, ...). Each rule
    // either clears its dependent columns when its switch is off, looks up related records through
    // ctx.connection(), or calls refuse with a message and often an edit to focus.
    // runIntegrationRules and runFirstChecks chain their rules with &&, so the first rule
    // returning false stops the rest, while columns already cleared or set by earlier rules keep
    // those changes. runSafeTraceRule acts by pass: in SavePass::Write it hands a customer update
    // to saveWritesOf, otherwise it validates the Safe Trace settings.
    const Field& flag = col(ctx, "BUSCA_ESPECIE_COBRANCA_VENDA");
    if (zeroOrNull(flag)) {
        setNull(ctx, "ID_ESPECIE_COBRANCA_PADRAO");
        return true;
    }
    // Reached only with the flag set, so the default species is then mandatory.
    if (blank(col(ctx, "ID_ESPECIE_COBRANCA_PADRAO")))
        return refuse(ctx, MessageType::Warning,
                      u("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é necessário "
                        "preencher o campo Espécie Cobrança Padrão. "));
    return true;
}

// Toll expense of the routing export, used by the Pathfind layout (3) only.
bool resolveTollExpense(SaveContext& ctx)
{
    // Any layout other than 3, including a null one, clears all three toll columns so no stale
    // expense is saved with another layout.
    if (col(ctx, "LAYOUT_EXPORTACAO_DADOS").isNull() || col(ctx, "LAYOUT_EXPORTACAO_DADOS").asFloat() != 3) {
        for (const char* c : {"DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO", "CODIGO_DESPESA_PEDAGIO"}) setNull(ctx, c);
        return true;
    }
    const Field& code = col(ctx, "CODIGO_DESPESA_PEDAGIO");
    // With no code typed, the description and id columns are left as they are.
    if (code.isNull()) return true;
    const ExpenseType e = findExpenseType(ctx.connection(), code.value());
    // Only an expense type that exists and has tipo "C" is accepted; the message depends on
    // whether the lookup found a row at all, and both derived columns are cleared first.
    if (!e.found || e.tipo != QLatin1String("C")) {
        setNull(ctx, "DESCRICAO_DESPESA_PEDAGIO");
        setNull(ctx, "ID_TIPO_DESPESA_PEDAGIO");
        return refuse(ctx, MessageType::Warning, e.found ? expenseNotCreditMessage() : expenseNotFoundMessage());
    }
    // The description and sequence id are copied from the found expense type, so the typed code
    // alone decides them.
    col(ctx, "DESCRICAO_DESPESA_PEDAGIO").setValue(e.descricao);
    col(ctx, "ID_TIPO_DESPESA_PEDAGIO").setValue(e.sequencial);
    return true;
}

// Billing quota days and the manual exit hour, both rows of the billing grid.
bool checkBillingGrid(SaveContext& ctx)
{
    const Field& days = col(ctx, "COTA_QUANTIDADE_DIAS");
    // With the quota switched on, blank days or a value at or below zero is refused, for example 0
    // or -2; the grid row of the days field gets the focus.
    if (on(col(ctx, "COTA_FATURAMENTO_ATE")) && (blankTrimmed(days) || days.asFloat() <= 0)) {
        ctx.showMessage(MessageType::Warning,
                        u("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."));
        ctx.focusGridRow(editorNames::kTabFaturamento, editorNames::kBillingGrid, days.name());
        return false;
    }
    const Field& exitHour = col(ctx, "HORA_SAIDA_FATURAMENTO");
    // A manual exit hour is allowed only when the invoicing method is M; otherwise the exit-hour
    // row of the billing grid gets the focus.
    if (on(exitHour) && !ctx.invoicingMethodM()) {
        ctx.showMessage(MessageType::Warning,
                        u("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""));
        ctx.focusGridRow(editorNames::kTabFaturamento, editorNames::kBillingGrid, exitHour.name());
        return false;
    }
    return true;
}

// Commercial data demanded at customer pre-registration, and the Fundeinfra payable title.
bool checkRequiredGroups(SaveContext& ctx)
{
    // Returns true at the first null column in the list, false when every listed column has a
    // value.
    auto anyNull = [&ctx](std::initializer_list<const char*> columns) {
        for (const char* c : columns)
            if (col(ctx, c).isNull()) return true;
        return false;
    };
    // The pre-registration group refuses as an Error, while the Fundeinfra group below refuses as
    // a Warning.
    if (on(col(ctx, "OBRIG_INF_ADIC_PRE_CADASTRO"))
        && anyNull({"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS", "ID_CLIENTE_FUNCIONARIOS",
                    "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"}))
        return refuse(ctx, MessageType::Error,
                      u("Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da aba "
                        "integração pré cadastro devem ser preenchidos!! "));
    if (on(col(ctx, "GERAR_CONTRIBUICAO_FUNDEINFRA"))
        && anyNull({"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"}))
        return refuse(ctx, MessageType::Warning,
                      u("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a Pagar devem "
                        "ser preenchidos!! "));
    return true;
}

// The registration type typed as code; changing it needs the user's permission.
bool resolveRegistrationType(SaveContext& ctx)
{
    const QString edit = QStringLiteral("ID_TIPO_CADASTRO");
    const QString text = ctx.registrationTypeText();
    Field& type = col(ctx, "ID_TIPO_CADASTRO");
    // Blank or whitespace-only text clears the stored id and lets the save continue without any
    // lookup.
    if (text.trimmed().isEmpty()) {
        if (!type.isNull()) type.clear();
        return true;
    }
    // Resolves the typed code to its ID_TIPO_CADASTRO; a null result means no registration type
    // has that code.
    const QVariant found =
        session::BuscaValor(ctx.connection(), QStringLiteral("KORVA_FIN.TIPO_CADASTRO"), QStringLiteral("ID_TIPO_CADASTRO"),
                            QStringLiteral("Codigo"), text);
    if (found.isNull()) return refuse(ctx, MessageType::Information, u("Tipo Cadastro não encontrado!"), edit);
    // The found id is converted to the field's type; when it equals the stored id, for example
    // stored 4 and the code resolving to 4, nothing changed and no permission is checked.
    const QVariant id = type.convert(found);
    if (!type.isNull() && !id.isNull() && type.asFloat() == id.toDouble()) return true;

    // The type is changeable only if the current user has this code linked in
    // tipo_cadastro_usuario.
    Query q(&ctx.connection());
    q.setSql(QStringLiteral("SELECT T.codigo\n"
                            "FROM Korva_Fin.tipo_cadastro_usuario U, Korva_fin.Tipo_Cadastro T\n"
                            "WHERE U.id_tipo_cadastro = T.id_tipo_cadastro\n"
                            "AND T.codigo = :codigo\n"
                            "AND U.usuario = :usuario"));
    q.paramByName(QStringLiteral("codigo")).setAsString(text);
    q.paramByName(QStringLiteral("usuario")).setAsString(session::UsuarioAtual(ctx.connection()));
    q.open();
    // The returned code must match the typed text exactly.
    if (q.isEmpty() || q.fieldByName(QStringLiteral("codigo")).asString() != text) {
        // The save goes on with the registration type the row had.
        ctx.showMessage(MessageType::Warning, u("Você não possui Permissão para Alterar o Tipo Cadastro!"));
        return true;
    }
    // Only after the permission check passes is the new id written into the row.
    type.setValue(id);
    return true;
}

// Hours in which orders may be entered.
bool checkOrderEntryHours(SaveContext& ctx)
{
    // Both hours are required only when the order-hour rule is active.
    if (!on(col(ctx, "ATIVA_HORARIO_PEDIDOS"))) return true;
    const Field& first = col(ctx, "HORA_INICIAL");
    const Field& last = col(ctx, "HORA_FINAL");
    if (first.isNull())
        return refuse(ctx, MessageType::Error,
                      u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor "
                        "verifique!"));
    if (last.isNull())
        return refuse(ctx, MessageType::Error,
                      u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor "
                        "verifique!"));
    // The full date-times are compared, so an equal start and end such as 08:00 to 08:00 is
    // refused, as is a start later than the end.
    const QDateTime from = first.asDateTime();
    const QDateTime to = last.asDateTime();
    if (from > to) return refuse(ctx, MessageType::Error, u("Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."));
    if (from == to) return refuse(ctx, MessageType::Error, u("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"));
    return true;
}

// Notification of the sales agent when an order's price is released.
bool checkPriceReleaseNotification(SaveContext& ctx)
{
    // With notification off, the auto text id and its description are cleared together.
    if (!on(col(ctx, "UTILIZA_NOTIFICACAO_LIB_PRECO"))) {
        setNull(ctx, "ID_AUTO_TEXTO_LIBERACAO_PRECO");
        setNull(ctx, "DESC_AUTO_TEXTO_LIB_PRECO");
        return true;
    }
    const Field& text = col(ctx, "ID_AUTO_TEXTO_LIBERACAO_PRECO");
    if (blank(text))
        return refuse(ctx, MessageType::Error,
                      u("Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço Pedido, por "
                        "favor verifique!"));
    // The auto text must exist and belong to notification process 7; the id is bound as the
    // field's value.
    if (!hasRow(ctx.connection(),
                QStringLiteral("SELECT 1 FROM KORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :id_auto_texto AND ID_PROCESSO_NOTIFICACAO = :processo"),
                {{QStringLiteral("id_auto_texto"), text.value()}, {QStringLiteral("processo"), 7}}))
        return refuse(ctx, MessageType::Warning, u("Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."));
    return true;
}

// Automatic stock return of cancelled invoices, and the billing-date control.
bool checkCancellationReturnAndBillingDate(SaveContext& ctx)
{
    // This return-destination check runs whether or not the billing-date control is active.
    if (on(col(ctx, "REALIZA_RECEPCAO_AUTO")) && col(ctx, "CODIGO_DESTINO").isNull())
        return refuse(ctx, MessageType::Warning,
                      u("O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está marcado. "
                        "Informe o destino recepção!"));
    if (!on(col(ctx, "ATIVAR_CONTROLE_DT_FATURAMENTO"))) return true;
    const Field& start = col(ctx, "DATA_INICIO_CONTROLE_FAT");
    if (start.isNull())
        return refuse(ctx, MessageType::Error,
                      u("Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data Faturamento, Verifique!"));
    // Only the dates are compared, so today passes and tomorrow is refused.
    if (start.asDateTime().date() > session::localNow().date())
        return refuse(ctx, MessageType::Error,
                      u("A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!"));
    return true;
}

// The e-mail text of the sales-freight closing: a logistics text (process 5).
bool checkLogisticsEmailText(SaveContext& ctx)
{
    const Field& id = col(ctx, "ID_AUTO_TEXTO_LOGISTICA");
    // A blank or whitespace-only id skips the check.
    if (blankTrimmed(id)) return true;
    Query q(&ctx.connection());
    q.setSql(QStringLiteral("SELECT NOME, ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO FROM KORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :id_auto_texto"));
    q.paramByName(QStringLiteral("id_auto_texto")).setValue(id.value());
    q.open();
    QString message;
    // An absent row and a row whose process is null or not 5 get different messages; both focus
    // ID_AUTO_TEXTO_LOGISTICA.
    if (q.isEmpty())
        message = u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.");
    else if (q.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).isNull()
             || q.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).asFloat() != 5)
        message = u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.");
    if (message.isEmpty()) return true;
    return refuse(ctx, MessageType::Warning, message, QStringLiteral("ID_AUTO_TEXTO_LOGISTICA"));
}

// Automatic block of labels received as returns: sector, reason and observation.
bool checkReturnsBlock(SaveContext& ctx)
{
    if (!on(col(ctx, "ATIVA_BLOQUEIO_DEVOLUCAO"))) return true;
    const QString sectorEdit = QStringLiteral("ID_SETOR_INDUSTRIA");
    const QString reasonEdit = QStringLiteral("ID_MOTIVO_BLOQUEIO");
    // Forwards to refuse with the edit to focus, so each failure below points at its own field.
    auto refuseOnPage = [&ctx](MessageType type, const QString& text, const QString& target) { return refuse(ctx, type, text, target); };
    // The id columns are only checked for presence here; the lookups below use CODIGO_SETOR and
    // CODIGO_MOTIVO_BLOQUEIO.
    if (blank(col(ctx, "ID_SETOR_INDUSTRIA")))
        return refuseOnPage(MessageType::Error,
                            u("Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução Entrada Física."),
                            sectorEdit);
    if (blank(col(ctx, "ID_MOTIVO_BLOQUEIO")))
        return refuseOnPage(MessageType::Error,
                            u("Atenção! Não foi informado o Motivo Bloqueio para a aba Recepção de Produtos- > Devolução Entrada Física."),
                            reasonEdit);
    // The observation is read through ctx rather than a column, and whitespace-only text counts as
    // missing.
    if (ctx.returnsBlockObservation().trimmed().isEmpty())
        return refuseOnPage(MessageType::Error,
                            u("Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por Devolução para "
                              "a aba Recepção de Produtos- > Devolução Entrada Física."),
                            editorNames::kReturnsBlockObservation);

    Query sector(&ctx.connection());
    sector.setSql(QStringLiteral("SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, COALESCE(ATIVO, 0) ATIVO\n"
                                 "FROM KORVA_PCP.SETOR_INDUSTRIA WHERE CODIGO_SETOR = :codigo_setor"));
    sector.paramByName(QStringLiteral("codigo_setor")).setValue(col(ctx, "CODIGO_SETOR").value());
    sector.open();
    if (sector.isEmpty()) return refuseOnPage(MessageType::Warning, u("Setor Responsável inválido ou não cadastrado."), sectorEdit);
    // COALESCE in the query makes a null ATIVO count as inactive, so it is refused like 0.
    if (sector.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
        return refuseOnPage(MessageType::Warning,
                            u("Setor Responsável ") + sector.fieldByName(QStringLiteral("DESCRICAO")).asString() + u(" inativo no sistema."),
                            sectorEdit);

    Query reason(&ctx.connection());
    reason.setSql(QStringLiteral("SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, COALESCE(ATIVO, 0) ATIVO\n"
                                 "FROM KORVA_PCP.MOTIVO_BLOQUEIO WHERE CODIGO_MOTIVO_BLOQUEIO = :codigo_motivo_bloqueio"));
    reason.paramByName(QStringLiteral("codigo_motivo_bloqueio")).setValue(col(ctx, "CODIGO_MOTIVO_BLOQUEIO").value());
    reason.open();
    if (reason.isEmpty()) return refuseOnPage(MessageType::Warning, u("Motivo Bloqueio inválido ou não cadastrado."), reasonEdit);
    const QString description = reason.fieldByName(QStringLiteral("DESCRICAO")).asString();
    if (reason.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
        return refuseOnPage(MessageType::Warning, u("Motivo Bloqueio ") + description + u(" inativo no sistema."), reasonEdit);
    // The reason must be active and also of TIPO "B"; the inactive check comes first.
    if (reason.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("B"))
        return refuseOnPage(MessageType::Warning, u("Motivo Bloqueio ") + description + u(" não é do tipo de Bloqueio."), reasonEdit);
    return true;
}

// The flexible current account needs its start date.
bool checkFlexibleAccount(SaveContext& ctx)
{
    // With the flexible account off, its start date is cleared.
    if (!on(col(ctx, "CONTA_CORRENTE_FLEX_UTILIZA"))) {
        setNull(ctx, "CONTA_CORRENTE_FLEX_INICIO");
        return true;
    }
    if (col(ctx, "CONTA_CORRENTE_FLEX_INICIO").isNull())
        return refuse(ctx, MessageType::Warning, u("Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"));
    return true;
}

// The Multi CTe integration: branch code and an API that exists.
bool checkMultiCte(SaveContext& ctx)
{
    // With the integration off, the branch code and both API columns are cleared together.
    if (!on(col(ctx, "ATIVAR_INTEGRACAO_MULTI_CTE"))) {
        for (const char* c : {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE"}) setNull(ctx, c);
        return true;
    }
    // A branch code or API id at or below zero is refused before the API is looked up.
    if (col(ctx, "CODIGO_FILIAL_INTEG_MULTI_CTE").asFloat() <= 0)
        return refuse(ctx, MessageType::Warning, u("Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique"));
    const Field& api = col(ctx, "ID_INTEGRACAO_API_MULTI_CTE");
    if (api.asFloat() <= 0)
        return refuse(ctx, MessageType::Warning, u("Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique"));
    if (!hasRow(ctx.connection(), QStringLiteral("SELECT 1 FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :id_integracao_api"),
                {{QStringLiteral("id_integracao_api"), api.value()}}))
        return refuse(ctx, MessageType::Warning, u("API Integração Multi CTe não localizada. Por favor verifique."));
    return true;
}

}  // namespace

// Returns the text an edit shows for a column: for DayFraction columns, the stored fraction of a
// day as a four-digit HHMM string, for example 0.5 gives 720 minutes and "1200"; for other
// columns, the trimmed string value, or empty when the row has no such field.
QString SaveContext::shownText(const QString& column)
{
    Query& r = row();
    const Column* c = findColumn(column);
    if (c && c->kind == ColumnKind::DayFraction) {
        // A job hour's edit shows the time of the stored fraction of a day; a negative one has none.
        const Field& f = r.fieldByName(c->name);
        if (f.isNull() || f.asFloat() < 0) return {};
        // Rounds to the nearest minute, so 0.3754 times 1440 is 540.576, giving 541 minutes and
        // "0901".
        const qint64 minutes = qRound64(f.asFloat() * 24 * 60);
        return QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    const Field* f = r.findField(column);
    return f ? f->asString().trimmed() : QString();
}

// With the Multi CTe integration on, both category columns must be above zero; the focus goes to
// the complementary column when only it is missing, otherwise to the main category.
bool checkMultiCteCategories(SaveContext& ctx)
{
    if (!on(col(ctx, "ATIVAR_INTEGRACAO_MULTI_CTE"))) return true;
    const bool category = col(ctx, "MULTICTE_CATEGORIA").asFloat() > 0;
    if (category && col(ctx, "MULTICTE_COMP_CATEGORIA").asFloat() > 0) return true;
    return refuse(ctx, MessageType::Warning,
                  u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e "
                    "\"Categoria CTe Complementar\"."),
                  category ? QStringLiteral("MULTICTE_COMP_CATEGORIA") : QStringLiteral("MULTICTE_CATEGORIA"));
}

// Delegates to checkPostingAccount with the switch, account and cost-object columns, the two
// messages and the tab label the second message names.
bool checkFundeinfraAccount(SaveContext& ctx)
{
    return checkPostingAccount(ctx, "GERAR_CONTRIBUICAO_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
                               u("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo "
                                 "\"Conta Contábil\"."),
                               u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"%1\"."),
                               QStringLiteral("Faturamento -> Fundeinfra"));
}

bool checkMultiCteAccount(SaveContext& ctx)
{
    return checkPostingAccount(ctx, "ATIVAR_INTEGRACAO_MULTI_CTE", "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                               u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta Contábil\"."),
                               u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"%1\"."),
                               u("Integração -> Multi CTe"));
}

// Runs these five checks in this order and stops at the first one returning false.
bool runFirstChecks(SaveContext& ctx)
{
    return checkMultiCteCategories(ctx)
        && checkFundeinfraAccount(ctx)
        && checkMultiCteAccount(ctx)
        && checkLargestAccumulationHour(ctx)
        && checkShippingLabels(ctx);
}

// The same rule serves both passes: the write pass may deactivate customers, any other pass
// validates or clears the settings.
bool runSafeTraceRule(SaveContext& ctx)
{
    // The five connection settings, required together when integrating and cleared together when
    // not.
    static const char* const settings[] = {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE"};
    if (ctx.saveRun.pass == SavePass::Write) {
        // In the write pass nothing happens while this company still integrates.
        if (!zeroOrNull(col(ctx, "INTEGRA_SAFE_TRACE"))) return true;
        // The customers leave the integration when no other company integrates any more.
        const QString leaving = QStringLiteral("WHERE ATIVO_SAFE_TRACE = 1\n"
                                               "AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS P\n"
                                               "                WHERE P.CODIGO_EMPRESA <> :codigo_empresa AND P.INTEGRA_SAFE_TRACE = 1)");
        // The company code is bound as a float so the other companies' parameter rows can be
        // excluded.
        const platform::data::Params params{{QStringLiteral("codigo_empresa"), col(ctx, "CODIGO_EMPRESA").asFloat()}};
        SaveChange change;
        change.kind = SaveChangeKind::LeaveIntegration;
        change.statement = {QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0\n") + leaving, params};
        // The reach query shares the update's WHERE clause and parameters, so it selects exactly
        // the customers the update would change.
        change.reach = platform::data::Statement{QStringLiteral("SELECT 1 FROM KORVA_FIN.CLIENTE\n") + leaving, params};
        saveWritesOf(ctx).write(ctx.connection(), change);
        return true;
    }
    // Integrating needs a positive auto text id, all five settings filled and at least one
    // customer in the integration.
    if (!zeroOrNull(col(ctx, "INTEGRA_SAFE_TRACE"))) {
        bool complete = col(ctx, "ID_AUTO_TEXTO_SAFE_TRACE").asFloat() > 0;
        for (const char* s : settings) complete = complete && !blank(col(ctx, s));
        if (!complete || !ctx.safeTraceHasCustomers())
            return refuse(ctx, MessageType::Warning,
                          u("Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário preencher todos os "
                            "campos referênte a Integração e adicionar os clientes que ativos na integração. "));
        return true;
    }
    // When not integrating, the settings and the auto text id are cleared so none of them is kept.
    for (const char* s : settings) setNull(ctx, s);
    setNull(ctx, "ID_AUTO_TEXTO_SAFE_TRACE");
    return true;
}

// Runs the rules in this order; resolveRegistrationType may already have written the new type id
// when a later rule refuses.
bool runIntegrationRules(SaveContext& ctx)
{
    return checkCollectionSpecies(ctx)
        && resolveTollExpense(ctx)
        && checkBillingGrid(ctx)
        && checkRequiredGroups(ctx)
        && resolveRegistrationType(ctx)
        && checkOrderEntryHours(ctx)
        && checkPriceReleaseNotification(ctx)
        && checkCancellationReturnAndBillingDate(ctx)
        && checkLogisticsEmailText(ctx)
        && checkReturnsBlock(ctx)
        && checkFlexibleAccount(ctx)
        && checkMultiCte(ctx);
}

}  // namespace parameters
