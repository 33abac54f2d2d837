// Group health on the demo with planted faults: the dry run of every row finds the
// refusals with their message and focus and the job changes a save would make, and
// writes nothing; the job check finds each planted job fault; repairing them through
// a save's job maintenance leaves nothing to find.

#include "parameters/SaveWrites.h"
#include "parameters/health/GroupCheck.h"
#include "parameters/health/JobConsistency.h"
#include "tests/health/HealthFixture.h"

#include <QRegularExpression>

#include <algorithm>

namespace health_test {

using parameters::JobFamily;
using parameters::health::Finding;
using parameters::health::FindingKind;
using parameters::health::JobFinding;
using parameters::health::JobIssue;

namespace {

QVector<Finding> of(const parameters::health::CheckReport& r, qint64 company, FindingKind kind)
{
    QVector<Finding> out;
    for (const Finding& f : r.findings)
        if (f.company == company && f.kind == kind) out << f;
    return out;
}

bool has(const QVector<JobFinding>& findings, JobFamily family, JobIssue issue, qint64 company)
{
    return std::any_of(findings.begin(), findings.end(),
                       [&](const JobFinding& f) { return f.family == family && f.issue == issue && f.company == company; });
}

}  // namespace

TEST_F(HealthTest, CheckFindsEveryPlantedRefusalAndJobChangeAndWritesNothing)
{
    plantFaults();
    const QStringList before = snapshot();
    QStringList sent;
    connection().setStatementObserver([&sent](const QString& sql, const platform::data::Params&) { sent << sql; });
    int progressCalls = 0;
    const parameters::health::CheckReport report = parameters::health::checkAllRows(connection(), [&](int done, int total) {
        ++progressCalls;
        EXPECT_LE(done, total);
        return true;
    });
    connection().setStatementObserver({});

    EXPECT_EQ(snapshot(), before);
    static const QRegularExpression writes(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b|CRIAR_JOB|DROP_JOB"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QString& sql : sent) EXPECT_FALSE(writes.match(sql).hasMatch()) << sql.toStdString();
    EXPECT_FALSE(connection().inTransaction());

    EXPECT_EQ(report.companies, progressCalls);
    EXPECT_EQ(report.refusedCompanies, 2);
    const QVector<Finding> rural = of(report, kRuralSeries, FindingKind::Refusal);
    ASSERT_EQ(rural.size(), 1);
    EXPECT_EQ(rural[0].text, u("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"));
    EXPECT_TRUE(rural[0].focus.target.isEmpty());
    const QVector<Finding> returns = of(report, kReturnsBlock, FindingKind::Refusal);
    ASSERT_EQ(returns.size(), 1);
    EXPECT_EQ(returns[0].text, u("Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução Entrada Física."));
    EXPECT_EQ(returns[0].focus.target, QStringLiteral("ID_SETOR_INDUSTRIA"));
    EXPECT_EQ(parameters::health::tabCaptionOf(returns[0].focus), u("Recepção de Produtos"));

    // The dropped delinquency job would be created again; the company apart would be asked
    // before its shared job moves, and the move would reach the other companies.
    const QVector<Finding> delinquency = of(report, kDroppedDelinquency, FindingKind::JobChange);
    EXPECT_TRUE(std::any_of(delinquency.begin(), delinquency.end(), [](const Finding& f) {
        return f.text.startsWith(u("Criaria o job")) && f.text.contains(u("Bloqueio por inadimplência"));
    })) << delinquency.size();
    const QVector<Finding> asked = of(report, kCancellationApart, FindingKind::Question);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.startsWith(u("Atenção! Já existe um outro JOB cadastrado no horário: ")));
    const QVector<Finding> moved = of(report, kCancellationApart, FindingKind::JobChange);
    EXPECT_TRUE(std::any_of(moved.begin(), moved.end(), [](const Finding& f) { return f.text.startsWith(u("Copiaria o horário 22:30 e o job")); }));
}

// The checks a save runs before its general block refuse stored rows too, each with its
// message and the place the editor would send the user to (none for the account and hour).
TEST_F(HealthTest, CheckFindsTheFirstChecksRefusalsOfStoredRows)
{
    const struct {
        qint64 company;
        const char* set;
        QString text;
        QString target;
        QString tab;
    } planted[] = {
        {3, "ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = 8, MULTICTE_COMP_CATEGORIA = NULL",
         u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e \"Categoria CTe "
           "Complementar\"."),
         QStringLiteral("MULTICTE_COMP_CATEGORIA"), u("Integração")},
        // Branch 2 posts to its head office's account, which has a cost centre.
        {2, "GERAR_CONTRIBUICAO_FUNDEINFRA = 1, CONTA_CONTABIL_FUNDEINFRA = 210303, OBJETO_CUSTO_FUNDEINFRA = NULL",
         u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> Fundeinfra\"."), {}, {}},
        {1, "HR_EXECUCAO_MAIOR_ACUMULO = NULL", QStringLiteral("informe uma hora"), {}, {}},
        {5, "UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = NULL",
         u("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\"."),
         QStringLiteral("ID_CAMARA_SEPARACAO"), u("Expedição")},
    };
    for (const auto& p : planted)
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = :c").arg(QString::fromLatin1(p.set)),
             {{QStringLiteral("c"), p.company}});

    const parameters::health::CheckReport report = parameters::health::checkAllRows(connection(), {});
    EXPECT_EQ(report.refusedCompanies, int(std::size(planted)));
    for (const auto& p : planted) {
        SCOPED_TRACE(p.company);
        const QVector<Finding> refused = of(report, p.company, FindingKind::Refusal);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(refused[0].text, p.text);
        EXPECT_EQ(refused[0].focus.target, p.target);
        EXPECT_EQ(parameters::health::tabCaptionOf(refused[0].focus), p.tab);
    }
}

