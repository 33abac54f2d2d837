#pragma once
// A scratch embedded database with a small sample table and its companies, the
// user's restrictions as stand-in stored functions, and the message boxes and
// modal windows answered by the test instead of a user.

#include "platform/data/Connection.h"
#include "platform/data/SqliteSupport.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace framework_test {

using platform::data::Connection;
using platform::ui::MessageBoxRequest;

// Shows a window as the user sees it: open and active.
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

class FrameworkTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Connection c{QStringLiteral("framework_test")};

    // The user's restrictions as the stored functions answer them.
    int noInsert = 0;
    int noUpdate = 0;
    int noDelete = 0;

    // Every message box shown, and the answers to give, in order (an OK box needs none).
    QVector<MessageBoxRequest> messages;
    QList<int> answers;
    // Errors reported by data-aware controls.
    QStringList controlErrors;
    // Acts on each modal window while it is shown; a window left open is cancelled.
    std::function<void(QDialog&)> onModal;
    int modalWindows = 0;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        c.settings().serverName = QStringLiteral("sqlite:") + dir.path() + QStringLiteral("/t.db");
        c.open();
        // LIKE compares letter case as the suite's server does.
        c.exec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        c.exec(QStringLiteral("CREATE TABLE KORVA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(8) PRIMARY KEY, UF VARCHAR2(2), "
                              "RAZAO_SOCIAL VARCHAR2(60), NOME_FANTASIA VARCHAR2(60))"));
        c.exec(QStringLiteral("CREATE TABLE KORVA_VEN.AMOSTRA (CODIGO NUMBER(8) PRIMARY KEY, NOME VARCHAR2(60) NOT NULL CHECK (NOME <> 'PROIBIDO'), "
                              "CIDADE VARCHAR2(60), CODIGO_EMPRESA NUMBER(8), OBS VARCHAR2(400))"));
        c.exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA VALUES (1, 'GO', 'Zeta Alimentos Ltda', 'Zeta'), "
                              "(2, 'MT', 'Alfa Carnes S/A', 'Alfa'), (3, 'SP', 'Beta Comércio Ltda', 'Beta')"));
        addRow(1, QStringLiteral("ANA MARIA"), QStringLiteral("Goiania"), 1);
        addRow(2, QStringLiteral("Bruno Alves"), QStringLiteral("Anapolis"), 2);
        addRow(3, QStringLiteral("CARLA ANA"), QStringLiteral("Goiania"), 1);
        addRow(4, QStringLiteral("D'AVILA"), QStringLiteral("Rio Verde"), 2);
        addRow(5, QStringLiteral("ana paula"), QStringLiteral("Jatai"), 1);
        addRow(6, QStringLiteral("Mariana"), QStringLiteral("Goiania"), 2);

        namespace sq = platform::data::sqlite;
        auto flag = [](const int& value) {
            return [&value](sq::CallContext&, const QVariantList&) -> QVariant { return value; };
        };
        sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_INSERT"), 0, flag(noInsert));
        sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_UPDATE"), 0, flag(noUpdate));
        sq::registerFunction(c, QStringLiteral("KORVA.PKG_KORVA.GET_NO_DELETE"), 0, flag(noDelete));

        platform::ui::setMessageBoxHandler([this](const MessageBoxRequest& r) {
            messages << r;
            if (!answers.isEmpty()) return answers.takeFirst();
            if (r.buttons == platform::ui::MessageButtons::Ok) return int(platform::ui::mrOk);
            ADD_FAILURE() << "unexpected question: " << r.text.toStdString();
            return int(platform::ui::mrCancel);
        });
        platform::ui::setModalHandler([this](QDialog& w) {
            ++modalWindows;
            if (onModal) onModal(w);
        });
        platform::ui::setErrorReporter([this](QWidget*, const QString& m) { controlErrors << m; });
    }

    void TearDown() override
    {
        platform::ui::setMessageBoxHandler({});
        platform::ui::setModalHandler({});
        platform::ui::setErrorReporter({});
    }

    void addRow(int code, const QString& name, const QString& city, int company)
    {
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.AMOSTRA (CODIGO, NOME, CIDADE, CODIGO_EMPRESA) VALUES (:1, :2, :3, :4)"),
               {{QStringLiteral("1"), code}, {QStringLiteral("2"), name}, {QStringLiteral("3"), city},
                {QStringLiteral("4"), company}});
    }

    // The stored name of a sample row; null when the row does not exist.
    QVariant storedName(int code)
    {
        return c.scalar(QStringLiteral("SELECT NOME FROM KORVA_VEN.AMOSTRA WHERE CODIGO = :1"), {{QStringLiteral("1"), code}});
    }
    int storedRows() { return c.scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.AMOSTRA")).toInt(); }

    // The texts of the message boxes shown so far.
    QStringList messageTexts() const
    {
        QStringList t;
        for (const MessageBoxRequest& m : messages) t << m.text;
        return t;
    }
};

}  // namespace framework_test
