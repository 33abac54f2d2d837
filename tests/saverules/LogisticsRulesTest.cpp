// The second block of the save rules: price tables, logistics and active entities,
// on the demo row of company 2.

#include "SaveRulesFixture.h"

namespace saverules_test {
namespace {

// Shared by the unloading and delivery-fee cases. This one is for codes that match no expense.
const QString kExpenseNotFound = u("Tipo Despesa inválido ou não cadastrado.");
// For an expense that exists but is of type 'D', as inserted by debitExpense.
const QString kExpenseNotCredit = u("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");

// Two price tables of a company that share the number 9999.
void twinPriceTables(SaveRulesTest& t, int company)
{
    // k = 1 and 2 give keys 9001 and 9002 and the descriptions "Tabela A" and "Tabela B" ('A' + 0,
    // 'A' + 1). Both tables are active, numbered 9999 and in the same company.
    for (int k : {1, 2})
        t.exec(QStringLiteral("INSERT INTO KORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                              "VALUES (:s, 9999, :d, :k, 1)"),
               {{QStringLiteral("s"), 9000 + k}, {QStringLiteral("d"), QStringLiteral("Tabela %1").arg(QChar(u'A' + k - 1))},
                {QStringLiteral("k"), company}});
}

QString twinTablesMessage(const char* advice)
{
    // The expected text is a header, one "\r-> number - description" line per twin, a blank line,
    // and then the advice that differs per case.
    return u("As Tabelas à seguir estão com número idênticos:\r-> 9999 - Tabela A\r-> 9999 - Tabela B\r\r") + u(advice);
}

// A debit expense with code 901.
void debitExpense(SaveRulesTest& t)
{
    // Type 'D' makes this expense a debit, which the credit-only expense fields refuse. Its code
    // 901 is what those fields are set to.
    t.exec(QStringLiteral("INSERT INTO KORVA_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA, ATIVO) "
                          "VALUES (9901, 901, 'Multa de trânsito', 'D', 1)"));
}

void deactivateLayout(SaveRulesTest& t, const char* column)
{
    // Reads the layout key from the current parameter row and deactivates that layout, so the row
    // still points at an inactive one.
    t.exec(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = :k"), {{QStringLiteral("k"), t.value(column)}});
}

// In the price-table cases, TABELA_PRECO_DESCENTRALIZADA sets the scope of duplicates. With it
// off, twin numbers in another company are refused. With it on, only twins within company 2 are
// refused.
std::vector<RuleCase> cases()
{
    const auto E = MessageType::Error;
    const auto W = MessageType::Warning;
    // Title expected on the price-table warnings. These are the only cases that pass a fourth
    // argument to refused.
    const QString advertencia = u(".:: Advertência ::.");
    return {
        {"DemoRowPasses", {}, passes()},

        {"PriceTablesOfOtherCompaniesShareANumberWithoutTheFilterRefused",
         [](SaveRulesTest& t) { twinPriceTables(t, 5); t.set("TABELA_PRECO_DESCENTRALIZADA", 0); },
         refused(W, twinTablesMessage("Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de Preço "
                                      "por Empresa\"."),
                 std::nullopt, advertencia)},
        {"PriceTablesOfOtherCompaniesShareANumberWithTheFilterPass",
         [](SaveRulesTest& t) { twinPriceTables(t, 5); t.set("TABELA_PRECO_DESCENTRALIZADA", 1); }, passes()},
        {"PriceTablesOfTheCompanyShareANumberWithTheFilterRefused",
         [](SaveRulesTest& t) { twinPriceTables(t, 2); t.set("TABELA_PRECO_DESCENTRALIZADA", 1); },
         refused(W, twinTablesMessage("Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar "
                                      "Tabela de Preço por Empresa\"."),
                 std::nullopt, advertencia)},
        {"WithTheFilterAnotherCompanysTableOfTheSameNumberIsNotListed",
         [](SaveRulesTest& t) {
             // Twins in company 2 plus a third table 9999 in company 5. The expected message lists
             // only A and B, so with the filter on the listing keeps to the row's company.
             twinPriceTables(t, 2);
             t.exec(QStringLiteral("INSERT INTO KORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                                   "VALUES (9003, 9999, 'Tabela C', 5, 1)"));
             t.set("TABELA_PRECO_DESCENTRALIZADA", 1);
         },
         refused(W, twinTablesMessage("Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar "
                                      "Tabela de Preço por Empresa\"."),
                 std::nullopt, advertencia)},

        {"StorageRemittanceNeedsMovementType",
         [](SaveRulesTest& t) { t.set("UTILIZA_REMESSA_ARMAZENAGEM", 1); t.set("TIPO_MOV_ARMAZENAGEM", QVariant()); },
         refused(E, u("A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! "))},
        {"OutgoingNoteImportNeedsWarehouse",
         [](SaveRulesTest& t) { t.set("GERA_ESTOQUE_IMPORTACAO_NOTA", 1); t.set("ALMOXARIFADO_ESTOQUE_NOTA", QVariant()); },
         refused(E, u("É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! "))},
        {"EmptyWeightBreakLimitBecomesZero", [](SaveRulesTest& t) { t.set("LIMITE_QUEBRA_PESO", QVariant()); }, passes(),
         [](SaveRulesTest& t) {
             // An empty limit is stored as 0 rather than refused. The null check is needed because
             // a null QVariant also converts to 0.0.
             EXPECT_FALSE(t.value("LIMITE_QUEBRA_PESO").isNull());
             EXPECT_EQ(t.value("LIMITE_QUEBRA_PESO").toDouble(), 0.0);
         }},

        {"CommissionSpeciesCodeBecomesKey", [](SaveRulesTest& t) { t.set("ESPECIE_COMISSAO_CANCELAMENTO", QVariant()); }, passes(),
         [](SaveRulesTest& t) {
             // The species key is emptied and the rule fills it from CODIGO_ESPECIE_CREDITO. The
             // expected key is looked up with that same code.
             EXPECT_EQ(t.value("ESPECIE_COMISSAO_CANCELAMENTO").toInt(),
                       t.scalar(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_COMISSAO FROM KORVA_FIN.ESPECIE_COMISSAO WHERE CODIGO_ESPECIE = :c"),
                                {{QStringLiteral("c"), t.value("CODIGO_ESPECIE_CREDITO")}})
                           .toInt());
         }},
        {"CommissionSpeciesCodeThatNamesNothingRefused", [](SaveRulesTest& t) { t.set("CODIGO_ESPECIE_CREDITO", QStringLiteral("XYZ")); },
         refused(E, u("Espécie de comissão não encontrada! Verifique."))},
        {"PayableOccurrenceNeedsCommissionSpecies",
         [](SaveRulesTest& t) { t.set("CODIGO_ESPECIE_CREDITO", QVariant()); t.set("OCORRENCIA_PAGAR_CANCELAMENTO", 1); },
         refused(E, u("Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com titulo a pagar! ")),
         [](SaveRulesTest& t) { EXPECT_TRUE(t.value("ESPECIE_COMISSAO_CANCELAMENTO").isNull()); }},

        {"EmitterNotFoundWarnsAndFocusesItsEdit", [](SaveRulesTest& t) { t.set("CODIGO_EMITENTE", 99999); },
         refused(W, u("ATENÇÃO! Emitente não localizado, por favor verifique!"), control(QStringLiteral("EMITENTE_ID_ENTIDADE")))},
        {"EmitterNotFoundWhileItsEditHasTheFocusRefusedSilently",
         [](SaveRulesTest& t) { t.set("CODIGO_EMITENTE", 99999); t.ctx->focusedControl = QStringLiteral("EMITENTE_ID_ENTIDADE"); },
         refusedSilently()},

        {"ReceivingLayoutInactiveRefused", [](SaveRulesTest& t) { deactivateLayout(t, "ID_LAYOUT_TENDAL_RECEPCAO"); },
         refused(W, u("O \"Layout Tendal\" (4) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! "),
                 control(QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO")))},
        {"CustomerLabelLayoutInactiveRefused", [](SaveRulesTest& t) { deactivateLayout(t, "LAYOUT_ETQ_CLIENTE_EXPEDICAO"); },
         refused(W, u("O \"Layout Etiqueta\" (2) da aba \"Expedição\" encontra-se inativo! Por favor, verifique! "),
                 gridRow({}, QStringLiteral("cxDBVerticalGrid1"), QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO")))},
        {"PalletWeighingNeedsItsLabel",
         [](SaveRulesTest& t) { t.set("ATIVAR_PESO_PALLET_EXPEDICAO", 1); t.set("ID_ETIQUETA_PESAGEM_PALLET", QVariant()); },
         refused(W, u("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo \"Layout Etiqueta "
                      "Pesagem Pallet\"."))},
        {"CancellationStockReversalMustBeAnEntryOutsideTheAverageCost",
         [](SaveRulesTest& t) {
             // Uses the lowest code among movement types with OPERACAO 'S', so the reversal type
             // is one the rule does not allow.
             t.set("TIPO_MOV_ESTOQUE_CANCELAMENTO",
                   t.scalar(QStringLiteral("SELECT MIN(CODIGO_TIPO_MOVIMENTACAO) FROM KORVA_MAT.TIPO_MOVIMENTACAO WHERE OPERACAO = 'S'")));
         },
         refused(E, u("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não incida no Custo "
                      "Médio. "))},
        {"PendingReceiptDaysZeroPasses", [](SaveRulesTest& t) { t.set("IMPRIME_CANHOTO_PENDENTE_FAT", 1); t.set("CANHOTO_PENDENTE_DIAS", 0); },
         passes()},
        {"PendingReceiptDaysNegativeRefused",
         [](SaveRulesTest& t) { t.set("IMPRIME_CANHOTO_PENDENTE_FAT", 1); t.set("CANHOTO_PENDENTE_DIAS", -1); },
         refused(E, u("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."))},

        {"UnloadingExpenseOfTypeDRefusedAndCleared",
         [](SaveRulesTest& t) { debitExpense(t); t.set("CODIGO_DESPESA_DESCARGA", 901); },
         refused(W, kExpenseNotCredit, control(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"))),
         [](SaveRulesTest& t) {
             // Even though it refuses the expense, the rule clears its description and key, so no
             // stale key survives the rejected code.
             EXPECT_TRUE(t.value("DESCRICAO_DESPESA_DESCARGA").isNull());
             EXPECT_TRUE(t.value("SEQUENCIAL_TIPO_DESPESA_DESCAR").isNull());
         }},
        {"UnloadingExpenseUnknownRefused", [](SaveRulesTest& t) { t.set("CODIGO_DESPESA_DESCARGA", 99999); },
         refused(W, kExpenseNotFound, control(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR")))},
        {"DeliveryFeeOffClearsItsExpenseEvenWithACode",
         [](SaveRulesTest& t) {
             // With the fee off, the expense key is cleared even though both code and key are
             // filled.
             t.set("TAXA_ENTREGA_SETOR", 0);
             t.set("CODIGO_DESPESA_TAXA_ENTREGA", 102);
             t.set("DESPESA_TAXA_ENTREGA", t.scalar(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA FROM KORVA_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = 102")));
         },
         passes(), [](SaveRulesTest& t) { EXPECT_TRUE(t.value("DESPESA_TAXA_ENTREGA").isNull()); }},
        {"DeliveryFeeOnNeedsItsExpense", [](SaveRulesTest& t) { t.set("TAXA_ENTREGA_SETOR", 1); t.set("CODIGO_DESPESA_TAXA_ENTREGA", QVariant()); },
         refused(E, u("ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique."), control(QStringLiteral("DESPESA_TAXA_ENTREGA")))},
        {"DeliveryFeeOfTypeDRefused", [](SaveRulesTest& t) { debitExpense(t); t.set("TAXA_ENTREGA_SETOR", 1); t.set("CODIGO_DESPESA_TAXA_ENTREGA", 901); },
         refused(W, kExpenseNotCredit, control(QStringLiteral("DESPESA_TAXA_ENTREGA"))),
         [](SaveRulesTest& t) { EXPECT_TRUE(t.value("DESPESA_TAXA_ENTREGA").isNull()); }},

        {"FreightClosingNeedsItsEntryCategory",
         [](SaveRulesTest& t) { t.set("VALIDAR_FRETE_PREV_REALIZADO", 1); t.set("CATEGORIA_ENTRADA_FRETE", QVariant()); },
         refused(E, u("ATENÇÃO! É obrigatório informar a Categoria de Entrada. Por favor verifique."),
                 control(QStringLiteral("CATEGORIA_ENTRADA_FRETE"), QStringLiteral("TabSheet6"), QStringLiteral("tabFechamentoFreteVenda")))},
        {"FreightClosingNeedsItsComplementExpense",
         [](SaveRulesTest& t) { t.set("VALIDAR_FRETE_PREV_REALIZADO", 1); t.set("TIPO_DESPESA_COMPLEMENTO", QVariant()); },
         refused(E, u("ATENÇÃO! É obrigatório informar o Tipo Despesa Complemento. Por favor verifique."),
                 control(QStringLiteral("TIPO_DESPESA_COMPLEMENTO"), QStringLiteral("TabSheet6"), QStringLiteral("tabFechamentoFreteVenda")))},

        {"DefaultReceivingWarehouseNeeded",
         [](SaveRulesTest& t) { t.set("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1); t.set("ALMOXARIFADO_PADRAO_RECEPCAO", 0); },
         refused(W, u("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"))},
        {"DefaultReceivingWarehouseOfAnotherCompanyRefused",
         [](SaveRulesTest& t) {
             // Takes a warehouse of company 5 from the view, while the row belongs to company 2.
             // MIN makes the pick repeatable.
             t.set("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1);
             t.set("ALMOXARIFADO_PADRAO_RECEPCAO",
                   t.scalar(QStringLiteral("SELECT MIN(CODIGO_ALMOXARIFADO) FROM KORVA_MAT.V_ALMOXARIFADO WHERE CODIGO_EMPRESA = 5")));
         },
         refused(W, u("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"))},
        {"DiscountByCustomerWithACustomerTwiceRefused",
         [](SaveRulesTest& t) {
             // The insert copies the first company-2 discount row under key 99999, so its customer
             // appears twice.
             t.set("CONDICAO_DESCONTO", QStringLiteral("C"));
             t.exec(QStringLiteral("INSERT INTO KORVA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, PERCENTUAL_DESCONTO) "
                                   "SELECT 99999, CODIGO_EMPRESA, CODIGO_CLIENTE, 1 FROM KORVA_VEN.CONDICAO_DESCONTO WHERE CODIGO_EMPRESA = 2 "
                                   "AND ID_CONDICAO_DESCONTO = (SELECT MIN(ID_CONDICAO_DESCONTO) FROM KORVA_VEN.CONDICAO_DESCONTO WHERE CODIGO_EMPRESA = 2)"));
         },
         refused(E, u("Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição existem clientes "
                      "cadastrados mais de uma vez! Verifique!"))},

        {"CarrierThatNoLongerExistsRefusedAsInactive", [](SaveRulesTest& t) { t.set("SEQUENCIAL_TRANSPORTADORA", 99999); },
         refused(E, u("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "))},
        {"SupplierWhoseEntityWasDeactivatedRefused",
         [](SaveRulesTest& t) {
             // Deactivates the entity behind FORNECEDOR_ICMS while the supplier row stays. The
             // refusal therefore comes from ENTIDADE.ATIVA, not from a missing supplier.
             t.exec(QStringLiteral("UPDATE KORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = "
                                   "(SELECT ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :k)"),
                    {{QStringLiteral("k"), t.value("FORNECEDOR_ICMS")}});
         },
         refused(E, u("Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "))},
        {"OfSeveralInactiveEntitiesTheFirstInTheRulesOrderIsNamed",
         [](SaveRulesTest& t) {
             // Both FORNECEDOR_FRETE and CODIGO_AGENTE_RECEBER_FRETE point at missing codes, yet
             // only the agent is named. The agent is therefore checked first, and one message is
             // shown.
             t.set("FORNECEDOR_FRETE", 99999);
             t.set("CODIGO_AGENTE_RECEBER_FRETE", 99999);
             t.set("FORNECEDOR_IMPORT_FRETE", 0);
         },
         refused(E, u("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "))},
    };
}

// Uses the base fixture unchanged: the rules tested here need no fixed clock and no extra rows.
class LogisticsRules : public RuleTableTest {};

TEST_P(LogisticsRules, Case)
{
    // Runs the whole block of price-table, logistics and entity rules in one call, with no
    // separate write pass.
    runCase(parameters::runLogisticsRules);
}

INSTANTIATE_TEST_SUITE_P(Rules, LogisticsRules, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace saverules_test
