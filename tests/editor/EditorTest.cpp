#include "EditorFixture.h"

#include "editor/commercial/geral/TabGeral.h"

#include "framework/C_Global_FormXE.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "session/DatabaseRoutines.h"

#include <QAbstractButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

namespace editor_test {

namespace {

// What the editor showed when it opened.
struct Opened {
    QString title;
    DataSetState state = DataSetState::Inactive;
    QVariant company;
    bool comboEnabled = false;
    QString tab;
    bool operator==(const Opened&) const = default;
};

Opened openedAs(TF_ParametrosVendaDetalhe& e)
{
    return {e.windowTitle(), e.MainTable->state(), e.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(),
            e.DBLookupComboBox1->isEnabled(), e.PageControl1->tabText(e.PageControl1->currentIndex())};
}

const QString kQuestionSave = QStringLiteral("Dados alterados. Deseja gravar o registro?");

}  // namespace

TEST_F(EditorTest, ListShowsOnlyThePermittedCompanies)
{
    // The user loses one company that has a parameter row; the list, read again, leaves it out.
    const int hidden = scalar(QStringLiteral("SELECT MAX(CODIGO_EMPRESA) FROM KORVA_VEN.PARAMETROS")).toInt();
    ASSERT_NE(hidden, kCompany);
    ASSERT_TRUE(select(hidden));
    asSuiteOwner(QStringLiteral("DELETE FROM KORVA.USUARIO_EMPRESA WHERE CODIGO_EMPRESA = :k AND USUARIO = :u"),
                 {{QStringLiteral("k"), hidden}, {QStringLiteral("u"), session::UsuarioAtual()}});
    list->btnLocaliza->click();

    const int permitted = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA IN "
                                                "(SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)"))
                              .toInt();
    EXPECT_EQ(permitted, parameterRows() - 1);
    EXPECT_EQ(mainTable().recordCount(), permitted);
    EXPECT_EQ(list->cxGridParametros->model()->rowCount(), permitted);
    EXPECT_FALSE(select(hidden));

    EXPECT_EQ(list->windowTitle(), u("Parâmetros Módulo de Vendas"));
    EXPECT_EQ(list->objectName(), QStringLiteral("F_ParametrosVenda"));
    EXPECT_TRUE(list->btnFiltro->isHidden());
    EXPECT_TRUE(list->btnImprime->isHidden());
    ASSERT_EQ(list->cxGridParametros->gridColumnCount(), 2);
    EXPECT_EQ(list->cxGridParametros->columns()[0].title, QStringLiteral("Empresa"));
    EXPECT_EQ(list->cxGridParametros->columns()[1].title, u("Razão Social"));
    EXPECT_TRUE(list->cxGridParametros->isReadOnly());
}

TEST_F(EditorTest, DoubleClickOpensTheSameEditorAsAltera)
{
    QVector<Opened> opened;
    drive = [&](TF_ParametrosVendaDetalhe& e) { opened << openedAs(e); };

    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    ASSERT_TRUE(select(kCompany));
    platform::ui::DBGrid* grid = list->cxGridParametros;
    const QPoint cell = grid->visualRect(grid->model()->index(mainTable().recNo(), 1)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_EQ(opened[0].state, DataSetState::Edit);
    EXPECT_EQ(opened[0].company.toInt(), kCompany);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mainTable().state(), DataSetState::Browse);
}

TEST_F(EditorTest, AnsweringNoToTheDeleteQuestionChangesNothing)
{
    const int rows = mainTable().recordCount(), stored = parameterRows();
    ASSERT_TRUE(select(kCompany));
    answers = {platform::ui::mrNo};
    list->btnExclui->click();

    EXPECT_EQ(messages, QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(editorsShown, 0);  // the delete never shows the editor
    EXPECT_EQ(mainTable().recordCount(), rows);
    EXPECT_EQ(parameterRows(), stored);
    EXPECT_TRUE(select(kCompany));
}

TEST_F(EditorTest, ClosingANewRowsEditorWithoutSavingLeavesNoRow)
{
    const int rows = mainTable().recordCount(), stored = parameterRows();
    bool closed = false;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.MainTable->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).setValue(5);
        e.B_Sair->click();
        closed = !e.isVisible();
    };
    answers = {platform::ui::mrNo};
    list->btnNovo->click();

    EXPECT_TRUE(closed);
    EXPECT_EQ(messages, QStringList{kQuestionSave});
    EXPECT_EQ(mainTable().state(), DataSetState::Browse);
    EXPECT_EQ(mainTable().recordCount(), rows);
    EXPECT_EQ(parameterRows(), stored);
}

