// Data-aware controls: what they show, when they write, and their exit handlers.

#include "UiFixture.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/EditMask.h"

#include <QClipboard>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cmath>

namespace ui_test {
namespace {

using DataControls = UiFixture;

// A window with a few edits in tab order.
struct Form {
    QWidget window;
    // Members are initialized in declaration order, so `window` already exists when the layout is
    // created with it as parent.
    QVBoxLayout* layout = new QVBoxLayout(&window);

    // `add` returns the pointer with its own type, so callers keep a `DBEdit*`, `DBMemo*` and so
    // on. The layout reparents the widget to `window`, which then owns it.
    template <class W>
    W* add(W* w)
    {
        layout->addWidget(w);
        return w;
    }
};

TEST_F(DataControls, ShowTheCurrentRecordAndFollowIt)
{
    Form f;
    auto* edit = f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    auto* label = f.add(new DBText(ds.get(), QStringLiteral("DESCRICAO")));
    auto* check = f.add(new DBCheckBox(ds.get(), QStringLiteral("ATIVO"), QStringLiteral("Ativo")));
    // Each caption has a matching stored value: "Leitor" stores L and "Balança" stores B. A stored
    // B therefore selects item 1.
    auto* radio = f.add(new DBRadioGroup(ds.get(), QStringLiteral("TIPO"), QStringLiteral("Tipo"),
                                         {QStringLiteral("Leitor"), QStringLiteral("Balança")},
                                         {QStringLiteral("L"), QStringLiteral("B")}));
    auto* spin = f.add(new DBSpinEdit(ds.get(), QStringLiteral("DIAS")));
    auto* date = f.add(new DBDateEdit(ds.get(), QStringLiteral("DATA")));
    auto* time = f.add(new DBTimeEdit(ds.get(), QStringLiteral("HORA_JOB")));
    auto* memo = f.add(new DBMemo(ds.get(), QStringLiteral("OBS")));
    auto* lookup = f.add(new DBLookupComboBox);
    // The lookup lists `listSource` rows keyed by CODIGO and shows DESCRICAO. Bound to CODIGO of
    // `ds`, its text is the description of the current code, for example 10 shows "Dez".
    lookup->setListSource(listSource.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO;CODIGO"));
    lookup->bind(ds.get(), QStringLiteral("CODIGO"));

    struct Shown {
        QString edit, label;
        bool checked;
        int radio;
        QString spin, date, time, memo, lookup;
    };
    auto shown = [&] {
        return Shown{edit->text(), label->text(), check->isChecked(), radio->itemIndex(), spin->text(),
                     date->displayText(), time->displayText(), memo->toPlainText(), lookup->currentText()};
    };
    // Rows 0 and 1 have values in every field, while row 2 is null throughout. For row 2 the texts
    // are empty, the radio index is -1, and the date and time edits show their blank masks.
    const QVector<Shown> expected{
        {"Um", "Dez", true, 0, "5", "31/01/2024", "18:00", "linha 1", "Dez"},
        {"Dois", "Vinte", false, 1, "12", "29/02/2024", "12:00", "", "Vinte"},
        {"Tres", "", false, -1, "", "__/__/____", "__:__", "", ""},
    };
    for (int row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(row);
        q->moveTo(row);
        const Shown s = shown();
        EXPECT_EQ(s.edit, expected[row].edit);
        EXPECT_EQ(s.label, expected[row].label);
        EXPECT_EQ(s.checked, expected[row].checked);
        EXPECT_EQ(s.radio, expected[row].radio);
        EXPECT_EQ(s.spin, expected[row].spin);
        EXPECT_EQ(s.date, expected[row].date);
        EXPECT_EQ(s.time, expected[row].time);
        EXPECT_EQ(s.memo, expected[row].memo);
        EXPECT_EQ(s.lookup, expected[row].lookup);
    }

    // Closing the query empties the controls instead of leaving the last record on screen.
    q->close();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(check->isChecked());
}

TEST_F(DataControls, TypingEntersEditAndTheTextIsWrittenBeforeTheExitHandlerRuns)
{
    Form f;
    auto* nome = f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    auto* descricao = f.add(new DBEdit(ds.get(), QStringLiteral("DESCRICAO")));
    QStringList seen;
    nome->onExit = [&] { seen << text(QStringLiteral("NOME")); };
    activate(f.window);

    nome->setFocus();
    nome->selectAll();
    // Typing puts the query in Edit at once but keeps the text in the widget; the field still
    // holds "Um" until the focus leaves.
    QTest::keyClicks(nome, QStringLiteral("Novo"));
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(text(QStringLiteral("NOME")), "Um") << "nothing is written while the user types";

    // Tab writes "Novo" to NOME first and only then runs `onExit`, which already reads the new
    // value.
    QTest::keyClick(nome, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), descricao);
    EXPECT_EQ(seen, QStringList({"Novo"}));
    EXPECT_EQ(text(QStringLiteral("NOME")), "Novo");

    // Escape drops a typed text; without typing, leaving writes nothing new.
    QTest::keyClicks(descricao, QStringLiteral("x"));
    // Escape brings back the stored "Dez" and leaves the field unmodified.
    QTest::keyClick(descricao, Qt::Key_Escape);
    EXPECT_EQ(descricao->text(), "Dez");
    EXPECT_FALSE(q->fieldByName(QStringLiteral("DESCRICAO")).isModified());
}

// A memo with a length limit takes typed and pasted text up to it; a longer stored text is
// shown whole and written back only as the user shortens it.
TEST_F(DataControls, MemoLengthLimit)
{
    Form f;
    auto* memo = f.add(new DBMemo(ds.get(), QStringLiteral("OBS")));
    f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));  // somewhere for the focus to go
    // The stored text "linha 1" has 7 characters, so with a limit of 10 only 3 more fit.
    memo->setMaxLength(10);
    activate(f.window);

    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // Of " e mais", only " e " fits, which gives "linha 1 e ".
    QTest::keyClicks(memo, QStringLiteral(" e mais"));  // "linha 1" + 7 characters
    EXPECT_EQ(memo->toPlainText(), "linha 1 e ");
    QTest::keyClick(memo, Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("colado "));
    // A paste is cut to the room left, which is zero here, so nothing is inserted at the start.
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), "linha 1 e ") << "nothing fits at the start either";
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(text(QStringLiteral("OBS")), "linha 1 e ");

    // This text is longer than 10 characters. Written through the query, it is still shown whole
    // in the memo.
    const QString stored = QStringLiteral("uma observação bem mais longa");
    q->edit();
    q->fieldByName(QStringLiteral("OBS")).setValue(stored);
    q->post();
    EXPECT_EQ(memo->toPlainText(), stored) << "a stored text is never cut by showing it";
}

