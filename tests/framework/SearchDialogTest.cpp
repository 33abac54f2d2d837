// The global search dialog: the word search with its comparisons and case modes (on
// text and numeric columns), the one-row accept, sorting by a title, cancelling, and the hidden ROWID.

#include "FrameworkFixture.h"

#include "framework/C_PesquisaGlobal7.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace framework_test {
namespace {

using framework::pgSingle;
using framework::pgWordSearch;
using framework::TF_PesquisaGlobalXE;

// Chooses which of the three case radio buttons search() checks.
enum Mode { Maiusculas, Minusculas, Identico };

class SearchDialogTest : public FrameworkTest {
protected:
    // Each test gets a new dialog in SetUp. The loops inside one test reuse it, so each case
    // starts from what the previous Open left behind, including the search text.
    std::unique_ptr<TF_PesquisaGlobalXE> dialog;

    void SetUp() override
    {
        FrameworkTest::SetUp();
        dialog = std::make_unique<TF_PesquisaGlobalXE>(nullptr, &c);
    }

    static QString sampleSql()
    {
        // The line break matters. The generated statement is checked line by line, and the
        // expected lines keep "SELECT ..." and "  FROM ..." apart.
        return QStringLiteral("SELECT CODIGO \"Código\", NOME \"Descrição\", CIDADE \"Cidade\"\n  FROM KORVA_VEN.AMOSTRA");
    }

    // Opens the dialog on the sample rows in word-search style, sorted by code.
    QVariant open(int resultField = 1, int defaultField = 2, int defaultOperator = 3)
    {
        // The sort column " Código " is passed with spaces around it. The opened statement still
        // ends in ORDER BY "Código", so the name is trimmed.
        return dialog->Open(sampleSql(), resultField, defaultField, defaultOperator, pgWordSearch, QStringLiteral(" Código "));
    }

    // Types a search and presses Enter in the search field, as the user does.
    void search(const QString& column, const QString& comparison, Mode mode, const QString& text)
    {
        // The combo boxes are set by item text, so the column and comparison names must match the
        // dialog's items exactly.
        dialog->ComboBox1->setCurrentText(column);
        dialog->ComboBox2->setCurrentText(comparison);
        (mode == Maiusculas ? dialog->RadioMaiuscula : mode == Minusculas ? dialog->RadioMinuscula : dialog->RadioIdentico)
            ->setChecked(true);
        // The field gets focus first so the key clicks land in it. It is cleared because the
        // dialog keeps the previous search text.
        dialog->Word_Search->setFocus();
        dialog->Word_Search->clear();
        QTest::keyClicks(dialog->Word_Search, text);
        // Return in the search field runs the search, as a click on B_Localiza would.
        QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
    }

    // Codes of the rows shown, in order (the current row is kept).
    QList<int> shownCodes() const
    {
        QList<int> codes;
        // cdsMain is closed once the dialog accepts a row, so an inactive data set yields an empty
        // list rather than a read of closed data.
        platform::data::Query& q = *dialog->cdsMain;
        if (!q.isActive()) return codes;
        // Column 0 is "Código" in sampleSql. Reading by index with valueAt leaves the current row
        // where it was.
        for (int i = 0; i < q.recordCount(); ++i) codes << q.valueAt(i, 0).toInt();
        return codes;
    }

