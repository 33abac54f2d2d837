/*
 * Exercises the session's database helpers on a fresh copy of the seeded test database: lookups by
 * key, configuration reads, session facts, sequences, edit detection, text replacement, host names
 * and active-flag checks. Tests that need a connection use the SessionTest fixture and call
 * openSession first, which creates the global session module and opens its main connection.
 * BuscaValorSql, SubstituiTodos and NomeComputadorCliente are pure and run without one. The rows
 * the expectations rely on (companies 1, 3 and 12, branches, categories 5 and 6, entities 10 and
 * 11, layouts 7 and 8) are inserted once by the fixture.
 */
#include "SessionFixture.h"

#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "session/DatabaseRoutines.h"

using namespace session;
using namespace session_test;
using platform::data::DatabaseError;
using platform::data::Query;

// BuscaValorSql only builds text. The key always becomes the positional parameter :1. A non-empty
// condition goes on its own line inside parentheses, so an OR in it cannot widen the key match.
TEST(BuscaValorStatement, ConditionGoesOnASecondLine)
{
    // With an empty condition the statement ends right after the placeholder, with no AND.
    EXPECT_EQ(BuscaValorSql(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}),
              QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"));
    EXPECT_EQ(BuscaValorSql(QStringLiteral("KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR"), QStringLiteral("E.ID_ENTIDADE"),
                            QStringLiteral("TR.CODIGO"), QStringLiteral("ativa = 1")),
              QStringLiteral("SELECT E.ID_ENTIDADE FROM KORVA_VEN.ENTIDADE E, KORVA_VEN.TRANSPORTADORA TR WHERE TR.CODIGO = :1\n"
                             "AND (ativa = 1)"));
}

