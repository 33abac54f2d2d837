// Copying parameters between companies: what is left out, what the preview lists, and
// what each target's save writes or refuses.

#include "tests/copy/CopyFixture.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/ParametrosVendaJobs.h"
#include "parameters/compare/ParameterCopy.h"
#include "parameters/health/JobQueue.h"

#include <QHash>

#include <cmath>

namespace copy_test {

using namespace parameters::compare;

namespace {

const TargetPreview* previewOf(const CopyPreview& p, qint64 company)
{
    for (const TargetPreview& t : p.targets)
        if (t.company == company) return &t;
    return nullptr;
}

QStringList changedColumns(const TargetPreview& t)
{
    QStringList names;
    for (const ValueChange& ch : t.changes) names << ch.column->name;
    return names;
}

double hourOf(const QVariant& v)
{
    return std::round(v.toDouble() * 1440) / 1440;
}

}  // namespace

TEST(CopyColumns, WhatBelongsToTheCompanyIsNeverCopied)
{
    // Every job family's number, whatever the chart; the hours are copied.
    for (parameters::JobFamily f : {parameters::JobFamily::OrderCancellation, parameters::JobFamily::Punctuality,
                                    parameters::JobFamily::Inactivity, parameters::JobFamily::Delinquency,
                                    parameters::JobFamily::BiggestAccumulation, parameters::JobFamily::BiggestExposure}) {
        const parameters::JobColumns cols = parameters::jobColumns(f);
        for (bool unified : {false, true}) {
            EXPECT_FALSE(notCopiedReason(*parameters::findColumn(cols.jobNumber), unified).isEmpty()) << cols.jobNumber.toStdString();
            EXPECT_TRUE(notCopiedReason(*parameters::findColumn(cols.hour), unified).isEmpty()) << cols.hour.toStdString();
        }
    }

    struct Case {
        const char* column;
        bool copiedApart;    // with a chart of accounts per company
        bool copiedUnified;  // with the unified chart
    };
    const Case cases[] = {
        {"CODIGO_EMPRESA", false, false},
        {"ALMOXARIFADO_PADRAO", false, false},        // a warehouse searched among the company's own
        {"TABELA_PRECO_ESTOQUE", false, false},       // a price table of the company
        {"CONTA_COMPENSACAO_DEV", false, false},      // a bank account of the company
        {"CONTA_CONTABIL_FUNDEINFRA", false, true},   // a posting account of the company's chart
        {"CONTA_CONTABIL_ICMSST_ANT", false, true},
        {"MULTICTE_CONTA_CONTABIL", false, true},
        {"EMPENHO_ICMS", true, true},                 // commitments are the suite's, not a company's
        {"ALMOXARIFADO_DEVOLUCAO", true, true},       // searched among every warehouse
        {"BLOQUEIO_REDE", true, true},
    };
    for (const Case& c : cases) {
        const parameters::Column* column = parameters::findColumn(u(c.column));
        ASSERT_NE(column, nullptr) << c.column;
        EXPECT_EQ(notCopiedReason(*column, false).isEmpty(), c.copiedApart) << c.column;
        EXPECT_EQ(notCopiedReason(*column, true).isEmpty(), c.copiedUnified) << c.column;
    }

    // Names of the record that only show a column, unknown names and repeats.
    const CopyPlan plan = planCopy({u("BLOQUEIO_REDE"), u("bloqueio_rede"), u("DESCRICAO_ALMOXARIFADO"), u("DESC_HR_EXECUCAO_INADIMPLE"),
                                    u("NAO_EXISTE"), u("NUMERO_JOB_INADIMPLENCIA")},
                                   false);
    ASSERT_EQ(plan.copied.size(), 1);
    EXPECT_EQ(plan.copied[0]->name, u("BLOQUEIO_REDE"));
    QStringList leftOut;
    for (const LeftOut& l : plan.leftOut) {
        leftOut << l.name;
        EXPECT_FALSE(l.reason.isEmpty()) << l.name.toStdString();
    }
    EXPECT_EQ(leftOut, (QStringList{u("DESCRICAO_ALMOXARIFADO"), u("DESC_HR_EXECUCAO_INADIMPLE"), u("NAO_EXISTE"),
                                    u("NUMERO_JOB_INADIMPLENCIA")}));

    // A group takes the groups inside it; a tab takes them all.
    const QString credit = u("Crédito e Cobrança");
    const QStringList group = columnsOfGroup(credit, {u("Bloqueio / Desbloqueio Cliente")});
    EXPECT_TRUE(group.contains(u("HORA_BLOQUEIO_INADIMPLENCIA")));  // in " Serviço " inside it
    EXPECT_TRUE(group.contains(u("BLOQUEIO_REDE")));
    EXPECT_FALSE(group.contains(u("PROCESSA_MAIOR_ACUMULO")));
    const QStringList tab = columnsOfTab(credit);
    for (const QString& name : group) EXPECT_TRUE(tab.contains(name)) << name.toStdString();
    EXPECT_TRUE(tab.contains(u("PROCESSA_MAIOR_ACUMULO")));
}

// A flag, a reference and an hour that differ show, with their texts; a column that is the
// same does not; a target that already holds every value has nothing to change.
TEST_F(CopyTest, PreviewListsExactlyTheChangingColumnsPerTarget)
{
    const QVariant situation = scalar(u("SELECT MIN(SEQUENCIAL_SITUACAO_CLIENTE) FROM KORVA_FIN.SITUACAO_CLIENTE "
                                        "WHERE SEQUENCIAL_SITUACAO_CLIENTE <> :s"),
                                      {{u("s"), valueOf(2, u("SITUACAO_CLIENTE_AUTO_BLOQUEIO"))}});
    ASSERT_FALSE(situation.isNull());
    const QString situationName = scalar(u("SELECT DESCRICAO FROM KORVA_FIN.SITUACAO_CLIENTE WHERE SEQUENCIAL_SITUACAO_CLIENTE = :s"),
                                         {{u("s"), situation}})
                                      .toString();
    const int network = valueOf(2, u("BLOQUEIO_REDE")).toInt() == 1 ? 0 : 1;
    for (qint64 company : {1, 3}) {
        setValue(company, u("BLOQUEIO_REDE"), network);
        setValue(company, u("SITUACAO_CLIENTE_AUTO_BLOQUEIO"), situation);
        setValue(company, u("HORA_BLOQUEIO_INATIVIDADE"), 5.5 / 24);
        setValue(company, u("LIMITE_ATRASO_BLOQUEIO"), valueOf(2, u("LIMITE_ATRASO_BLOQUEIO")));
    }
    setValue(2, u("HORA_BLOQUEIO_INATIVIDADE"), 7.0 / 24);

    const QStringList chosen{u("BLOQUEIO_REDE"), u("SITUACAO_CLIENTE_AUTO_BLOQUEIO"), u("HORA_BLOQUEIO_INATIVIDADE"),
                             u("LIMITE_ATRASO_BLOQUEIO"), u("NUMERO_JOB_INATIVIDADE")};
    const CopyPreview preview = previewCopy(connection(), 1, chosen, {2, 3, 1, 99});
    EXPECT_FALSE(preview.sourceName.isEmpty());
    ASSERT_EQ(preview.targets.size(), 3);  // the source is never a target
    ASSERT_EQ(preview.plan.leftOut.size(), 1);
    EXPECT_EQ(preview.plan.leftOut[0].name, u("NUMERO_JOB_INATIVIDADE"));

    const TargetPreview* two = previewOf(preview, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->companyName.isEmpty());
    EXPECT_EQ(changedColumns(*two), (QStringList{u("BLOQUEIO_REDE"), u("SITUACAO_CLIENTE_AUTO_BLOQUEIO"), u("HORA_BLOQUEIO_INATIVIDADE")}));
    EXPECT_EQ(two->changes[0].after, network ? u("Sim") : u("Não"));
    EXPECT_EQ(two->changes[0].before, network ? u("Não") : u("Sim"));
    EXPECT_TRUE(two->changes[1].after.contains(situationName)) << two->changes[1].after.toStdString();
    EXPECT_EQ(two->changes[2].before, u("07:00"));
    EXPECT_EQ(two->changes[2].after, u("05:30"));

    const TargetPreview* three = previewOf(preview, 3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->changes.isEmpty());
    EXPECT_TRUE(three->error.isEmpty());

    const TargetPreview* unknown = previewOf(preview, 99);
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->error.isEmpty());

