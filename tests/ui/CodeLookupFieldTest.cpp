// The code field with its search button and description.

#include "UiFixture.h"

#include "platform/ui/CodeLookupField.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace ui_test {
namespace {

// Fixture that puts a plain edit and a code lookup field on one form, both bound to the fixture's
// data source. It counts how often the code's exit handler and the search callback run, and
// `answer` is what the search callback returns, so each test sets `answer` before it triggers a
// search.
class CodeLookupTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The layout takes the form as its parent and `addWidget` reparents each widget to the
        // form, so the form owns and deletes `other` and `field`; the fixture keeps them only as
        // raw pointers.
        auto* layout = new QVBoxLayout(&form);
        other = new DBEdit(ds.get(), QStringLiteral("NOME"));
        field = new CodeLookupField(ds.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
        // These object names are what the first test finds again through `findChild` on the form.
        field->setNames(QStringLiteral("DBEdit62"), QStringLiteral("SpeedButton12"), QStringLiteral("DBEdit63"));
        layout->addWidget(other);
        layout->addWidget(field);
        // The exit handler a screen gives the code: look the description up, refuse unknown codes.
        field->codeEdit()->onExit = [this] {
            ++exits;
            Field& code = q->fieldByName(QStringLiteral("CODIGO"));
            // The description is read from KORVA.LISTA for the code now in the query. A null
            // result means no such row (code 77 in the last test), and the handler throws `Abort`
            // as its refusal.
            const QVariant d = c.scalar(QStringLiteral("SELECT DESCRICAO FROM KORVA.LISTA WHERE CODIGO = :1"),
                                        {{QStringLiteral("1"), code.value()}});
            if (d.isNull()) throw Abort();
            // Only a code found in the list reaches this write, so after a successful exit
            // DESCRICAO matches CODIGO.
            q->fieldByName(QStringLiteral("DESCRICAO")).setValue(d);
        };
        // A null `answer` stands for a cancelled search; the F3 test expects it to change neither
        // the code nor the description and to run no exit.
        field->onSearch = [this] {
            ++searches;
            return answer;
        };
        activate(form);
    }

    QWidget form;
    DBEdit* other = nullptr;
    CodeLookupField* field = nullptr;
    QVariant answer;
    int exits = 0, searches = 0;
};

TEST_F(CodeLookupTest, PartsKeepTheNamesTheScreensUse)
{
    EXPECT_EQ(form.findChild<DBEdit*>(QStringLiteral("DBEdit62")), field->codeEdit());
    EXPECT_EQ(form.findChild<QToolButton*>(QStringLiteral("SpeedButton12")), field->searchButton());
    EXPECT_EQ(form.findChild<DBEdit*>(QStringLiteral("DBEdit63")), field->descriptionEdit());
    // The first record holds code 10 with description "Dez", and both edits show these as soon as
    // they are bound.
    EXPECT_EQ(field->codeEdit()->text(), "10");
    EXPECT_EQ(field->descriptionEdit()->text(), "Dez");
    EXPECT_TRUE(field->descriptionEdit()->isReadOnly());
}

TEST_F(CodeLookupTest, F3SearchesAndAChosenValueRunsTheExitAtOnce)
{
    struct Case {
        const char* name;
        QVariant answer;
        int code;
        QString description;
        int exits;
    };
    // With `answer` 30, the search writes 30, the exit looks it up as "Trinta" and runs once. With
    // a null `answer`, row 0 keeps 10 and "Dez" and no exit runs.
    const QVector<Case> cases{
        {"chosen", 30, 30, "Trinta", 1},
        {"cancelled", QVariant(), 10, "Dez", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // `cancel` drops the edit left by the previous case, so each case starts from the stored
        // row.
        q->cancel();
        exits = searches = 0;
        answer = k.answer;
        field->codeEdit()->setFocus();
        // F3 in the code edit opens the same search as the button.
        QTest::keyClick(field->codeEdit(), Qt::Key_F3);
        EXPECT_EQ(searches, 1);
        EXPECT_EQ(value(QStringLiteral("CODIGO")).toInt(), k.code);
        EXPECT_EQ(text(QStringLiteral("DESCRICAO")), k.description);
        EXPECT_EQ(exits, k.exits);
        EXPECT_EQ(field->descriptionEdit()->text(), k.description);
        EXPECT_EQ(QApplication::focusWidget(), field->codeEdit());
    }
}

// Clicking the button first moves the focus into the code edit. The control left behind therefore
// runs its exit before any search starts.
TEST_F(CodeLookupTest, TheButtonTakesTheFocusFirst)
{
    int otherExits = 0;
    other->onExit = [&] { ++otherExits; };
    other->setFocus();
    answer = 20;
    field->searchButton()->click();
    EXPECT_EQ(otherExits, 1) << "the control left behind runs its exit";
    EXPECT_EQ(QApplication::focusWidget(), field->codeEdit());
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(text(QStringLiteral("DESCRICAO")), "Vinte");

    // A control whose exit refuses keeps the focus, and no search opens.
    other->onExit = [] { throw Abort(); };
    other->setFocus();
    // The refusing exit in `other` stops the focus change, and the search count stays at 1, so no
    // search opens unless the code edit actually took the focus.
    field->searchButton()->click();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(searches, 1);
}

TEST_F(CodeLookupTest, AnExitThatRefusesAChosenValueKeepsTheFocusInTheCode)
{
    answer = 77;  // not in the list
    field->codeEdit()->setFocus();
    // Choosing 77 runs the exit once. Its `Abort` keeps the focus in the code edit and adds
    // nothing to `errors`.
    field->searchButton()->click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(QApplication::focusWidget(), field->codeEdit());
    EXPECT_TRUE(errors.isEmpty()) << "an abort is silent";
    // When `search()` is called directly, the `Abort` escapes to the caller instead of being
    // absorbed by the focus handling.
    EXPECT_THROW(field->search(), Abort) << "called explicitly, the refusal reaches the caller";
}

}  // namespace
}  // namespace ui_test