TEST_F(SessionTest, BuscaValorAnswersTextOrNull)
{
    openSession();
    const QString empresa = QStringLiteral("KORVA_FIS.EMPRESA");
    const QString codigo = QStringLiteral("CODIGO_EMPRESA");
    // Company 12 exists in the seed, so the key finds its name as text.
    EXPECT_EQ(BuscaValor(empresa, QStringLiteral("RAZAO_SOCIAL"), codigo, 12), QVariant(QStringLiteral("Empresa 12")));
    // Numbers come back as text in the session's format; the key binds with its own type.
    EXPECT_EQ(BuscaValor(empresa, QStringLiteral("CODIGO_EMPRESA"), codigo, QStringLiteral("3")), QVariant(QStringLiteral("3")));
    // The expression 3.0 * 0.5 gives 1.5, which comes back as "1,5" because the session's number
    // format uses a comma as the decimal separator.
    EXPECT_EQ(BuscaValor(empresa, QStringLiteral("CODIGO_EMPRESA * 0.5"), codigo, 3.0), QVariant(QStringLiteral("1,5")));
    // There is no row for key 99, so the answer is a null QVariant. This differs from the empty
    // text of a found row whose column is null.
    EXPECT_TRUE(BuscaValor(empresa, QStringLiteral("RAZAO_SOCIAL"), codigo, 99).isNull());
    // A row whose column is null is still found: empty text, not null.
    EXPECT_EQ(BuscaValor(empresa, QStringLiteral("NOME"), codigo, 12), QVariant(QStringLiteral("")));
    // The condition restricts; a join and qualified columns are allowed; several rows give the first.
    EXPECT_TRUE(BuscaValor(empresa, QStringLiteral("RAZAO_SOCIAL"), codigo, 12, QStringLiteral("CODIGO_EMPRESA < 10")).isNull());
    // Branch key 3 matches the rows of companies 1 and 12. The expected 1 is the row the engine
    // yields first.
    EXPECT_EQ(BuscaValor(QStringLiteral("KORVA_FIS.FILIAL"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA_FILIAL"), 3),
              QVariant(QStringLiteral("1")));
    // The condition joins branch to company and drops company 1. Only company 12's row is left, so
    // its name is the answer.
    const QVariant head = BuscaValor(QStringLiteral("KORVA_FIS.FILIAL F, KORVA_FIS.EMPRESA E"), QStringLiteral("E.RAZAO_SOCIAL"),
                                     QStringLiteral("F.CODIGO_EMPRESA_FILIAL"), 3,
                                     QStringLiteral("E.CODIGO_EMPRESA = F.CODIGO_EMPRESA AND E.CODIGO_EMPRESA > 1"));
    EXPECT_EQ(head, QVariant(QStringLiteral("Empresa 12")));
    // A key column is a column name, never an expression.
    EXPECT_THROW(BuscaValor(empresa, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("1=1 OR CODIGO_EMPRESA"), 1), DatabaseError);
}

TEST_F(SessionTest, ValorConfiguracaoReadsOneColumnOfTheConfigurationRow)
{
    openSession();
    // Before any configuration row exists, the read answers null rather than throwing.
    EXPECT_TRUE(ValorConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).isNull());
    sessionConnection().exec(QStringLiteral("INSERT INTO KORVA.CONFIG_KORVA (ID_CONFIG_KORVA, PLANO_CONTAS_UNIFICADO, CALCULO_FATURAMENTO) "
                                            "VALUES (1, 1, 'PEDIDO')"));
    // A lower-case column name still finds the upper-case column.
    const QVariant flag = ValorConfiguracao(QStringLiteral("plano_contas_unificado"));
    EXPECT_EQ(flag.toInt(), 1);
    // The value keeps its database type. An integer column is not turned into text, unlike the
    // answers of BuscaValor.
    EXPECT_NE(flag.metaType().id(), QMetaType::QString);
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")), QVariant(QStringLiteral("PEDIDO")));
    // Only a single bare column name is accepted. Trailing SQL, a qualified name, a number, a name
    // with a space and the empty name all throw DatabaseError.
    for (const char* bad : {"PLANO_CONTAS_UNIFICADO FROM KORVA.CONFIG_KORVA --", "KORVA.X", "1", "A B", ""})
        EXPECT_THROW(ValorConfiguracao(QString::fromLatin1(bad)), DatabaseError) << bad;
}

TEST_F(SessionTest, SessionQuestions)
{
    // Company 12 is passed as the DEFAULT COMPANY parameter, which EmpresaAtual then reports.
    openSession(QStringLiteral("12"));
    EXPECT_EQ(UsuarioAtual(), standIn().user);
    EXPECT_EQ(EmpresaAtual(), 12);
    const QDateTime server = DataServidor();
    ASSERT_TRUE(server.isValid());
    // The server clock may differ from the test host, so up to two minutes of drift are tolerated.
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(SessionTest, ProximaSequenciaTrimsTheNameAndNamesAMissingSequence)
{
    TGlobal_Library& s = openSession();
    QStringList log;
    s.DBXConnection.setLogSink([&](const QString& l) { log << l; });
    const QString name = QStringLiteral("KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA");
    // The leading spaces and the tab are trimmed before use. The next call with the clean name
    // must give first + 1, which shows the same sequence was advanced.
    const double first = ProximaSequencia(QStringLiteral("  ") + name + QStringLiteral(" \t"));
    EXPECT_EQ(ProximaSequencia(name), first + 1);
    ASSERT_FALSE(log.isEmpty());
    // The first logged statement must be exactly the dialect's next-value statement for the
    // trimmed name, with no bound values.
    EXPECT_EQ(log.first(), Connection::describe(s.DBXConnection.dialect().nextValue(name), {}));

    // A missing sequence and a name that is not an identifier both give the same message, built
    // from the trimmed name, rather than an engine error.
    for (const char* missing : {" KORVA_VEN.SQ_NAO_EXISTE ", "SQ X; --"}) {
        try {
            ProximaSequencia(QString::fromLatin1(missing));
            ADD_FAILURE() << missing;
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Sequence ") + QString::fromLatin1(missing).trimmed() + QStringLiteral(" não existe!"));
        }
    }
}

TEST_F(SessionTest, DataSetAlteradoLooksAtTheCurrentRecord)
{
    openSession();
    // A null dataset counts as unchanged.
    EXPECT_FALSE(DataSetAlterado(nullptr));
    Query q(&sessionConnection());
    q.setSql(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    EXPECT_FALSE(DataSetAlterado(&q));  // closed
    q.open();
    EXPECT_FALSE(DataSetAlterado(&q));  // browsing
    q.edit();
    EXPECT_FALSE(DataSetAlterado(&q));  // untouched
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(QStringLiteral("Outra"));
    EXPECT_TRUE(DataSetAlterado(&q));
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(QStringLiteral("Empresa 1"));
    // Changing a field back to its stored value clears the change. The comparison is against the
    // stored value, not a flag set by any write.
    EXPECT_FALSE(DataSetAlterado(&q));  // changed back
    q.cancel();
    q.append();
    EXPECT_FALSE(DataSetAlterado(&q));  // every field null
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(QStringLiteral("Nova"));
    EXPECT_TRUE(DataSetAlterado(&q));
    q.cancel();

    // A large object assigned its own text still counts as changed.
    Query memo(&sessionConnection());
    memo.setSql(QStringLiteral("SELECT NOME_CAMPO, VALOR_ATUAL FROM KORVA.PARAMETRO_LOG"));
    memo.open();
    memo.edit();
    memo.fieldByName(QStringLiteral("VALOR_ATUAL")).setValue(QStringLiteral("texto"));
    // VALOR_ATUAL already holds this same text in the seed, yet the large object reports a change.
    // RAZAO_SOCIAL set back to its stored value did not.
    EXPECT_TRUE(DataSetAlterado(&memo));

    Query empty(&sessionConnection());
    empty.setSql(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA WHERE 1 = 0"));
    empty.open();
    // An open dataset with no rows has no current record, so it reports no change.
    EXPECT_FALSE(DataSetAlterado(&empty));
}

TEST(SubstituiTodos, ReplacesLeftToRightWithoutRescanning)
{
    const struct {
        const char *text, *searched, *replacement, *expected;
    } cases[] = {
        {"1.234,56", ",", ".", "1.234.56"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "b", "bb"},
        {"Aba", "a", "x", "Abx"},
        {"texto", "", "x", "texto"},
        {"", "a", "b", ""},
        {"xx", "xx", "", ""},
        {"aaa", "aa", "b", "ba"},
    };
    // Replacement runs left to right, and inserted text is never searched again. "aaa" with a→aa
    // gives six a's instead of looping, and "aaa" with aa→b matches only the first pair, giving
    // "ba". Matching is case-sensitive ("Aba" keeps its capital), and an empty search leaves the
    // text unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(SubstituiTodos(QString::fromUtf8(c.text), QString::fromUtf8(c.searched), QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.searched;
}

TEST(NomeComputadorCliente, UsesAUsableClientNameElseTheLocalName)
{
    const QString local = NomeComputadorLocal();
    ASSERT_FALSE(local.isEmpty());
    // The local name's shape is checked once. It then serves as the expected fallback in every
    // case below.
    EXPECT_LE(local.size(), 15);
    EXPECT_EQ(local, local.toUpper());
    const struct {
        const char* client;  // nullptr: variable unset
        const char* expected;  // nullptr: the local name
    } cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"abc", nullptr},
        {"  abc  ", nullptr},
        {"Console", nullptr},
        {"MS Sans Serif", nullptr},
        {"console", "CONSOLE"},
        {"estacao01", "ESTACAO01"},
        {" caixa-02 ", " CAIXA-02 "},
        {"esta?cao", nullptr},
        {"estação\xc3\xbf", nullptr},
    };
    // A client name is taken only if the routine accepts it, and it is then upper-cased but not
    // trimmed. Short names such as abc fall back, even when padded. So do the exact spelling
    // Console and MS Sans Serif, a question mark, and the accented sample. Lower-case console is
    // accepted.
    for (const auto& c : cases) {
        if (c.client) qputenv("ClientName", QByteArray(c.client));
        else qunsetenv("ClientName");
        EXPECT_EQ(NomeComputadorCliente(), c.expected ? QString::fromUtf8(c.expected) : local) << (c.client ? c.client : "(unset)");
    }
    // The variable is cleared again so later tests see no client name.
    qunsetenv("ClientName");
}

TEST_F(SessionTest, CategoriaAtivaTellsWhyItRefuses)
{
    // No category chosen: true without asking the database.
    EXPECT_TRUE(CategoriaAtiva(0));
    // messages is filled by the fixture's handler, so an empty list proves no box was shown.
    EXPECT_TRUE(messages.isEmpty());

    openSession();
    const struct {
        double category;
        bool answer;
        QMessageBox::Icon icon;
        const char* text;
    } cases[] = {
        {5, true, QMessageBox::NoIcon, nullptr},
        {99, false, QMessageBox::Warning, "Categoria não cadastrada!"},
        {6, false, QMessageBox::Critical, "Atenção! Esta categoria está desativada!"},
    };
    // Category 5 is active, 99 is missing (warning) and 6 is inactive (critical). Each refusal
    // shows exactly one OK box captioned Atenção.
    for (const auto& c : cases) {
        messages.clear();
        EXPECT_EQ(CategoriaAtiva(c.category), c.answer) << c.category;
        if (!c.text) {
            EXPECT_TRUE(messages.isEmpty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages[0].caption, QStringLiteral("Atenção"));
        EXPECT_EQ(messages[0].icon, c.icon);
        EXPECT_EQ(messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST_F(SessionTest, EntidadeAtivaAndLayoutAtivoAnswerZeroForMissingRows)
{
    openSession();
    // Inactive and missing rows both answer zero, so a caller cannot tell them apart.
    // EntidadeAtiva answers an integer and LayoutAtivo a double.
    EXPECT_EQ(EntidadeAtiva(10), 1);
    EXPECT_EQ(EntidadeAtiva(11), 0);
    EXPECT_EQ(EntidadeAtiva(999), 0);
    EXPECT_EQ(LayoutAtivo(7), 1.0);
    EXPECT_EQ(LayoutAtivo(8), 0.0);
    EXPECT_EQ(LayoutAtivo(999), 0.0);
}
