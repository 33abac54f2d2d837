// The Safe Trace rule and the last block of the save rules: integrations, billing,
// pre-registration and returns, on the demo row of company 2.

#include "SaveRulesFixture.h"

namespace saverules_test {
namespace {

// Builds a time-of-day value. Every call shares one base date, so the order-entry hour cases
// compare only hours and minutes. For example, at(8, 0) against at(7, 0) makes a start later than
// the end.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(1899, 12, 30), QTime(hour, minute));
}

// Counts flagged customers across the whole customer table, not only those of company 2. The
// expected 3 therefore matches exactly the rows enrolCustomers flags.
int safeTraceCustomers(SaveRulesTest& t)
{
    return t.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1")).toInt();
}

// Customers 1 to 3, and only they, take part in the integration.
void enrolCustomers(SaveRulesTest& t)
{
    // The CASE rewrites every customer row, so each test starts with the customers coded 1 to 3
    // flagged and all others unflagged, whatever the demo data held.
    t.exec(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = CASE WHEN CODIGO_CLIENTE <= 3 THEN 1 ELSE 0 END"));
}

// Sets the integration flag and gives each of its settings a non-empty value, so the passing case
// has a complete set. Each refused case starts from this set and then empties one field, so that
// single gap is the only cause of the warning.
void fillSafeTrace(SaveRulesTest& t)
{
    // With this flag on, the rule checks the settings and the customer list instead of resetting
    // them.
    t.set("INTEGRA_SAFE_TRACE", 1);
    t.set("HOST_SAFE_TRACE", QStringLiteral("safetrace.example"));
    t.set("URL_SAFE_TRACE", QStringLiteral("https://safetrace.example/api"));
    t.set("USUARIO_SAFE_TRACE", QStringLiteral("integracao"));
    t.set("SENHA_SAFE_TRACE", QStringLiteral("segredo"));
    t.set("DESTINATARIO_SAFE_TRACE", QStringLiteral("qualidade@bortolanza.example"));
    // Any non-zero id counts as filled in; the case that sets it to 0 is refused like an empty
    // field.
    t.set("ID_AUTO_TEXTO_SAFE_TRACE", 10);
}

// One warning covers every refusal of the rule, whether customers or a setting are missing. It is
// kept word for word, trailing space included, because the cases expect exactly this text.
const QString kSafeTrace = u("Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário preencher todos os "
                             "campos referênte a Integração e adicionar os clientes que ativos na integração. ");

// The first three cases leave the integration off or fully set and pass. The last three turn it on
// with one thing missing and expect the shared warning.
std::vector<RuleCase> safeTraceCases()
{
    return {
        {"OffResetsCustomersWhenNoOtherCompanyIntegrates",
         [](SaveRulesTest& t) { enrolCustomers(t); t.set("HOST_SAFE_TRACE", QStringLiteral("safetrace.example")); }, passes(),
         [](SaveRulesTest& t) {
             // With the integration off and no other company using it, every flagged customer is
             // unflagged and the leftover host is cleared. The host is set beforehand so that its
             // clearing can be seen.
             EXPECT_EQ(safeTraceCustomers(t), 0);
             EXPECT_TRUE(t.value("HOST_SAFE_TRACE").isNull());
         }},
        {"OffKeepsCustomersWhileAnotherCompanyIntegrates",
         [](SaveRulesTest& t) {
             enrolCustomers(t);
             // Only company 3 turning the integration on separates this case from the first. That
             // alone keeps the three shared customer flags.
             t.exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 3"));
         },
         passes(), [](SaveRulesTest& t) { EXPECT_EQ(safeTraceCustomers(t), 3); }},
        {"OnWithSettingsAndCustomersPasses", [](SaveRulesTest& t) { enrolCustomers(t); fillSafeTrace(t); }, passes(),
         [](SaveRulesTest& t) { EXPECT_EQ(safeTraceCustomers(t), 3); }},
        {"OnWithoutCustomersRefused",
         [](SaveRulesTest& t) {
             // Unflags every customer while fillSafeTrace still fills all the settings, so the
             // empty customer list is the only gap.
             t.exec(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0"));
             fillSafeTrace(t);
         }, refused(MessageType::Warning, kSafeTrace)},
        {"OnWithoutPasswordRefused", [](SaveRulesTest& t) { enrolCustomers(t); fillSafeTrace(t); t.set("SENHA_SAFE_TRACE", QVariant()); },
         refused(MessageType::Warning, kSafeTrace)},
        {"OnWithoutAutoTextRefused", [](SaveRulesTest& t) { enrolCustomers(t); fillSafeTrace(t); t.set("ID_AUTO_TEXTO_SAFE_TRACE", 0); },
         refused(MessageType::Warning, kSafeTrace)},
    };
}

// The rule's check pass, then its write pass, as a save runs them.
bool safeTraceBothPasses(parameters::SaveContext& ctx)
{
    // A value-initialised saveRun starts the check pass. A refusal there returns false before the
    // write pass can change anything.
    ctx.saveRun = {};
    if (!parameters::runSafeTraceRule(ctx)) return false;
    // Only a row that the check pass accepted reaches the write pass.
    ctx.saveRun.pass = parameters::SavePass::Write;
    const bool written = parameters::runSafeTraceRule(ctx);
    // Reset again so the shared context carries no pass state into later steps of the same test.
    ctx.saveRun = {};
    return written;
}

// A separate fixture type instantiates this table on its own, with only the fixture's default
// setup. It gets no fixed clock and none of the returns-block rows that IntegrationRules adds.
class SafeTraceRule : public RuleTableTest {};

TEST_P(SafeTraceRule, Case)
{
    // runCase receives the two-pass wrapper rather than a single rule call, so each case sees the
    // combined outcome.
    runCase(safeTraceBothPasses);
}

INSTANTIATE_TEST_SUITE_P(Rules, SafeTraceRule, ::testing::ValuesIn(safeTraceCases()), caseName);

// The customer reset is part of the save's transaction: a save that fails leaves the customers as they were.
TEST_F(SaveRulesTest, SafeTraceCustomerResetIsUndoneWhenTheSaveIsRolledBack)
{
    // Three customers are flagged and the demo row has the integration off, so the passes reset
    // them.
    enrolCustomers(*this);
    // The test opens the transaction itself, so the rule's customer update runs inside it.
    connection().startTransaction();
    ASSERT_TRUE(safeTraceBothPasses(*ctx));
    // The reset is already visible inside the open transaction.
    EXPECT_EQ(safeTraceCustomers(*this), 0);
    // Running the rule must leave the caller's transaction open.
    EXPECT_TRUE(connection().inTransaction());
    // Rolling back restores all three flags. This shows the customer update was never committed on
    // its own.
    connection().rollback();
    EXPECT_EQ(safeTraceCustomers(*this), 3);
}

// Cases for runIntegrationRules. The IntegrationRules fixture runs them after its SetUp has fixed
// the clock and added a usable sector and blocking reason.
std::vector<RuleCase> cases()
{
    const auto E = MessageType::Error;
    const auto W = MessageType::Warning;
    // Tab and grid that the billing quota and exit-hour refusals are expected to focus.
    const QString faturamento = QStringLiteral("TabSheetFaturamento");
    const QString billingGrid = QStringLiteral("DBVerticalGrid_Faturamento");
    // Focus expected when the returns-block reason is refused. Only the reason-type case below
    // uses it.
    const Focus reasonEdit = control(QStringLiteral("ID_MOTIVO_BLOQUEIO"), QStringLiteral("TabSheet15"),
                                     QStringLiteral("tabRecProdutoDevEntradaFisica"));
    return {
        {"DemoRowPasses", {}, passes()},

        {"CollectionSpeciesNeededWhenTakenFromTheLastSale",
         [](SaveRulesTest& t) { t.set("BUSCA_ESPECIE_COBRANCA_VENDA", 1); t.set("ID_ESPECIE_COBRANCA_PADRAO", QVariant()); },
         refused(W, u("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é necessário preencher "
                      "o campo Espécie Cobrança Padrão. "))},
        {"TollExpenseClearedForALayoutOtherThanPathfind",
         [](SaveRulesTest& t) { t.set("LAYOUT_EXPORTACAO_DADOS", 4); t.set("CODIGO_DESPESA_PEDAGIO", 103); t.set("ID_TIPO_DESPESA_PEDAGIO", 3); },
         passes(),
         [](SaveRulesTest& t) {
             // A layout other than 3 wipes both the toll expense code and its key, even when both
             // were filled.
             EXPECT_TRUE(t.value("CODIGO_DESPESA_PEDAGIO").isNull());
             EXPECT_TRUE(t.value("ID_TIPO_DESPESA_PEDAGIO").isNull());
         }},
        {"TollExpenseOfPathfindBecomesKey", [](SaveRulesTest& t) { t.set("LAYOUT_EXPORTACAO_DADOS", 3); t.set("CODIGO_DESPESA_PEDAGIO", 103); },
         passes(),
         [](SaveRulesTest& t) {
             // With layout 3 the rule resolves code 103 to its SEQUENCIAL_TIPO_DESPESA and stores
             // that in ID_TIPO_DESPESA_PEDAGIO. The expected value is read from the same table, so
             // it follows the demo data.
             EXPECT_EQ(t.value("ID_TIPO_DESPESA_PEDAGIO").toInt(),
                       t.scalar(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA FROM KORVA_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = 103")).toInt());
         }},

        {"BillingQuotaDaysMustBePositive", [](SaveRulesTest& t) { t.set("COTA_FATURAMENTO_ATE", 1); t.set("COTA_QUANTIDADE_DIAS", 0); },
         refused(W, u("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."),
                 gridRow(faturamento, billingGrid, QStringLiteral("COTA_QUANTIDADE_DIAS")))},
        {"BillingQuotaWithDaysPasses", [](SaveRulesTest& t) { t.set("COTA_FATURAMENTO_ATE", 1); t.set("COTA_QUANTIDADE_DIAS", 3); }, passes()},
        {"ExitHourWithInvoicingMethodMPasses", [](SaveRulesTest& t) { t.set("HORA_SAIDA_FATURAMENTO", 1); }, passes()},
        {"ExitHourWithAnotherInvoicingMethodRefused",
         [](SaveRulesTest& t) {
             // The demo configuration allows the manual exit hour, since the case above passes
             // with the hour alone. This UPDATE has no WHERE, so every configuration row switches
             // to another method.
             t.exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET CALCULO_FATURAMENTO = 'METODO_P'"));
             t.set("HORA_SAIDA_FATURAMENTO", 1);
         },
         refused(W, u("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""),
                 gridRow(faturamento, billingGrid, QStringLiteral("HORA_SAIDA_FATURAMENTO")))},
        {"ExitHourOffPassesWhateverTheInvoicingMethod",
         [](SaveRulesTest& t) {
             // Same method switch as above, but with the hour off the rule has nothing to refuse.
             t.exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET CALCULO_FATURAMENTO = 'METODO_P'"));
             t.set("HORA_SAIDA_FATURAMENTO", 0);
         },
         passes()},

        {"PreRegistrationNeedsItsCommercialData",
         [](SaveRulesTest& t) { t.set("OBRIG_INF_ADIC_PRE_CADASTRO", 1); t.set("ID_PUBLICO_VENDAS", QVariant()); },
         refused(E, u("Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da aba integração pré "
                      "cadastro devem ser preenchidos!! "))},
        {"FundeinfraTitleNeedsItsFields",
         [](SaveRulesTest& t) { t.set("GERAR_CONTRIBUICAO_FUNDEINFRA", 1); t.set("FORNECEDOR_FUNDEINFRA", QVariant()); },
         refused(W, u("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a Pagar devem ser "
                      "preenchidos!! "))},

        {"RegistrationTypeEmptyClearsIt", [](SaveRulesTest& t) { t.set("CODIGO_TIPO_CADASTRO", QVariant()); }, passes(),
         [](SaveRulesTest& t) { EXPECT_TRUE(t.value("ID_TIPO_CADASTRO").isNull()); }},
        {"RegistrationTypeUnknownRefused", [](SaveRulesTest& t) { t.set("CODIGO_TIPO_CADASTRO", QStringLiteral("ZZZ")); },
         refused(MessageType::Information, u("Tipo Cadastro não encontrado!"), control(QStringLiteral("ID_TIPO_CADASTRO")))},
        {"RegistrationTypeChangedWithPermission",
         [](SaveRulesTest& t) {
             // The key is emptied so the rule must find it from the code alone. The code read for
             // id 1 has to lead back to 1.
             t.set("ID_TIPO_CADASTRO", QVariant());
             t.set("CODIGO_TIPO_CADASTRO", t.scalar(QStringLiteral("SELECT CODIGO FROM KORVA_FIN.TIPO_CADASTRO WHERE ID_TIPO_CADASTRO = 1")));
         },
         passes(), [](SaveRulesTest& t) { EXPECT_EQ(t.value("ID_TIPO_CADASTRO").toInt(), 1); }},
        {"RegistrationTypeChangedWithoutPermissionWarnsAndKeepsThePrevious",
         [](SaveRulesTest& t) {
             // Adds an active type Z9 with key 99. The expected outcome is a run that succeeds
             // with a permission warning, and the key stays 1 instead of becoming 99.
             t.exec(QStringLiteral("INSERT INTO KORVA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, ATIVO) VALUES (99, 'Z9', 'Restrito', 1)"));
             t.set("ID_TIPO_CADASTRO", 1);
             t.set("CODIGO_TIPO_CADASTRO", QStringLiteral("Z9"));
         },
         {true, Message{W, u("Você não possui Permissão para Alterar o Tipo Cadastro!"), {}}, std::nullopt},
         [](SaveRulesTest& t) { EXPECT_EQ(t.value("ID_TIPO_CADASTRO").toInt(), 1); }},

        {"OrderEntryHoursEqualRefused",
         [](SaveRulesTest& t) { t.set("ATIVA_HORARIO_PEDIDOS", 1); t.set("HORA_INICIAL", at(8, 0)); t.set("HORA_FINAL", at(8, 0)); },
         refused(E, u("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"))},
        {"OrderEntryHoursReversedRefused",
         [](SaveRulesTest& t) { t.set("ATIVA_HORARIO_PEDIDOS", 1); t.set("HORA_INICIAL", at(8, 0)); t.set("HORA_FINAL", at(7, 0)); },
         refused(E, u("Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."))},
        {"OrderEntryHoursWithoutFinalRefused", [](SaveRulesTest& t) { t.set("ATIVA_HORARIO_PEDIDOS", 1); t.set("HORA_FINAL", QVariant()); },
         refused(E, u("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor verifique!"))},

        {"PriceReleaseNotificationOffClearsItsText",
         [](SaveRulesTest& t) { t.set("UTILIZA_NOTIFICACAO_LIB_PRECO", 0); t.set("ID_AUTO_TEXTO_LIBERACAO_PRECO", 6); }, passes(),
         [](SaveRulesTest& t) { EXPECT_TRUE(t.value("ID_AUTO_TEXTO_LIBERACAO_PRECO").isNull()); }},
        {"PriceReleaseTextOfAnotherProcessRefused",
         [](SaveRulesTest& t) { t.set("UTILIZA_NOTIFICACAO_LIB_PRECO", 1); t.set("ID_AUTO_TEXTO_LIBERACAO_PRECO", 3); },
         refused(W, u("Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."))},
        {"StockReturnNeedsItsDestination", [](SaveRulesTest& t) { t.set("REALIZA_RECEPCAO_AUTO", 1); t.set("CODIGO_DESTINO", QVariant()); },
         refused(W, u("O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está marcado. Informe o "
                      "destino recepção!"))},

        {"BillingDateControlFromTomorrowRefused",
         [](SaveRulesTest& t) { t.set("ATIVAR_CONTROLE_DT_FATURAMENTO", 1); t.set("DATA_INICIO_CONTROLE_FAT", QDateTime(QDate(2026, 3, 11), QTime())); },
         refused(E, u("A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!"))},
        {"BillingDateControlFromTodayPasses",
         [](SaveRulesTest& t) { t.set("ATIVAR_CONTROLE_DT_FATURAMENTO", 1); t.set("DATA_INICIO_CONTROLE_FAT", QDateTime(QDate(2026, 3, 10), QTime(23, 0))); },
         passes()},

        {"LogisticsEmailTextOfAnotherProcessRefused", [](SaveRulesTest& t) { t.set("ID_AUTO_TEXTO_LOGISTICA", 6); },
         refused(W, u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."),
                 control(QStringLiteral("ID_AUTO_TEXTO_LOGISTICA"), QStringLiteral("TabSheet6"), QStringLiteral("tabFechamentoFreteVenda")))},

        {"ReturnsBlockNeedsItsObservation",
         [](SaveRulesTest& t) { t.set("ATIVA_BLOQUEIO_DEVOLUCAO", 1); t.ctx->observation = QStringLiteral("  "); },
         refused(E, u("Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por Devolução para a aba "
                      "Recepção de Produtos- > Devolução Entrada Física."),
                 control(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"), QStringLiteral("TabSheet15"),
                         QStringLiteral("tabRecProdutoDevEntradaFisica")))},
        {"ReturnsBlockWithAnActiveBlockingReasonPasses", [](SaveRulesTest& t) { t.set("ATIVA_BLOQUEIO_DEVOLUCAO", 1); }, passes()},
        {"ReturnsBlockReasonNotOfTypeBRefused",
         [](SaveRulesTest& t) {
             // The block is turned on with a reason of TIPO 'A'. SetUp's reason is TIPO 'B' and
             // passes, so this column is what decides the refusal. The warning quotes the
             // description 'Avaria', so the text is built from the reason row.
             t.set("ATIVA_BLOQUEIO_DEVOLUCAO", 1);
             t.exec(QStringLiteral("INSERT INTO KORVA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) "
                                   "VALUES (9901, 9901, 'Avaria', 'A', 1)"));
             // Both key and code point at the new reason, replacing the one SetUp chose.
             t.set("ID_MOTIVO_BLOQUEIO", 9901);
             t.set("CODIGO_MOTIVO_BLOQUEIO", 9901);
         },
         refused(W, u("Motivo Bloqueio Avaria não é do tipo de Bloqueio."), reasonEdit)},

        {"FlexibleAccountOffClearsItsStart",
         [](SaveRulesTest& t) { t.set("CONTA_CORRENTE_FLEX_UTILIZA", 0); t.set("CONTA_CORRENTE_FLEX_INICIO", QDateTime(QDate(2026, 1, 1), QTime())); },
         passes(), [](SaveRulesTest& t) { EXPECT_TRUE(t.value("CONTA_CORRENTE_FLEX_INICIO").isNull()); }},
        {"FlexibleAccountOnNeedsItsStart",
         [](SaveRulesTest& t) { t.set("CONTA_CORRENTE_FLEX_UTILIZA", 1); t.set("CONTA_CORRENTE_FLEX_INICIO", QVariant()); },
         refused(W, u("Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"))},

        {"MultiCteOffClearsBranchAndApi",
         [](SaveRulesTest& t) { t.set("ATIVAR_INTEGRACAO_MULTI_CTE", 0); t.set("CODIGO_FILIAL_INTEG_MULTI_CTE", 2); t.set("ID_INTEGRACAO_API_MULTI_CTE", 6); },
         passes(),
         [](SaveRulesTest& t) {
             // Turning the integration off empties both dependent fields even when they were
             // filled.
             EXPECT_TRUE(t.value("CODIGO_FILIAL_INTEG_MULTI_CTE").isNull());
             EXPECT_TRUE(t.value("ID_INTEGRACAO_API_MULTI_CTE").isNull());
         }},
        {"MultiCteOnWithBranchAndApiPasses",
         [](SaveRulesTest& t) { t.set("ATIVAR_INTEGRACAO_MULTI_CTE", 1); t.set("CODIGO_FILIAL_INTEG_MULTI_CTE", 2); t.set("ID_INTEGRACAO_API_MULTI_CTE", 6); },
         passes(), [](SaveRulesTest& t) { EXPECT_EQ(t.value("ID_INTEGRACAO_API_MULTI_CTE").toInt(), 6); }},
        {"MultiCteOnNeedsItsBranch",
         [](SaveRulesTest& t) { t.set("ATIVAR_INTEGRACAO_MULTI_CTE", 1); t.set("CODIGO_FILIAL_INTEG_MULTI_CTE", 0); t.set("ID_INTEGRACAO_API_MULTI_CTE", 6); },
         refused(W, u("Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique"))},
        {"MultiCteOnWithAnApiThatDoesNotExistRefused",
         [](SaveRulesTest& t) { t.set("ATIVAR_INTEGRACAO_MULTI_CTE", 1); t.set("CODIGO_FILIAL_INTEG_MULTI_CTE", 2); t.set("ID_INTEGRACAO_API_MULTI_CTE", 999); },
         refused(W, u("API Integração Multi CTe não localizada. Por favor verifique."))},
    };
}

// The billing-date control compares with the workstation's date, here 10/03/2026.
class IntegrationRules : public RuleTableTest {
public:
    // The base SetUp runs first so that ctx and the parameter row exist before they are changed.
    void SetUp() override
    {
        RuleTableTest::SetUp();
        // The clock is fixed at 10:00 on one day. One billing-date case starts the control on the
        // next day and is refused. The other starts it on the same day at 23:00 and passes, so
        // only the calendar day is compared, not the hour.
        session::setLocalClock([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        // A non-blank observation lets the returns-block cases pass unless they replace it. The
        // case that sets only spaces is refused, so whitespace counts as missing.
        ctx->observation = u("Etiqueta bloqueada por devolução.");
        // The returns block, off in the demo, is given a sector and a reason that can be used.
        exec(QStringLiteral("INSERT INTO KORVA_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (9901, 9901, 'Qualidade', 1)"));
        // An active reason of TIPO 'B', the kind the rule accepts. The passing returns-block case
        // relies on it through the keys set below.
        exec(QStringLiteral("INSERT INTO KORVA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) "
                            "VALUES (9902, 9902, 'Devolução', 'B', 1)"));
        set("ID_SETOR_INDUSTRIA", 9901);
        set("CODIGO_SETOR", 9901);
        set("ID_MOTIVO_BLOQUEIO", 9902);
        set("CODIGO_MOTIVO_BLOQUEIO", 9902);
    }
};

TEST_P(IntegrationRules, Case)
{
    // The whole block of integration, billing, pre-registration and returns rules runs in one
    // call, without the two-pass wrapper.
    runCase(parameters::runIntegrationRules);
}

INSTANTIATE_TEST_SUITE_P(Rules, IntegrationRules, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace saverules_test