TEST_F(DataControls, TypingIsRefusedWhenTheSourceMayNotEdit)
{
    Form f;
    auto* nome = f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    auto* check = f.add(new DBCheckBox(ds.get(), QStringLiteral("ATIVO"), QStringLiteral("Ativo")));
    activate(f.window);
    // With auto-edit off and the query browsing, both typing and the check box click are refused,
    // and both controls keep the stored values.
    ds->setAutoEdit(false);

    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("abc"));
    check->click();
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(nome->text(), "Um");
    EXPECT_TRUE(check->isChecked());

    // After an explicit `edit()` the query is already in Edit, so typing is taken even with
    // auto-edit off. `end(false)` puts the cursor at the end without selecting, so "!" is
    // appended.
    q->edit();
    nome->end(false);
    QTest::keyClicks(nome, QStringLiteral("!"));
    EXPECT_EQ(nome->text(), "Um!") << "an editing query takes typing without auto-edit";
}

TEST_F(DataControls, ExitHandlerTakenAwayAndRunExplicitly)
{
    Form f;
    auto* nome = f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    f.add(new DBEdit(ds.get(), QStringLiteral("DESCRICAO")));
    int exits = 0;
    // The handler counts its runs and always refuses. Any run of it would show in `exits` and
    // would keep the focus.
    nome->onExit = [&] {
        ++exits;
        throw Abort();
    };
    activate(f.window);
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Y"));

    // What a save does with the focused control: take the handler, drop the focus, run it.
    DataControl* focused = DataControl::of(QApplication::focusWidget());
    ASSERT_EQ(focused, nome);
    // `takeOnExit` removes the handler from the control and hands it over. Without a handler,
    // `clearFocus` still writes the text but runs nothing.
    std::function<void()> handler = focused->takeOnExit();
    nome->clearFocus();
    EXPECT_EQ(text(QStringLiteral("NOME")), "Y") << "leaving writes the text";
    EXPECT_EQ(exits, 0) << "no handler while it is taken away";

    // Put back and run through `runExit`, the handler's `Abort` reaches the caller, and nothing is
    // added to `errors`.
    focused->onExit = handler;
    EXPECT_THROW(focused->runExit(), Abort);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DataControls, FailingExitKeepsTheFocusInTheControl)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        QStringList reported;
    };
    // Two kinds of refusal. `Abort` keeps the focus silently, while a `DatabaseError` keeps the
    // focus and its message is reported in `errors`.
    const QVector<Case> cases{
        {"abort", [] { throw Abort(); }, {}},
        {"error", [] { throw DatabaseError(QStringLiteral("Código inexistente!")); }, {"Código inexistente!"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        errors.clear();
        // `cancel` drops the edit left by the previous case, and each case builds a fresh form
        // with fresh handlers.
        q->cancel();
        Form f;
        auto* codigo = f.add(new DBEdit(ds.get(), QStringLiteral("CODIGO")));
        auto* next = f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
        int nextExits = 0;
        codigo->onExit = k.fail;
        next->onExit = [&] { ++nextExits; };
        activate(f.window);
        codigo->setFocus();
        codigo->selectAll();
        QTest::keyClicks(codigo, QStringLiteral("99"));

        // Tab writes 99 and then runs the handler. Its throw undoes the focus move, so `next`'s
        // exit never runs.
        QTest::keyClick(codigo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), codigo);
        EXPECT_EQ(text(QStringLiteral("CODIGO")), "99") << "written before the handler refused";
        EXPECT_EQ(nextExits, 0) << "the next control was never really entered";
        EXPECT_EQ(errors, k.reported);

        // A focus change by mouse is refused in the same way as Tab.
        next->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), codigo) << "the refusal holds for a click as well";
    }
}

