// The "Pedido" tab in the editor: its pages and dialogs as pictures, the delivery-date
// schedules driven through their box, buttons and grid, the price-table number check,
// the order-entry hour exceptions and the agent-type permissions of the general tab.

#include "EditorFixture.h"

#include "editor/commercial/geral/TabGeral.h"
#include "editor/commercial/geral/U_ParametrosVendaDetalheAgente.h"
#include "editor/commercial/pedido/TabPedido.h"
#include "editor/commercial/pedido/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "editor/common/CompanyList.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

using editor::TabPedido;

// Runs one editor session per call: it prepares data, opens the detail window of a company, and
// hands the test the window and its order tab.
class OrderTabTest : public EditorTest {
public:
    // Opens the company's row on the order tab, after the statements given, runs what the
    // user does there and leaves without saving.
    void onOrderTab(int company, const QStringList& before, const std::function<void(TF_ParametrosVendaDetalhe&, TabPedido&)>& act)
    {
        // The statements run before the list is searched, so both the search and the opened row
        // see the prepared data.
        for (const QString& sql : before) asSuiteOwner(sql);
        list->btnLocaliza->click();
        QStringList shown;
        // Runs when the detail window opens for the selected row. It switches to the order tab
        // before the test's actions, so the actions always start there.
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(e.tabPedido);
            act(e, *e.tabPedido);
            // Messages are copied before leaving because the exit question adds one more.
            // Restoring the copy afterwards leaves only what the actions produced.
            shown = messages;
            answers = {platform::ui::mrNo};
            e.B_Sair->click();
        };
        // If the row is not in the list, the assertion returns from this helper and the window
        // never opens.
        ASSERT_TRUE(select(company));
        list->btnAltera->click();
        // Drops any queued answer the exit question left unused, so later steps start with an
        // empty queue.
        answers.clear();
        messages = shown;
    }
    static QWidget* control(TF_ParametrosVendaDetalhe& e, const char* column) { return e.controlOf(QString::fromLatin1(column)); }
    static void click(QWidget* w)
    {
        // A failed assertion in this helper only returns from the helper. The calling test goes on
        // but is marked failed.
        ASSERT_NE(w, nullptr);
        // Check boxes are clicked at x 8, halfway down, where their indicator sits, instead of at
        // the widget's centre.
        if (auto* box = qobject_cast<QCheckBox*>(w)) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        else QTest::mouseClick(w, Qt::LeftButton);
    }
    // The company's schedule rows: weekday, up-to hour, days, after hour, days; region and line.
    QStringList schedule(int company, const QString& which = QStringLiteral("SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL"))
    {
        // By default the filter selects the general schedule, with neither region nor line set.
        QStringList rows;
        // The filter text is spliced into the SQL, while the company is bound as a parameter.
        QSqlQuery q = connection().exec(QStringLiteral("SELECT DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS "
                                                       "FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :c AND %1 "
                                                       "ORDER BY DIA_SEMANA")
                                            .arg(which),
                                        {{QStringLiteral("c"), company}});
        // Times are stored as fractions of a day, and multiplying by 1440 gives minutes. For
        // example, 0.75 × 1440 = 1080 minutes, shown as 18:00. The rounding absorbs floating-point
        // error.
        const auto hhmm = [](const QVariant& v) {
            const int minutes = qRound(v.toDouble() * 1440);
            return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toInt()).arg(hhmm(q.value(1))).arg(q.value(2).toInt()).arg(hhmm(q.value(3))).arg(q.value(4).toInt());
        return rows;
    }
    int scheduleRows(int company)
    {
        // Counts every schedule row of the company, general and exception rows alike.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = %1").arg(company)).toInt();
    }
};

}  // namespace