    // Reading is all a preview does.
    EXPECT_EQ(valueOf(2, u("BLOQUEIO_REDE")).toInt(), 1 - network);
}

// A refusal that names its field reports it, as the editor would focus it.
TEST_F(CopyTest, RefusalNamesTheFieldTheEditorWouldFocus)
{
    setValue(1, u("ATIVA_BLOQUEIO_DEVOLUCAO"), 1);
    setValue(3, u("ATIVA_BLOQUEIO_DEVOLUCAO"), 0);
    setValue(3, u("ID_SETOR_INDUSTRIA"), QVariant());

    const CopyReport report = applyCopy(connection(), 1, {u("ATIVA_BLOQUEIO_DEVOLUCAO")}, {3});
    ASSERT_EQ(report.results.size(), 1);
    EXPECT_EQ(report.results[0].outcome, CopyOutcome::Refused) << report.results[0].message.toStdString();
    EXPECT_EQ(report.results[0].focus.target, u("ID_SETOR_INDUSTRIA"));
    EXPECT_EQ(valueOf(3, u("ATIVA_BLOQUEIO_DEVOLUCAO")).toInt(), 0);
}

// The refused company keeps its row, its jobs and its change log; the others are written,
// and their change log shows what the copy changed.
TEST_F(CopyTest, RefusedTargetIsLeftUntouchedAndTheOthersAreWritten)
{
    plantRefusal();
    const int network = valueOf(2, u("BLOQUEIO_REDE")).toInt() == 1 ? 0 : 1;
    setValue(1, u("BLOQUEIO_REDE"), network);
    setValue(1, u("LIMITE_ATRASO_BLOQUEIO"), 47);
    setValue(kRefused, u("BLOQUEIO_REDE"), 1 - network);
    const QStringList before = snapshotOf(kRefused);
    const QStringList logBefore = changeLog(2);

    const CopyReport report = applyCopy(connection(), 1, {u("BLOQUEIO_REDE"), u("LIMITE_ATRASO_BLOQUEIO")}, {kRefused, 2});
    ASSERT_EQ(report.results.size(), 2);
    EXPECT_FALSE(report.cancelled);

    const TargetResult& refused = report.results[0];
    EXPECT_EQ(refused.company, kRefused);
    EXPECT_EQ(refused.outcome, CopyOutcome::Refused);
    EXPECT_TRUE(refused.message.contains(u("rural"), Qt::CaseInsensitive)) << refused.message.toStdString();
    EXPECT_EQ(snapshotOf(kRefused), before);

    const TargetResult& written = report.results[1];
    EXPECT_EQ(written.outcome, CopyOutcome::Saved) << written.message.toStdString();
    EXPECT_EQ(written.changed, 2);
    EXPECT_EQ(valueOf(2, u("BLOQUEIO_REDE")).toInt(), network);
    EXPECT_EQ(valueOf(2, u("LIMITE_ATRASO_BLOQUEIO")).toInt(), 47);
    const QStringList logAfter = changeLog(2);
    ASSERT_EQ(logAfter.size(), logBefore.size() + 2) << logAfter.join(u("; ")).toStdString();
    const QStringList added = logAfter.mid(logBefore.size());
    QStringList fields;
    for (const QString& line : added) fields << line.section(QLatin1Char('|'), 0, 0);
    fields.sort();
    EXPECT_EQ(fields, (QStringList{u("BLOQUEIO_REDE"), u("LIMITE_ATRASO_BLOQUEIO")}));
    for (const QString& line : added)
        if (line.startsWith(u("LIMITE_ATRASO_BLOQUEIO|"))) {
            EXPECT_TRUE(line.endsWith(u("|47"))) << line.toStdString();
        }

    // Copied again, nothing is left to change and nothing is saved.
    const CopyReport again = applyCopy(connection(), 1, {u("BLOQUEIO_REDE"), u("LIMITE_ATRASO_BLOQUEIO")}, {2});
    ASSERT_EQ(again.results.size(), 1);
    EXPECT_EQ(again.results[0].outcome, CopyOutcome::Unchanged);
    EXPECT_EQ(changeLog(2), logAfter);
}