// A new row and an existing row open the editor each in its own way.
TEST_F(EditorTest, EditorOpensANewRowWithPresetsAndAnExistingRowWithTheCompanyFixed)
{
    const struct {
        const char* name;
        bool novo;
        Opened expected;
    } cases[] = {
        {"new", true, {u("Detalhes Parâmetros Módulo de Vendas"), DataSetState::Insert, session::EmpresaAtual(), true, u("Parâmetros Gerais")}},
        {"existing", false, {u("Detalhes Parâmetros Módulo de Vendas"), DataSetState::Edit, kCompany, false, u("Parâmetros Gerais")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Opened opened;
        QWidget* firstField = nullptr;
        QWidget* expectedFirst = nullptr;
        QVariantList presets;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            opened = openedAs(e);
            firstField = e.FirstTabField;
            expectedFirst = c.novo ? static_cast<QWidget*>(e.DBLookupComboBox1) : e.controlOf(QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
            for (const char* f : {"TABELA_PRECO_DESCENTRALIZADA", "PREFIXO_DOCUMENTO_FUNDEINFRA", "DIAS_VENCIMENTO_FUNDEINFRA",
                                  "VENCIMENTO_PROX_MES_FUNDEINFRA", "RECOLHIMENTO_FUNDEINFRA"})
                presets << e.MainTable->fieldByName(QString::fromLatin1(f)).value();
        };
        ASSERT_TRUE(select(kCompany));
        if (c.novo) list->btnNovo->click();
        else list->btnAltera->click();

        EXPECT_EQ(opened.title, c.expected.title);
        EXPECT_EQ(opened.state, c.expected.state);
        EXPECT_EQ(opened.company.toInt(), c.expected.company.toInt());
        EXPECT_EQ(opened.comboEnabled, c.expected.comboEnabled);
        EXPECT_EQ(opened.tab, c.expected.tab);
        ASSERT_NE(expectedFirst, nullptr);
        EXPECT_EQ(firstField, expectedFirst);
        if (c.novo) {
            ASSERT_EQ(presets.size(), 5);
            EXPECT_EQ(presets[0].toInt(), 1);
            EXPECT_EQ(presets[1].toString(), QStringLiteral("FUNDEINFRA / "));
            EXPECT_EQ(presets[2].toInt(), 20);
            EXPECT_EQ(presets[3].toInt(), 1);
            EXPECT_EQ(presets[4].toString(), QStringLiteral("A"));
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(EditorTest, ASaveRefusedByARuleKeepsTheRowInEditing)
{
    const QVariant before = stored(QStringLiteral("DIAS_DATA_ROMANEIO"), kCompany);
    DataSetState state = DataSetState::Inactive;
    bool open = false;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.MainTable->fieldByName(QStringLiteral("LIMITA_DATA_ROMANEIO")).setValue(1);
        e.MainTable->fieldByName(QStringLiteral("DIAS_DATA_ROMANEIO")).setValue(0);
        e.B_Grava->click();
        state = e.MainTable->state();
        open = e.isVisible();
        EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("LIMITA_DATA_ROMANEIO")).asInt(), 1);
        EXPECT_FALSE(e.connection().inTransaction());
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    EXPECT_EQ(messages, QStringList{u("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0")});
    EXPECT_EQ(state, DataSetState::Edit);
    EXPECT_TRUE(open);
    EXPECT_EQ(stored(QStringLiteral("DIAS_DATA_ROMANEIO"), kCompany), before);
}

TEST_F(EditorTest, ADatabaseErrorDuringTheSaveRollsBackAndKeepsTheRowInEditing)
{
    const QVariant before = stored(QStringLiteral("PERCENTUAL_LIMITE_TROCA"), kCompany);
    failEveryUpdate(QStringLiteral("falha simulada"));
    DataSetState state = DataSetState::Inactive;
    bool open = false, inTransaction = true;
    QVariant kept;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.MainTable->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).setValue(7.5);
        e.B_Grava->click();
        state = e.MainTable->state();
        open = e.isVisible();
        inTransaction = e.connection().inTransaction();
        kept = e.MainTable->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).value();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("falha simulada"))) << messages[0].toStdString();
    EXPECT_EQ(state, DataSetState::Edit);
    EXPECT_TRUE(open);
    EXPECT_FALSE(inTransaction);
    EXPECT_DOUBLE_EQ(kept.toDouble(), 7.5);
    EXPECT_EQ(stored(QStringLiteral("PERCENTUAL_LIMITE_TROCA"), kCompany), before);
}