// Every page of the tab and both dialogs, written as pictures to be looked at.
TEST_F(OrderTabTest, OrderTabPictures)
{
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files, pages;
    const auto save = [&](QWidget& w, const QString& name) {
        const QString file = folder + QStringLiteral("/pedido_%1.png").arg(name);
        EXPECT_TRUE(w.grab().save(file));
        files << file;
    };
    // Every dialog opened during the actions is saved under its object name. This is how the two
    // dialog pictures checked below get their file names.
    otherWindow = [&](QDialog& d) { save(d, d.objectName()); };
    answers = {platform::ui::mrNo};
    onOrderTab(1, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R', "
                                  "CANCELAR_AUT_PEDIDOS = 1, ATIVA_HORARIO_PEDIDOS = 1, BLOQUEIA_FORMA_EXPEDICAO = 1 WHERE CODIGO_EMPRESA = 1")},
               [&](TF_ParametrosVendaDetalhe& e, TabPedido& tab) {
                   // Visits every page of the order tab and collects the tab texts, so both the
                   // order and the labels of the pages are checked.
                   for (int i = 0; i < tab.pgPedidos->count(); ++i) {
                       tab.pgPedidos->setCurrentIndex(i);
                       pages << tab.pgPedidos->tabText(i);
                       save(e, tab.pgPedidos->widget(i)->objectName());
                   }
                   // The inner page controls are moved to their second page before the outer page
                   // is shown again, so those second pages get pictures too.
                   tab.PageControlTabelaPreco->setCurrentIndex(1);
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetTabelaPreco);
                   save(e, QStringLiteral("TabSheetTabelaFilha"));
                   tab.PageControlDataEntrega->setCurrentIndex(1);
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetDataEntrega);
                   save(e, QStringLiteral("TabSheetExcecoesDataEntrega"));
                   // Opens the hour-exception dialog, which the window handler saves as a picture.
                   tab.btnAlteraExcecaoHorario->click();
                   e.PageControl1->setCurrentWidget(e.tabGeral);
                   e.tabGeral->PGC_Bottom->setCurrentIndex(2);
                   save(e, QStringLiteral("geral_permissoes"));
                   // This button is reached by its object name rather than through a member.
                   e.findChild<QToolButton*>(QStringLiteral("btnAlteraPermissaoAgente"))->click();
               });
    EXPECT_EQ(pages, (QStringList{QStringLiteral("Pedido WEB"), u("Tabela de Preço"), QStringLiteral("Custo Produto"), QStringLiteral("Sintegra"),
                                  QStringLiteral("Cancelamento Pedido"), QStringLiteral("Data Entrega"), QStringLiteral("Campanha Venda"),
                                  u("Horário Digitação"), QStringLiteral("Fechamento Pedido"), u("Forma Expedição")}));
    EXPECT_TRUE(files.contains(folder + QStringLiteral("/pedido_F_ParametrosVendaDetalheExcecoesHorario.png")));
    EXPECT_TRUE(files.contains(folder + QStringLiteral("/pedido_F_ParametrosVendaDetalheAgente.png")));
    // A non-zero size shows that each listed file was actually written.
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// Turning the validation on gives a company without a schedule the general one; its
// cut-off time and days typed in the grid carry the after-values with them.
TEST_F(OrderTabTest, ActivationCreatesTheGeneralScheduleAndAfterValuesFollow)
{
    QString shownAfter;
    // Deleting the company's schedules and switching validation off makes the tick start from
    // nothing.
    onOrderTab(2,
               {QStringLiteral("DELETE FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 2"),
                QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 2")},
               [&](TF_ParametrosVendaDetalhe& e, TabPedido& tab) {
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetDataEntrega);
                   // The schedule is checked inside the actions, before leaving without saving, so
                   // the rows must be written as soon as the box is ticked.
                   click(control(e, "VALIDAR_DATA_ENTREGA_PEDIDO"));
                   EXPECT_EQ(schedule(2), (QStringList{"1 17:00 1 17:00 2", "2 17:00 1 17:00 2", "3 17:00 1 17:00 2", "4 17:00 1 17:00 2",
                                                      "5 17:00 1 17:00 2", "6 17:00 1 17:00 2", "7 11:00 2 11:00 3"}));
                   platform::ui::DBGrid* grid = tab.cxGridDataEntrega;
                   ASSERT_EQ(grid->model()->rowCount(), 7);
                   // Monday: 18:30 and Tab, 4 and Enter.
                   grid->setFocus();
                   // Row 1 is the second weekday and column 1 its up-to hour. F2 opens the cell's
                   // editor.
                   grid->setCurrentIndex(grid->model()->index(1, 1));
                   QTest::keyClick(grid, Qt::Key_F2);
                   QWidget* cell = QApplication::focusWidget();
                   ASSERT_NE(qobject_cast<QLineEdit*>(cell), nullptr);
                   QTest::keyClick(cell, Qt::Key_Home);
                   // Typed after Home, the digits 1830 become 18:30 in the cell.
                   QTest::keyClicks(cell, QStringLiteral("1830"));
                   // Tab commits the hour and moves the editor to the days cell next to it.
                   QTest::keyClick(cell, Qt::Key_Tab);
                   cell = QApplication::focusWidget();
                   ASSERT_NE(qobject_cast<QLineEdit*>(cell), nullptr);
                   // Ctrl+A selects the old number of days, so the typed 4 replaces it, and Enter
                   // commits.
                   QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
                   QTest::keyClicks(cell, QStringLiteral("4"));
                   QTest::keyClick(cell, Qt::Key_Return);
                   // Column 3 is the after hour. It is read from the grid to show that the
                   // displayed row followed the edit, not only the table.
                   shownAfter = grid->model()->index(1, 3).data().toString();
               });
    // The after hour copies the new cut-off and the after days stay one above the up-to days.
    // Before the edit the row was 17:00 1 / 17:00 2; after it, 18:30 4 gives 18:30 5.
    EXPECT_EQ(schedule(2).value(1), QStringLiteral("2 18:30 4 18:30 5"));
    EXPECT_EQ(shownAfter, QStringLiteral("18:30"));
    // Neither the tick nor the edits may raise any message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// A cut-off time beyond the day is refused in its cell and the row keeps its time.
TEST_F(OrderTabTest, InvalidCutOffTimeIsRefusedInItsCell)
{
    onOrderTab(2, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = 1 WHERE CODIGO_EMPRESA = 2")},
               [&](TF_ParametrosVendaDetalhe&, TabPedido& tab) {
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetDataEntrega);
                   platform::ui::DBGrid* grid = tab.cxGridDataEntrega;
                   grid->setFocus();
                   grid->setCurrentIndex(grid->model()->index(0, 1));
                   QTest::keyClick(grid, Qt::Key_F2);
                   QWidget* cell = QApplication::focusWidget();
                   QTest::keyClick(cell, Qt::Key_Home);
                   // 2500 reads as 25:00, past the end of the day. Tab tries to leave the cell and
                   // triggers the check.
                   QTest::keyClicks(cell, QStringLiteral("2500"));
                   QTest::keyClick(cell, Qt::Key_Tab);
               });
    EXPECT_EQ(messages, QStringList{u("Atenção! Hora Inválida. Por favor verifique.")});
    // The first row keeps its stored 17:00 after the refusal.
    EXPECT_EQ(schedule(2).value(0), QStringLiteral("1 17:00 1 17:00 2"));
}