// A whole tab that holds a per-company job's hour: the hour is copied and the target's job
// moves to it as a save moves it (created again, in the target's company); the key and the
// job numbers are never the source's.
TEST_F(CopyTest, WholeTabKeepsTheTargetsKeyAndJobNumbers)
{
    const QList<parameters::JobFamily> ownJobs{parameters::JobFamily::Delinquency, parameters::JobFamily::BiggestExposure};
    QHash<QString, qint64> sourceJobs;
    for (parameters::JobFamily f : ownJobs) {
        const QString number = parameters::jobColumns(f).jobNumber;
        sourceJobs.insert(number, valueOf(1, number).toLongLong());
    }
    ASSERT_GT(valueOf(2, u("NUMERO_JOB_INADIMPLENCIA")).toLongLong(), 0);
    setValue(1, u("HORA_BLOQUEIO_INADIMPLENCIA"), 5.5 / 24);

    CopyInteraction yes;
    yes.onQuestion = [](qint64, const QString&, const QString&) { return true; };
    const QStringList tab = columnsOfTab(u("Crédito e Cobrança"));
    const CopyReport report = applyCopy(connection(), 1, tab, {2}, yes);
    ASSERT_EQ(report.results.size(), 1);
    ASSERT_EQ(report.results[0].outcome, CopyOutcome::Saved) << report.results[0].message.toStdString();

    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")).toInt(), 1);
    EXPECT_DOUBLE_EQ(hourOf(valueOf(2, u("HORA_BLOQUEIO_INADIMPLENCIA"))), hourOf(5.5 / 24));
    for (parameters::JobFamily f : ownJobs) {
        const QString number = parameters::jobColumns(f).jobNumber;
        const qint64 job = valueOf(2, number).toLongLong();
        if (job != 0) {
            EXPECT_NE(job, sourceJobs.value(number)) << number.toStdString();
        }
    }

    // The job the target's row names runs at the copied hour, in the target's company.
    const qint64 job = valueOf(2, u("NUMERO_JOB_INADIMPLENCIA")).toLongLong();
    bool found = false;
    for (const parameters::health::QueuedJob& j : parameters::health::readJobQueue(connection())) {
        if (j.job != job) continue;
        found = true;
        const std::optional<double> at = parameters::health::intervalHour(j.interval);
        ASSERT_TRUE(at.has_value()) << j.interval.toStdString();
        EXPECT_DOUBLE_EQ(hourOf(*at), hourOf(5.5 / 24));
        EXPECT_EQ(j.company, 2);
    }
    EXPECT_TRUE(found) << job;
}

