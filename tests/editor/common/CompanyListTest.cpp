// Per-company lists, on the two permission lists of the General tab: users added through
// the search and removed after the question, each change stored at once; the lists of
// another company, and of a company whose parameter row is not stored yet.

#include "CommonFixture.h"

#include "editor/commercial/geral/GeralLists.h"
#include "editor/common/CompanyList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace editor_common_test {
namespace {

using editor::CompanyList;
using editor::CompanyListSpec;
using framework::TF_PesquisaGlobalXE;

// Adds search-dialog handlers and readers of the list's query and of the stored table, shared by
// the tests below.
class CompanyListTest : public CommonTest {
public:
    // Overwritten by each search, so it reflects only the last one.
    QStringList offered;  // the users the last search listed

    // Records what the search lists, then picks the user by typing the name.
    void pickInSearch(const QString& user)
    {
        // Captures user by value, since the handler runs after this call returns. It types the
        // name and presses Return instead of clicking OK.
        onSearch = [this, user](TF_PesquisaGlobalXE& d) {
            offered = shownUsers(d);
            EXPECT_EQ(d.ComboBox1->currentText(), u("Usuário"));
            EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("Iniciado"));
            QTest::keyClicks(d.Word_Search, user);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
        };
    }
    // Records what is offered and cancels. addPermittedUser then returns false and adds nothing.
    void cancelSearch()
    {
        onSearch = [this](TF_PesquisaGlobalXE& d) {
            offered = shownUsers(d);
            d.B_Cancela->click();
        };
    }
    static QStringList shownUsers(TF_PesquisaGlobalXE& d)
    {
        QStringList users;
        // Reads column 0 of each record by index.
        for (int i = 0; i < d.cdsMain->recordCount(); ++i) users << d.cdsMain->valueAt(i, 0).toString();
        return users;
    }

    static QStringList listed(const CompanyList& list)
    {
        QStringList users;
        const Query& q = *list.query();
        const int column = q.fieldByName(QStringLiteral("USUARIO")).index();
        for (int i = 0; i < q.recordCount(); ++i) users << q.valueAt(i, column).toString();
        return users;
    }
    // Counts rows in the spec's own table, independent of the list's query. The table name is
    // spliced in; company and user are bound.
    int stored(const CompanyListSpec& spec, int company, const QString& user)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_EMPRESA = :c AND USUARIO = :u").arg(spec.table),
                      {{QStringLiteral("c"), company}, {QStringLiteral("u"), user}})
            .toInt();
    }
};

TEST_F(CompanyListTest, UsersAreAddedAndRemovedAtOnce)
{
    const QString user = QStringLiteral("JTOLEDO");
    for (const CompanyListSpec& spec : editor::geralLists()) {
        SCOPED_TRACE(spec.queryName.toStdString());
        CompanyList list(spec, &connection());
        EXPECT_EQ(list.query()->objectName(), spec.queryName);
        list.reopen(kCompany);
        // Precondition: the user must not already be listed, or the add below would prove nothing.
        ASSERT_FALSE(listed(list).contains(user));

        pickInSearch(user);
        ASSERT_TRUE(editor::addPermittedUser(list));
        EXPECT_TRUE(offered.contains(user));
        EXPECT_EQ(stored(spec, kCompany, user), 1);
        EXPECT_TRUE(listed(list).contains(user));
        // No pending updates: the add was written to the table, not cached in the query.
        EXPECT_FALSE(list.query()->updatesPending());
        ASSERT_TRUE(list.query()->locate({QStringLiteral("USUARIO")}, {user}));
        // The key column is filled once the row is stored.
        EXPECT_FALSE(list.query()->fieldByName(spec.keyColumn).isNull());

        // The search no longer offers the user; cancelling it adds nothing.
        cancelSearch();
        EXPECT_FALSE(editor::addPermittedUser(list));
        EXPECT_FALSE(offered.isEmpty());
        EXPECT_FALSE(offered.contains(user));
        EXPECT_EQ(stored(spec, kCompany, user), 1);

        // Cleared so that only the removal's question is counted.
        messages.clear();
        answers = {platform::ui::mrNo};
        ASSERT_TRUE(list.query()->locate({QStringLiteral("USUARIO")}, {user}));
        EXPECT_FALSE(list.removeCurrent());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(messages[0].kind, platform::ui::MessageKind::Warning);
        EXPECT_EQ(messages[0].buttons, platform::ui::MessageButtons::YesNo);
        EXPECT_EQ(stored(spec, kCompany, user), 1);
        EXPECT_TRUE(listed(list).contains(user));

        answers = {platform::ui::mrYes};
        ASSERT_TRUE(list.query()->locate({QStringLiteral("USUARIO")}, {user}));
        EXPECT_TRUE(list.removeCurrent());
        EXPECT_EQ(stored(spec, kCompany, user), 0);
        EXPECT_FALSE(listed(list).contains(user));
    }
    // Every queued answer was used: one No and one Yes for each list.
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(CompanyListTest, EachListAndCompanyKeepsItsOwnUsers)
{
    const QString user = QStringLiteral("JTOLEDO");
    const CompanyListSpec& removal = editor::remocaoPedidoList();
    CompanyList list(removal, &connection());
    CompanyList other(editor::cancelamentoRomaneioList(), &connection());
    list.reopen(kCompany);
    // Added directly, without the search, for kCompany only.
    list.add({{QStringLiteral("USUARIO"), user}});
    EXPECT_TRUE(listed(list).contains(user));
    other.reopen(kCompany);
    EXPECT_FALSE(listed(other).contains(user));

    // Reopening for company 1 must list exactly that company's stored rows, so the user added for
    // kCompany does not appear.
    list.reopen(1);
    EXPECT_FALSE(listed(list).contains(user));
    EXPECT_EQ(listed(list).size(),
              scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_EMPRESA = 1").arg(removal.table)).toInt());
    pickInSearch(user);
    EXPECT_TRUE(editor::addPermittedUser(list));
    EXPECT_TRUE(offered.contains(user));
    EXPECT_EQ(stored(removal, 1, user), 1);

    list.reopen(kCompany);
    // Exactly once: the add for company 1 did not add a second row for kCompany.
    EXPECT_EQ(listed(list).count(user), 1);

    // Nothing to remove: no question.
    messages.clear();
    // Never reopened, so there is no current row. removeCurrent returns false without asking
    // anything.
    CompanyList empty(removal, &connection());
    EXPECT_FALSE(empty.removeCurrent());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CompanyListTest, CompanyWithoutStoredParametersListsNothing)
{
    // MAX picks a company that exists but has no parameter row. If there is none, NULL reads as 0
    // and the ASSERT_GT below stops the test.
    const int company = scalar(QStringLiteral("SELECT MAX(CODIGO_EMPRESA) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA NOT IN "
                                              "(SELECT CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS)"))
                            .toInt();
    ASSERT_GT(company, 0);
    const QString user = QStringLiteral("JTOLEDO");
    for (const CompanyListSpec& spec : editor::geralLists()) {
        SCOPED_TRACE(spec.queryName.toStdString());
        CompanyList list(spec, &connection());
        list.reopen(company);
        list.add({{QStringLiteral("USUARIO"), user}});
        // add still stores the row for that company, yet the list's query stays empty, which is
        // what the test name states.
        EXPECT_EQ(stored(spec, company, user), 1);
        EXPECT_TRUE(list.query()->isEmpty());
    }
}

}  // namespace
}  // namespace editor_common_test