// While region exceptions exist their kind cannot change; removing the last one frees it,
// and adding one locks it again.
TEST_F(OrderTabTest, ExceptionKindIsLockedWhileExceptionsExist)
{
    QList<bool> kindEnabled;
    QStringList tabs;
    // The search accepts its current row, which supplies the region of the exception added below.
    search = [](framework::TF_PesquisaGlobalXE& d) { d.B_OK->click(); };
    onOrderTab(1, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R' "
                                  "WHERE CODIGO_EMPRESA = 1")},
               [&](TF_ParametrosVendaDetalhe& e, TabPedido& tab) {
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetDataEntrega);
                   QWidget* kind = control(e, "TIPO_VALIDACAO_DATA_ENTREGA");
                   // First reading, with region exceptions present: the kind is expected to be
                   // locked.
                   kindEnabled << kind->isEnabled();
                   // Index 1 is the first exception tab, after the general one. The queued Yes
                   // confirms its removal.
                   tab.TabControlDataEntrega->setCurrentIndex(1);
                   answers = {platform::ui::mrYes};
                   click(tab.btnExcluiExcecaoDataEntrega);
                   kindEnabled << kind->isEnabled();
                   // After the removal only the general tab remains, hence a count of 1, and 2
                   // once one is added.
                   tabs << QString::number(tab.TabControlDataEntrega->count());
                   click(tab.btnAdicionaExcecaoDataEntrega);
                   kindEnabled << kind->isEnabled();
                   tabs << QString::number(tab.TabControlDataEntrega->count());
               });
    EXPECT_EQ(kindEnabled, (QList<bool>{false, true, false}));
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.first().startsWith(u("Deseja excluir a Exceção por Região Venda ("))) << messages.first().toStdString();
    // The new exception starts as a copy of the general schedule.
    EXPECT_EQ(schedule(1, QStringLiteral("SEQUENCIAL_REGIAO_VENDA IS NOT NULL")), schedule(1));
}

