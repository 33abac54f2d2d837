// The rules ask the database only through their context's connection: on a connection
// of their own, opened the way the session opens its own, and with no session module
// at all, every rule that looks something up still finds it (or refuses as usual).

#include "SaveRulesFixture.h"

#include "platform/data/Dialect.h"

namespace saverules_test {
namespace {

// One rule case together with the block of rules it runs, such as the whole save sequence or only
// the general rules.
struct OwnConnectionCase {
    RuleCase rule;
    bool (*block)(parameters::SaveContext&);
};

// Lets gtest print a case by its name.
void PrintTo(const OwnConnectionCase& c, std::ostream* os)
{
    *os << c.rule.name;
}

class RulesWithoutSession : public SaveRulesTest, public ::testing::WithParamInterface<OwnConnectionCase> {
public:
    void SetUp() override
    {
        SaveRulesTest::SetUp();
        // Stops here when the base setup was skipped or failed fatally.
        if (IsSkipped() || HasFatalFailure()) return;
        // The unified-chart setting of the context the base setup built is kept and given back to
        // the context rebuilt on the own connection.
        const int unifiedChart = ctx->unifiedChart;
        auto own = std::make_unique<Connection>(QStringLiteral("RulesOwnConnection"));
        // Copies the fixture connection's settings, so the own connection reaches the same
        // database with the same login.
        own->settings() = connection().settings();
        // Runs after opening: it enables the KORVA_USER role with the template's role password,
        // sets the NLS parameters and sets the company to kCompany.
        own->afterConnect = [](Connection& c) {
            const platform::data::Dialect& d = c.dialect();
            d.enableRoleOn(c, QStringLiteral("KORVA_USER"), demoTemplate().credentials.rolePassword);
            c.exec(d.callProcedure(QStringLiteral("KORVA.SET_NLS_PARAMETERS"), {}));
            c.exec(d.callProcedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {QStringLiteral("empresa")}),
                   {{QStringLiteral("empresa"), kCompany}});
        };
        own->open();

        // The context and the main table are released and the demo session is closed before
        // anything is rebuilt on the own connection.
        ctx.reset();
        mainTable.reset();
        test_support::closeDemoSession();
        ownConnection = std::move(own);
        // The company row and the context are built again over the own connection.
        editCompanyRow(*ownConnection);
        ctx->unifiedChart = unifiedChart;
    }
};

TEST_P(RulesWithoutSession, Case)
{
    // Confirms that no session library exists while the rules run.
    ASSERT_EQ(session::Global_Library, nullptr);
    runRuleCase(*this, GetParam().rule, GetParam().block);
}

std::vector<OwnConnectionCase> cases()
{
    const auto E = MessageType::Error;
    const auto W = MessageType::Warning;
    return {
        // Every look-up of a demo row runs and finds what it looks for.
        {{"DemoRowPassesTheWholeSequence", {}, passes()}, parameters::runSaveSequence},
        // CategoriaAtiva.
        {{"CategoryChangedToAMissingOneRefused", [](SaveRulesTest& t) { t.set("CATEGORIA_FRETE_SAIDA", 99999); },
          refused(W, u("Categoria não cadastrada!"), control(QStringLiteral("CATEGORIA_FRETE_SAIDA")), u("Atenção"))},
         parameters::runGeneralRules},
        // BuscaValor.
        {{"CodesTypedBecomeKeys", [](SaveRulesTest& t) { t.set("CODIGO_SITUACAO", 3); }, passes(),
          [](SaveRulesTest& t) {
              // The typed code 3 must become that situation's sequence number, as read back from
              // the database.
              EXPECT_EQ(t.value("SITUACAO_CLIENTE_AUTO_BLOQUEIO").toInt(),
                        t.scalar(QStringLiteral("SELECT SEQUENCIAL_SITUACAO_CLIENTE FROM KORVA_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO = '3'"))
                            .toInt());
          }},
         parameters::runGeneralRules},
        {{"EmitterNotFoundRefused", [](SaveRulesTest& t) { t.set("CODIGO_EMITENTE", 99999); },
          refused(W, u("ATENÇÃO! Emitente não localizado, por favor verifique!"), control(QStringLiteral("EMITENTE_ID_ENTIDADE")))},
         parameters::runLogisticsRules},
        // LayoutAtivo.
        {{"ReceivingLayoutInactiveRefused",
          [](SaveRulesTest& t) {
              // The layout is deactivated in the database itself, so the rule can only see the
              // change by asking through its connection.
              t.exec(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = :k"),
                     {{QStringLiteral("k"), t.value("ID_LAYOUT_TENDAL_RECEPCAO")}});
          },
          refused(W, u("O \"Layout Tendal\" (4) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! "),
                  control(QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO")))},
         parameters::runLogisticsRules},
        // EntidadeAtiva.
        {{"SupplierWhoseEntityWasDeactivatedRefused",
          [](SaveRulesTest& t) {
              // The supplier's entity is deactivated through a subquery on its supplier code.
              t.exec(QStringLiteral("UPDATE KORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = "
                                    "(SELECT ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :k)"),
                     {{QStringLiteral("k"), t.value("FORNECEDOR_ICMS")}});
          },
          refused(E, u("Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "))},
         parameters::runLogisticsRules},
        // UsuarioAtual: the context's login may change the registration type.
        {{"RegistrationTypeChangedWithPermission",
          [](SaveRulesTest& t) {
              // The id is cleared and only the code of type 1 is given, so the rule must look the
              // id up and the context's login must be allowed to change it.
              t.set("ID_TIPO_CADASTRO", QVariant());
              t.set("CODIGO_TIPO_CADASTRO", t.scalar(QStringLiteral("SELECT CODIGO FROM KORVA_FIN.TIPO_CADASTRO WHERE ID_TIPO_CADASTRO = 1")));
          },
          passes(), [](SaveRulesTest& t) { EXPECT_EQ(t.value("ID_TIPO_CADASTRO").toInt(), 1); }},
         parameters::runIntegrationRules},
    };
}

std::string ownCaseName(const ::testing::TestParamInfo<OwnConnectionCase>& info)
{
    return info.param.rule.name;
}

// Each case is named by its rule's name through ownCaseName.
INSTANTIATE_TEST_SUITE_P(OwnConnection, RulesWithoutSession, ::testing::ValuesIn(cases()), ownCaseName);

}  // namespace
}  // namespace saverules_test
