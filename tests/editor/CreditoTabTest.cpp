// The "Crédito e Cobrança" tab in the editor: its pages and dialogs pictured, the
// blocking rules, the job hours, the reprocessing dialogs, and the credit analysis
// page with its approval levels, their users and the copy of the rules.

#include "EditorFixture.h"

#include "editor/logistics/credito/AnaliseCredito.h"
#include "editor/logistics/credito/CreditoDialogs.h"
#include "editor/logistics/credito/TabCreditoCobranca.h"
#include "framework/Controls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "session/DatabaseRoutines.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

using editor::AnaliseCredito;
using editor::TabCreditoCobranca;

// Opens the editor on the demo company, on the credit tab's page `page`, and runs `work` there.
void onCreditPage(EditorTest& t, int page, const std::function<void(TF_ParametrosVendaDetalhe&, TabCreditoCobranca&)>& work)
{
    // The credit tab and the requested page are made current before work runs.
    t.drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabCreditoCobranca);
        e.tabCreditoCobranca->PageControlCredito->setCurrentIndex(page);
        work(e, *e.tabCreditoCobranca);
        // Leaving without saving: "No" to the changed-data question, when it comes.
        const int before = int(t.answers.size());
        t.answers.prepend(platform::ui::mrNo);
        e.B_Sair->click();
        if (int(t.answers.size()) > before) t.answers.removeFirst();
    };
    ASSERT_TRUE(t.select(EditorTest::kCompany));
    t.list->btnAltera->click();
}

// Finds a grid's context action by object name. It returns null when the grid has none, which the
// callers do not check.
QAction* menuItem(QWidget* grid, const char* name)
{
    return grid->findChild<QAction*>(QString::fromLatin1(name));
}

// A missing or disabled button fails with its object name instead of a click that does nothing. An
// ASSERT here only returns from this helper; the failure is still recorded.
void click(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

TEST_F(EditorTest, CreditTabPagesAndDialogsArePictured)
{
    // Turns on credit analysis, the approval levels and both reprocessings, so the analysis page
    // and the three buttons clicked below are usable.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = '1', "
                                "PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1 WHERE CODIGO_EMPRESA = 2"));
    list->btnLocaliza->click();
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList pages, files;
    // Each dialog opened by the three buttons is saved under its object name.
    otherWindow = [&](QDialog& d) {
        const QString file = folder + QStringLiteral("/credito_%1.png").arg(d.objectName());
        d.resize(d.size());
        EXPECT_TRUE(d.grab().save(file));
        files << file;
    };
    onCreditPage(*this, 0, [&](TF_ParametrosVendaDetalhe& e, TabCreditoCobranca& tab) {
        // Every credit page is pictured by index, and their titles are collected to check their
        // order.
        for (int i = 0; i < tab.PageControlCredito->count(); ++i) {
            tab.PageControlCredito->setCurrentIndex(i);
            pages << tab.PageControlCredito->tabText(i);
            const QString file = folder + QStringLiteral("/credito_%1.png").arg(i);
            EXPECT_TRUE(e.grab().save(file));
            files << file;
        }
        // The three buttons clicked next are on the second page.
        tab.PageControlCredito->setCurrentIndex(1);
        click(tab.btnEmpresasMaiorAcumulo);
        click(tab.btnReprocessarMaiorAcumulo);
        click(tab.btnReprocessarMaiorExposicao);
    });
    EXPECT_EQ(pages, (QStringList{QStringLiteral("Bloqueio / Desbloqueio Cliente"), u("Maior Acúmulo (CISP) / Maior Exposição Cliente"),
                                  u("Análise Crédito"), u("Acompanhamento de Cobrança"), QStringLiteral("Lembrete Vencimento")}));
    // Five pages plus three dialogs make eight files.
    EXPECT_EQ(files.size(), 8);
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// Checking a block's switch leaves its situation closed until "Alterar para" is clicked;
// unchecking it closes the situation again.
TEST_F(EditorTest, CreditBlockSituationFollowsItsTwoSwitches)
{
    // Both switches are off and there is no routine, so the test starts from a closed situation.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET PROCESSA_BLOQUEIO_AUTOMATICO = 0, ALTERAR_SITUACAO_BLOQUEIO_AUT = 0, "
                                "ROTINA_BLOQUEIO_INADIMPLENCIA = NULL WHERE CODIGO_EMPRESA = 2"));
    list->btnLocaliza->click();
    QList<bool> situation, change;
    QString routine;
    onCreditPage(*this, 0, [&](TF_ParametrosVendaDetalhe& e, TabCreditoCobranca&) {
        auto* block = qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO")));
        auto* alter = qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("ALTERAR_SITUACAO_BLOQUEIO_AUT")));
        QWidget* code = e.controlOf(QStringLiteral("SITUACAO_CLIENTE_AUTO_BLOQUEIO"));
        ASSERT_TRUE(block && alter && code);
        // Records whether the situation code and the 'Alterar para' switch are enabled at each
        // step.
        const auto note = [&] {
            situation << code->isEnabled();
            change << alter->isEnabled();
        };
        note();
        // The click lands near the left edge at mid height, on the check box itself.
        QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(8, block->height() / 2));
        note();
        routine = mainTable().fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).asString();
        QTest::mouseClick(alter, Qt::LeftButton, {}, QPoint(8, alter->height() / 2));
        note();
        QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(8, block->height() / 2));
        note();
    });
    // Notes are taken at the start, after block is checked, after alter is checked, and after
    // block is unchecked. The situation opens only at the third, with both switches on. 'Alterar
    // para' opens with block and closes again with it.
    EXPECT_EQ(situation, (QList<bool>{false, false, true, false}));
    EXPECT_EQ(change, (QList<bool>{false, true, true, false}));
    // Checking the block switch filled the empty routine with the tab's default.
    EXPECT_EQ(routine, TabCreditoCobranca::kDefaultRoutine);
}