TEST_F(DataControls, TextTheFieldRefusesIsReportedAndNoExitRuns)
{
    Form f;
    auto* dias = f.add(new DBEdit(ds.get(), QStringLiteral("DIAS")));
    f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    int exits = 0;
    dias->onExit = [&] { ++exits; };
    activate(f.window);
    dias->setFocus();
    dias->selectAll();
    // The field refuses "abc" when the text is written on leaving. That gives one reported error,
    // keeps the focus and skips the exit handler.
    QTest::keyClicks(dias, QStringLiteral("abc"));
    QTest::keyClick(dias, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dias);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(dias->text(), "abc") << "the entry stays for correction";
    EXPECT_THROW(q->post(), DatabaseError) << "a post meets the same refusal";
}

TEST_F(DataControls, CheckBoxValues)
{
    struct Case {
        const char* field;
        QString checked, unchecked;
        QVariant stored;
        bool shown;
        QVariant afterClick;
    };
    // Only the checked value checks the box, and it is matched regardless of case, so "p" shows
    // checked. Null and other values such as "X" show unchecked. A click writes the opposite
    // state's value, so an unchecked box always writes the checked value.
    const QVector<Case> cases{
        {"SITUACAO", "P", "B", "P", true, "B"},
        {"SITUACAO", "P", "B", "B", false, "P"},
        {"SITUACAO", "P", "B", "p", true, "B"},
        {"SITUACAO", "P", "B", {}, false, "P"},
        {"SITUACAO", "P", "B", "X", false, "P"},
        {"ATIVO", "1", "0", 1, true, 0},
        {"ATIVO", "1", "0", {}, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.field, k.stored.toString()).toStdString());
        q->cancel();
        // The query is put in Edit first so that `setValue` can store the case's value on the
        // current row.
        q->edit();
        q->fieldByName(QString::fromLatin1(k.field)).setValue(k.stored);
        // A new box is built for each case after the value is set, so it shows the stored value as
        // soon as it exists.
        DBCheckBox box(ds.get(), QString::fromLatin1(k.field), QStringLiteral("Caixa"));
        box.setValueChecked(k.checked);
        box.setValueUnchecked(k.unchecked);
        box.show();
        EXPECT_EQ(box.isChecked(), k.shown);
        clickIndicator(&box);
        EXPECT_EQ(box.isChecked(), !k.shown);
        EXPECT_EQ(value(QString::fromLatin1(k.field)).toString(), k.afterClick.toString());
    }
}