// ---- a save is whole ----

// The job queue as a list of "job: text @ next run".
QStringList jobQueue(Connection& c)
{
    QStringList jobs;
    for (QSqlQuery q = c.exec(QStringLiteral("SELECT JOB, WHAT, NEXT_DATE FROM DBA_JOBS ORDER BY JOB")); q.next();)
        jobs << QStringLiteral("%1: %2 @ %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return jobs;
}

// Company 2 moves its punctuality job (shared with companies 1 and 5) and changes its DANFE text.
void movePunctuality(TF_ParametrosVendaDetalhe& e, const QString& hour)
{
    e.MainTable->fieldByName(QStringLiteral("ATIVA_POLITICA_PONTUALIDADE")).setValue(1);
    e.MainTable->fieldByName(QStringLiteral("DESC_HR_EXECUCAO_PONTUALIDADE")).setValue(hour);
    e.MainTable->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setValue(QStringLiteral("Texto novo"));
}

TEST_F(EditorTest, AFailureAtTheLastWriteUndoesTheJobsTheCopiesAndTheText)
{
    const QStringList jobsBefore = jobQueue(connection());
    const QVariant danfeBefore = stored(QStringLiteral("DADOS_ADICIONAIS_DANFE"), kCompany);
    const QVariant otherHourBefore = stored(QStringLiteral("HR_EXECUCAO_JOB_PONTUALIDADE"), 1);
    // Only the row's own update writes this column: the jobs, the copies and the text come first.
    if (test_support::onServer()) {
        asSuiteOwner(QStringLiteral("CREATE FUNCTION korva_ven.falha_percentual() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                    "RAISE EXCEPTION 'falha simulada'; END $$"));
        asSuiteOwner(QStringLiteral("CREATE TRIGGER trg_falha_percentual BEFORE UPDATE OF percentual_limite_troca ON korva_ven.parametros "
                                    "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_percentual()"));
    } else {
        asSuiteOwner(QStringLiteral("CREATE TRIGGER KORVA_VEN.TRG_FALHA_PERCENTUAL BEFORE UPDATE OF PERCENTUAL_LIMITE_TROCA ON PARAMETROS "
                                    "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END"));
    }
    answers = {platform::ui::mrYes};  // the other companies' job runs at another hour
    QVariant typedHour, typedNumber, numberBefore;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        numberBefore = e.MainTable->fieldByName(QStringLiteral("NUMERO_JOB_PONTUALIDADE")).value();
        movePunctuality(e, QStringLiteral("05:30"));
        e.MainTable->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).setValue(7.5);
        e.B_Grava->click();
        typedHour = e.MainTable->fieldByName(QStringLiteral("DESC_HR_EXECUCAO_PONTUALIDADE")).value();
        typedNumber = e.MainTable->fieldByName(QStringLiteral("NUMERO_JOB_PONTUALIDADE")).value();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages[1].contains(QStringLiteral("falha simulada"))) << messages[1].toStdString();
    EXPECT_EQ(jobQueue(connection()), jobsBefore);
    EXPECT_EQ(stored(QStringLiteral("DADOS_ADICIONAIS_DANFE"), kCompany), danfeBefore);
    EXPECT_EQ(stored(QStringLiteral("HR_EXECUCAO_JOB_PONTUALIDADE"), 1), otherHourBefore);
    // The editor held what the user typed, not the number of a job that no longer exists.
    EXPECT_EQ(typedHour.toString(), QStringLiteral("05:30"));
    EXPECT_EQ(typedNumber, numberBefore);
}

TEST_F(EditorTest, ARefusedSaveWritesNoJobAndItsCorrectionMakesExactlyOne)
{
    const QStringList jobsBefore = jobQueue(connection());
    const auto punctualityJobs = [this] {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM DBA_JOBS WHERE WHAT LIKE '%gerar_pontualidade_cliente%'")).toInt();
    };
    QStringList jobsAfterRefusal;
    answers = {platform::ui::mrYes, platform::ui::mrYes};
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        movePunctuality(e, QStringLiteral("05:30"));
        // Refused by the last block, after the jobs' checks.
        e.MainTable->fieldByName(QStringLiteral("COTA_FATURAMENTO_ATE")).setValue(1);
        e.MainTable->fieldByName(QStringLiteral("COTA_QUANTIDADE_DIAS")).setValue(0);
        e.B_Grava->click();
        jobsAfterRefusal = jobQueue(connection());
        e.MainTable->fieldByName(QStringLiteral("COTA_QUANTIDADE_DIAS")).setValue(5);
        e.B_Grava->click();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    // Each save asks before moving the shared job; the first is refused by the last block.
    const QString question = u("Atenção! Já existe um outro JOB cadastrado no horário: 01:00:00  , deseja realmente alterar o horário do JOB?");
    EXPECT_EQ(messages, (QStringList{question,
                                     u("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."),
                                     question}));
    EXPECT_EQ(jobsAfterRefusal, jobsBefore);
    EXPECT_EQ(punctualityJobs(), 1);
    const QVariant job = stored(QStringLiteral("NUMERO_JOB_PONTUALIDADE"), kCompany);
    for (int company : {1, 5}) EXPECT_EQ(stored(QStringLiteral("NUMERO_JOB_PONTUALIDADE"), company), job) << company;
    EXPECT_EQ(stored(QStringLiteral("DADOS_ADICIONAIS_DANFE"), kCompany).toString(), QStringLiteral("Texto novo"));
}

TEST_F(EditorTest, ARefusedSaveThatTheUserAbandonsLeavesTheJobsAsTheyWere)
{
    const QStringList jobsBefore = jobQueue(connection());
    answers = {platform::ui::mrYes, platform::ui::mrNo};  // move the job; then, closing, do not save
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        movePunctuality(e, QStringLiteral("05:30"));
        e.MainTable->fieldByName(QStringLiteral("COTA_FATURAMENTO_ATE")).setValue(1);
        e.MainTable->fieldByName(QStringLiteral("COTA_QUANTIDADE_DIAS")).setValue(0);
        e.B_Grava->click();
        e.B_Sair->click();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    EXPECT_EQ(jobQueue(connection()), jobsBefore);
    EXPECT_NE(stored(QStringLiteral("DADOS_ADICIONAIS_DANFE"), kCompany).toString(), QStringLiteral("Texto novo"));
}

TEST_F(EditorTest, EveryDemoRowSavesUnchanged)
{
    QList<int> companies;
    for (int i = 0; i < mainTable().recordCount(); ++i) {
        mainTable().moveTo(i);
        companies << mainTable().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInt();
    }
    ASSERT_FALSE(companies.isEmpty());
    for (int company : companies) {
        SCOPED_TRACE(company);
        messages.clear();
        bool closed = false;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.B_Grava->click();
            closed = !e.isVisible();
        };
        ASSERT_TRUE(select(company));
        list->btnAltera->click();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(closed);
        EXPECT_EQ(mainTable().state(), DataSetState::Browse);
    }
    EXPECT_EQ(mainTable().recordCount(), companies.size());
}

}  // namespace editor_test