// Answering No to the removal of every schedule returns only the box: the other changes
// of the row stay, and so do the schedules.
TEST_F(OrderTabTest, NoToTheRemovalKeepsTheOtherEdits)
{
    QVariant limit, active;
    onOrderTab(2, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = 1, PERCENTUAL_LIMITE_TROCA = 2 WHERE CODIGO_EMPRESA = 2")},
               [&](TF_ParametrosVendaDetalhe& e, TabPedido& tab) {
                   // An unrelated field is changed first, to see whether refusing the removal
                   // undoes more than the box.
                   e.MainTable->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).setValue(7.5);
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetDataEntrega);
                   answers = {platform::ui::mrNo};
                   // Unticking asks whether to remove all delivery-date settings, and No is the
                   // queued answer.
                   click(control(e, "VALIDAR_DATA_ENTREGA_PEDIDO"));
                   // Both values are read inside the actions, before the window is left without
                   // saving.
                   limit = e.MainTable->fieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).value();
                   active = e.MainTable->fieldByName(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO")).value();
               });
    EXPECT_EQ(messages, QStringList{u("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?")});
    EXPECT_DOUBLE_EQ(limit.toDouble(), 7.5);
    EXPECT_EQ(active.toInt(), 1);
    // Seven rows remain, one per weekday, so the refused removal deleted nothing.
    EXPECT_EQ(scheduleRows(2), 7);
}

