// A host with a Qt application of its own that unloads the library without calling
// LibExit while a modeless list is open, and then goes on working: its own windows
// take events, and its own embedded databases open. With "application-first" the host
// ends its application object before it unloads the library.
//
//   unload_host LIBRARY SETTINGS SCRATCH_FOLDER [application-first]
//
// Exit status 0 and "ok" when the host survived; the failing step is printed otherwise
// (a crash ends it with a signal).

#include "host/ParametrosVenda.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include <dlfcn.h>

namespace {

int failed(const char* step, const char* detail)
{
    std::fprintf(stderr, "%s: %s\n", step, detail ? detail : "");
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) return failed("usage", "unload_host LIBRARY SETTINGS SCRATCH_FOLDER [application-first]");
    const bool applicationFirst = argc == 5 && std::strcmp(argv[4], "application-first") == 0;
    auto app = std::make_unique<QApplication>(argc, argv);
    auto ownField = std::make_unique<QLineEdit>();
    ownField->show();

    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) return failed("dlopen", dlerror());
    auto dbSync = reinterpret_cast<DBSyncXEFn>(dlsym(lib, "DBSyncXE"));
    auto setEmpresa = reinterpret_cast<SetEmpresaFn>(dlsym(lib, "SetEmpresa"));
    auto openList = reinterpret_cast<Ex_F_ParametrosVendaFn>(dlsym(lib, "Ex_F_ParametrosVenda"));
    auto lastError = reinterpret_cast<ParametrosVendaLastErrorFn>(dlsym(lib, "ParametrosVendaLastError"));
    if (!dbSync || !setEmpresa || !openList || !lastError) return failed("dlsym", "an entry point is missing");

    dbSync(0, 0, argv[2]);
    if (*lastError()) return failed("DBSyncXE", lastError());
    // A refused company reaches the host as text, in Portuguese.
    setEmpresa(999999.0);
    if (!std::strstr(lastError(), "999999 não está cadastrada")) return failed("SetEmpresa(999999)", lastError());
    openList(0, 0);
    if (*lastError()) return failed("Ex_F_ParametrosVenda(0)", lastError());
    if (QApplication::topLevelWidgets().size() < 2) return failed("Ex_F_ParametrosVenda(0)", "no list window");
    QApplication::processEvents();

    if (applicationFirst) {
        ownField.reset();
        app.reset();
    }
    if (dlclose(lib) != 0) return failed("dlclose", dlerror());
    if (dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD)) return failed("dlclose", "the library is still loaded");

    if (!applicationFirst) {
        // Every event passes the application's event filters; Enter is the key the library's own filter looked at.
        ownField->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ownField.get(), &enter);
        QTimer::singleShot(200, app.get(), &QCoreApplication::quit);
        QApplication::exec();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != ownField.get()) return failed("windows", "a window of the library was left in the host");
    }

    // The embedded engine keeps its list of file layers beyond the library.
    sqlite3* db = nullptr;
    const QByteArray scratch = QDir(QString::fromLocal8Bit(argv[3])).filePath(QStringLiteral("host.db")).toLocal8Bit();
    if (sqlite3_open(scratch.constData(), &db) != SQLITE_OK) return failed("sqlite3_open", sqlite3_errmsg(db));
    sqlite3_close(db);
    if (sqlite3_vfs_find("no-such-file-layer")) return failed("sqlite3_vfs_find", "unexpected file layer");

    std::puts("ok");
    return 0;
}
