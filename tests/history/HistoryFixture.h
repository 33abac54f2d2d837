#pragma once
// A demo group of eleven companies (so that company 10 has a row beside company 1),
// created once per program; each test works on its own copy, in the session the host
// opens, with the list window and the editor. An edit session saves rows through the
// editor's own save button; message boxes are recorded and questions answered Yes.

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/demo/DemoDatabase.h"
#include "tests/common/DemoSession.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace history_test {

using platform::data::Connection;
using platform::data::u;

constexpr qint64 kCompany = 1;
constexpr qint64 kPrefixed = 10;  // its key begins with company 1's
const QString kFlag = QStringLiteral("PEDIDO_TROCA_ROMANEIO");
const QString kCarrier = QStringLiteral("SEQUENCIAL_TRANSPORTADORA");
const QString kHour = QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA");  // its job is the company's own

struct HistoryTemplate {
    std::unique_ptr<test_support::TestDatabase> database;
    suite::Credentials credentials;

    HistoryTemplate()
    {
        test_support::requireServerOrSkip();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("history"));
        suite::DemoOptions options;
        options.companies = 11;
        credentials = database->createDemo(options);
    }
    // The credentials file of the group, valid for every copy.
    QString credentialsFile() const
    {
        return test_support::onServer() ? QDir(database->folder()).filePath(QStringLiteral("demo.credentials"))
                                        : suite::demo::databaseFiles(database->mainFile()).credentials;
    }
};

inline HistoryTemplate& historyTemplate()
{
    static HistoryTemplate t;
    return t;
}

class HistoryTest : public ::testing::Test {
public:
    std::unique_ptr<test_support::TestDatabase> database;
    std::unique_ptr<parameters_ui::TF_ParametrosVenda> list;
    QStringList messages;  // every box shown, in order
    // What the user does in the editor when it opens; without it the editor is left as shown.
    std::function<void(editor::TF_ParametrosVendaDetalhe&)> drive;
    int editorsShown = 0;

    void SetUp() override
    {
        HistoryTemplate& t = historyTemplate();
        database = std::make_unique<test_support::TestDatabase>(QStringLiteral("session"), *t.database);
        qputenv("KORVA_ROLE_PASSWORD", t.credentials.rolePassword.toUtf8());
        qunsetenv("KORVA_CREDENTIALS");
        session::Global_Library = new session::TGlobal_Library();
        Connection& c = session::Global_Library->DBXConnection;
        c.settings().serverName = database->serverName();
        c.settings().userName = t.credentials.demoUser;
        c.settings().password = t.credentials.demoPassword;
        c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(kCompany));
        c.open();

        platform::ui::setMessageBoxHandler([this](const platform::ui::MessageBoxRequest& r) {
            messages << r.text;
            return r.buttons == platform::ui::MessageButtons::YesNo ? int(platform::ui::mrYes) : int(platform::ui::mrOk);
        });
        session::setMessageHandler([this](const session::MessageRequest& m) {
            messages << m.text;
            return QMessageBox::Ok;
        });
        platform::ui::setModalHandler([this](QDialog& window) {
            auto* editor = qobject_cast<editor::TF_ParametrosVendaDetalhe*>(&window);
            ASSERT_NE(editor, nullptr) << window.objectName().toStdString();
            ++editorsShown;
            window.show();
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            if (drive) drive(*editor);
        });
        editor::registerEditor();
        list = std::make_unique<parameters_ui::TF_ParametrosVenda>(nullptr, &connection());
        list->show();
        QApplication::processEvents();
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
    QVariant stored(const QString& column, qint64 company)
    {
        return connection().scalar(QStringLiteral("SELECT %1 FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :k").arg(column),
                                   {{QStringLiteral("k"), company}});
    }

    // Types over the text of an edit and tabs out of it.
    static void typeAndLeave(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // One save of the company's row: "&Altera" on it, what the user does, "Gravar".
    void saveThroughEditor(qint64 company, const std::function<void(editor::TF_ParametrosVendaDetalhe&)>& change)
    {
        ASSERT_TRUE(list->MainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {company}));
        const int before = editorsShown;
        drive = [change](editor::TF_ParametrosVendaDetalhe& e) {
            change(e);
            QTest::mouseClick(e.B_Grava, Qt::LeftButton);
        };
        QTest::mouseClick(list->btnAltera, Qt::LeftButton);
        drive = {};
        ASSERT_EQ(editorsShown, before + 1);
    }

    // Values set in the session below, and the ones they replaced.
    QVariant flagBefore, carrierBefore, carrierAfter;
    QVariant prefixedFlagBefore;

    // Three saves of company 1 (a flag clicked, a carrier typed, a job hour typed), one of
    // company 10 between them (the same flag).
    void editSession()
    {
        flagBefore = stored(kFlag, kCompany);
        carrierBefore = stored(kCarrier, kCompany);
        carrierAfter = carrierBefore.toInt() == 3 ? 5 : 3;
        prefixedFlagBefore = stored(kFlag, kPrefixed);

        saveThroughEditor(kCompany, [](editor::TF_ParametrosVendaDetalhe& e) {
            e.focusColumn(kFlag);
            QTest::mouseClick(e.controlOf(kFlag), Qt::LeftButton, {}, QPoint(6, e.controlOf(kFlag)->height() / 2));
        });
        saveThroughEditor(kPrefixed, [](editor::TF_ParametrosVendaDetalhe& e) {
            e.focusColumn(kFlag);
            QTest::mouseClick(e.controlOf(kFlag), Qt::LeftButton, {}, QPoint(6, e.controlOf(kFlag)->height() / 2));
        });
        saveThroughEditor(kCompany, [this](editor::TF_ParametrosVendaDetalhe& e) {
            e.focusColumn(kCarrier);
            typeAndLeave(e.controlOf(kCarrier), carrierAfter.toString());
        });
        saveThroughEditor(kCompany, [](editor::TF_ParametrosVendaDetalhe& e) {
            e.focusColumn(kHour);
            typeAndLeave(e.controlOf(kHour), QStringLiteral("05:30"));
        });
    }
};

}  // namespace history_test
