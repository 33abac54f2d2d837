// The record editor: saving, closing, deleting, the exit check before a save,
// the read-only pass and re-sorting by a title.

#include "FrameworkFixture.h"
#include "SampleWindows.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"

#include <QRegularExpression>
#include <QTest>

namespace framework_test {
namespace {

using framework::MenuItem;
using framework::SpeedButton;
using platform::data::DataSetState;
using platform::data::Query;
using platform::data::RowStatus;
using platform::ui::MessageButtons;
using platform::ui::MessageKind;

class DetailGridTest : public FrameworkTest {
protected:
    // Six demo rows at the start, as the counts further down show; each test gets a freshly opened
    // list.
    std::unique_ptr<SampleList> list;
    std::unique_ptr<SampleEditor> editor;

    void SetUp() override
    {
        FrameworkTest::SetUp();
        list = std::make_unique<SampleList>(&c);
        list->MainTable->open();
        // The editor works on the list's data source; TearDown destroys it before the list for
        // that reason.
        editor = std::make_unique<SampleEditor>(list->dsMainTable, &c, list.get());
    }

    void TearDown() override
    {
        editor.reset();
        list.reset();
        FrameworkTest::TearDown();
    }

    Query& table() { return *list->MainTable; }

    // Types into an edit that has the focus, replacing its text, without leaving it.
    static void typeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
    }