// Two targets share a job whose hour the copy moves: the save of each asks; No leaves that
// company as it was, Yes saves the other.
TEST_F(CopyTest, QuestionAnsweredNoStopsThatCompanyOnly)
{
    // Company 2 does not run the punctuality job; 1 and 5 share it.
    ASSERT_EQ(valueOf(2, u("ATIVA_POLITICA_PONTUALIDADE")).toInt(), 0);
    ASSERT_EQ(valueOf(1, u("ATIVA_POLITICA_PONTUALIDADE")).toInt(), 1);
    ASSERT_EQ(valueOf(5, u("ATIVA_POLITICA_PONTUALIDADE")).toInt(), 1);
    setValue(2, u("HR_EXECUCAO_JOB_PONTUALIDADE"), 4.25 / 24);
    const int network = valueOf(5, u("BLOQUEIO_REDE")).toInt() == 1 ? 0 : 1;
    setValue(1, u("BLOQUEIO_REDE"), network);
    setValue(2, u("BLOQUEIO_REDE"), network);
    const QStringList fiveBefore = snapshotOf(5);

    QList<qint64> askedOf;
    QStringList namesAsked;
    CopyInteraction interaction;
    interaction.onQuestion = [&](qint64 company, const QString& name, const QString&) {
        askedOf << company;
        namesAsked << name;
        return company != 5;
    };
    QList<int> progress;
    interaction.onProgress = [&](int done, int total) {
        progress << done << total;
        return true;
    };
    const CopyReport report =
        applyCopy(connection(), 2, {u("HR_EXECUCAO_JOB_PONTUALIDADE"), u("BLOQUEIO_REDE")}, {5, 1}, interaction);
    ASSERT_EQ(report.results.size(), 2);
    EXPECT_EQ(askedOf, (QList<qint64>{5, 1}));
    EXPECT_FALSE(namesAsked[0].isEmpty());
    EXPECT_EQ(progress, (QList<int>{1, 2, 2, 2}));

    EXPECT_EQ(report.results[0].outcome, CopyOutcome::Declined);
    EXPECT_FALSE(report.results[0].message.isEmpty());
    // Nothing of the declined save was written (company 1's later save then shares its new hour).
    EXPECT_EQ(valueOf(5, u("BLOQUEIO_REDE")).toInt(), 1 - network);

    EXPECT_EQ(report.results[1].outcome, CopyOutcome::Saved) << report.results[1].message.toStdString();
    EXPECT_DOUBLE_EQ(hourOf(valueOf(1, u("HR_EXECUCAO_JOB_PONTUALIDADE"))), hourOf(4.25 / 24));
    EXPECT_NE(snapshotOf(5), fiveBefore);  // the shared hour reached it through company 1's save
}