// Leaving a job hour: blanks are zeros; an hour that is not one of the day is refused and
// the stored hour stays.
TEST_F(EditorTest, CreditJobHourIsCheckedAsItIsLeft)
{
    struct Case {
        const char* typed;
        bool refused;
        double stored;
    };
    // Hours are stored as fractions of a day: 06:00 is 6/24 = 0.25, and '_8:3_' reads as 08:30, so
    // 8/24 + 30/1440. Refused cases expect the hour stored before to remain; their 0 is not read.
    const Case cases[] = {{"99:99", true, 0}, {"24:00", true, 0}, {"23:60", true, 0}, {"_8:3_", false, 8.0 / 24 + 30.0 / 1440},
                          {"06:00", false, 0.25}, {"23:59", false, 23.0 / 24 + 59.0 / 1440}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        QVariant before, after;
        onCreditPage(*this, 1, [&](TF_ParametrosVendaDetalhe& e, TabCreditoCobranca&) {
            auto* hour = qobject_cast<platform::ui::DBEdit*>(e.controlOf(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")));
            ASSERT_NE(hour, nullptr);
            before = mainTable().fieldByName(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")).value();
            // The typed text goes into the description field, and leaving the hour control
            // converts it into HR_EXECUCAO_MAIOR_ACUMULO.
            mainTable().fieldByName(QStringLiteral("DESC_HR_EXECUCAO_MAC")).setValue(QString::fromLatin1(c.typed));
            try {
                // A refusal raises Abort, which is caught so the stored hour can still be read.
                hour->runExit();
            } catch (const platform::data::Abort&) {
            }
            after = mainTable().fieldByName(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")).value();
            // Cancel drops the typed text and any converted hour, and edit puts the row back into
            // editing before the leave step.
            mainTable().cancel();
            mainTable().edit();
        });
        if (c.refused) {
            EXPECT_EQ(messages, QStringList{u("Atenção! Hora Inválida. Por favor verifique.")});
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_NEAR(after.toDouble(), c.stored, 1e-9);
        }
    }
}

TEST_F(EditorTest, CreditAccumulationProposesADayByWeekday)
{
    using D = editor::TF_ParametrosVendaDetalheReprocessarMaiorAcumulo;
    // 14/12/2026 is a Monday.
    const QDate monday(2026, 12, 14);
    // Each pair is a day offset from the Monday and the days back to the proposed day. Monday and
    // Tuesday go back four, to the previous Thursday and Friday. Wednesday to Saturday go back
    // two, and Sunday goes back three, to Thursday.
    const QPair<int, int> cases[] = {{0, -4}, {1, -4}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -3}};
    for (const auto& [offset, back] : cases)
        EXPECT_EQ(D::proposedDay(monday.addDays(offset)), monday.addDays(offset + back)) << offset;
    EXPECT_EQ(D::proposedDay(monday), QDate(2026, 12, 10));  // the Thursday before

    QDate start, end;
    QString customer;
    otherWindow = [&](QDialog& d) {
        auto* dialog = qobject_cast<D*>(&d);
        ASSERT_NE(dialog, nullptr);
        start = dialog->edtDataInicio->date();
        end = dialog->edtDataFim->date();
        customer = dialog->lblNomeCliente->text();
    };
    onCreditPage(*this, 1, [&](TF_ParametrosVendaDetalhe& e, TabCreditoCobranca& tab) {
        mainTable().fieldByName(QStringLiteral("PROCESSA_MAIOR_ACUMULO")).setValue(1);
        Q_UNUSED(e);
        click(tab.btnReprocessarMaiorAcumulo);
    });
    // The dialog proposes from the server's date, so the expectation uses the same date, for both
    // the start and the end.
    const QDate expected = D::proposedDay(session::DataServidor().date());
    EXPECT_EQ(start, expected);
    EXPECT_EQ(end, expected);
    // With no customer chosen, the dialog shows all customers.
    EXPECT_EQ(customer, QStringLiteral("<Todos>"));
}

// The exposure may be reprocessed up to today, never for a later day.
TEST_F(EditorTest, CreditExposureIsReprocessedUpToToday)
{
    struct Case {
        int days;
        QString message;
    };
    // Offsets are days from the local date: today is reprocessed, tomorrow is refused.
    const Case cases[] = {{0, u("Reprocessamento concluído com sucesso!")},
                          {1, u("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.")}};
    for (const Case& c : cases) {
        messages.clear();
        otherWindow = [&](QDialog& d) {
            auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheReprocessarMaiorExposicao*>(&d);
            ASSERT_NE(dialog, nullptr);
            dialog->edtDataBase->setDate(QDate::currentDate().addDays(c.days));
            dialog->B_Reprocessar->click();
            // The waiting panel must be hidden again once the click returns, whether the
            // reprocessing succeeded or was refused.
            EXPECT_FALSE(dialog->PanelAguarde->isVisible());
        };
        onCreditPage(*this, 1, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
            // Turns exposure processing on before the click; click() fails if the button is still
            // disabled.
            mainTable().fieldByName(QStringLiteral("PROCESSA_MAIOR_EXPOSICAO")).setValue(1);
            click(tab.btnReprocessarMaiorExposicao);
        });
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.first(), c.message) << c.days;
    }
}

// ---- credit analysis ----

class CreditAnalysisTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // User rows name a level's id, so they are removed before the levels. Afterwards the one
        // level, 9001 from 1000 to 5000, is the only row.
        asSuiteOwner(QStringLiteral("DELETE FROM KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
        asSuiteOwner(QStringLiteral("DELETE FROM KORVA_VEN.ALCADA_LIMITE_CREDITO"));
        asSuiteOwner(QStringLiteral("INSERT INTO KORVA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) "
                                    "VALUES (9001, 1000, 5000)"));
        asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = '1' "
                                    "WHERE CODIGO_EMPRESA = 2"));
        list->btnLocaliza->click();
        // Picks the alphabetically first database user who is also an employee, for the tests that
        // store a level's user.
        employee = scalar(QStringLiteral("SELECT MIN(U.USERNAME) FROM ALL_USERS U JOIN KORVA_RH.FUNCIONARIO F ON F.USERNAME = U.USERNAME"))
                       .toString();
        ASSERT_FALSE(employee.isEmpty());
    }

    QString employee;  // a database user who is an employee
};