namespace editor_test {

// The editor's own checks before the record's save: each refuses with its message,
// shows where to correct, and saves nothing.
TEST_F(EditorTest, TheEditorsOwnChecksRefuseTheSave)
{
    connection().exec(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, "
                                     "ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES (990001, 990001, 'Conta de teste', :k, 1, 1, 1)"),
                      {{QStringLiteral("k"), session::EmpresaAtual()}});
    using Values = QVector<QPair<const char*, QVariant>>;
    const struct {
        const char* name;
        Values values;
        QString message;
        QString tab;      // the tab shown after the refusal
        QString focused;  // the control focused after the refusal, when one is
    } cases[] = {
        {"multiCteComplementMissing",
         {{"ATIVAR_INTEGRACAO_MULTI_CTE", 1}, {"MULTICTE_CATEGORIA", 8}, {"MULTICTE_COMP_CATEGORIA", QVariant()}},
         u("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e "
           "\"Categoria CTe Complementar\"."),
         u("Integração"), QStringLiteral("dbeCategoriaCTeComplementar")},
        {"fundeinfraCostObjectMissing",
         {{"GERAR_CONTRIBUICAO_FUNDEINFRA", 1}, {"CONTA_CONTABIL_FUNDEINFRA", 990001}, {"OBJETO_CUSTO_FUNDEINFRA", QVariant()}},
         u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> Fundeinfra\"."),
         u("Parâmetros Gerais"), {}},
        {"customerLabelLayoutMissing",
         {{"IMPRIME_ETQ_CLIENTE_EXPEDICAO", QStringLiteral("P")}, {"LAYOUT_ETQ_CLIENTE_EXPEDICAO", QVariant()}},
         u("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida\" \r"
           "foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da etiqueta. Por favor verifique!"),
         u("Expedição"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QString tab, focused;
        DataSetState state = DataSetState::Inactive;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            for (const auto& [column, value] : c.values) e.MainTable->fieldByName(QString::fromLatin1(column)).setValue(value);
            e.B_Grava->click();
            tab = e.PageControl1->tabText(e.PageControl1->currentIndex());
            focused = e.focusWidget() ? e.focusWidget()->objectName() : QString();
            state = e.MainTable->state();
            // A missing label layout also keeps the editor from closing; the user puts the row back.
            e.MainTable->fieldByName(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO")).setValue(QStringLiteral("N"));
        };
        const QVariant before = stored(QString::fromLatin1(c.values.first().first), kCompany);
        ASSERT_TRUE(select(kCompany));
        list->btnAltera->click();

        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.first(), c.message);
        EXPECT_EQ(tab, c.tab);
        if (!c.focused.isEmpty()) {
            EXPECT_EQ(focused, c.focused);
        }
        EXPECT_EQ(state, DataSetState::Edit);
        EXPECT_EQ(stored(QString::fromLatin1(c.values.first().first), kCompany), before);
    }
}