TEST_F(DataControls, RadioGroupStoresTheValueOfTheChosenItem)
{
    DBRadioGroup radio(ds.get(), QStringLiteral("TIPO"), QStringLiteral("Tipo Expedição"),
                       {QStringLiteral("Leitor"), QStringLiteral("Balança")}, {QStringLiteral("L"), QStringLiteral("B")});
    // The spy starts after construction, so the initial index 0 is not counted. Moving to rows 1
    // and 2 changes the index twice: 0 to 1, then 1 to -1.
    QSignalSpy changes(&radio, &DBRadioGroup::itemIndexChanged);
    EXPECT_EQ(radio.itemIndex(), 0);
    q->next();
    EXPECT_EQ(radio.itemIndex(), 1);
    q->next();
    EXPECT_EQ(radio.itemIndex(), -1) << "null chooses no item";
    EXPECT_FALSE(radio.button(0)->isChecked() || radio.button(1)->isChecked());
    EXPECT_EQ(changes.count(), 2);

    radio.show();
    // Clicking button 1 puts the query in Edit and stores "B". `setItemIndex(0)` stores "L" the
    // same way.
    clickIndicator(radio.button(1));
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(text(QStringLiteral("TIPO")), "B");
    radio.setItemIndex(0);
    EXPECT_EQ(text(QStringLiteral("TIPO")), "L");

    // Without values the captions are stored; read-only refuses the click.
    DBRadioGroup plain(ds.get(), QStringLiteral("NOME"), {}, {QStringLiteral("Tres"), QStringLiteral("Quatro")}, {});
    EXPECT_EQ(plain.itemIndex(), 0);
    plain.setReadOnly(true);
    // While the group is read-only, clicking button 1 changes neither the field nor the index.
    plain.button(1)->click();
    EXPECT_EQ(text(QStringLiteral("NOME")), "Tres");
    EXPECT_EQ(plain.itemIndex(), 0);
}