// Price tables sharing their number refuse the filter's new state, listing them.
TEST_F(OrderTabTest, PriceTableDuplicatesRefuseTheFilter)
{
    // Each case starts from the opposite filter state and places the second duplicate so that the
    // click would clash. Switching the filter on clashes when both tables are in company 2.
    // Switching it off clashes when the other table is in company 3.
    const struct {
        const char* name;
        int filterBefore;
        const char* otherCompany;
        const char* closing;
    } cases[] = {
        {"on, same company", 0, "2", "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar Tabela de Preço por Empresa\"."},
        {"off, other company", 1, "3", "Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de Preço por Empresa\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int filterAfter = -1;
        onOrderTab(2,
                   {QStringLiteral("DELETE FROM KORVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = 9901"),
                    QStringLiteral("INSERT INTO KORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                                   "VALUES (99901, 9901, 'Tabela Dupla A', 2, 1)"),
                    QStringLiteral("INSERT INTO KORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                                   "VALUES (99902, 9901, 'Tabela Dupla B', %1, 1)")
                        .arg(QString::fromLatin1(c.otherCompany)),
                    QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = %1 WHERE CODIGO_EMPRESA = 2").arg(c.filterBefore)},
                   [&](TF_ParametrosVendaDetalhe& e, TabPedido& tab) {
                       tab.pgPedidos->setCurrentWidget(tab.TabSheetTabelaPreco);
                       QWidget* box = control(e, "TABELA_PRECO_DESCENTRALIZADA");
                       box->setFocus();
                       click(box);
                       filterAfter = e.MainTable->fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInt();
                   });
        ASSERT_EQ(messages.size(), 1);
        // The message separates its entries with \r and marks each listed table with "-> ".
        EXPECT_TRUE(messages[0].startsWith(u("As Tabelas à seguir estão com número idênticos:\r-> "))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(u("\r-> 9901 - Tabela Dupla A\r-> 9901 - Tabela Dupla B\r"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(u(c.closing))) << messages[0].toStdString();
        // The refused click leaves the field at the value it had before the case.
        EXPECT_EQ(filterAfter, c.filterBefore);
        // Cleared so that the next case's single message is counted on its own.
        messages.clear();
    }
}

// With the hour rule on, an exception without times, or with inverted or equal ones, is
// refused in that order; only the time of day counts.
TEST_F(OrderTabTest, HourExceptionsAreRefusedInOrder)
{
    // Both times are combined with different dates. The equal case pairs two 8:00 values from
    // different days and is still refused, while the last case is accepted although its end lies
    // on an earlier date than its start.
    const QDateTime eight(QDate(2024, 5, 2), QTime(8, 0)), nine(QDate(2020, 1, 1), QTime(9, 0));
    const struct {
        const char* name;
        QVariant first, last;
        const char* message;  // null: stored
    } cases[] = {
        {"no start", QVariant(), nine, "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor verifique!"},
        {"no end", eight, QVariant(), "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor verifique!"},
        {"inverted", nine, eight, "Hora inicial não pode ser maior que hora final. Por favor verifique!"},
        {"equal", eight, QDateTime(QDate(2021, 3, 3), QTime(8, 0)), "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
        {"earlier date, later time", eight, nine, nullptr},
    };
    // The exception rows of the chosen user are deleted once, before the loop. Only the last case
    // stores a row, so the earlier cases each count 0.
    const QString employee = scalar(QStringLiteral("SELECT MAX(USERNAME) FROM KORVA_RH.FUNCIONARIO")).toString();
    ASSERT_FALSE(employee.isEmpty());
    // The user name is spliced into the SQL text, as in the count query below.
    asSuiteOwner(QStringLiteral("DELETE FROM KORVA_VEN.USUARIO_EXCECAO_HORARIO WHERE USUARIO = '%1'").arg(employee));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        // Each case fills the dialog's user and both times, then saves. Any refusal arrives as a
        // message, which is checked after the window closes.
        otherWindow = [&](QDialog& d) {
            auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheExcecoesHorario*>(&d);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            Query& q = *dialog->MainTable;
            q.fieldByName(QStringLiteral("USUARIO")).setValue(employee);
            q.fieldByName(QStringLiteral("HORARIO_INICIAL")).setValue(c.first);
            q.fieldByName(QStringLiteral("HORARIO_FINAL")).setValue(c.last);
            dialog->B_Grava->click();
        };
        // Switching the hour rule on is what makes missing, inverted or equal times refusable.
        onOrderTab(2, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVA_HORARIO_PEDIDOS = 1 WHERE CODIGO_EMPRESA = 2")},
                   [&](TF_ParametrosVendaDetalhe&, TabPedido& tab) {
                       tab.pgPedidos->setCurrentWidget(tab.TabSheetHorarioDigitacao);
                       click(tab.btnIncluiExcecaoHorario);
                   });
        EXPECT_EQ(title, u("Detalhe Exceções"));
        // The stored row count tells a refused save apart from an accepted one, independently of
        // the messages.
        const int stored = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.USUARIO_EXCECAO_HORARIO WHERE USUARIO = '%1'").arg(employee)).toInt();
        if (c.message) {
            EXPECT_EQ(messages, QStringList{u(c.message)});
            EXPECT_EQ(stored, 0);
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(stored, 1);
        }
        messages.clear();
    }
}

// The agent-type permissions: a user's eight flags chosen in their dialog are stored, shown
// as "Sim" and "Não", and the row says the company restricts agent types.
TEST_F(OrderTabTest, AgentDialogStoresTheEightFlags)
{
    const QString flags[] = {QStringLiteral("GERENTE"), QStringLiteral("SUPERVISOR"), QStringLiteral("VENDEDOR"), QStringLiteral("REPRESENTANTE"),
                             QStringLiteral("REVENDA"), QStringLiteral("SUPLENTE"), QStringLiteral("PROMOTOR"), QStringLiteral("DEMONSTRADOR")};
    // Removes earlier permissions of parameter 2, so the single row read back below is the one
    // this test adds.
    asSuiteOwner(QStringLiteral("DELETE FROM KORVA_VEN.PERMISSAO_TIPO_AGENTE WHERE ID_PARAMETRO = 2"));
    list->btnLocaliza->click();
    QString offered, shown;
    QVariant visibility;
    // The user search lists every offered name, then locates and accepts the expected user.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered += d.cdsMain->fieldByName(QStringLiteral("UserName")).asString() + QLatin1Char(' ');
        d.cdsMain->locate({QStringLiteral("UserName")}, {QStringLiteral("JTOLEDO")});
        d.B_OK->click();
    };
    otherWindow = [&](QDialog& d) {
        auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheAgente*>(&d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), u("Detalhes Permissões Agentes"));
        // The lookup's search button opens the search dialog handled above, which fills in the
        // user.
        dialog->lkpUsuario->searchButton()->click();
        // Gerente, Vendedor, Revenda and Promotor.
        for (int i = 0; i < 8; i += 2) click(dialog->agentTypes[i]);
        dialog->B_Grava->click();
    };
    // The detail window is driven directly here because the permissions sit on the general tab,
    // not on the order tab.
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.tabGeral->PGC_Bottom->setCurrentIndex(2);
        click(e.findChild<QToolButton*>(QStringLiteral("btnIncluiPermissaoAgente")));
        QStringList texts;
        // Reads every column of the grid's first row as text: the user followed by eight yes/no
        // values.
        for (int c = 0; c < e.tabGeral->cxGridPermissaoAgente->gridColumnCount(); ++c)
            texts << e.tabGeral->cxGridPermissaoAgente->model()->index(0, c).data().toString();
        shown = texts.join(QLatin1Char(' '));
        // Read before leaving, to show that adding a permission set this field on the row.
        visibility = e.MainTable->fieldByName(QStringLiteral("VISUALIZAR_TIPO_AGENTE")).value();
        answers = {platform::ui::mrNo};
        e.B_Sair->click();
    };
    ASSERT_TRUE(select(2));
    list->btnAltera->click();
    EXPECT_TRUE(offered.contains(QStringLiteral("JTOLEDO"))) << offered.toStdString();
    QStringList storedFlags;
    QSqlQuery q = connection().exec(QStringLiteral("SELECT USUARIO, GERENTE, SUPERVISOR, VENDEDOR, REPRESENTANTE, REVENDA, SUPLENTE, PROMOTOR, "
                                                   "DEMONSTRADOR FROM KORVA_VEN.PERMISSAO_TIPO_AGENTE WHERE ID_PARAMETRO = 2"));
    ASSERT_TRUE(q.next());
    // Nine columns: the user, then the eight flags in the order of the array above.
    for (int i = 0; i < 9; ++i) storedFlags << q.value(i).toString();
    EXPECT_EQ(storedFlags.join(QLatin1Char(' ')), QStringLiteral("JTOLEDO 1 0 1 0 1 0 1 0"));
    EXPECT_EQ(shown, u("JTOLEDO Sim Não Sim Não Sim Não Sim Não"));
    EXPECT_EQ(visibility.toInt(), 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The agent exceptions: the search offers only agents without one; a new one starts with 0
// days and is stored at once, and so are the days typed in the grid.
TEST_F(OrderTabTest, AgentExceptionsAreOfferedOnceAndStoredAtOnce)
{
    QStringList offered;
    // Records every offered agent code, then returns to the first one and accepts it, so the first
    // code is the one added.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Código")).asString();
        d.cdsMain->first();
        d.B_OK->click();
    };
    QStringList before;
    // The existing exceptions are collected before the click, so the test can check that none of
    // them is offered again.
    for (QSqlQuery q = connection().exec(QStringLiteral("SELECT CODIGO_REPRESENTANTE FROM KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN WHERE CODIGO_EMPRESA = 1"));
         q.next();)
        before << q.value(0).toString();
    onOrderTab(1, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 1 WHERE CODIGO_EMPRESA = 1")},
               [&](TF_ParametrosVendaDetalhe&, TabPedido& tab) {
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetCancelamentoPedido);
                   click(tab.btnAdicionaExcecaoAgente);
               });
    ASSERT_FALSE(before.isEmpty());
    for (const QString& agent : before) EXPECT_FALSE(offered.contains(agent)) << agent.toStdString();
    ASSERT_FALSE(offered.isEmpty());
    // Read after the window was left without saving, so a row with 0 days shows the new exception
    // was stored at once.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DIAS_CANCELAMENTO FROM KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN WHERE CODIGO_EMPRESA = 1 "
                                    "AND CODIGO_REPRESENTANTE = %1")
                         .arg(offered.first()))
                  .toInt(),
              0);
}

