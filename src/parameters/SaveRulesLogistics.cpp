// Second block of the save rules: price tables, logistics and active entities.

#include "parameters/FirstSaveChecks.h"
#include "parameters/SaveRulesInternal.h"
#include "platform/data/Dialect.h"
#include "platform/data/DisplayFormat.h"

#include "session/DatabaseRoutines.h"

namespace parameters {

using namespace saverules;

// Lists the price tables whose number repeats, each as a line "\r-> number - description", and
// wraps them in the warning text. It answers an empty string when there are none. With perCompany
// the subquery counts numbers only within the company and the outer query keeps only that
// company's rows: company 1 holding two tables numbered 3 is reported, while a 3 in company 2 is
// not. Without the filter, a number used once in each of two companies counts as a duplicate.
QString priceTableDuplicates(platform::data::Connection& c, bool perCompany, double company)
{
    // Two statements rather than one with the filter as a parameter: the server plans a
    // kept statement once, and a plan that must serve both cases cannot use the company's
    // index for the filtered one.
    const QString ofX = perCompany ? QStringLiteral("\n                        WHERE X.CODIGO_EMPRESA = :codigo_empresa") : QString();
    // The outer filter repeats the inner one. Without it, the numbers found duplicated within the
    // company would also list the tables of other companies that carry the same numbers.
    const QString ofT = perCompany ? QStringLiteral("\nAND T.CODIGO_EMPRESA = :codigo_empresa") : QString();
    platform::data::Params params;
    // The parameter is bound only when the text names it, so the unfiltered statement carries no
    // parameters.
    if (perCompany) params.append({QStringLiteral("codigo_empresa"), company});
    QString tables;
    c.read(QStringLiteral("SELECT T.NUMERO_TABELA, T.DESCRICAO\n"
                          "FROM KORVA_VEN.TABELA_PRECO T\n"
                          "WHERE T.NUMERO_TABELA IN (SELECT X.NUMERO_TABELA\n"
                          "                        FROM KORVA_VEN.TABELA_PRECO X")
               + ofX
               + QStringLiteral("\n                        GROUP BY X.NUMERO_TABELA\n"
                                "                        HAVING COUNT(*) > 1)")
               + ofT + QStringLiteral("\nORDER BY T.NUMERO_TABELA, T.DESCRICAO"),
           params, [&tables](QSqlQuery& q) {
               // The number is formatted by defaultNumberText, and a null number leaves the part
               // before " - " empty.
               while (q.next())
                   tables += QStringLiteral("\r-> ") + (q.value(0).isNull() ? QString() : platform::data::defaultNumberText(q.value(0).toDouble())) + QStringLiteral(" - ") + q.value(1).toString();
           });
    // An empty string is the answer checkPriceTableNumbers reads as no duplicates.
    if (tables.isEmpty()) return {};

    QString text = u("As Tabelas à seguir estão com número idênticos:") + tables;
    text += QStringLiteral("\r\r");
    // The closing sentence follows the filter. With the filter on, the fault is a number repeated
    // within one company; with it off, a number repeated anywhere.
    text += perCompany ? u("Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar Tabela "
                           "de Preço por Empresa\".")
                       : u("Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de Preço "
                           "por Empresa\".");
    return text;
}

// The caption under which checkPriceTableNumbers shows the text of priceTableDuplicates.
QString priceTableDuplicatesCaption()
{
    return u(".:: Advertência ::.");
}

namespace {

// Price tables that share their number, within the company when the per-company filter is on.
bool checkPriceTableNumbers(SaveContext& ctx)
{
    // The flag picks the per-company check, and the row's company is the filter value. The company
    // is passed even when the flag is off, where the statement does not use it.
    const QString text = priceTableDuplicates(ctx.connection(), on(col(ctx, "TABELA_PRECO_DESCENTRALIZADA")),
                                              col(ctx, "CODIGO_EMPRESA").asFloat());
    if (text.isEmpty()) return true;
    ctx.showMessage(MessageType::Warning, text, priceTableDuplicatesCaption());
    return false;
}

// Storage remittance and the import of outgoing notes need their stock settings.
bool checkStockMovements(SaveContext& ctx)
{
    // Each requirement applies only while its flag holds 1. The first missing setting refuses the
    // save, so a single message is shown at a time.
    if (on(col(ctx, "UTILIZA_REMESSA_ARMAZENAGEM")) && col(ctx, "TIPO_MOV_ARMAZENAGEM").isNull())
        return refuse(ctx, MessageType::Error,
                      u("A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! "));
    const bool importStock = on(col(ctx, "GERA_ESTOQUE_IMPORTACAO_NOTA"));
    if (importStock && col(ctx, "ALMOXARIFADO_ESTOQUE_NOTA").isNull())
        return refuse(ctx, MessageType::Error, u("É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! "));
    if (importStock && col(ctx, "TIPO_MOVIMENTACAO_IMPORTACAO").isNull())
        return refuse(ctx, MessageType::Error,
                      u("É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! "));
    return true;
}

// The commission species of cancellations typed as code. A code that names no species
// is refused here rather than leaving a key that does not exist.
bool resolveCommissionSpecies(SaveContext& ctx)
{
    const Field& code = col(ctx, "CODIGO_ESPECIE_CREDITO");
    Field& species = col(ctx, "ESPECIE_COMISSAO_CANCELAMENTO");
    // The typed code drives the stored key: a null code clears the species, and a known code
    // replaces it with that species' sequential number.
    if (code.isNull()) {
        if (!species.isNull()) species.clear();
    } else {
        const QVariant found = session::BuscaValor(ctx.connection(), QStringLiteral("korva_fin.especie_comissao"),
                                                   QStringLiteral("SEQUENCIAL_ESPECIE_COMISSAO"), QStringLiteral("codigo_especie"), code.value());
        // An empty text is treated as not found, just as null is.
        if (found.isNull() || found.toString().isEmpty())
            return refuse(ctx, MessageType::Error, u("Espécie de comissão não encontrada! Verifique."));
        species.setValue(found);
    }
    // This runs after the species is resolved, so a payable occurrence with no code (the species
    // having just been cleared) is refused.
    if (!col(ctx, "OCORRENCIA_PAGAR_CANCELAMENTO").isNull() && species.isNull())
        return refuse(ctx, MessageType::Error,
                      u("Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com titulo a "
                        "pagar! "));
    return true;
}

// The emitter of transport notes: an entity of a carrier that issues them.
QVariant findEmitter(platform::data::Connection& c, const QVariant& code)
{
    // Only entities whose carrier has GERAR_CONHECIMENTO_TRANSPORTE = 1 qualify. A code of an
    // entity that is no carrier, or of a carrier that does not issue the notes, answers null.
    return session::BuscaValor(c, QStringLiteral("KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR"), QStringLiteral("E.ID_ENTIDADE"),
                               QStringLiteral("E.CODIGO_ENTIDADE"), code,
                               QStringLiteral("E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1"));
}

// Turns CODIGO_EMITENTE into EMITENTE_ID_ENTIDADE. A null code passes and leaves the id as it is.
bool resolveEmitter(SaveContext& ctx)
{
    const Field& code = col(ctx, "CODIGO_EMITENTE");
    if (code.isNull()) return true;
    const QVariant found = findEmitter(ctx.connection(), code.value());
    if (found.isNull()) {
        const QString edit = QStringLiteral("EMITENTE_ID_ENTIDADE");
        // When the id's edit already has the focus, no message is shown, yet the save still fails;
        // the answer of refuse is not used.
        if (!ctx.hasFocus(edit))
            refuse(ctx, MessageType::Warning, u("ATENÇÃO! Emitente não localizado, por favor verifique!"), edit);
        return false;
    }
    col(ctx, "EMITENTE_ID_ENTIDADE").setValue(found);
    return true;
}

// Label layouts of receiving and shipping must be active.
bool checkLabelLayouts(SaveContext& ctx)
{
    struct Layout {
        const char* column;
        const char* caption;
    };
    // Each entry pairs a column with the start of its message; the control's shown text goes
    // inside the brackets.
    static const Layout receiving[] = {
        {"ID_LAYOUT_TESTEIRA_RECEPCAO", "O \"Layout Testeira\" ("},
        {"ID_LAYOUT_TENDAL_RECEPCAO", "O \"Layout Tendal\" ("},
    };
    for (const Layout& l : receiving) {
        const Field& layout = col(ctx, l.column);
        // Null layouts pass, and LayoutAtivo answering 0 marks an inactive one. The first inactive
        // layout ends the check.
        if (layout.isNull() || session::LayoutAtivo(ctx.connection(), layout.asFloat()) != 0) continue;
        const QString edit = QString::fromLatin1(l.column);
        if (!ctx.hasFocus(edit))
            refuse(ctx, MessageType::Warning,
                   u(l.caption) + ctx.controlText(edit) + u(") da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! "),
                   edit);
        return false;
    }

    const Field& customer = col(ctx, "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    if (!customer.isNull() && session::LayoutAtivo(ctx.connection(), customer.asFloat()) == 0) {
        // The customer layout lives in the shipping grid, so the message and the focus go through
        // the grid. When the grid or the column already holds the focus, nothing is shown, but the
        // save still fails.
        if (!ctx.hasFocus(editorNames::kShippingGrid) && !ctx.hasFocus(customer.name())) {
            ctx.showMessage(MessageType::Warning, u("O \"Layout Etiqueta\" (") + customer.asString()
                                                      + u(") da aba \"Expedição\" encontra-se inativo! Por favor, verifique! "));
            ctx.focusGridRow({}, editorNames::kShippingGrid, customer.name());
        }
        return false;
    }

    // Only null counts as missing here. checkShippingLabels tests the same pair with blank, which
    // also takes an empty text.
    if (on(col(ctx, "ATIVAR_PESO_PALLET_EXPEDICAO")) && col(ctx, "ID_ETIQUETA_PESAGEM_PALLET").isNull())
        return refuse(ctx, MessageType::Warning,
                      u("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo \"Layout "
                        "Etiqueta Pesagem Pallet\"."));
    return true;
}

// The stock reversal of cancellations: an entry movement that leaves the average cost alone.
bool checkCancellationStockReversal(SaveContext& ctx)
{
    const Field& type = col(ctx, "TIPO_MOV_ESTOQUE_CANCELAMENTO");
    if (type.isNull()) return true;
    // The type qualifies only as an entry movement (OPERACAO 'E') whose species neither enters nor
    // overrides the cost. Any other type, or a code that names no type, returns no row and is
    // refused.
    if (!hasRow(ctx.connection(),
                QStringLiteral("SELECT 1\n"
                               "FROM KORVA_MAT.TIPO_MOVIMENTACAO T, KORVA_MAT.ESPECIE E\n"
                               "WHERE E.CODIGO_ESPECIE = T.CODIGO_ESPECIE\n"
                               "AND T.CODIGO_TIPO_MOVIMENTACAO = :tipo_movimentacao\n"
                               "AND T.OPERACAO = :operacao\n"
                               "AND E.INCIDE_VALOR_CUSTO = 0\n"
                               "AND E.SOBREPOR_VALOR_CUSTO = 0"),
                {{QStringLiteral("tipo_movimentacao"), type.value()}, {QStringLiteral("operacao"), QStringLiteral("E")}}))
        return refuse(ctx, MessageType::Error,
                      u("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não incida "
                        "no Custo Médio. "));
    return true;
}

// Days of pending delivery receipts.
bool checkPendingReceiptDays(SaveContext& ctx)
{
    // The days matter only while pending receipts are printed, and 0 is accepted.
    if (on(col(ctx, "IMPRIME_CANHOTO_PENDENTE_FAT")) && col(ctx, "CANHOTO_PENDENTE_DIAS").asFloat() < 0)
        return refuse(ctx, MessageType::Error, u("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."));
    return true;
}

// An expense code that must name a credit expense; on failure the description and
// key columns are cleared and the edit focused.
bool resolveCreditExpense(SaveContext& ctx, const Field& code, const char* description, const char* key, const QString& edit,
                          const QString& notFound)
{
    // The not-found case and the found-but-not-credit case share the clean-up but not the message:
    // the caller's notFound text for the first, expenseNotCreditMessage for the second. On success
    // only the key column takes the type's sequential number; the description column is left as it
    // is.
    const ExpenseType e = findExpenseType(ctx.connection(), code.value());
    if (!e.found || e.tipo != QLatin1String("C")) {
        setNull(ctx, description);
        setNull(ctx, key);
        return refuse(ctx, MessageType::Warning, e.found ? expenseNotCreditMessage() : notFound, edit);
    }
    col(ctx, key).setValue(e.sequencial);
    return true;
}

// Unloading expense and delivery fee.
bool resolveExpenses(SaveContext& ctx)
{
    const Field& unloading = col(ctx, "CODIGO_DESPESA_DESCARGA");
    // An absent unloading expense passes. Its key column is also the edit that takes the focus on
    // refusal.
    if (!unloading.isNull()
        && !resolveCreditExpense(ctx, unloading, "DESCRICAO_DESPESA_DESCARGA", "SEQUENCIAL_TIPO_DESPESA_DESCAR",
                                 QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"), expenseNotFoundMessage()))
        return false;

    // With the delivery fee off, its stored key is cleared. With it on, a code is required and
    // must name a credit expense.
    if (!on(col(ctx, "TAXA_ENTREGA_SETOR"))) {
        setNull(ctx, "DESPESA_TAXA_ENTREGA");
        return true;
    }
    const QString edit = QStringLiteral("DESPESA_TAXA_ENTREGA");
    const Field& fee = col(ctx, "CODIGO_DESPESA_TAXA_ENTREGA");
    if (fee.isNull())
        return refuse(ctx, MessageType::Error, u("ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique."), edit);
    return resolveCreditExpense(ctx, fee, "DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", edit,
                                u("Tipo Despesa Taxa Entrega inválido ou não cadastrado."));
}

// Forecast-versus-actual freight closing needs its entry category and complement expense.
bool checkFreightClosing(SaveContext& ctx)
{
    if (!on(col(ctx, "VALIDAR_FRETE_PREV_REALIZADO"))) return true;
    struct Demand {
        const char* column;
        const char* article;
        const char* label;
    };
    // The article agrees with the label it precedes in the message. The label's text is read from
    // the form's control, so the message names the field as it appears on screen.
    static const Demand demands[] = {
        {"CATEGORIA_ENTRADA_FRETE", "a ", "Lbl_CategoriaEntrada"},
        {"TIPO_DESPESA_COMPLEMENTO", "o ", "Lbl_TipoDespesaComplemento"},
    };
    for (const Demand& d : demands) {
        // Only text that is empty after trimming counts as missing. The first missing field is
        // focused before the message is shown.
        if (!blankTrimmed(col(ctx, d.column))) continue;
        focusOn(ctx, QString::fromLatin1(d.column));
        ctx.showMessage(MessageType::Error, u("ATENÇÃO! É obrigatório informar ") + QString::fromLatin1(d.article)
                                                + ctx.controlText(QString::fromLatin1(d.label)) + u(". Por favor verifique."));
        return false;
    }
    return true;
}

// The default receiving warehouse: given, and of the row's company.
bool checkReceivingWarehouse(SaveContext& ctx)
{
    if (!on(col(ctx, "UTILIZA_ALMOX_PADRAO_RECEPCAO"))) return true;
    const Field& warehouse = col(ctx, "ALMOXARIFADO_PADRAO_RECEPCAO");
    // Zero counts as missing, just as null does.
    if (zeroOrNull(warehouse))
        return refuse(ctx, MessageType::Warning, u("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"));
    // The warehouse must be found in the view under the row's own company, so a warehouse of
    // another company returns no row.
    if (!hasRow(ctx.connection(),
                QStringLiteral("SELECT nome FROM korva_mat.v_almoxarifado\n"
                               "WHERE codigo_almoxarifado = :codigo_almoxarifado AND CODIGO_EMPRESA = :codigo_empresa"),
                {{QStringLiteral("codigo_almoxarifado"), warehouse.value()},
                 {QStringLiteral("codigo_empresa"), col(ctx, "CODIGO_EMPRESA").asFloat()}}))
        return refuse(ctx, MessageType::Warning, u("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"));
    return true;
}

// Discount by customer: each customer once in the company's discount conditions.
bool checkDiscountCondition(SaveContext& ctx)
{
    // Only the customer condition "C" needs the check; every other value, null included, passes.
    if (col(ctx, "CONDICAO_DESCONTO").asString() != QLatin1String("C")) return true;
    // Any customer with more than one condition row in the company refuses the save. Rows with no
    // customer are left out of the count.
    if (hasRow(ctx.connection(),
               QStringLiteral("SELECT CODIGO_CLIENTE\n"
                              "FROM KORVA_VEN.CONDICAO_DESCONTO\n"
                              "WHERE CODIGO_EMPRESA = :codigo_empresa AND CODIGO_CLIENTE IS NOT NULL\n"
                              "GROUP BY CODIGO_CLIENTE\n"
                              "HAVING COUNT(*) > 1"),
               {{QStringLiteral("codigo_empresa"), col(ctx, "CODIGO_EMPRESA").asFloat()}}))
        return refuse(ctx, MessageType::Error,
                      u("Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição existem "
                        "clientes cadastrados mais de uma vez! Verifique!"));
    return true;
}

// Every entity the row names must still be active; one that no longer exists is not.
bool checkActiveEntities(SaveContext& ctx)
{
    struct Entity {
        const char* column;
        const char* table;  // null: the emitter's lookup
        const char* key;
        const char* message;
    };
    // Each entry names the row's column, the table that maps its value to ID_ENTIDADE through key,
    // and its message. Only the emitter has no table and uses the carrier join of findEmitter
    // instead.
    static const Entity entities[] = {
        {"SEQUENCIAL_TRANSPORTADORA", "KORVA_VEN.transportadora", "Sequencial_Transportadora",
         "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"TRANSPORTADORA_TRANSFERENCIA", "KORVA_VEN.transportadora", "Sequencial_Transportadora",
         "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. Verificar o Cadastro "
         "de Entidades! "},
        {"FORNECEDOR_TITULO_FRETE", "KORVA_mat.FORNECEDOR", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"FORNECEDOR_IMPORT_FRETE", "KORVA_mat.FORNECEDOR", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_AGENTE_RECEBER_FRETE", "KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_EMITENTE", nullptr, nullptr,
         "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"FORNECEDOR_ICMS", "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"FORNECEDOR_FRETE", "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    // One statement asks for every named entity's active flag, a column each in the
    // rules' order: a save pays one round trip instead of two per entity. An entity that
    // its table does not name (or names without an id) is looked for as id 0, as the
    // emitter's and the tables' own look-ups leave it.
    std::vector<const Entity*> named;
    QStringList columns;
    platform::data::Params params;
    for (const Entity& e : entities) {
        const Field& f = col(ctx, e.column);
        // A null or 0 value names no entity, so that entity is skipped and gets no column.
        if (zeroOrNull(f)) continue;
        // Parameter and column names carry the index in named, so chave_0 and ATIVA_0 belong to
        // the first entity named and chave_1 and ATIVA_1 to the second, whichever rules were
        // skipped.
        const QString key = QStringLiteral("chave_") + QString::number(named.size());
        // The id comes out of its look-up already defaulted: compared with a plain value the
        // entity is found through its key, where a server with row security would read the
        // whole table for a comparison with an expression.
        const QString lookup = e.table ? QStringLiteral("SELECT COALESCE(MIN(T.ID_ENTIDADE), 0) FROM ") + QString::fromLatin1(e.table)
                                             + QStringLiteral(" T WHERE T.") + QString::fromLatin1(e.key) + QStringLiteral(" = :") + key
                                       : QStringLiteral("SELECT COALESCE(MIN(E.ID_ENTIDADE), 0) FROM KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR\n"
                                                        "  WHERE E.CODIGO_ENTIDADE = :")
                                             + key + QStringLiteral(" AND E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1");
        // An id of 0 matches no entity, so the subquery gives null, and that entity is then taken
        // as inactive.
        columns << QStringLiteral("(SELECT A.ATIVA FROM KORVA_VEN.ENTIDADE A WHERE A.ID_ENTIDADE = (") + lookup
             + QStringLiteral(")) AS ATIVA_") + QString::number(named.size());
        params.append({key, f.value()});
        named.push_back(&e);
    }
    // With no entity named, no statement is sent.
    if (named.empty()) return true;
    const std::optional<QVariantList> active =
        ctx.connection().firstRow(ctx.connection().dialect().selectWithoutTable(columns.join(QStringLiteral(",\n       "))), params);
    // Columns are read in the order they were built. A null flag reads as 0 and refuses, and when
    // no row comes back at all, the first entity named is refused.
    for (std::size_t i = 0; i < named.size(); ++i)
        if (!active || qRound64(active->value(int(i)).toDouble()) == 0) return refuse(ctx, MessageType::Error, u(named[i]->message));
    return true;
}

// A row of the shipping grid that must be filled.
bool refuseOnShippingGrid(SaveContext& ctx, const QString& text, const char* column)
{
    // Shows the text and focuses the column within the shipping grid, then answers false so
    // callers can return it directly.
    ctx.showMessage(MessageType::Warning, text);
    ctx.focusGridRow({}, editorNames::kShippingGrid, QString::fromLatin1(column));
    return false;
}

}  // namespace

// Reads the text the form shows for the hour rather than the row's field. An empty text refuses
// the save with an information message.
bool checkLargestAccumulationHour(SaveContext& ctx)
{
    if (!ctx.shownText(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")).isEmpty()) return true;
    return refuse(ctx, MessageType::Information, QStringLiteral("informe uma hora"));
}

// Passes when the print form is "N" or a layout is given. A null print form is not "N", so it
// needs a layout too.
bool checkCustomerLabelLayout(SaveContext& ctx)
{
    if (col(ctx, "IMPRIME_ETQ_CLIENTE_EXPEDICAO").asString() == QLatin1String("N") || !col(ctx, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull())
        return true;
    return refuseOnShippingGrid(ctx,
                                u("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
                                  "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
                                  "etiqueta. Por favor verifique!"),
                                "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
}

// Checks the customer layout first, then the separation chamber and the pallet weighing label,
// each required only while its flag holds 1. Here blank treats null and empty text alike, and the
// first gap stops the check with the focus on its grid column.
bool checkShippingLabels(SaveContext& ctx)
{
    if (!checkCustomerLabelLayout(ctx)) return false;
    if (on(col(ctx, "UTILIZA_AREA_SEPARACAO")) && blank(col(ctx, "ID_CAMARA_SEPARACAO")))
        return refuseOnShippingGrid(ctx, u("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\"."),
                                    "ID_CAMARA_SEPARACAO");
    if (on(col(ctx, "ATIVAR_PESO_PALLET_EXPEDICAO")) && blank(col(ctx, "ID_ETIQUETA_PESAGEM_PALLET")))
        return refuseOnShippingGrid(ctx,
                                    u("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o "
                                      "campo \"Layout Etiqueta Pesagem Pallet\"."),
                                    "ID_ETIQUETA_PESAGEM_PALLET");
    return true;
}

// Runs the block's rules in order and stops at the first refusal. The weight-break limit is set to
// 0 when blank, after the price table and stock checks but before the rest, so a save refused
// later still leaves the 0 in the row.
bool runLogisticsRules(SaveContext& ctx)
{
    if (!checkPriceTableNumbers(ctx) || !checkStockMovements(ctx)) return false;
    Field& weightBreak = col(ctx, "LIMITE_QUEBRA_PESO");
    if (blank(weightBreak)) weightBreak.setValue(0);
    return resolveCommissionSpecies(ctx)
        && resolveEmitter(ctx)
        && checkLabelLayouts(ctx)
        && checkCancellationStockReversal(ctx)
        && checkPendingReceiptDays(ctx)
        && resolveExpenses(ctx)
        && checkFreightClosing(ctx)
        && checkReceivingWarehouse(ctx)
        && checkDiscountCondition(ctx)
        && checkActiveEntities(ctx);
}

}  // namespace parameters