// A level is refused when a bound is missing, when its bounds are reversed or when it
// shares any value with another level (bounds included); a level is never compared with
// its own former bounds.
TEST_F(CreditAnalysisTest, CreditLevelsDoNotOverlap)
{
    struct Case {
        QVariant lower, upper;
        QString message;  // empty: accepted
    };
    // These cases run against the stored 1000–5000 level. 5000–9000 and 500–1000 each share a
    // bound, 0–90000 encloses it, and 5000.01–9000 shares nothing. The accepted case comes last,
    // so each refused case still meets only the stored level.
    const Case cases[] = {
        {5000.0, 9000.0, u("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!")},
        {500.0, 1000.0, u("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!")},
        {0.0, 90000.0, u("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!")},
        {QVariant(), 9000.0, u("Atenção! É obrigatório informar o Valor Inicial da Alçada.")},
        {6000.0, QVariant(), u("Atenção! É obrigatório informar o Valor Final da Alçada.")},
        {9000.0, 8000.0, u("Atenção! O Valor Final [ 8.000,00 ] não pode ser Menor que Valor Inicial [ 9.000,00 ].")},
        {5000.01, 9000.0, QString()},
    };
    for (const Case& c : cases) {
        messages.clear();
        int levels = -1;
        onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
            AnaliseCredito& a = *tab.analiseCredito;
            ASSERT_TRUE(a.GroupBoxAlcadas->isVisible());
            menuItem(a.cxGridAlcada, "AdicionaAlcada")->trigger();
            a.Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("VALOR_INICIAL")).setValue(c.lower);
            a.Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("VALOR_FINAL")).setValue(c.upper);
            framework::runHandler([&] { a.Qr_Alcada_Limite_Credito->post(); });
            // A refused post leaves the row in insert state. Cancelling it keeps the row from
            // reaching the leave step.
            if (a.Qr_Alcada_Limite_Credito->state() == DataSetState::Insert) a.Qr_Alcada_Limite_Credito->cancel();
        });
        // The count is taken after the editor closes: two levels only after the accepted case.
        levels = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.ALCADA_LIMITE_CREDITO")).toInt();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(levels, 2);
        } else {
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(levels, 1);
        }
    }

    // Widening the stored level is checked against the others only.
    messages.clear();
    // The table now also holds 5000.01–9000. Lowering 9001's start to 900 overlaps its own former
    // bounds but no other level, so it is accepted.
    onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
        AnaliseCredito& a = *tab.analiseCredito;
        ASSERT_TRUE(a.Qr_Alcada_Limite_Credito->locate({QStringLiteral("ID_ALCADA_LIMITE_CREDITO")}, {9001}));
        menuItem(a.cxGridAlcada, "ModificaAlcada")->trigger();
        a.Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("VALOR_INICIAL")).setValue(900.0);
        framework::runHandler([&] { a.Qr_Alcada_Limite_Credito->post(); });
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_INICIAL FROM KORVA_VEN.ALCADA_LIMITE_CREDITO WHERE ID_ALCADA_LIMITE_CREDITO = 9001")).toDouble(),
              900.0);
}