    // An ASSERT here returns only from moveTo; the calling test continues on whatever row is
    // current.
    void moveTo(int code) { ASSERT_TRUE(table().locate({QStringLiteral("CODIGO")}, {code})); }
};

// Yes saves and closes, No discards and closes, Cancel keeps the window open with the row still in
// Edit and the typed name in it.
TEST_F(DetailGridTest, CloseQuestionWithItsThreeAnswers)
{
    struct Case {
        int answer;
        bool staysOpen;
        QString stored;
        DataSetState stateAfterClose;
    };
    const Case cases[] = {
        {platform::ui::mrYes, false, QStringLiteral("ANA NOVA"), DataSetState::Browse},
        {platform::ui::mrNo, false, QStringLiteral("ANA MARIA"), DataSetState::Browse},
        {platform::ui::mrCancel, true, QStringLiteral("ANA MARIA"), DataSetState::Edit},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        // Restores the name each round, since the Yes round stores the new one.
        c.exec(QStringLiteral("UPDATE KORVA_VEN.AMOSTRA SET NOME = 'ANA MARIA' WHERE CODIGO = 1"));
        list->btnLocalizaClick();
        messages.clear();
        editor->exitRuns = 0;
        moveTo(1);
        answers = {k.answer};
        bool open = false;
        DataSetState state = DataSetState::Inactive;
        QString inRow;
        // Runs while the editor is shown modally by AlteraRegistro; the state is read right after
        // the close attempt.
        onModal = [&](QDialog&) {
            typeInto(editor->edNome, QStringLiteral("ANA NOVA"));
            editor->close();  // the close box, with the focus still in the field
            open = editor->isVisible();
            state = table().state();
            inRow = table().fieldByName(QStringLiteral("NOME")).asString();
        };
        editor->AlteraRegistro(table());

        // The exit check saw the typed text, so it ran before the question was asked.
        EXPECT_EQ(editor->exitRuns, 1);  // the field's exit check ran before the question
        EXPECT_EQ(editor->nameAtExit, QStringLiteral("ANA NOVA"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(messages[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(open, k.staysOpen);
        EXPECT_EQ(state, k.stateAfterClose);
        if (k.staysOpen) {
            EXPECT_EQ(inRow, QStringLiteral("ANA NOVA"));
        }
        EXPECT_EQ(storedName(1), k.stored);
        // No answer leaves a transaction open.
        EXPECT_FALSE(c.inTransaction());
    }
}

TEST_F(DetailGridTest, SaveRunsTheExitCheckOfTheFocusedFieldOnce)
{
    moveTo(2);
    onModal = [&](QDialog&) {
        typeInto(editor->edNome, QStringLiteral("Bruno A."));
        // The save itself must run the focused field's exit check, since no focus change would
        // trigger it.
        editor->B_Grava->click();  // a speed button takes no focus: the field still has it
    };
    editor->AlteraRegistro(table());
    EXPECT_EQ(editor->exitRuns, 1);
    EXPECT_EQ(editor->nameAtExit, QStringLiteral("Bruno A."));
    EXPECT_EQ(storedName(2), QStringLiteral("Bruno A."));
    EXPECT_TRUE(messages.isEmpty());  // saved and closed without a question
    EXPECT_FALSE(editor->isVisible());
    // The exit handler swapped out during the save is back on the edit afterwards.
    EXPECT_TRUE(bool(editor->edNome->onExit));  // the handler was given back
    EXPECT_EQ(table().state(), DataSetState::Browse);
    EXPECT_FALSE(table().updatesPending());
}

TEST_F(DetailGridTest, AnExitCheckThatRefusesStopsTheSaveAndKeepsTheFocus)
{
    moveTo(2);
    bool open = false;
    QWidget* focusAfter = nullptr;
    DataSetState state = DataSetState::Inactive;
    onModal = [&](QDialog&) {
        typeInto(editor->edNome, QStringLiteral("RECUSADO"));
        editor->B_Grava->click();
        open = editor->isVisible();
        focusAfter = QApplication::focusWidget();
        state = table().state();
        // Queued now, this answer goes to the close question that follows the refused save.
        answers = {platform::ui::mrNo};  // then the user gives up
    };
    editor->AlteraRegistro(table());
    EXPECT_TRUE(open);
    EXPECT_EQ(focusAfter, editor->edNome);
    EXPECT_EQ(state, DataSetState::Edit);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Nome recusado.")});
    EXPECT_EQ(editor->exitRuns, 1);
    EXPECT_TRUE(bool(editor->edNome->onExit));
    // The refused save stored nothing, so row 2 keeps its demo name.
    EXPECT_EQ(storedName(2), QStringLiteral("Bruno Alves"));
}

TEST_F(DetailGridTest, ARefusedSaveRollsBackAndLeavesTheRowInEditing)
{
    moveTo(3);
    bool open = false;
    DataSetState state = DataSetState::Inactive;
    QString nameInRow;
    bool inTransaction = true;
    onModal = [&](QDialog&) {
        // The database rejects this name when the save is applied.
        typeInto(editor->edNome, QStringLiteral("PROIBIDO"));  // the database refuses this name
        typeInto(editor->edCidade, QStringLiteral("Itumbiara"));
        editor->B_Grava->click();
        open = editor->isVisible();
        state = table().state();
        nameInRow = table().fieldByName(QStringLiteral("NOME")).asString();
        inTransaction = c.inTransaction();
        // Corrected, the next save goes through.
        typeInto(editor->edNome, QStringLiteral("Carla Ana"));
        editor->B_Grava->click();
    };
    editor->AlteraRegistro(table());
    EXPECT_TRUE(open);
    EXPECT_EQ(state, DataSetState::Edit);
    EXPECT_EQ(nameInRow, QStringLiteral("PROIBIDO"));  // the user's values stay
    // The refused save rolled back and left no transaction, yet the row stayed in Edit with both
    // typed values.
    EXPECT_FALSE(inTransaction);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_EQ(messages[0].text, QStringLiteral("nome proibido"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(storedName(3), QStringLiteral("Carla Ana"));
    // The city typed before the refused save survived it and was stored by the second save.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT CIDADE FROM KORVA_VEN.AMOSTRA WHERE CODIGO = 3")).toString(),
              QStringLiteral("Itumbiara"));
}

// Key 4 already exists, so the first save fails and the row stays Inserted in Edit. After changing
// the key to 7 the next save inserts it: 6 rows plus 1 gives 7, and row 4 is untouched.
TEST_F(DetailGridTest, ARefusedNewRowStaysNewAndTheNextSaveInsertsIt)
{
    RowStatus status = RowStatus::Unmodified;
    DataSetState state = DataSetState::Inactive;
    onModal = [&](QDialog&) {
        typeInto(editor->edCodigo, QStringLiteral("4"));  // the key exists already
        typeInto(editor->edNome, QStringLiteral("Nova"));
        editor->B_Grava->click();
        state = table().state();
        status = table().rowStatus();
        typeInto(editor->edCodigo, QStringLiteral("7"));
        editor->B_Grava->click();
    };
    editor->NovoRegistro(table());
    EXPECT_EQ(state, DataSetState::Edit);
    EXPECT_EQ(status, RowStatus::Inserted);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_EQ(storedName(7), QStringLiteral("Nova"));
    EXPECT_EQ(storedName(4), QStringLiteral("D'AVILA"));
    EXPECT_EQ(storedRows(), 7);
}

TEST_F(DetailGridTest, DeletingWithAndWithoutAsking)
{
    struct Case {
        bool ask;
        // The answer used when no question is asked.
        int retorno;
        int answer;
        bool deleted;
    };
    const Case cases[] = {
        {false, platform::ui::mrYes, 0, true},
        {false, platform::ui::mrNo, 0, false},
        {true, 0, platform::ui::mrYes, true},
        {true, platform::ui::mrYes, platform::ui::mrNo, false},
    };
    // Incremented per case, so each case works on its own row, codes 1 to 4.
    int code = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(code);
        messages.clear();
        if (k.ask) answers = {k.answer};
        moveTo(code);
        const int rows = table().recordCount();
        editor->ExcluiRegistro(table(), k.ask, k.retorno);
        EXPECT_EQ(messages.size(), k.ask ? 1 : 0);
        if (k.ask) {
            EXPECT_EQ(messages[0].text, QStringLiteral("Deseja excluir registro?"));
            EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(storedName(code).isNull(), k.deleted);
        EXPECT_EQ(table().recordCount(), k.deleted ? rows - 1 : rows);
        // Whether deleted or kept, nothing is left pending.
        EXPECT_FALSE(table().updatesPending());
        ++code;
    }
    EXPECT_EQ(modalWindows, 0);  // the window is never shown
}

TEST_F(DetailGridTest, ADeletionTheDatabaseRefusesRollsBackAndRestoresTheRow)
{
    // A database rule refuses deleting row 4 with this message.
    refuseRows(QStringLiteral("AMOSTRA_PROTEGIDA"), {QStringLiteral("DELETE")}, QStringLiteral("OLD.CODIGO = 4"),
               QStringLiteral("registro protegido"));
    moveTo(4);
    EXPECT_THROW(editor->ExcluiRegistro(table(), false, platform::ui::mrYes), platform::data::DatabaseError);
    EXPECT_FALSE(c.inTransaction());
    // The row is back: 6 rows with row 4 current, and nothing pending.
    EXPECT_EQ(table().recordCount(), 6);
    EXPECT_EQ(table().fieldByName(QStringLiteral("CODIGO")).asInt(), 4);
    EXPECT_FALSE(table().updatesPending());
    EXPECT_EQ(storedName(4), QStringLiteral("D'AVILA"));
}

TEST_F(DetailGridTest, ReadOnlyPassForAUserWhoMayNotChange)
{
    // Update only is forbidden, so the editor opens as a read-only pass.
    restrict(0, 1, 0);
    moveTo(5);
    QStringList usable;  // commands still usable while shown
    bool gridReadOnly = false;
    bool editUsable = false;
    onModal = [&](QDialog& w) {
        for (SpeedButton* b : w.findChildren<SpeedButton*>())
            if (b->isEnabled()) usable << b->objectName();
        for (MenuItem* m : w.findChildren<MenuItem*>())
            if (m->isEnabled()) usable << m->objectName();
        gridReadOnly = editor->gridAmostras->isReadOnly();
        editUsable = editor->edNome->isEnabled();
        typeInto(editor->edNome, QStringLiteral("mudou"));
        editor->close();
    };
    editor->AlteraRegistro(table());
    EXPECT_TRUE(editor->NO_Update);
    // Only the close button and its menu item stay usable. The grid is read-only, but the name
    // edit stays enabled and typing into it is later discarded.
    EXPECT_EQ(usable, (QStringList{QStringLiteral("B_Sair"), QStringLiteral("Sair1")}));
    EXPECT_TRUE(gridReadOnly);
    EXPECT_TRUE(editUsable);
    // 3 speed buttons, 6 menu items (the separator too) and the grid, after slot 0.
    EXPECT_EQ(editor->SavedObjectsCount, 1 + 3 + 6 + 1);
    EXPECT_TRUE(messages.isEmpty());  // closing asks nothing
    EXPECT_FALSE(editor->isVisible());
    // Closing cancelled the edit without asking, and the stored name is unchanged.
    EXPECT_EQ(table().state(), DataSetState::Browse);  // the edit was cancelled
    EXPECT_EQ(storedName(5), QStringLiteral("ana paula"));

    // A later new row on the same window gives every control its state back.
    restrict(0, 0, 0);
    bool restored = false;
    onModal = [&](QDialog&) {
        restored = editor->B_Grava->isEnabled() && editor->B_Novo->isEnabled() && editor->Grava1->isEnabled()
                   && editor->Adiciona1->isEnabled() && !editor->btnDuplica->isEnabled()
                   && !editor->gridAmostras->isReadOnly() && QApplication::focusWidget() == editor->edNome;
    };
    // The same window, now unrestricted, re-enables every saved control and clears the saved list.
    // Duplicate stays disabled for a new row, and the focus starts in the name edit.
    editor->NovoRegistro(table());
    EXPECT_TRUE(restored);
    EXPECT_EQ(editor->SavedObjectsCount, 0);
    EXPECT_TRUE(messages.isEmpty());  // an untouched new row closes without a question
    // The untouched new row was discarded, so there are still 6 rows.
    EXPECT_EQ(table().recordCount(), 6);
}

// Saving and new-row commands are off only while the viewing pass is shown and are enabled again
// afterwards.
TEST_F(DetailGridTest, LookingDisablesSavingOnlyWhileShown)
{
    moveTo(1);
    bool saving = true;
    onModal = [&](QDialog&) {
        saving = editor->B_Grava->isEnabled() || editor->B_Novo->isEnabled() || editor->Grava1->isEnabled()
                 || editor->Novo1->isEnabled();
        editor->close();
    };
    editor->ConsultaRegistro(table());
    EXPECT_FALSE(saving);
    EXPECT_TRUE(editor->B_Grava->isEnabled());
    EXPECT_TRUE(editor->Novo1->isEnabled());
    EXPECT_EQ(table().state(), DataSetState::Browse);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DetailGridTest, ChangingAnEmptyListStartsANewRow)
{
    list->MainTable->setSql(SampleList::mainSql().replace(QStringLiteral("/* Clausula WHERE */"),
                                                          QStringLiteral("/* Clausula WHERE */\nWHERE 1 = 0")));
    list->MainTable->open();
    DataSetState state = DataSetState::Inactive;
    onModal = [&](QDialog&) { state = table().state(); };
    // With no row to change, AlteraRegistro starts an insert, and the table is back in Browse
    // after the window closes.
    editor->AlteraRegistro(table());
    EXPECT_EQ(state, DataSetState::Insert);
    EXPECT_EQ(table().state(), DataSetState::Browse);
}

// Three title clicks, two through the list grid and one through the editor's own grid, leave a
// single ORDER BY on CIDADE as the last line. Each marker survives once, with or without markers
// in the original statement.
TEST_F(DetailGridTest, TitleClicksLeaveOneSortOnTheLastColumn)
{
    struct Case {
        const char* name;
        QString sql;
    };
    const Case cases[] = {
        {"with markers", SampleList::mainSql()},
        {"without markers", QStringLiteral("SELECT A.CODIGO, A.NOME, A.CIDADE, NULL RAZAO_SOCIAL FROM KORVA_VEN.AMOSTRA A")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        table().setSql(k.sql);
        table().open();
        platform::ui::DBGrid& grid = *list->grid;
        const auto firstCodes = [this] {
            QList<int> codes;
            for (table().first(); !table().eof(); table().next())
                codes << table().fieldByName(QStringLiteral("CODIGO")).asInt();
            return codes;
        };
        editor->CliqueTitulo(grid, grid.columnOfField(QStringLiteral("NOME")));
        editor->CliqueTitulo(grid, grid.columnOfField(QStringLiteral("CODIGO")));
        // The editor's own grid over the same rows sorts on its title clicks.
        platform::ui::DBGrid& own = *editor->gridAmostras;
        emit own.titleClicked(own.columnOfField(QStringLiteral("CIDADE")), QStringLiteral("CIDADE"));
        const QStringList lines = table().sqlLines();
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^ORDER BY"))).size(), 1) << table().sql().toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("/* Clausula ORDER BY */")).size(), 1);
        EXPECT_EQ(lines.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
        EXPECT_EQ(lines.last(), QStringLiteral("ORDER BY \"CIDADE\""));
        EXPECT_TRUE(table().isActive());
        // Ordered by city, row 2 comes first and row 4 last.
        EXPECT_EQ(firstCodes().first(), 2);  // Anapolis
        EXPECT_EQ(firstCodes().last(), 4);   // Rio Verde
    }
}

TEST(DetailGridRestrictions, StatementForEachEngine)
{
    using platform::data::Engine;
    using platform::data::makeDialect;
    // Each engine's dialect gives its own form of the statement, with null results read as 0.
    EXPECT_EQ(framework::TCF_DetailGridXE::restrictionsSql(*makeDialect(Engine::Oracle)),
              QStringLiteral("SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
                             "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL"));
    EXPECT_EQ(framework::TCF_DetailGridXE::restrictionsSql(*makeDialect(Engine::Postgres)),
              QStringLiteral("SELECT COALESCE(korva.pkg_korva_get_no_insert(), 0) NO_INSERT, "
                             "COALESCE(korva.pkg_korva_get_no_update(), 0) NO_UPDATE, "
                             "COALESCE(korva.pkg_korva_get_no_delete(), 0) NO_DELETE"));
}

// The restrictions are read again on every AlteraRegistro, so each round's flags follow that
// round's restrict() call, not the first one.
TEST_F(DetailGridTest, RestrictionsAreReadForEachModeOperation)
{
    struct Case {
        int insert, update, remove;
    };
    for (const Case k : {Case{1, 0, 0}, Case{0, 0, 1}, Case{0, 1, 0}, Case{0, 0, 0}}) {
        restrict(k.insert, k.update, k.remove);
        moveTo(1);
        editor->AlteraRegistro(table());
        EXPECT_EQ(editor->NO_Insert, k.insert == 1);
        EXPECT_EQ(editor->NO_Update, k.update == 1);
        EXPECT_EQ(editor->NO_Delete, k.remove == 1);
    }
}

}  // namespace
}  // namespace framework_test
