// The root window, the single-purpose window and the list window.

#include "FrameworkFixture.h"
#include "SampleWindows.h"

#include "framework/C_Consult_FormXE.h"
#include "framework/C_Single_FormXE.h"
#include "framework/FilterPanel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace framework_test {
namespace {

using framework::MenuItem;
using framework::SpeedButton;
using platform::data::Query;
using platform::data::UpdateFlag;
using platform::data::UpdateFlags;

// Adds nothing to FrameworkTest; every test here uses its connection c.
class BaseFormsTest : public FrameworkTest {};

// New depends only on notInsert. Change depends only on there being rows. Delete needs rows and no
// notDelete. For example, the empty list gives true, false, false, and each menu item matches its
// button.
TEST_F(BaseFormsTest, ListButtonsFollowTheRowsAndTheRestrictions)
{
    struct Case {
        const char* name;
        bool empty;
        bool notInsert;
        bool notDelete;
        bool novo, altera, exclui;
    };
    const Case cases[] = {
        {"rows", false, false, false, true, true, true},
        {"empty list", true, false, false, true, false, false},
        {"notDelete", false, false, true, true, true, false},
        {"notInsert", false, true, false, false, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh list per case so the restriction flags are set before open() computes the button
        // states.
        SampleList list(&c);
        list.notInsert = k.notInsert;
        list.notDelete = k.notDelete;
        // The WHERE is inserted after the marker comment, which stays in place, so the statement
        // keeps its shape and returns no rows.
        if (k.empty) list.MainTable->setSql(SampleList::mainSql().replace(QStringLiteral("/* Clausula WHERE */"),
                                                                           QStringLiteral("/* Clausula WHERE */\nWHERE 1 = 0")));
        list.MainTable->open();
        EXPECT_EQ(list.btnNovo->isEnabled(), k.novo);
        EXPECT_EQ(list.btnAltera->isEnabled(), k.altera);
        EXPECT_EQ(list.btnExclui->isEnabled(), k.exclui);
        EXPECT_EQ(list.Novo1->isEnabled(), k.novo);
        EXPECT_EQ(list.Altera1->isEnabled(), k.altera);
        EXPECT_EQ(list.Exclui1->isEnabled(), k.exclui);
    }
}

// The print button is hidden by the list. Opening, with or without rows, leaves its enabled state
// as it was set, and its menu item copies it.
TEST_F(BaseFormsTest, ListLeavesAHiddenButtonAsItWasAndItsItemCopiesIt)
{
    for (const bool before : {true, false}) {
        SampleList list(&c);  // "&Filtro" and "&Imprime" are hidden by the list
        list.btnImprime->setEnabled(before);
        list.MainTable->open();
        EXPECT_EQ(list.btnImprime->isEnabled(), before);
        EXPECT_EQ(list.Imprime1->isEnabled(), before);
        list.MainTable->close();
        list.MainTable->setSql(SampleList::mainSql().replace(QStringLiteral("/* Clausula WHERE */"),
                                                             QStringLiteral("/* Clausula WHERE */\nWHERE 1 = 0")));
        list.MainTable->open();
        EXPECT_EQ(list.btnImprime->isEnabled(), before);
        // Change turning off proves the button update did run on the empty reopen, while the
        // hidden print button was left alone.
        EXPECT_FALSE(list.btnAltera->isEnabled());
    }
}

// The buttons also follow row changes, not only open(). The single row (CODIGO 1) is removed,
// which disables Change and Delete, and posting an inserted row enables them again.
TEST_F(BaseFormsTest, ListButtonsFollowPostsAndDeletes)
{
    SampleList list(&c);
    list.notDelete = false;
    list.MainTable->setSql(SampleList::mainSql().replace(QStringLiteral("/* Clausula WHERE */"),
                                                         QStringLiteral("/* Clausula WHERE */\nWHERE A.CODIGO = 1")));
    list.MainTable->open();
    ASSERT_TRUE(list.btnExclui->isEnabled());
    list.MainTable->remove();
    EXPECT_FALSE(list.btnAltera->isEnabled());
    EXPECT_FALSE(list.Exclui1->isEnabled());
    list.MainTable->insert();
    list.MainTable->fieldByName(QStringLiteral("CODIGO")).setValue(9);
    list.MainTable->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Nova"));
    list.MainTable->post();
    EXPECT_TRUE(list.btnAltera->isEnabled());
    EXPECT_TRUE(list.Altera1->isEnabled());
}

TEST_F(BaseFormsTest, ListCommandsHaveTheirCaptionsHintsAndShortCuts)
{
    SampleList list(&c);
    struct Expect {
        SpeedButton* button;
        const char* caption;
        const char* hint;
    };
    const Expect buttons[] = {
        {list.btnNovo, "&Novo", "Cria um novo registro"},
        {list.btnAltera, "&Altera", "Altera o registro corrente"},
        {list.btnExclui, "&Exclui", "Exclui o registro corrente"},
        {list.btnLocaliza, "&Localiza", "Localiza um registro"},
        {list.btnPesquisa, "&Pesquisa", "Localiza um registro"},
        {list.btnFiltro, "&Filtro", "Filtra os dados"},
        {list.btnImprime, "&Imprime", "Imprime relatório de conferência"},
        {list.btnSair, "&Sair", "Fechar a janela"},
    };
    for (const Expect& e : buttons) {
        EXPECT_EQ(e.button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(e.button->toolTip(), QString::fromUtf8(e.hint));
        // findChild by the button's object name must return this very button, so no earlier child
        // carries the same name.
        EXPECT_EQ(list.findChild<SpeedButton*>(e.button->objectName()), e.button);
    }
    // Search shares Locate's hint but starts hidden.
    EXPECT_TRUE(list.btnPesquisa->isHidden());
    EXPECT_EQ(list.Novo1->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(list.Altera1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(list.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(list.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(list.Sair1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // No filter panel: both filter items are hidden.
    EXPECT_FALSE(list.Localizar->isVisible());
    EXPECT_FALSE(list.LimparFiltro->isVisible());
}

// CODIGO is the key used in WHERE, NOME is only updated, and the joined RAZAO_SOCIAL has no flags,
// so it is neither written nor used to find the row.
TEST_F(BaseFormsTest, FlagsLetAJoinedDescriptionGoUnwrittenAndTheKeyAloneFindTheRow)
{
    SampleList list(&c);
    list.MainTable->open();
    const Query& q = *list.MainTable;
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO")).updateFlags(), UpdateFlag::Update | UpdateFlag::Where | UpdateFlag::Key);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).updateFlags(), UpdateFlags(UpdateFlag::Update));
    EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).updateFlags(), UpdateFlags());

    // The description is required by nobody after SetFlagField, even if it was before.
    list.MainTable->close();
    // The wrapper marks the description required and then runs the list's own after-open step. A
    // field that is no longer required afterwards shows that this step clears it.
    list.MainTable->onAfterOpen = [&list](Query& self) {
        self.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setRequired(true);
        list.MainTableAfterOpen(self);
    };
    list.MainTable->open();
    EXPECT_FALSE(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).isRequired());

    QStringList log;
    // The sink captures every SQL line until it is emptied again after applyUpdates.
    c.setLogSink([&log](const QString& line) { log << line; });
    list.MainTable->edit();
    list.MainTable->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("ANA M."));
    // Clearing the description would block the post if it were still required, and it would appear
    // in the UPDATE if it were still written.
    list.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).clear();
    list.MainTable->post();
    list.MainTable->applyUpdates();
    c.setLogSink({});
    EXPECT_EQ(storedName(1), QStringLiteral("ANA M."));
    const QString update = log.filter(QStringLiteral("UPDATE")).join(QLatin1Char('\n'));
    EXPECT_FALSE(update.contains(QStringLiteral("RAZAO_SOCIAL"))) << update.toStdString();
    EXPECT_TRUE(update.contains(QStringLiteral("WHERE CODIGO ="))) << update.toStdString();
    // No "NOME IS" in the UPDATE means the old name is not part of the WHERE; only the key finds
    // the row.
    EXPECT_FALSE(update.contains(QStringLiteral("NOME IS"))) << update.toStdString();
}

TEST_F(BaseFormsTest, CompanyListHasThePermittedCompaniesByLegalName)
{
    // A stand-in of the suite's permission check (and, on the embedded engine, of the number format '09').
    if (test_support::onServer()) {
        c.exec(QStringLiteral("CREATE FUNCTION korva.permissao_empresa(p_empresa numeric) RETURNS numeric LANGUAGE sql "
                              "AS $$ SELECT CASE WHEN p_empresa <> 3 THEN 1 ELSE 0 END::numeric $$"));
    } else {
        namespace sq = platform::data::sqlite;
        // The permission function returns 0 for company 3, so company 3 is left out of the list.
        sq::registerFunction(c, QStringLiteral("KORVA.PERMISSAO_EMPRESA"), 1,
                             [](sq::CallContext&, const QVariantList& a) -> QVariant { return a.value(0).toInt() != 3 ? 1 : 0; });
        sq::registerFunction(c, QStringLiteral("TO_CHAR"), 2, [](sq::CallContext&, const QVariantList& a) -> QVariant {
            // Pads to two digits behind a leading space: 1 gives " 01", which becomes the "( 01)"
            // prefix in the expected names.
            return QLatin1Char(' ') + QStringLiteral("%1").arg(a.value(0).toInt(), 2, 10, QLatin1Char('0'));
        });
    }
    SampleList list(&c);
    list.qryEmpresa->open();
    QStringList names;
    for (list.qryEmpresa->first(); !list.qryEmpresa->eof(); list.qryEmpresa->next())
        names << list.qryEmpresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    // The names are ordered by legal name, not by code, so code 02 comes first.
    EXPECT_EQ(names, (QStringList{QStringLiteral("( 02) Alfa Carnes S/A"), QStringLiteral("( 01) Zeta Alimentos Ltda")}));
    // After the loop the field still shows the name without its code prefix.
    EXPECT_EQ(list.qryEmpresa->fieldByName(QStringLiteral("DESC_EMPRESA_FATURAMENTO")).asString(),
              QStringLiteral("Zeta Alimentos Ltda"));
}

TEST_F(BaseFormsTest, SingleDialogHidesTheFilterItemsAndClosesWithCtrlF4)
{
    framework::TCF_Single_FormXE form(nullptr, &c);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("<coloque um título aqui>"));
    EXPECT_FALSE(form.Localizar->isVisible());
    EXPECT_FALSE(form.LimparFiltro->isVisible());
    EXPECT_EQ(form.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(form.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
    // The window must be shown and active for the Ctrl+F4 shortcut to reach it.
    showActive(form);
    QTest::keyClick(&form, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(BaseFormsTest, AFilterPanelGivesTheFilterItemsItsButtons)
{
    framework::TCF_Consult_FormXE form(nullptr, &c);
    // The panel is added before FormCreate, which is when the filter items and their F9/F10 keys
    // are tied to its buttons.
    auto* panel = new framework::FilterPanel(form.clientArea());
    form.clientLayout()->addWidget(panel);
    form.FormCreate();
    EXPECT_TRUE(form.Localizar->isVisible());
    EXPECT_TRUE(form.LimparFiltro->isVisible());
    QSignalSpy search(panel->searchButton(), &QAbstractButton::clicked);
    QSignalSpy clear(panel->clearButton(), &QAbstractButton::clicked);
    showActive(form);
    // F9 clicks search and F10 clicks clear, once each, as the spies count.
    QTest::keyClick(&form, Qt::Key_F9);
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(search.count(), 1);
    EXPECT_EQ(clear.count(), 1);
    EXPECT_EQ(form.b_imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(form.b_imprime->toolTip(), QStringLiteral("Imprimir os dados da consulta"));
}

TEST_F(BaseFormsTest, EnterMovesOnExceptInTheEditorsMultiLineBox)
{
    // Any other window: Enter in a multi-line box moves on as well.
    framework::TCF_Single_FormXE dialog(nullptr, &c);
    auto* memo = new QPlainTextEdit(dialog.clientArea());
    auto* next = new QLineEdit(dialog.clientArea());
    dialog.clientLayout()->addWidget(memo);
    dialog.clientLayout()->addWidget(next);
    showActive(dialog);
    memo->setFocus();
    // Outside the editor, Return in a multi-line box moves the focus and inserts no line break.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    dialog.hide();

    SampleList list(&c);
    list.MainTable->open();
    SampleEditor editor(list.dsMainTable, &c);
    // The row is put into editing before the editor is shown, so its edits are live.
    list.MainTable->edit();
    showActive(editor);

    editor.edNome->setFocus();
    QTest::keyClick(editor.edNome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.edCidade);

    editor.mmObs->setFocus();
    QTest::keyClicks(editor.mmObs, QStringLiteral("um"));
    // Inside the editor's memo, Return is kept: a line break is inserted and the focus stays.
    QTest::keyClick(editor.mmObs, Qt::Key_Return);
    QTest::keyClicks(editor.mmObs, QStringLiteral("dois"));
    EXPECT_EQ(QApplication::focusWidget(), editor.mmObs);
    EXPECT_EQ(editor.mmObs->toPlainText(), QStringLiteral("um\ndois"));

    // In a data grid Enter moves to the next column, wrapping on the same row.
    editor.gridAmostras->setFocus();
    const int columns = editor.gridAmostras->gridColumnCount();
    editor.gridAmostras->setSelectedColumn(columns - 1);
    QTest::keyClick(editor.gridAmostras, Qt::Key_Return);
    // From the last column, Return wraps to column 0 while recNo stays 0, so the grid does not
    // move to the next row.
    EXPECT_EQ(editor.gridAmostras->selectedColumn(), 0);
    EXPECT_EQ(list.MainTable->recNo(), 0);
    // Leaves the table out of editing before the list and editor are destroyed.
    list.MainTable->cancel();
}

}  // namespace
}  // namespace framework_test