// A level keeps its users: it is deleted only once they are gone, and stays deleted.
TEST_F(CreditAnalysisTest, CreditLevelWithUsersIsNotDeleted)
{
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO (ID_ALCADA_LIMITE_CREDITO_USUAR, ID_ALCADA_LIMITE_CREDITO, "
                                "USUARIO, OPERACAO) VALUES (9101, 9001, :u, 'A')"),
                {{QStringLiteral("u"), employee}});
    // Two Yes answers serve the two delete questions; the first delete attempt asks nothing.
    answers = {platform::ui::mrYes, platform::ui::mrYes};
    int usersShown = -1, levelsShown = -1;
    onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
        AnaliseCredito& a = *tab.analiseCredito;
        usersShown = a.Qr_Alcada_Limite_Credito_Usuario->recordCount();
        // The first attempt is refused with a message because the level still has a user. The user
        // is deleted next, and the second attempt deletes the level.
        menuItem(a.cxGridAlcada, "ExcluiAlcada")->trigger();
        menuItem(a.cxGridAlcadaUsuario, "ExcluiUsuario")->trigger();
        menuItem(a.cxGridAlcada, "ExcluiAlcada")->trigger();
        levelsShown = a.Qr_Alcada_Limite_Credito->recordCount();
    });
    EXPECT_EQ(usersShown, 1);
    EXPECT_EQ(messages, (QStringList{u("Existe Usuários Autorizados Cadastrado para essa faixa."), QStringLiteral("Deseja excluir registro?"),
                                     QStringLiteral("Deseja excluir registro?")}));
    // The grid shows no level, and the table holds none after leaving.
    EXPECT_EQ(levelsShown, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.ALCADA_LIMITE_CREDITO")).toInt(), 0);
}