TEST_F(DataControls, ListsWriteTheValueOrKeyOfTheChosenEntry)
{
    Form f;
    auto* combo = f.add(new DBComboBox(ds.get(), QStringLiteral("SITUACAO"),
                                       {QStringLiteral("Pendente"), QStringLiteral("Baixado")},
                                       {QStringLiteral("P"), QStringLiteral("B")}));
    auto* lookup = f.add(new DBLookupComboBox);
    lookup->setListSource(listSource.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO;CODIGO"));
    lookup->bind(ds.get(), QStringLiteral("CODIGO"));
    auto* unbound = f.add(new DBLookupComboBox);
    unbound->setListSource(listSource.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    activate(f.window);

    // The combo shows the caption of the stored P. Down selects the next entry and writes its
    // value B at once.
    EXPECT_EQ(combo->currentText(), "Pendente");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(text(QStringLiteral("SITUACAO")), "B");

    EXPECT_EQ(lookup->currentText(), "Dez");
    lookup->setFocus();
    // Down in the lookup writes key 20 at once, and the list query moves to that entry's row.
    QTest::keyClick(lookup, Qt::Key_Down);
    EXPECT_EQ(value(QStringLiteral("CODIGO")).toInt(), 20);
    EXPECT_EQ(lookup->currentText(), "Vinte");
    EXPECT_EQ(list->recNo(), 1) << "the look-up query follows the choice";

    // An unbound lookup works only through `setKeyValue` and `keyValue`. An unknown key such as 99
    // selects no entry, giving index -1.
    unbound->setKeyValue(30);
    EXPECT_EQ(unbound->currentText(), "Trinta");
    EXPECT_EQ(unbound->keyValue().toInt(), 30);
    unbound->setKeyValue(99);
    EXPECT_EQ(unbound->currentIndex(), -1);
}

TEST_F(DataControls, DateTimeAndSpinEditsConvertWhatIsTyped)
{
    struct Case {
        const char* name;
        std::function<DBEdit*(Form&)> make;
        QString typed;
        QVariant expected;
    };
    // A typed date is stored as a date-time at 00:00.
    const QDateTime midnight(QDate(2024, 12, 31), QTime(0, 0));
    // For the day fraction, "0600" is 6 of 24 hours and is stored as 0.25. Time into DATA keeps
    // the row's date 2024-01-31 and sets 13:30. The mask's second section 1 keeps the ":" literal,
    // so "1234" is stored as "12:34".
    const QVector<Case> cases{
        {"date", [&](Form& f) { return f.add(new DBDateEdit(ds.get(), QStringLiteral("DATA"))); }, "31122024", midnight},
        {"time as text", [&](Form& f) { return f.add(new DBTimeEdit(ds.get(), QStringLiteral("HORA"))); }, "0705", "07:05"},
        {"time as day fraction", [&](Form& f) { return f.add(new DBTimeEdit(ds.get(), QStringLiteral("HORA_JOB"))); },
         "0600", 0.25},
        {"time in a date-time",
         [&](Form& f) { return f.add(new DBTimeEdit(ds.get(), QStringLiteral("DATA"), TimeStorage::DateTime)); }, "1330",
         QDateTime(QDate(2024, 1, 31), QTime(13, 30))},
        {"mask keeping literals",
         [&](Form& f) { return f.add(new DBMaskEdit(ds.get(), QStringLiteral("HORA"), QStringLiteral("!90:00;1;_"))); },
         "1234", "12:34"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        q->cancel();
        Form f;
        DBEdit* edit = k.make(f);
        f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
        activate(f.window);
        edit->setFocus();
        edit->selectAll();
        // Deleting the whole selection empties the edit. Typing then starts at position 0, so a
        // mask fills from its first slot.
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, k.typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        const QVariant v = value(edit->dataField());
        // Day fractions are compared within a tolerance; all other types must match exactly.
        if (k.expected.metaType().id() == QMetaType::Double) EXPECT_NEAR(v.toDouble(), k.expected.toDouble(), 1e-9);
        else EXPECT_EQ(v, k.expected);
    }

    // An impossible time is refused, the entry stays.
    q->cancel();
    Form f;
    auto* hora = f.add(new DBTimeEdit(ds.get(), QStringLiteral("HORA")));
    f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    activate(f.window);
    hora->setFocus();
    hora->setCursorPosition(0);
    // 25:99 is no valid time. It is refused with one error and the focus stays in the edit.
    QTest::keyClicks(hora, QStringLiteral("2599"));
    QTest::keyClick(hora, Qt::Key_Tab);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), hora);
}

TEST_F(DataControls, SpinEditStepsAndTypes)
{
    Form f;
    auto* dias = f.add(new DBSpinEdit(ds.get(), QStringLiteral("DIAS")));
    // The range is 0 to 30. Up from the stored 5 writes 6 at once.
    dias->setRange(0, 30);
    f.add(new DBEdit(ds.get(), QStringLiteral("NOME")));
    activate(f.window);
    dias->setFocus();
    QTest::keyClick(dias, Qt::Key_Up);
    EXPECT_EQ(value(QStringLiteral("DIAS")).toInt(), 6) << "a step is written at once";

    // Row 2 has a null DIAS, so the spin box is empty and a step up from it writes 1.
    q->moveTo(2);
    EXPECT_EQ(dias->text(), "");
    dias->stepBy(1);
    EXPECT_EQ(value(QStringLiteral("DIAS")).toInt(), 1) << "a step from empty starts at zero";

    dias->setFocus();
    dias->selectAll();
    QTest::keyClicks(dias, QStringLiteral("25"));
    QTest::keyClick(dias, Qt::Key_Tab);
    EXPECT_EQ(value(QStringLiteral("DIAS")).toInt(), 25);
    dias->setFocus();
    dias->selectAll();
    QTest::keyClicks(dias, QStringLiteral("99"));
    EXPECT_EQ(dias->text(), "9") << "a number above the maximum cannot be typed";
}

TEST(EditMask, ClassicMasksBecomeInputMasksAndValues)
{
    struct Case {
        QString classic, inputMask, shown, value;
    };
    // Required and optional digit marks swap, so "90:00" becomes "09:99", and L becomes A. The
    // leading "!" is dropped. A second section 1 keeps literals in the value and 0 strips them, so
    // "31/12/2024" becomes "31122024" and the escaped "A" of "A12" is removed. A fully blank entry
    // gives "", while a partial one is kept as typed.
    const QVector<Case> cases{
        {"!90:00;1;_", "09:99;_", "08:30", "08:30"},
        {"!90:00;1;_", "09:99;_", "_8:3_", "_8:3_"},
        {"!90:00;1;_", "09:99;_", "__:__", ""},
        {"99/99/9999;0;_", "00/00/0000;_", "31/12/2024", "31122024"},
        {">LL-000;1; ", ">AA-999; ", "AB-123", "AB-123"},
        {"\\A00;0;_", "\\A99;_", "A12", "12"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.classic.toStdString());
        const EditMask m(k.classic);
        EXPECT_EQ(m.inputMask(), k.inputMask);
        EXPECT_EQ(m.valueOf(k.shown), k.value);
    }
}

}  // namespace
}  // namespace ui_test
