#pragma once
// The list window and the editor on a copy of the demo group (created once per test
// program), in the session the host opens. Message boxes are recorded and answered
// from a script; the editor's modal showing is driven by the test's handler.

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/DemoSession.h"
#include "platform/data/Text.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace editor_test {

using editor::TF_ParametrosVendaDetalhe;
using parameters_ui::TF_ParametrosVenda;
using platform::data::Connection;
using platform::data::DataSetState;
using platform::data::Query;

using platform::data::u;

using test_support::demoTemplate;

class EditorTest : public ::testing::Test {
public:
    static constexpr int kCompany = 2;

    std::unique_ptr<test_support::TestDatabase> database;
    std::unique_ptr<TF_ParametrosVenda> list;
    QStringList messages;         // every box shown, in order
    QList<int> answers;           // answers to the questions (Yes/No boxes), in order
    std::function<void(TF_ParametrosVendaDetalhe&)> drive;  // what the user does in the editor
    std::function<void(framework::TF_PesquisaGlobalXE&)> search;  // what the user does in a search dialog
    std::function<void(QDialog&)> otherWindow;  // what the user does in any other window the editor opens
    int editorsShown = 0;
    int searchesShown = 0;

    void SetUp() override
    {
        ASSERT_TRUE(test_support::openDemoSession(database, kCompany));

        platform::ui::setMessageBoxHandler([this](const platform::ui::MessageBoxRequest& r) {
            messages << r.text;
            if (r.buttons == platform::ui::MessageButtons::Ok) return int(platform::ui::mrOk);
            if (answers.isEmpty()) {
                ADD_FAILURE() << "unexpected question: " << r.text.toStdString();
                return int(platform::ui::mrCancel);
            }
            return answers.takeFirst();
        });
        session::setMessageHandler([this](const session::MessageRequest& m) {
            messages << m.text;
            return QMessageBox::Ok;
        });
        if (!framework::F_PesquisaGlobalXE) framework::F_PesquisaGlobalXE = new framework::TF_PesquisaGlobalXE();
        platform::ui::setModalHandler([this](QDialog& window) {
            // The search dialog, opened from the editor: what the user does there, or cancel.
            if (auto* dialog = qobject_cast<framework::TF_PesquisaGlobalXE*>(&window)) {
                ++searchesShown;
                if (search) search(*dialog);
                else dialog->B_Cancela->click();
                return;
            }
            auto* editor = qobject_cast<TF_ParametrosVendaDetalhe*>(&window);
            if (!editor && otherWindow) {
                otherWindow(window);
                return;
            }
            ASSERT_NE(editor, nullptr);
            ++editorsShown;
            if (drive) drive(*editor);
        });

        editor::registerEditor();
        list = std::make_unique<TF_ParametrosVenda>();
        list->show();  // reads the list
    }

    void TearDown() override
    {
        list.reset();
        platform::ui::setModalHandler({});
        platform::ui::setMessageBoxHandler({});
        session::setMessageHandler({});
        test_support::closeDemoSession();
    }

    Connection& connection() { return session::Global_Library->DBXConnection; }
    // Writes the suite keeps from its users (grants, triggers): the session's own
    // connection on the embedded engine, the server's admin on the server.
    void asSuiteOwner(const QString& sql, const platform::data::Params& params = {})
    {
        if (!test_support::onServer()) {
            connection().exec(sql, params);
            return;
        }
        database->openAdmin()->exec(sql, params);
    }
    // Every update of a parameter row fails in the database with the given message.
    void failEveryUpdate(const QString& message)
    {
        if (test_support::onServer()) {
            auto admin = database->openAdmin();
            admin->exec(QStringLiteral("CREATE FUNCTION korva_ven.falha_parametros() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                       "RAISE EXCEPTION '%1'; END $$")
                            .arg(message));
            admin->exec(QStringLiteral("CREATE TRIGGER trg_falha_parametros BEFORE UPDATE ON korva_ven.parametros "
                                       "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_parametros()"));
            return;
        }
        connection().exec(QStringLiteral("CREATE TRIGGER KORVA_VEN.TRG_FALHA_PARAMETROS BEFORE UPDATE ON PARAMETROS "
                                         "BEGIN SELECT RAISE(ABORT, '%1'); END")
                              .arg(message));
    }
    Query& mainTable() { return *list->MainTable; }
    QVariant scalar(const QString& sql) { return connection().scalar(sql); }
    int parameterRows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS")).toInt(); }
    QVariant stored(const QString& column, int company)
    {
        return connection().scalar(QStringLiteral("SELECT %1 FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :k").arg(column),
                                   {{QStringLiteral("k"), company}});
    }
    bool select(int company) { return mainTable().locate({QStringLiteral("CODIGO_EMPRESA")}, {company}); }
    // Types over the text of an edit and tabs out of it.
    static void typeAndLeave(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

}  // namespace editor_test
