// The cost objects a ledger account allows, on the demo group's chart: the facts of an
// account found for the company whose row names it, the account that narrows the cost
// objects, the typed codes allowed and the search offered.

#include "CommonFixture.h"

#include "editor/common/AccountCostObject.h"
#include "editor/common/PostingAccount.h"

namespace editor_common_test {
namespace {

using editor::AccountScope;

// 210303: the head office's Fundeinfra account, with a cost centre and all six active
// cost objects linked; 210304: branch 3's own, linked to 1 and 5 only; 210305: a cost
// centre and no links; 410102: inactive.
TEST_F(CommonTest, AccountFactsAreReadForTheRowsCompany)
{
    const struct {
        qint64 conta;
        int company;
        AccountScope scope;
        bool found;
        int centre;
        int links;
    } cases[] = {
        {210303, 1, AccountScope::Posting, true, 1, 6},
        {210303, 2, AccountScope::Posting, true, 1, 6},  // a branch posts to the head office's chart
        {210304, 3, AccountScope::Posting, true, 1, 2},
        {210304, 2, AccountScope::Posting, false, 0, 0},  // another branch's own account
        {210305, 1, AccountScope::Posting, true, 1, 0},
        {410102, 1, AccountScope::Posting, false, 0, 0},
        {410102, 1, AccountScope::Company, true, 1, 6},
        {999999, 1, AccountScope::Company, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conta * 100 + c.company);
        const auto facts = editor::factsOfAccount(connection(), c.conta, c.company, c.scope);
        ASSERT_EQ(facts.has_value(), c.found);
        if (!facts) continue;
        EXPECT_EQ(facts->possuiCentroCusto, c.centre);
        EXPECT_EQ(facts->possuiObjetoCusto, c.links);
        EXPECT_TRUE(facts->codigoObjetoCusto.isNull());
    }
    // The save's check reads the same account for the same company.
    EXPECT_FALSE(editor::ContaContabilLancamento(connection(), 210304, 2).has_value());
    EXPECT_TRUE(editor::ContaContabilLancamento(connection(), 210304, 3).has_value());

    // A commitment's account: ICMS a Recolher (11), six links.
    const auto commitment = editor::factsOfCommitment(connection(), 1);
    ASSERT_TRUE(commitment.has_value());
    EXPECT_EQ(commitment->codigoContaContabil.toInt(), 11);
    EXPECT_EQ(commitment->possuiObjetoCusto, 6);
    EXPECT_FALSE(editor::factsOfCommitment(connection(), 7).has_value());  // no account
}

TEST_F(CommonTest, TheLinkedAccountNarrowsTheCostObjectsOnlyWithTheUnifiedChart)
{
    const auto branchOwn = editor::factsOfAccount(connection(), 210304, 3);
    const auto noLinks = editor::factsOfAccount(connection(), 210305, 1);
    EXPECT_EQ(editor::linkingAccount(branchOwn, true).toInt(), 25);
    EXPECT_TRUE(editor::linkingAccount(branchOwn, false).isNull());
    EXPECT_TRUE(editor::linkingAccount(noLinks, true).isNull());
    EXPECT_TRUE(editor::linkingAccount(std::nullopt, true).isNull());

    const struct {
        QVariant account;
        QVariant code;
        std::optional<QString> allowed;
    } cases[] = {
        {QVariant(), 2, u("Logística")},
        {QVariant(), QStringLiteral(" 5 "), u("Administrativo")},
        {QVariant(), 7, std::nullopt},  // inactive
        {QVariant(), QStringLiteral("5' OR '1'='1"), std::nullopt},
        {25, 2, std::nullopt},  // not linked to the account
        {25, 5, u("Administrativo")},
        {25, QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        EXPECT_EQ(editor::allowedCostObject(connection(), c.code, c.account), c.allowed);
    }

    // The search lists the linked ones, the account bound.
    QStringList offered;
    onSearch = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Código")).asString();
        d.B_Cancela->click();
    };
    const editor::BoundSql search =
        editor::costObjectSearch(25, u("o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\""), u("o.codigo_objeto_custo"));
    EXPECT_FALSE(search.sql.contains(QStringLiteral("25")));
    EXPECT_TRUE(editor::openWordSearch(search, 2, 2, 1).isNull());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    offered.clear();
    editor::openWordSearch(editor::costObjectSearch(QVariant(), u("o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\"")), 2, 2, 1);
    EXPECT_EQ(offered.size(), 6);
    offered.clear();
    onSearch = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(QStringLiteral("Conta")).asString();
        d.B_Cancela->click();
    };
    editor::openWordSearch(editor::postingAccountSearch(3), 2, 2, 1);
    EXPECT_TRUE(offered.contains(QStringLiteral("210304")));
    EXPECT_TRUE(offered.contains(QStringLiteral("210303")));
    EXPECT_FALSE(offered.contains(QStringLiteral("2103")));    // synthetic
    EXPECT_FALSE(offered.contains(QStringLiteral("410102")));  // inactive
    offered.clear();
    editor::openWordSearch(editor::postingAccountSearch(2), 2, 2, 1);
    EXPECT_FALSE(offered.contains(QStringLiteral("210304")));
}

}  // namespace
}  // namespace editor_common_test
