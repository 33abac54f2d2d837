#pragma once
// Test programs that work on the demo group: the group is created once per program
// (a template), each test copies it and opens the session module on its copy as the
// demo user, the way the host opens it.

#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace test_support {

struct DemoTemplate {
    QTemporaryDir dir;
    suite::Credentials credentials;

    DemoTemplate()
    {
        suite::installEmbeddedObjects();
        credentials = suite::demo::createDemoDatabase(dir.filePath(QStringLiteral("demo.db")), suite::DemoOptions{}, false);
    }
};

inline DemoTemplate& demoTemplate()
{
    static DemoTemplate t;
    return t;
}

// Copies the template into dir and opens Global_Library on the copy with the given
// "DEFAULT COMPANY". False when a file could not be copied.
inline bool openDemoSession(const QString& dir, int defaultCompany)
{
    const QDir from(demoTemplate().dir.path());
    for (const QString& f : from.entryList(QDir::Files))
        if (!QFile::copy(from.filePath(f), QDir(dir).filePath(f))) return false;
    qputenv("KORVA_ROLE_PASSWORD", demoTemplate().credentials.rolePassword.toUtf8());
    qunsetenv("KORVA_CREDENTIALS");

    session::Global_Library = new session::TGlobal_Library();
    platform::data::Connection& c = session::Global_Library->DBXConnection;
    c.settings().serverName = QStringLiteral("sqlite:") + QDir(dir).filePath(QStringLiteral("demo.db"));
    c.settings().userName = demoTemplate().credentials.demoUser;
    c.settings().password = demoTemplate().credentials.demoPassword;
    c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(defaultCompany));
    c.open();
    return true;
}

inline void closeDemoSession()
{
    delete session::Global_Library;
    session::Global_Library = nullptr;
    qunsetenv("KORVA_ROLE_PASSWORD");
}

}  // namespace test_support
