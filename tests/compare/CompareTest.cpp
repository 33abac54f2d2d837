// The comparison of companies' parameters: what differs, how it reads, where it is
// placed; secrets never in clear; companies that cannot be compared named; and the
// command line's output and exit codes.

#include "platform/data/Errors.h"
#include "session/DatabaseRoutines.h"
#include "tests/compare/CompareFixture.h"

#include <QDir>
#include <QProcess>
#include <QSet>

namespace compare_test {

using namespace parameters::compare;

namespace {

const ComparedColumn* columnOf(const Comparison& comparison, const char* name)
{
    for (const ComparedColumn& c : comparison.columns)
        if (c.column->name == QLatin1String(name)) return &c;
    return nullptr;
}

QString errorOf(Connection& c, const QList<qint64>& companies)
{
    try {
        compareCompanies(c, companies);
    } catch (const platform::data::DatabaseError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

TEST_F(CompareTest, AFlagACarrierAndAnHourShowExactlyWithCaptionsAndDescriptions)
{
    plantThree();
    const Comparison comparison = compareCompanies(connection(), {kA, kB});
    ASSERT_EQ(comparison.companies.size(), 2);
    EXPECT_EQ(comparison.companies[0].code, kA);
    EXPECT_FALSE(comparison.companies[1].name.isEmpty());
    // Neither the key nor the companies' own job numbers count as a difference.
    EXPECT_EQ(differingNames(comparison), (QStringList{QString::fromLatin1(kCarrier), QString::fromLatin1(kFlag), QString::fromLatin1(kHour)}));

    const QString carrierA = QStringLiteral("%1 - %2").arg(first.key).arg(first.name);
    const QString carrierB = QStringLiteral("%1 - %2").arg(second.key).arg(second.name);
    EXPECT_EQ(differenceLines(comparison),
              (QStringList{u("Parâmetros Gerais › Transportadora: ") + carrierA + QStringLiteral(" | ") + carrierB,
                           u("Parâmetros Gerais › Disponibilizar Pedidos de Troca no Romaneio: Sim | Não"),
                           u("Crédito e Cobrança › Bloqueio / Desbloqueio Cliente › Serviço › Horário Execução: 08:00 | 14:30")}));
    EXPECT_TRUE(comparison.differs());

    // Every compared column is there once, tab by tab: a tab never comes back after another,
    // and the columns no control edits come last.
    const QStringList tabs = comparison.tabs();
    EXPECT_EQ(tabs.size(), QSet<QString>(tabs.begin(), tabs.end()).size());
    QStringList seen;
    for (const ComparedColumn& c : comparison.columns) {
        if (seen.isEmpty() || seen.last() != c.tab) {
            EXPECT_FALSE(seen.contains(c.tab)) << c.tab.toStdString();
            seen << c.tab;
        }
    }
    EXPECT_EQ(seen.last(), otherTabCaption());
    EXPECT_EQ(seen.first(), u("Parâmetros Gerais"));
    const ComparedColumn* unedited = columnOf(comparison, "VERIFICA_ESTOQUE");
    ASSERT_TRUE(unedited);
    EXPECT_EQ(unedited->caption, QStringLiteral("VERIFICA_ESTOQUE"));
    EXPECT_FALSE(columnOf(comparison, "CODIGO_EMPRESA"));
    EXPECT_FALSE(columnOf(comparison, "NUMERO_JOB_PONTUALIDADE"));

    // Made alike again, they are the same: nothing to list, the command's "same" exit.
    set(kB, kFlag, 1);
    set(kB, kCarrier, first.key);
    set(kB, kHour, 8.0 / 24);
    const Comparison alike = compareCompanies(connection(), {kB, kA});
    EXPECT_FALSE(alike.differs());
    EXPECT_TRUE(differenceLines(alike).isEmpty());
    EXPECT_EQ(alike.companies[0].code, kB);
}

TEST_F(CompareTest, ThreeCompaniesDifferWhereAnyOfThemDiffers)
{
    plantThree();
    makeAlike(kA, kC);
    set(kC, "PERCENTUAL_LIMITE_TROCA", 12.5);
    set(kA, "PERCENTUAL_LIMITE_TROCA", QVariant());
    set(kB, "PERCENTUAL_LIMITE_TROCA", QVariant());
    const Comparison comparison = compareCompanies(connection(), {kC, kA, kB});
    EXPECT_EQ(differingNames(comparison),
              (QStringList{QStringLiteral("PERCENTUAL_LIMITE_TROCA"), QString::fromLatin1(kCarrier), QString::fromLatin1(kFlag),
                           QString::fromLatin1(kHour)}));
    const ComparedColumn* limit = columnOf(comparison, "PERCENTUAL_LIMITE_TROCA");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->texts, (QStringList{QStringLiteral("12,50"), QString(), QString()}));
    const ComparedColumn* flag = columnOf(comparison, kFlag);
    EXPECT_EQ(flag->texts, (QStringList{QStringLiteral("Sim"), QStringLiteral("Sim"), u("Não")}));
    EXPECT_EQ(flag->agreement, (QVector<int>{0, 0, 1}));
    EXPECT_EQ(limit->agreement, (QVector<int>{0, 1, 1}));
    // A column all three agree on does not differ, whatever it holds.
    const ComparedColumn* same = columnOf(comparison, "UTILIZA_PESO_MINIMO");
    ASSERT_TRUE(same);
    EXPECT_FALSE(same->differs);
    EXPECT_EQ(same->texts.size(), 3);
    EXPECT_EQ(same->texts[0], same->texts[2]);
}

TEST_F(CompareTest, ASecretThatDiffersIsNeverShownInClear)
{
    makeAlike(kA, kB);
    set(kA, "WEB_SERVICE_SENHA", QStringLiteral("segredo-da-A-123"));
    set(kB, "WEB_SERVICE_SENHA", QStringLiteral("segredo-da-B-456"));
    set(kA, "SENHA_SAFE_TRACE", QStringLiteral("outro-segredo-789"));
    const Comparison comparison = compareCompanies(connection(), {kA, kB});
    EXPECT_EQ(differingNames(comparison), (QStringList{QStringLiteral("WEB_SERVICE_SENHA"), QStringLiteral("SENHA_SAFE_TRACE")}));
    EXPECT_EQ(columnOf(comparison, "WEB_SERVICE_SENHA")->texts, (QStringList{QStringLiteral("********"), QStringLiteral("********")}));
    EXPECT_EQ(columnOf(comparison, "SENHA_SAFE_TRACE")->texts, (QStringList{QStringLiteral("********"), QString()}));
    const QString lines = differenceLines(comparison).join(QLatin1Char('\n'));
    EXPECT_FALSE(lines.contains(QStringLiteral("segredo"))) << lines.toStdString();
    for (const ComparedColumn& c : comparison.columns)
        for (const QString& t : c.texts) EXPECT_FALSE(t.contains(QStringLiteral("segredo"))) << c.column->name.toStdString();
}

TEST_F(CompareTest, CompaniesThatCannotBeComparedAreNamed)
{
    // The user loses a company that has a parameter row.
    const qint64 hidden = scalar(QStringLiteral("SELECT MAX(CODIGO_EMPRESA) FROM KORVA_VEN.PARAMETROS")).toLongLong();
    const auto asOwner = [&](const QString& sql, const platform::data::Params& params) {
        if (test_support::onServer()) database->openAdmin()->exec(sql, params);
        else exec(sql, params);
    };
    asOwner(QStringLiteral("DELETE FROM KORVA.USUARIO_EMPRESA WHERE CODIGO_EMPRESA = :k AND USUARIO = :u"),
            {{QStringLiteral("k"), hidden}, {QStringLiteral("u"), session::UsuarioAtual()}});

    struct Case {
        QList<qint64> companies;
        QString says;
    };
    const Case cases[] = {
        {{kA, 987654}, u("A empresa 987654 não tem parâmetros de venda que este usuário possa ver.")},
        {{hidden, kA}, u("A empresa %1 não tem parâmetros de venda que este usuário possa ver.").arg(hidden)},
        {{kA}, u("Escolha ao menos duas empresas para comparar os parâmetros.")},
        {{kA, kB, kA}, u("Uma empresa foi informada mais de uma vez na comparação.")},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(connection(), c.companies), c.says);
}

TEST(CompareCommand, UsageAndErrorsExitAsTheOtherCommandsDo)
{
    struct Case {
        QStringList args;
        int exit;
        QString says;
    };
    const QString missing = QDir::temp().filePath(QStringLiteral("korva-compare-missing/none.db"));
    const Case cases[] = {
        {{QStringLiteral("diff"), missing, QStringLiteral("1")}, 2, u("diff espera o CAMINHO")},
        {{QStringLiteral("diff"), missing, QStringLiteral("1"), QStringLiteral("x")}, 2, u("EMPRESA deve ser um código de empresa")},
        {{QStringLiteral("diff"), missing, QStringLiteral("3"), QStringLiteral("3")}, 2, u("informe duas empresas diferentes")},
        {{QStringLiteral("diff"), missing, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("--todas")}, 2, u("opção desconhecida")},
        {{QStringLiteral("diff"), missing, QStringLiteral("1"), QStringLiteral("2")}, 1, u("Banco de dados não encontrado")},
    };
    for (const Case& c : cases) {
        QProcess run;
        run.start(QStringLiteral(KORVA_SUITE_PROGRAM), c.args);
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), c.exit) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
    }
    QProcess help;
    help.start(QStringLiteral(KORVA_SUITE_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(help.readAllStandardOutput()).contains(u("korva-suite diff CAMINHO")));
}

}  // namespace compare_test