// Q_Permissao_Agente: a new row starts with every flag off and reads "Não"; a post
// writes the texts from the flags.
TEST_F(EditorTest, AgentPermissionRowsStartOffAndTextsFollowTheFlags)
{
    QStringList texts;
    QVariant company, id;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        Query& q = *e.tabGeral->Q_Permissao_Agente;
        ASSERT_TRUE(q.isActive());
        q.append();
        company = q.fieldByName(QStringLiteral("id_parametro")).value();
        id = q.fieldByName(QStringLiteral("id_permissao_tipo_agente")).value();
        for (const char* flag : {"gerente", "supervisor", "vendedor", "representante", "revenda", "suplente", "promotor", "demonstrador"}) {
            EXPECT_EQ(q.fieldByName(QString::fromLatin1(flag)).asInt(), 0) << flag;
            texts << q.fieldByName(QStringLiteral("descricao_") + QString::fromLatin1(flag)).asString();
        }
        q.fieldByName(QStringLiteral("vendedor")).setValue(1);
        q.post();
        texts << q.fieldByName(QStringLiteral("descricao_vendedor")).asString() << q.fieldByName(QStringLiteral("descricao_gerente")).asString();
        q.cancelUpdates();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    EXPECT_EQ(company.toInt(), kCompany);
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(texts, QStringList(8, u("Não")) << QStringLiteral("Sim") << u("Não"));
}

}  // namespace editor_test