// A user is authorised once per level, whatever the letter case; the search offers the
// others, and an unknown user is refused.
TEST_F(CreditAnalysisTest, CreditLevelUsersAreCheckedBeforePost)
{
    QString offered;
    // The search dialog records the user of its current row and confirms it.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        offered = d.cdsMain->fieldByName(u("Usuário")).asString();
        d.B_OK->click();
    };
    QString stored;
    onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
        AnaliseCredito& a = *tab.analiseCredito;
        // The search button of the "Usuário" cell starts a row and posts the user chosen.
        emit a.cxGridAlcadaUsuario->cellButtonClicked(0);
        stored = a.Qr_Alcada_Limite_Credito_Usuario->fieldByName(QStringLiteral("USUARIO")).asString();
        search = {};
        // Three typed users are each posted once and refused: the stored user in lower case, a
        // name with no database user, and an empty name. The expected messages follow this order.
        for (const QString& typed : {stored.toLower(), QStringLiteral("NINGUEM_AQUI"), QString()}) {
            menuItem(a.cxGridAlcadaUsuario, "AdicionaUsuario")->trigger();  // cancelled search: no row
            a.Qr_Alcada_Limite_Credito_Usuario->append();
            a.Qr_Alcada_Limite_Credito_Usuario->fieldByName(QStringLiteral("USUARIO")).setValue(typed);
            framework::runHandler([&] { a.Qr_Alcada_Limite_Credito_Usuario->post(); });
            a.Qr_Alcada_Limite_Credito_Usuario->cancel();
        }
    });
    EXPECT_FALSE(offered.isEmpty());
    EXPECT_EQ(stored, offered);
    // The duplicate message quotes the user as typed and the level's bounds, with a dot for
    // thousands and a comma for decimals.
    EXPECT_EQ(messages, (QStringList{u("Usuário ") + offered.toLower() + QStringLiteral(" já cadastrado para a faixa 1.000,00 a 5.000,00!"),
                                     u("Usuário não cadastrado!"), u("Atenção! É obrigatório informar o Usuário.")}));
    // Only the user added through the search remains stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO")).toInt(), 1);
}

// "Não Utiliza" hides the levels and shows "Aprovar"; "Utiliza" the opposite.
TEST_F(CreditAnalysisTest, CreditLevelsFollowTheirChoice)
{
    QList<bool> groupShown, approveShown, levelsOpen;
    onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
        AnaliseCredito& a = *tab.analiseCredito;
        // The index of the APROVAR_CREDITO column, used to check whether it is hidden.
        const int approve = a.cxGridAnaliseCredito->columnOfField(QStringLiteral("APROVAR_CREDITO"));
        // The choice '0' is checked first and '1' second, and each state is noted right after the
        // field is set.
        for (const char* choice : {"0", "1"}) {
            mainTable().fieldByName(QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA")).setValue(QString::fromLatin1(choice));
            groupShown << a.GroupBoxAlcadas->isVisible();
            approveShown << !a.cxGridAnaliseCredito->isColumnHidden(approve);
            levelsOpen << a.Qr_Alcada_Limite_Credito->isActive();
        }
    });
    EXPECT_EQ(groupShown, (QList<bool>{false, true}));
    EXPECT_EQ(approveShown, (QList<bool>{true, false}));
    // The levels query is open only while levels are used.
    EXPECT_EQ(levelsOpen, (QList<bool>{false, true}));
}

// With nothing to copy the copy says so and asks nothing; otherwise it asks, then copies.
TEST_F(CreditAnalysisTest, CreditRulesCopyNeedsSomethingToCopy)
{
    // With no levels and no company-2 permissions, there is nothing to copy.
    asSuiteOwner(QStringLiteral("DELETE FROM KORVA_VEN.ALCADA_LIMITE_CREDITO"));
    asSuiteOwner(QStringLiteral("DELETE FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = 2"));
    onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) { click(tab.analiseCredito->btnCopiarRegras); });
    EXPECT_EQ(messages, QStringList{u("Não existe parametrização para ser copiada.")});

    // A credit-limit user added through the search is copied to the company's group.
    messages.clear();
    // The search confirms its current row, adding one credit-limit user, and the queued Yes
    // answers the copy question.
    search = [&](framework::TF_PesquisaGlobalXE& d) { d.B_OK->click(); };
    answers = {platform::ui::mrYes};
    onCreditPage(*this, 2, [&](TF_ParametrosVendaDetalhe&, TabCreditoCobranca& tab) {
        click(tab.analiseCredito->btnAdicionaLimite);
        search = {};
        click(tab.analiseCredito->btnCopiarRegras);
    });
    EXPECT_EQ(messages, (QStringList{u("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?"),
                                     QStringLiteral("Copia realizada com sucesso")}));
    // The copy leaves exactly one permission row for company 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = 2")).toInt(), 1);
}

}  // namespace editor_test
