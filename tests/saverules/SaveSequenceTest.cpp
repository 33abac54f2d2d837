// The whole save sequence: a demo row passes it unchanged, a new row with the standard
// settings does not, and each part runs in its place (the first refusal ends the sequence; the Safe Trace customer reset runs after
// the reminder and cancellation jobs and before the credit jobs and the last block).

#include "SaveRulesFixture.h"

#include "parameters/ColumnCatalogue.h"

namespace saverules_test {
namespace {

int safeTraceCustomers(SaveRulesTest& t)
{
    return t.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1")).toInt();
}

TEST_F(SaveRulesTest, DemoRowPassesTheWholeSequenceUnchanged)
{
    QHash<QString, QString> before;
    for (const parameters::Column& c : parameters::columns()) before.insert(c.name, field(c.name).asString());

    EXPECT_TRUE(parameters::runSaveSequence(*ctx));
    EXPECT_TRUE(ctx->messages.isEmpty());
    EXPECT_TRUE(ctx->focus.isEmpty());
    EXPECT_TRUE(ctx->questions.isEmpty());
    for (const parameters::Column& c : parameters::columns())
        EXPECT_EQ(field(c.name).asString(), before.value(c.name)) << c.name.toStdString();

    // And the row is written as it stands.
    mainTable->post();
    mainTable->applyUpdates();
    mainTable->commitUpdates();
}

// A new row keeps the standard settings: the hour of the largest-accumulation service is
// empty, and once given, its rural series "1" is out of range. With the series fixed, the
// sequence goes on and stops at the invoice cancellation, whose write-off type a new row
// does not have yet.
TEST_F(SaveRulesTest, NewRowWithStandardSettingsIsRefusedAtTheRuralSeries)
{
    mainTable->cancel();
    mainTable->append();
    set("CODIGO_EMPRESA", 8);

    EXPECT_FALSE(parameters::runSaveSequence(*ctx));
    EXPECT_EQ(ctx->messages, (QVector<Message>{{MessageType::Information, QStringLiteral("informe uma hora"), {}}}));
    ctx->messages.clear();
    set("HR_EXECUCAO_MAIOR_ACUMULO", 0);

    EXPECT_FALSE(parameters::runSaveSequence(*ctx));
    EXPECT_EQ(ctx->messages, (QVector<Message>{{MessageType::Error,
                                                u("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"), {}}}));

    ctx->messages.clear();
    set("SERIE_NFE_ENT_PRODUTOR_RURAL", QStringLiteral("920"));
    set("SERIE_NFE_SAI_PRODUTOR_RURAL", QStringLiteral("920"));
    EXPECT_FALSE(parameters::runSaveSequence(*ctx));
    EXPECT_EQ(ctx->messages,
              (QVector<Message>{{MessageType::Error, u("É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"), {}}}));
    EXPECT_TRUE(ctx->focus.isEmpty());
}

std::vector<RuleCase> cases()
{
    const auto E = MessageType::Error;
    const auto W = MessageType::Warning;
    auto customers = [](int n) { return [n](SaveRulesTest& t) { EXPECT_EQ(safeTraceCustomers(t), n); }; };
    return {
        {"BlockOneRefusalStopsEverythingAfter",
         [](SaveRulesTest& t) { t.set("SERIE_NFE_ENT_PRODUTOR_RURAL", QStringLiteral("1")); t.set("CODIGO_EMITENTE", 99999); },
         refused(E, u("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!")), customers(3)},
        {"BlockTwoRefusalComesBeforeTheJobsAndSafeTrace", [](SaveRulesTest& t) { t.set("CODIGO_EMITENTE", 99999); },
         refused(W, u("ATENÇÃO! Emitente não localizado, por favor verifique!"), control(QStringLiteral("EMITENTE_ID_ENTIDADE"))), customers(3)},
        {"ReminderJobRefusalComesBeforeSafeTrace",
         [](SaveRulesTest& t) { t.set("NOTIFICAR_TITULO_VENCENDO", 1); t.set("ID_AUTO_TEXTO", QVariant()); },
         refused(W, u("É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.")), customers(3)},
        // A refusal after the Safe Trace rule: its customers stay, since a refused save writes nothing.
        {"CreditJobRefusalComesAfterSafeTraceAndWritesNothing",
         [](SaveRulesTest& t) {
             t.set("PROCESSA_MAIOR_EXPOSICAO", 1);
             t.set("HR_EXECUCAO_MAIOR_EXPOSICAO", QVariant());
             t.set("DESC_HR_EXECUCAO_MEC", QVariant());
         },
         refused(W, u("É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo (CISP) / Maior "
                      "Exposição Cliente\".")),
         customers(3)},
        {"LastBlockRefusalComesAfterSafeTraceAndWritesNothing", [](SaveRulesTest& t) { t.set("COTA_FATURAMENTO_ATE", 1); t.set("COTA_QUANTIDADE_DIAS", 0); },
         refused(W, u("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."),
                 gridRow(QStringLiteral("TabSheetFaturamento"), QStringLiteral("DBVerticalGrid_Faturamento"), QStringLiteral("COTA_QUANTIDADE_DIAS"))),
         customers(3)},
    };
}

// Three customers take part in the Safe Trace integration, which no company has on.
class SaveSequence : public RuleTableTest {
public:
    void SetUp() override
    {
        RuleTableTest::SetUp();
        exec(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = CASE WHEN CODIGO_CLIENTE <= 3 THEN 1 ELSE 0 END"));
    }
};

TEST_P(SaveSequence, Case)
{
    runCase(parameters::runSaveSequence);
}

INSTANTIATE_TEST_SUITE_P(Order, SaveSequence, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace saverules_test