    int linesMatching(const QString& pattern) const
    {
        // Counts the lines of the generated statement that match the pattern. The tests use this
        // to prove that a condition or sort appears exactly once.
        return int(dialog->query->sqlLines().filter(QRegularExpression(pattern)).size());
    }
};

TEST_F(SearchDialogTest, ComparisonsAndCaseModesFindTheirRows)
{
    struct Case {
        QString column;
        QString comparison;
        Mode mode;
        QString text;
        QList<int> codes;
    };
    // Traced example: "Iniciado" with Maiusculas and "ana" compares the upper-cased name with
    // ANA%, which finds ANA MARIA (1) and ana paula (5). Identico with "ANA" keeps only 1. " ANA "
    // with Contendo finds all four names containing ana, so the spaces around the typed text are
    // ignored.
    const Case cases[] = {
        {QStringLiteral("Descrição"), QStringLiteral("Iniciado"), Maiusculas, QStringLiteral("ana"), {1, 5}},
        {QStringLiteral("Descrição"), QStringLiteral("Iniciado"), Identico, QStringLiteral("ANA"), {1}},
        {QStringLiteral("Descrição"), QStringLiteral("Finalizado"), Maiusculas, QStringLiteral("ana"), {3, 6}},
        {QStringLiteral("Descrição"), QStringLiteral("Contendo"), Minusculas, QStringLiteral(" ANA "), {1, 3, 5, 6}},
        {QStringLiteral("Descrição"), QStringLiteral("Contendo"), Identico, QStringLiteral("ana"), {5, 6}},
        {QStringLiteral("Descrição"), QStringLiteral("="), Identico, QStringLiteral("Mariana"), {6}},
        {QStringLiteral("Descrição"), QStringLiteral(">="), Maiusculas, QStringLiteral("d"), {4, 6}},
        {QStringLiteral("Cidade"), QStringLiteral("<"), Identico, QStringLiteral("Goiania"), {2}},
        {QStringLiteral("Cidade"), QStringLiteral("<="), Identico, QStringLiteral("Goiania"), {1, 2, 3, 6}},
        {QStringLiteral("Cidade"), QStringLiteral(">"), Minusculas, QStringLiteral("JATAI"), {4}},
        {QStringLiteral("Cidade"), QStringLiteral("<>"), Identico, QStringLiteral("Goiania"), {2, 4, 5}},
        {QStringLiteral("Cidade"), QStringLiteral("Contendo"), Maiusculas, QStringLiteral("x"), {}},
        // A numeric column: the case modes and LIKE read it as text, the identical comparisons as a number.
        {QStringLiteral("Código"), QStringLiteral("Iniciado"), Maiusculas, QStringLiteral("4"), {4}},
        {QStringLiteral("Código"), QStringLiteral("="), Maiusculas, QStringLiteral("3"), {3}},
        {QStringLiteral("Código"), QStringLiteral(">="), Minusculas, QStringLiteral("5"), {5, 6}},
        {QStringLiteral("Código"), QStringLiteral("Contendo"), Identico, QStringLiteral("2"), {2}},
        {QStringLiteral("Código"), QStringLiteral("<"), Identico, QStringLiteral("3"), {1, 2}},
    };
    for (const Case& k : cases) {
        // Tags any failure with the column, comparison and text of the case being run.
        SCOPED_TRACE((k.column + QLatin1Char(' ') + k.comparison + QLatin1Char(' ') + k.text).toStdString());
        QList<int> found;
        bool stayed = false;
        // onModal is replaced on each pass, and it refers to the current case k and the locals by
        // reference.
        onModal = [&](QDialog&) {
            search(k.column, k.comparison, k.mode, k.text);
            found = shownCodes();
            stayed = dialog->isVisible();
        };
        // With the defaults, the result is field 1, the code, of the row accepted.
        const QVariant result = open();
        EXPECT_EQ(found, k.codes);
        // Exactly one row is taken at once; otherwise the dialog waits.
        EXPECT_EQ(stayed, k.codes.size() != 1);
        // A null result means no row was accepted; the dialog stayed open until the fixture's
        // modal handling ended it.
        EXPECT_EQ(result.isNull(), k.codes.size() != 1);
        if (k.codes.size() == 1) {
            EXPECT_EQ(result.toInt(), k.codes.first());
        }
        // Each search must restore the cursor, leaving no override cursor behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(SearchDialogTest, AValueWithAQuoteIsFoundAndTheOneRowReturnedInItsOwnType)
{
    // The quote in "d'av" goes into the bound value, and upper-cased it matches D'AVILA, which is
    // code 4 and the only row. That single row is accepted at once.
    onModal = [&](QDialog&) { search(QStringLiteral("Descrição"), QStringLiteral("Contendo"), Maiusculas, QStringLiteral("d'av")); };
    const QVariant code = open(1);
    EXPECT_EQ(code.toInt(), 4);
    // The code comes back in its column's own type rather than as text.
    EXPECT_NE(code.metaType().id(), QMetaType::QString);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->cdsMain->isActive());

    // onModal still holds the same search, so reopening with result field 2 accepts the same
    // single row and returns its name.
    const QVariant name = open(2);
    EXPECT_EQ(name, QVariant(QStringLiteral("D'AVILA")));
}

TEST_F(SearchDialogTest, TheTypedValueIsBoundNeverWrittenIntoTheStatement)
{
    // The text is built to change the meaning of a condition if it were pasted into the statement.
    // Bound as a value, it simply matches no row.
    const QString typed = QStringLiteral("x' OR '1'='1");
    QList<int> found{-1};
    onModal = [&](QDialog&) {
        search(QStringLiteral("Descrição"), QStringLiteral("Contendo"), Identico, typed);
        found = shownCodes();
    };
    open();
    EXPECT_TRUE(found.isEmpty());
    EXPECT_FALSE(dialog->query->sql().contains(QStringLiteral("OR '1'")));
    // Identico compares the column as it is. The Maiusculas case in the marker test wraps the
    // column in Upper().
    EXPECT_EQ(linesMatching(QStringLiteral("^WHERE \"Descrição\" LIKE :VALOR_PESQUISA$")), 1) << dialog->query->sql().toStdString();
    // Contendo wraps the typed value in % on both sides.
    EXPECT_EQ(dialog->query->paramByName(TF_PesquisaGlobalXE::searchParamName()).value().toString(),
              QLatin1Char('%') + typed + QLatin1Char('%'));
}

TEST_F(SearchDialogTest, RepeatedSearchesAndTitleSortsKeepOneConditionAndOneSort)
{
    QList<int> afterSearches, afterSort;
    int wheres = 0, whereMarkers = 0, sorts = 0, sortMarkers = 0;
    QString lastLine;
    onModal = [&](QDialog&) {
        // This first search on Cidade must be replaced by the second one, not added to it. Only
        // one WHERE line may remain.
        search(QStringLiteral("Cidade"), QStringLiteral("Iniciado"), Maiusculas, QStringLiteral("go"));
        search(QStringLiteral("Descrição"), QStringLiteral("Contendo"), Maiusculas, QStringLiteral("ana"));
        afterSearches = shownCodes();
        // A click on the title of "Descrição".
        QHeaderView* titles = dialog->DBGrid1->horizontalHeader();
        const int column = dialog->DBGrid1->columnOfField(QStringLiteral("Descrição"));
        // Clicks 5 pixels into the header section of that column, halfway down the header, as a
        // user would click a title.
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                          QPoint(titles->sectionViewportPosition(column) + 5, titles->height() / 2));
        afterSort = shownCodes();
        wheres = linesMatching(QStringLiteral("^WHERE "));
        whereMarkers = linesMatching(QStringLiteral("Clausula WHERE"));
        sorts = linesMatching(QStringLiteral("^ORDER BY "));
        sortMarkers = linesMatching(QStringLiteral("Clausula ORDER BY"));
        lastLine = dialog->query->sqlLines().last();
    };
    open();
    EXPECT_EQ(afterSearches, (QList<int>{1, 3, 5, 6}));
    // The expected order puts upper-case names before lower-case ones, so "Mariana" comes before
    // "ana paula".
    EXPECT_EQ(afterSort, (QList<int>{1, 3, 6, 5}));  // "ANA MARIA", "CARLA ANA", "Mariana", "ana paula"
    EXPECT_EQ(wheres, 1);
    EXPECT_EQ(whereMarkers, 1);
    EXPECT_EQ(sorts, 1);
    EXPECT_EQ(sortMarkers, 1);
    // The title sort replaces the opening sort by "Código" and stays the statement's last line.
    EXPECT_EQ(lastLine, QStringLiteral("ORDER BY \"Descrição\""));
}

TEST_F(SearchDialogTest, TheConditionGoesBetweenTheMarkersAndTheSortAfterThem)
{
    QStringList opened, searched, sorted;
    onModal = [&](QDialog&) {
        opened = dialog->query->sqlLines();
        search(QStringLiteral("Descrição"), QStringLiteral("Iniciado"), Maiusculas, QStringLiteral("an"));
        searched = dialog->query->sqlLines();
        // Calls the title-click handler directly, with no mouse click.
        dialog->DBGrid1TitleClick(QStringLiteral("Cidade"));
        sorted = dialog->query->sqlLines();
    };
    open();
    // The given statement is wrapped as a subquery named PESQUISA. The WHERE and ORDER BY lines
    // can then refer to the quoted column titles, which standard SQL does not allow as aliases in
    // the same query's WHERE.
    const QStringList head{QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT CODIGO \"Código\", NOME \"Descrição\", CIDADE \"Cidade\""),
                           QStringLiteral("  FROM KORVA_VEN.AMOSTRA"), QStringLiteral(") PESQUISA")};
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QString order = QStringLiteral("/* Clausula ORDER BY */");
    const QString condition = QStringLiteral("WHERE Upper(\"Descrição\") LIKE :VALOR_PESQUISA");
    const QString byCode = QStringLiteral("ORDER BY \"Código\"");
    const QString byCity = QStringLiteral("ORDER BY \"Cidade\"");
    // The markers are present from the start. The condition goes between them and the sort goes
    // after the ORDER BY marker.
    EXPECT_EQ(opened, head + QStringList({where, order, byCode}));
    EXPECT_EQ(searched, head + QStringList({where, condition, order, byCode}));
    EXPECT_EQ(sorted, head + QStringList({where, condition, order, byCity}));
}