// "Horário da Execução" refuses an hour beyond the day and keeps the job's hour.
TEST_F(OrderTabTest, CancellationHourRefusesAnInvalidHour)
{
    QVariant hour;
    // The job hour starts at 0.25 in the stored fraction-of-day form, so an unchanged value can be
    // compared exactly.
    onOrderTab(2, {QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25 WHERE CODIGO_EMPRESA = 2")},
               [&](TF_ParametrosVendaDetalhe& e, TabPedido& tab) {
                   tab.pgPedidos->setCurrentWidget(tab.TabSheetCancelamentoPedido);
                   QWidget* edit = control(e, "HR_EXECUCAO_JOB_CANCEL_PEDIDO");
                   edit->setFocus();
                   QTest::keyClick(edit, Qt::Key_Home);
                   // 2590 reads as 25:90, so both the hours and the minutes are out of range.
                   QTest::keyClicks(edit, QStringLiteral("2590"));
                   QTest::keyClick(edit, Qt::Key_Tab);
                   hour = e.MainTable->fieldByName(QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO")).value();
               });
    EXPECT_EQ(messages, QStringList{u("Atenção! Hora Inválida. Por favor verifique.")});
    // The field still holds 0.25 after the refusal.
    EXPECT_DOUBLE_EQ(hour.toDouble(), 0.25);
}

}  // namespace editor_test
