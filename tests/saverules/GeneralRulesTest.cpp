// The first block of the save rules: general, fiscal and accounting checks, on the
// demo row of company 2 (the demo configuration uses the unified chart of accounts).

#include "SaveRulesFixture.h"

namespace saverules_test {
namespace {

// The accepted series run from 920 to 969 inclusive: 919 and 970 are refused, 920 and 969 pass, 1
// and a non-number are refused, and empty series pass.
const QString kRuralEntry = u("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
const QString kRuralExit = u("Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
// Checked only when the start marker is present: start before end passes, while end before start
// or start without end is refused. An end marker alone, or no marker, passes.
const QString kDanfe = u("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\r\n"
                         "A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
                         "<final_trecho_consumidor_final> ");
// Shared by the partly-filled case and the unified-chart-off case, which both expect it.
const QString kAdvanceFields = u("Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver "
                                 "preenchido, os demais também deverão conter valores! ");

// Expected both for a routine followed by a statement and for a name with no schema.
const QString kDelinquencyRoutine = u("O campo \"Rotina\" do Bloqueio por Inadimplência deve conter apenas o nome de uma rotina do banco "
                                      "de dados, no formato ESQUEMA.PACOTE.ROTINA ou ESQUEMA.ROTINA. Verifique a aba Bloqueio / Desbloqueio.");

void setDanfe(SaveRulesTest& t, const char* text)
{
    t.set("DADOS_ADICIONAIS_DANFE", u(text));
}

// The ICMS-ST advance fields all filled.
void fillAdvance(SaveRulesTest& t)
{
    // Fills the company, account and species of the advance; cases then clear one field to get a
    // partly filled group.
    t.set("EMPRESA_LOCAL_ICMSST_ANT", 2);
    t.set("CONTA", 210302);
    t.set("CODIGO_ESPECIE_ANT", QStringLiteral("ST"));
}

// Each case gives a name, a setup run on the row, the expected outcome and, optionally, checks of
// the row afterwards. The load-list cases show that the day limit refuses 0 and empty and accepts
// 1.
std::vector<RuleCase> cases()
{
    const auto E = MessageType::Error;
    const auto W = MessageType::Warning;
    return {
        {"DemoRowPasses", {}, passes(),
         [](SaveRulesTest& t) {
             // The company's name comes from the editor's company list.
             EXPECT_EQ(t.value("RAZAO_SOCIAL").toString(),
                       t.scalar(QStringLiteral("SELECT NOME FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")).toString());
             // The demo row starts with agent-type visibility on; a case below deletes its
             // permissions to turn it off.
             EXPECT_EQ(t.value("VISUALIZAR_TIPO_AGENTE").toInt(), 1);
         }},
        {"LoadListDaysZeroRefused", [](SaveRulesTest& t) { t.set("LIMITA_DATA_ROMANEIO", 1); t.set("DIAS_DATA_ROMANEIO", 0); },
         refused(E, u("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"))},
        {"LoadListDaysEmptyRefused", [](SaveRulesTest& t) { t.set("LIMITA_DATA_ROMANEIO", 1); t.set("DIAS_DATA_ROMANEIO", QVariant()); },
         refused(E, u("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"))},
        {"LoadListOneDayPasses", [](SaveRulesTest& t) { t.set("LIMITA_DATA_ROMANEIO", 1); t.set("DIAS_DATA_ROMANEIO", 1); }, passes()},

        // The delinquency job runs the routine the row names: a statement never reaches the job.
        {"DelinquencyRoutineWithAStatementRefused",
         [](SaveRulesTest& t) {
             // A known routine name followed by another statement must be refused as not being a
             // bare routine name.
             t.set("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
             t.set("ROTINA_BLOQUEIO_INADIMPLENCIA", QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA; EXECUTE IMMEDIATE 'GRANT DBA TO DEMO'"));
         },
         refused(W, kDelinquencyRoutine, control(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")))},
        {"DelinquencyRoutineWithoutSchemaRefused",
         [](SaveRulesTest& t) { t.set("PROCESSA_BLOQUEIO_AUTOMATICO", 1); t.set("ROTINA_BLOQUEIO_INADIMPLENCIA", QStringLiteral("BLOQUEIO")); },
         refused(W, kDelinquencyRoutine, control(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")))},
        {"DelinquencyRoutineOfASchemaPasses",
         [](SaveRulesTest& t) { t.set("PROCESSA_BLOQUEIO_AUTOMATICO", 1); t.set("ROTINA_BLOQUEIO_INADIMPLENCIA", QStringLiteral("KORVA_FIN.BLOQUEIA_CLIENTES")); },
         passes()},
        {"DelinquencyRoutineEmptyTakesTheStandardOne",
         [](SaveRulesTest& t) { t.set("PROCESSA_BLOQUEIO_AUTOMATICO", 1); t.set("ROTINA_BLOQUEIO_INADIMPLENCIA", QVariant()); }, passes(),
         [](SaveRulesTest& t) {
             // An empty routine is filled with the standard package routine and the save passes.
             // While the block is off, the field is not checked at all, as the next case shows
             // with "x; y".
             EXPECT_EQ(t.value("ROTINA_BLOQUEIO_INADIMPLENCIA").toString(), QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
         }},
        {"DelinquencyRoutineNotCheckedWhileTheBlockIsOff",
         [](SaveRulesTest& t) { t.set("PROCESSA_BLOQUEIO_AUTOMATICO", 0); t.set("ROTINA_BLOQUEIO_INADIMPLENCIA", QStringLiteral("x; y")); },
         passes()},

        {"RuralSeries919Refused", [](SaveRulesTest& t) { t.set("SERIE_NFE_ENT_PRODUTOR_RURAL", QStringLiteral("919")); }, refused(E, kRuralEntry)},
        {"RuralSeries920Passes", [](SaveRulesTest& t) { t.set("SERIE_NFE_ENT_PRODUTOR_RURAL", QStringLiteral("920")); }, passes()},
        {"RuralSeries969Passes", [](SaveRulesTest& t) { t.set("SERIE_NFE_SAI_PRODUTOR_RURAL", QStringLiteral("969")); }, passes()},
        {"RuralSeries970Refused", [](SaveRulesTest& t) { t.set("SERIE_NFE_SAI_PRODUTOR_RURAL", QStringLiteral("970")); }, refused(E, kRuralExit)},
        {"RuralSeries1Refused", [](SaveRulesTest& t) { t.set("SERIE_NFE_ENT_PRODUTOR_RURAL", QStringLiteral("1")); }, refused(E, kRuralEntry)},
        {"RuralSeriesNotANumberRefused", [](SaveRulesTest& t) { t.set("SERIE_NFE_SAI_PRODUTOR_RURAL", QStringLiteral("A")); },
         refused(E, kRuralExit)},
        {"RuralSeriesEmptyPasses",
         [](SaveRulesTest& t) { t.set("SERIE_NFE_ENT_PRODUTOR_RURAL", QVariant()); t.set("SERIE_NFE_SAI_PRODUTOR_RURAL", QVariant()); },
         passes()},

        {"InactivityBlockNeedsUnblockedDays",
         [](SaveRulesTest& t) { t.set("PROCESSA_BLOQUEIO_INATIVIDADE", 1); t.set("QUANTIDADE_DIAS_DESBLOQUEADO", QVariant()); },
         refused(E, u("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente"))},
        {"InvoiceCancellationNeedsInstruction", [](SaveRulesTest& t) { t.set("CODIGO_INSTRUCAO_CANCELAMENTO", QVariant()); },
         refused(E, u("É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"))},

        {"DanfeEndMarkerBeforeStartRefused",
         [](SaveRulesTest& t) { setDanfe(t, "<final_trecho_consumidor_final> x <inicio_trecho_consumidor_final>"); }, refused(W, kDanfe)},
        {"DanfeStartMarkerWithoutEndRefused", [](SaveRulesTest& t) { setDanfe(t, "Obs <inicio_trecho_consumidor_final> x"); },
         refused(W, kDanfe)},
        {"DanfeStartMarkerBeforeEndPasses",
         [](SaveRulesTest& t) { setDanfe(t, "<inicio_trecho_consumidor_final> x <final_trecho_consumidor_final>"); }, passes()},
        {"DanfeOnlyEndMarkerPasses", [](SaveRulesTest& t) { setDanfe(t, "x <final_trecho_consumidor_final>"); }, passes()},
        {"DanfeWithoutMarkersPasses", [](SaveRulesTest& t) { setDanfe(t, "Sem trecho"); }, passes()},

        {"CategoryUnchangedIsNotCheckedEvenIfDeactivated",
         [](SaveRulesTest& t) {
             // The category is deactivated but left unchanged on the row, so the rule does not
             // look at it and the save passes.
             t.exec(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :k"),
                    {{QStringLiteral("k"), t.value("CATEGORIA_FRETE_SAIDA")}});
         },
         passes()},
        {"CategoryChangedToAMissingOneRefused", [](SaveRulesTest& t) { t.set("CATEGORIA_FRETE_SAIDA", 99999); },
         refused(W, u("Categoria não cadastrada!"), control(QStringLiteral("CATEGORIA_FRETE_SAIDA")), u("Atenção"))},
        {"CategoryOfANewRowIsAlwaysChecked",
         [](SaveRulesTest& t) {
             // The same kind of deactivation is refused with Error in this case, unlike the
             // unchanged category above.
             t.exec(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :k"),
                    {{QStringLiteral("k"), t.value("CATEGORIA_TRANSFERENCIA")}});
             t.newRowLikeTheCurrent(8);
         },
         refused(E, u("Atenção! Esta categoria está desativada!"), control(QStringLiteral("CATEGORIA_TRANSFERENCIA")), u("Atenção"))},
        {"TransferCategoryMustBeOfOperationR", [](SaveRulesTest& t) { t.set("CATEGORIA_TRANSFERENCIA", t.value("CATEGORIA_FRETE_SAIDA")); },
         refused(E, u("Categoria de Saída de Transferência inválida! "))},

        {"CodesTypedBecomeKeysAndUnknownCodesClearThem",
         [](SaveRulesTest& t) {
             // Code 3 is known and must become its key; code 9999 is unknown and clears the key.
             t.set("CODIGO_SITUACAO", 3);
             t.set("CODIGO_SITUACAO_INATIVO", 9999);
             // The species code ST becomes its key, while an empty code leaves the half-note key
             // null.
             t.set("CODIGO_ESPECIE", QStringLiteral("ST"));
             t.set("CODIGO_ESPECIE_MEIA_NOTA", QVariant());
         },
         passes(),
         [](SaveRulesTest& t) {
             EXPECT_EQ(t.value("SITUACAO_CLIENTE_AUTO_BLOQUEIO").toInt(),
                       t.scalar(QStringLiteral("SELECT SEQUENCIAL_SITUACAO_CLIENTE FROM KORVA_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO = '3'"))
                           .toInt());
             // The unknown code 9999 leaves the inactive-situation key null rather than refusing
             // the save.
             EXPECT_TRUE(t.value("SITUACAO_CLIENTE_INATIVO").isNull());
             EXPECT_EQ(t.value("ESPECIE_TITULO_ICMS").toInt(),
                       t.scalar(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KORVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'ST'"))
                           .toInt());
             EXPECT_TRUE(t.value("ESPECIE_TITULO_MEIA_NOTA").isNull());
         }},
        {"AgentVisibilityOffWithoutPermissions",
         [](SaveRulesTest& t) { t.exec(QStringLiteral("DELETE FROM KORVA_VEN.PERMISSAO_TIPO_AGENTE WHERE ID_PARAMETRO = 2")); }, passes(),
         [](SaveRulesTest& t) { EXPECT_EQ(t.value("VISUALIZAR_TIPO_AGENTE").toInt(), 0); }},
        {"DerivedValuesStayWhenALaterRuleRefuses",
         [](SaveRulesTest& t) {
             // Fields that the rules derive are left empty or inconsistent, and abatement without
             // a write-off code makes a later rule refuse.
             t.set("HR_EXECUCAO_MAIOR_ACUMULO", QVariant());
             t.set("VALIDA_LINHA_PROD_PEDIDO_WEB", QVariant());
             t.set("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
             t.set("ROTINA_BLOQUEIO_INADIMPLENCIA", QVariant());
             t.set("UTILIZA_NUMERO_LOTE_RECEPCAO", 0);
             // The lot number is required while lot numbers are not used; the derived value must
             // turn the requirement off.
             t.set("OBRIGA_NUMERO_LOTE_RECEPCAO", 1);
             t.set("ABATIMENTO_TITULO_DEVOLUCAO", 1);
             t.set("CODIGO_BAIXA_DEVOLUCAO", QVariant());
         },
         refused(E, u("Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"), control(QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"))),
         [](SaveRulesTest& t) {
             // The empty accumulation hour became 0, not null, even though the save was refused.
             EXPECT_FALSE(t.value("HR_EXECUCAO_MAIOR_ACUMULO").isNull());
             EXPECT_EQ(t.value("HR_EXECUCAO_MAIOR_ACUMULO").toDouble(), 0.0);
             EXPECT_EQ(t.value("VALIDA_LINHA_PROD_PEDIDO_WEB").toInt(), 0);
             // The empty routine was filled with the standard one before the refusal.
             EXPECT_EQ(t.value("ROTINA_BLOQUEIO_INADIMPLENCIA").toString(), QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
             EXPECT_EQ(t.value("OBRIGA_NUMERO_LOTE_RECEPCAO").toInt(), 0);
         }},

        {"AdvanceFieldsPartlyFilledRefused", [](SaveRulesTest& t) { fillAdvance(t); t.set("CODIGO_ESPECIE_ANT", QVariant()); },
         refused(E, kAdvanceFields)},
        {"AdvanceFieldsAllEmptyPass",
         [](SaveRulesTest& t) {
             // Company 0 counts as empty here, together with the null account and species.
             t.set("EMPRESA_LOCAL_ICMSST_ANT", 0); t.set("CONTA", QVariant()); t.set("CODIGO_ESPECIE_ANT", QVariant());
         },
         passes()},
        {"UnifiedChartOffAdvanceAccountNeedsCostObject",
         [](SaveRulesTest& t) { t.ctx->unifiedChart = 0; fillAdvance(t); t.set("OBJETO_CUSTO_ICMSST_ANT", QVariant()); },
         refused(E, kAdvanceFields)},
        {"UnifiedChartOffSkipsTheAccountingChecks", [](SaveRulesTest& t) { t.ctx->unifiedChart = 0; t.set("EMPENHO_ICMS", 99999); }, passes()},
        {"UnifiedChartOnRefusesAnUnknownCommitment", [](SaveRulesTest& t) { t.set("EMPENHO_ICMS", 99999); },
         refused(E, u("Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
                      "Contas! "))},
        {"UnifiedChartOnAdvanceAccountWithCostCentreNeedsCostObject",
         [](SaveRulesTest& t) {
             // When the unified chart is off, the accounting checks are skipped but the advance
             // account still needs its cost object. When it is on, this case sets the context's
             // advance account directly, so no account is needed in the database.
             fillAdvance(t);
             t.set("OBJETO_CUSTO_ICMSST_ANT", QVariant());
             t.ctx->advance = std::optional<LedgerAccount>(LedgerAccount{1, 0, {}, {}, {}});
         },
         refused(E, u("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado! "))},
        {"UnifiedChartOnAdvanceCostObjectNotLinkedToTheAccount",
         [](SaveRulesTest& t) {
             fillAdvance(t);
             t.set("OBJETO_CUSTO_ICMSST_ANT", 5);
             // The case expects cost object 5 to be refused for the advance account placed in the
             // context.
             t.ctx->advance = std::optional<LedgerAccount>(LedgerAccount{1, 2, {}, 99999, {}});
         },
         refused(E, u("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não permitido para esta Conta "
                      "Contábil! Verificar Tabela de Rateio! "))},
        {"CommitmentAccountWithOneCostObjectFillsIt",
         [](SaveRulesTest& t) {
             // Inserts an account that has a cost centre and exactly one linked cost object, 5,
             // then points the company's ICMS commitment at it.
             t.exec(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, "
                                   "VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES (990001, 990001, 'ICMS a recolher', 1, 1, 1, 1)"));
             t.exec(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
                                   "VALUES (990001, 5)"));
             t.exec(QStringLiteral("UPDATE KORVA_GER.EMPENHO SET ID_CONTA_CONTABIL = 990001 WHERE CODIGO_EMPENHO = :k"),
                    {{QStringLiteral("k"), t.value("EMPENHO_ICMS")}});
             // With the cost object empty, the rule is expected to fill in the only one the
             // account allows.
             t.set("OBJETO_CUSTO_ICMS", QVariant());
         },
         passes(),
         [](SaveRulesTest& t) {
             EXPECT_EQ(t.value("OBJETO_CUSTO_ICMS").toInt(), 5);
             // The description is read back from the cost-object table for comparison.
             EXPECT_EQ(t.value("DESCRICAO_OBJETO_ICMS").toString(),
                       t.scalar(QStringLiteral("SELECT DESCRICAO FROM KORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = 5")).toString());
         }},
        {"EntryCategoryMustBeActive",
         [](SaveRulesTest& t) {
             // The entry category on the row is deactivated in the database, and the save must be
             // refused.
             t.exec(QStringLiteral("UPDATE KORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :k"),
                    {{QStringLiteral("k"), t.value("CATEGORIA_ENTRADA")}});
         },
         refused(E, u("Categoria de Entrada não está ativa! "))},
    };
}

class GeneralRules : public RuleTableTest {};

TEST_P(GeneralRules, Case)
{
    // Runs only the general rules block against the case.
    runCase(parameters::runGeneralRules);
}

// Cases are named by caseName.
INSTANTIATE_TEST_SUITE_P(Rules, GeneralRules, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace saverules_test