TEST_F(SearchDialogTest, ChoosingAndCancelling)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        QVariant result;
    };
    // With no search, all rows show sorted by code, so row index i holds code i + 1. moveTo(2)
    // gives 3, moveTo(1) gives 2 and the double click on index 4 gives 5. The three ways of
    // cancelling give null.
    const Case cases[] = {
        {"Esc", [this] { QTest::keyClick(dialog->Word_Search, Qt::Key_Escape); }, QVariant()},
        {"Cancela", [this] { dialog->B_Cancela->click(); }, QVariant()},
        {"close box", [this] { dialog->close(); }, QVariant()},
        {"OK on the current row", [this] {
             dialog->cdsMain->moveTo(2);
             dialog->B_OK->click();
         }, QVariant(3)},
        {"Enter in the grid", [this] {
             dialog->DBGrid1->setFocus();
             dialog->cdsMain->moveTo(1);
             QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
         }, QVariant(2)},
        {"double click on a row", [this] {
             platform::ui::DBGrid* g = dialog->DBGrid1;
             const QRect cell = g->visualRect(g->model()->index(4, 0));
             QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
         }, QVariant(5)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The same dialog is reopened for each case, and each case's action runs while it is
        // shown.
        onModal = [&](QDialog&) { k.act(); };
        const QVariant result = open();
        EXPECT_EQ(result.isNull(), k.result.isNull());
        if (!k.result.isNull()) {
            EXPECT_EQ(result.toInt(), k.result.toInt());
        }
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(SearchDialogTest, FocusAfterASearchThatLeavesTheDialogOpen)
{
    QWidget* withRows = nullptr;
    QWidget* withoutRows = nullptr;
    onModal = [&](QDialog&) {
        search(QStringLiteral("Descrição"), QStringLiteral("Contendo"), Maiusculas, QStringLiteral("ana"));
        // After a search that finds rows, focus moves to the grid. With no rows it stays in the
        // search field for another try.
        withRows = QApplication::focusWidget();
        search(QStringLiteral("Descrição"), QStringLiteral("Contendo"), Maiusculas, QStringLiteral("zz"));
        withoutRows = QApplication::focusWidget();
    };
    open();
    EXPECT_EQ(withRows, dialog->DBGrid1);
    EXPECT_EQ(withoutRows, dialog->Word_Search);
}

TEST_F(SearchDialogTest, OpeningPresetsTheSearchAndHidesTheRowId)
{
    QStringList columns;
    QString column, comparison, selected;
    bool hidden = false, searching = false;
    QWidget* focus = nullptr;
    onModal = [&](QDialog&) {
        for (int i = 0; i < dialog->ComboBox1->count(); ++i) columns << dialog->ComboBox1->itemText(i);
        column = dialog->ComboBox1->currentText();
        comparison = dialog->ComboBox2->currentText();
        const int rowId = dialog->DBGrid1->columnOfField(QStringLiteral("ROWID"));
        // The ROWID column must exist in the grid but be hidden.
        hidden = rowId >= 0 && dialog->DBGrid1->isColumnHidden(rowId);
        searching = !dialog->Panel1->isHidden() && !dialog->B_Localiza->isHidden() && dialog->Pesquisar1->isEnabled();
        focus = QApplication::focusWidget();
        selected = dialog->Word_Search->selectedText();
    };
    // Text set before Open is kept and selected, so typing replaces it.
    dialog->Word_Search->setText(QStringLiteral("da busca anterior"));
    // The server's row address goes by another name.
    const QString rowIdColumn = test_support::onServer() ? QStringLiteral("CTID ROWID") : QStringLiteral("ROWID");
    // Default field 3 counts the ROWID column, so it lands on NOME ("Descrição"). ComboBox1 does
    // not offer ROWID. The empty sort name leaves the rows unsorted by any chosen title.
    dialog->Open(QStringLiteral("SELECT %1, CODIGO \"Código\", NOME \"Descrição\" FROM KORVA_VEN.AMOSTRA").arg(rowIdColumn), 2, 3, 2,
                 pgWordSearch, QString());
    EXPECT_EQ(columns, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(column, QStringLiteral("Descrição"));
    EXPECT_EQ(comparison, QStringLiteral("Finalizado"));
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(searching);
    // Tag is 1 in word-search style and 0 in single style.
    EXPECT_EQ(dialog->Tag, 1);
    EXPECT_EQ(focus, dialog->Word_Search);
    EXPECT_EQ(selected, QStringLiteral("da busca anterior"));  // the previous search text, selected
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pesquisa "));
}

TEST_F(SearchDialogTest, SingleStyleOffersTheListOnly)
{
    bool panel = true, localiza = true, f3 = true;
    QWidget* focus = nullptr;
    QString sql;
    onModal = [&](QDialog&) {
        panel = !dialog->Panel1->isHidden();
        localiza = !dialog->B_Localiza->isHidden();
        f3 = dialog->Pesquisar1->isEnabled();
        focus = QApplication::focusWidget();
        // F3 is disabled in single style, so pressing it must add no WHERE line to the statement.
        QTest::keyClick(dialog->DBGrid1, Qt::Key_F3);
        sql = dialog->query->sql();
        dialog->B_OK->click();
    };
    // Result field 2 is the name. Sorted by "Descrição", the first row is ANA MARIA, and OK
    // accepts the current row.
    const QVariant first = dialog->Open(sampleSql(), 2, 1, 1, pgSingle, QStringLiteral("Descrição"));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(localiza);
    EXPECT_FALSE(f3);
    EXPECT_EQ(focus, dialog->DBGrid1);
    EXPECT_EQ(dialog->Tag, 0);
    EXPECT_FALSE(sql.contains(QStringLiteral("\nWHERE ")));
    EXPECT_EQ(first, QVariant(QStringLiteral("ANA MARIA")));  // the first by "Descrição"
}

TEST_F(SearchDialogTest, SearchButtonFollowsTheSearchText)
{
    bool empty = true, typed = false;
    onModal = [&](QDialog&) {
        dialog->Word_Search->clear();
        // B_Localiza is enabled only while the search field holds text.
        empty = dialog->B_Localiza->isEnabled();
        QTest::keyClicks(dialog->Word_Search, QStringLiteral("a"));
        typed = dialog->B_Localiza->isEnabled();
    };
    open();
    EXPECT_FALSE(empty);
    EXPECT_TRUE(typed);
}

TEST_F(SearchDialogTest, AStatementTheDatabaseRefusesFailsBeforeTheWindowShows)
{
    // Open runs the statement before showing the window, so the database error is thrown with no
    // modal window ever counted.
    EXPECT_THROW(dialog->Open(QStringLiteral("SELECT NADA FROM KORVA_VEN.NAO_EXISTE"), 1, 1, 1, pgWordSearch, QString()),
                 platform::data::DatabaseError);
    EXPECT_EQ(modalWindows, 0);
}

TEST_F(SearchDialogTest, TheTwinBehavesTheSame)
{
    // The twin has its own object name but the same controls and behaviour. "=" Identico "Mariana"
    // finds code 6 alone and accepts it at once.
    framework::TF_PesquisaGlobal7 twin(nullptr, &c);
    EXPECT_EQ(twin.objectName(), QStringLiteral("F_PesquisaGlobal7"));
    onModal = [&](QDialog&) {
        twin.ComboBox2->setCurrentText(QStringLiteral("="));
        twin.RadioIdentico->setChecked(true);
        twin.Word_Search->setText(QStringLiteral("Mariana"));
        twin.B_Localiza->click();
    };
    EXPECT_EQ(twin.Open(sampleSql(), 1, 2, 1, pgWordSearch, QString()).toInt(), 6);
}

}  // namespace
}  // namespace framework_test