TEST_F(HealthTest, JobCheckFindsThePlantedFaultsAndRepairLeavesNothing)
{
    EXPECT_TRUE(parameters::health::checkJobs(connection()).isEmpty());
    plantFaults();
    const QVector<JobFinding> found = parameters::health::checkJobs(connection());
    EXPECT_TRUE(has(found, JobFamily::Delinquency, JobIssue::Missing, kDroppedDelinquency));
    EXPECT_TRUE(has(found, JobFamily::Inactivity, JobIssue::HourDiffers, kInactivityElsewhere));
    EXPECT_TRUE(has(found, JobFamily::OrderCancellation, JobIssue::SharedDisagree, kCancellationApart));
    for (const JobFinding& f : found)
        EXPECT_TRUE(f.company == kDroppedDelinquency || f.company == kInactivityElsewhere || f.company == kCancellationApart)
            << f.text.toStdString();

    QStringList questions, messages;
    const parameters::health::RepairInteraction answerYes{
        [&messages](parameters::MessageType, const QString& text) { messages << text; },
        [&questions](const QString& text) {
            questions << text;
            return true;
        }};
    // The company apart first: a save of another company of the shared job would copy its
    // hour over without a question.
    for (qint64 company : {kCancellationApart, kDroppedDelinquency, kInactivityElsewhere})
        EXPECT_TRUE(parameters::health::repairJobs(connection(), company, answerYes)) << company;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(u("Atenção! Já existe um outro JOB cadastrado no horário: ")));
    EXPECT_FALSE(connection().inTransaction());

    const QVector<JobFinding> after = parameters::health::checkJobs(connection());
    for (const JobFinding& f : after) ADD_FAILURE() << f.company << ": " << f.text.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT HR_EXECUCAO_JOB_CANCEL_PEDIDO) FROM KORVA_VEN.PARAMETROS WHERE CANCELAR_AUT_PEDIDOS = 1"))
                  .toInt(),
              1);
}

TEST_F(HealthTest, RepairAnsweredNoChangesNothing)
{
    plantFaults();
    const QStringList before = snapshot();
    const parameters::health::RepairInteraction answerNo{{}, [](const QString&) { return false; }};
    EXPECT_FALSE(parameters::health::repairJobs(connection(), kCancellationApart, answerNo));
    EXPECT_EQ(snapshot(), before);
}

// A recorder in the context's place keeps a job the save would create at the next free
// number, and the next one it would create after it.
TEST_F(HealthTest, RecordedJobNumbersFollowOneAnother)
{
    parameters::RecordedSaveWrites recorder;
    const qint64 first = recorder.freeJobNumber(connection());
    parameters::SaveChange created;
    created.kind = parameters::SaveChangeKind::CreateJob;
    created.job = first;
    recorder.write(connection(), created);
    EXPECT_EQ(recorder.freeJobNumber(connection()), first + 1);
    created.job = parameters::kReminderJobNumber;
    recorder.write(connection(), created);
    EXPECT_EQ(recorder.freeJobNumber(connection()), first + 1);
    EXPECT_EQ(recorder.changes.size(), 2);
}

}  // namespace health_test