// Two targets share a job whose hour the copy moves: the first save moves it and writes its
// new number into the second's row, and the second save keeps to that job.
TEST_F(CopyTest, TargetsSharingAJobEndOnTheSameMovedJob)
{
    setValue(2, u("HR_EXECUCAO_JOB_PONTUALIDADE"), 4.25 / 24);
    const int network = valueOf(5, u("BLOQUEIO_REDE")).toInt() == 1 ? 0 : 1;
    setValue(2, u("BLOQUEIO_REDE"), network);
    const qint64 shared = valueOf(5, u("NUMERO_JOB_PONTUALIDADE")).toLongLong();

    CopyInteraction yes;
    yes.onQuestion = [](qint64, const QString&, const QString&) { return true; };
    const CopyReport report = applyCopy(connection(), 2, {u("HR_EXECUCAO_JOB_PONTUALIDADE"), u("BLOQUEIO_REDE")}, {1, 5}, yes);
    ASSERT_EQ(report.results.size(), 2);
    for (const TargetResult& r : report.results) EXPECT_EQ(r.outcome, CopyOutcome::Saved) << r.message.toStdString();

    const qint64 moved = valueOf(1, u("NUMERO_JOB_PONTUALIDADE")).toLongLong();
    EXPECT_NE(moved, shared);
    EXPECT_EQ(valueOf(5, u("NUMERO_JOB_PONTUALIDADE")).toLongLong(), moved);
    EXPECT_EQ(valueOf(5, u("BLOQUEIO_REDE")).toInt(), network);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + connection().dialect().jobView() + QStringLiteral(" WHERE JOB = :j"),
                     {{u("j"), moved}})
                  .toInt(),
              1);
}

// A database error in one company's save (its row removed by someone else after the rows
// were read) is rolled back and reported, and the copy goes on with the next company.
TEST_F(CopyTest, DatabaseErrorInOneCompanyIsReportedAndTheCopyGoesOn)
{
    setValue(1, u("LIMITE_ATRASO_BLOQUEIO"), 61);
    CopyInteraction interaction;
    interaction.onProgress = [this](int done, int) {
        if (done == 1) exec(u("DELETE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3"));
        return true;
    };
    const CopyReport report = applyCopy(connection(), 1, {u("LIMITE_ATRASO_BLOQUEIO")}, {2, 3, 6}, interaction);
    ASSERT_EQ(report.results.size(), 3);
    EXPECT_EQ(report.results[0].outcome, CopyOutcome::Saved);
    EXPECT_EQ(report.results[1].outcome, CopyOutcome::Failed);
    EXPECT_FALSE(report.results[1].message.isEmpty());
    EXPECT_EQ(report.results[2].outcome, CopyOutcome::Saved) << report.results[2].message.toStdString();
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(valueOf(6, u("LIMITE_ATRASO_BLOQUEIO")).toInt(), 61);
}

// Cancelling between companies stops before the next one.
TEST_F(CopyTest, CancelStopsBeforeTheNextCompany)
{
    setValue(1, u("LIMITE_ATRASO_BLOQUEIO"), 53);
    CopyInteraction interaction;
    interaction.onProgress = [](int, int) { return false; };
    const CopyReport report = applyCopy(connection(), 1, {u("LIMITE_ATRASO_BLOQUEIO")}, {2, 3}, interaction);
    EXPECT_TRUE(report.cancelled);
    ASSERT_EQ(report.results.size(), 1);
    EXPECT_EQ(valueOf(2, u("LIMITE_ATRASO_BLOQUEIO")).toInt(), 53);
    EXPECT_NE(valueOf(3, u("LIMITE_ATRASO_BLOQUEIO")).toInt(), 53);
}

}  // namespace copy_test
