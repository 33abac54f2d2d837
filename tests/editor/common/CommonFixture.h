#pragma once
// The editor's shared blocks on a copy of the demo group, in the session the host
// opens: a parameter row read as the list window reads it and put in edit, the global
// search dialog, and message boxes and modal windows answered by the test.

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/ColumnCatalogue.h"
#include "parameters/Record.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "session/U_Global_Library.h"
#include "tests/common/DemoSession.h"
#include "platform/data/Text.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace editor_common_test {

using platform::data::Connection;
using platform::data::Query;
using platform::ui::MessageBoxRequest;

using platform::data::u;

// Shows a window as the user sees it: open and active, so that focus moves between its controls.
inline void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::processEvents();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
    QApplication::processEvents();
#endif
}

class CommonTest : public ::testing::Test {
public:
    static constexpr int kCompany = 2;

    std::unique_ptr<test_support::TestDatabase> database;
    std::unique_ptr<Query> row;  // the parameter row, as MainTable reads it
    std::unique_ptr<platform::data::DataSource> rowSource;

    QVector<MessageBoxRequest> messages;  // every box shown, in order
    QList<int> answers;                   // answers to the questions, in order
    QStringList controlErrors;            // errors reported by data-aware controls
    // Acts on the search dialog while it is shown; a dialog left open is cancelled.
    std::function<void(framework::TF_PesquisaGlobalXE&)> onSearch;
    int searches = 0;

    void SetUp() override
    {
        ASSERT_TRUE(test_support::openDemoSession(database, kCompany));
        framework::F_PesquisaGlobalXE = new framework::TF_PesquisaGlobalXE();
        platform::ui::setMessageBoxHandler([this](const MessageBoxRequest& r) {
            messages << r;
            if (!answers.isEmpty()) return answers.takeFirst();
            if (r.buttons == platform::ui::MessageButtons::Ok) return int(platform::ui::mrOk);
            ADD_FAILURE() << "unexpected question: " << r.text.toStdString();
            return int(platform::ui::mrCancel);
        });
        platform::ui::setModalHandler([this](QDialog& w) {
            auto* dialog = qobject_cast<framework::TF_PesquisaGlobalXE*>(&w);
            ASSERT_NE(dialog, nullptr);
            ++searches;
            if (onSearch) onSearch(*dialog);
        });
        platform::ui::setErrorReporter([this](QWidget*, const QString& m) { controlErrors << m; });
    }

    void TearDown() override
    {
        rowSource.reset();
        row.reset();
        delete std::exchange(framework::F_PesquisaGlobalXE, nullptr);
        platform::ui::setErrorReporter({});
        platform::ui::setModalHandler({});
        platform::ui::setMessageBoxHandler({});
        test_support::closeDemoSession();
    }

    Connection& connection() { return session::Global_Library->DBXConnection; }
    QVariant scalar(const QString& sql, const platform::data::Params& params = {})
    {
        return connection().scalar(sql, params);
    }

    // The company's parameter row, in edit.
    void editRow(int company = kCompany)
    {
        row = std::make_unique<Query>(&connection());
        parameters::configureMainTable(*row);
        row->setSql(parameters::mainTableSql(connection().dialect()));
        row->onAfterOpen = [](Query& q) { parameters::mainTableAfterOpen(q); };
        row->open();
        ASSERT_TRUE(row->locate({parameters::keyColumnName()}, {company}));
        row->edit();
        rowSource = std::make_unique<platform::data::DataSource>(row.get());
    }
    QVariant value(const QString& column) const { return row->fieldByName(column).value(); }
    QString text(const QString& column) const { return row->fieldByName(column).asString(); }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest& m : messages) texts << m.text;
        return texts;
    }
};

}  // namespace editor_common_test
