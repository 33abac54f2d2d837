#include "host/HostLibrary.h"

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "framework/C_PesquisaGlobal7.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/SqliteSupport.h"
#include "session/DatabaseRoutines.h"
#include "session/HostSettings.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Runtime.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QVector>

#include <dlfcn.h>

#include <memory>
#include <utility>

namespace host {

using platform::data::DatabaseError;

namespace {

// The application object the library created for a host without one (null otherwise).
QCoreApplication* ownApplication = nullptr;

QPointer<QWidget> newestListForm;
// List windows shown modelessly, or left behind by a failing call; freed at the exit.
QVector<QPointer<QWidget>> keptListForms;

ListFormFactory& factoryOverride()
{
    static ListFormFactory f;
    return f;
}

ModalRunner& runnerOverride()
{
    static ModalRunner r;
    return r;
}

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QApplication& requireGuiApplication()
{
    ensureApplication();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        throw DatabaseError(QStringLiteral("Nenhuma tela disponível: a janela de Parâmetros de Venda não pode ser exibida "
                                           "(defina DISPLAY, WAYLAND_DISPLAY ou QT_QPA_PLATFORM)."));
    return *app;
}

session::TGlobal_Library& requireSession()
{
    if (!session::Global_Library)
        throw DatabaseError(QStringLiteral("A biblioteca de Parâmetros de Venda já foi finalizada (LibExit)."));
    return *session::Global_Library;
}

session::TGlobal_Library& requireConnected()
{
    session::TGlobal_Library& s = requireSession();
    if (!s.DBXConnection.isOpen())
        throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta: chame DBSyncXE primeiro."));
    return s;
}

// Ends a local event loop when the window it watches is closed (hidden or destroyed).
class CloseWatcher : public QObject {
public:
    explicit CloseWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

void runModal(QWidget& window)
{
    QEventLoop loop;
    CloseWatcher watcher(loop);
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (window.isVisible()) loop.exec();
    window.removeEventFilter(&watcher);
}

QWidget* createListForm()
{
    if (const ListFormFactory& f = factoryOverride()) return f();
    editor::registerEditor();
    return new parameters_ui::TF_ParametrosVenda(nullptr, &requireConnected().DBXConnection);
}

// The library's objects go before the host's application object ends (it runs this
// first), since no window may outlive it.
void releaseAtApplicationEnd()
{
    releaseLibrary();
}

// The application's end routines are kept by Qt, which outlives this code: the routine
// is registered once per application object and removed whenever the library is released.
void watchApplicationEnd()
{
    if (!QCoreApplication::instance()) return;
    qRemovePostRoutine(&releaseAtApplicationEnd);
    qAddPostRoutine(&releaseAtApplicationEnd);
}

// True when the object's class is compiled into this library.
bool classOfThisLibrary(const QObject* object)
{
    Dl_info mine{};
    Dl_info its{};
    static const int anchor = 0;
    if (!::dladdr(&anchor, &mine) || !::dladdr(object->metaObject(), &its)) return false;
    return mine.dli_fbase == its.dli_fbase;
}

// Windows and application children made by this library's code that no list keeps, and
// deletions still pending: after the unload their code would be gone.
void releaseStrays()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QList<QObject*> strays;
    if (qobject_cast<QApplication*>(app))
        for (QWidget* w : QApplication::topLevelWidgets())
            if (classOfThisLibrary(w)) strays << w;
    for (QObject* o : app->children())
        if (classOfThisLibrary(o)) strays << o;
    for (QObject* o : std::as_const(strays)) delete o;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void traceCompany(const char* entryPoint)
{
    if (qEnvironmentVariableIsEmpty("KORVA_SESSION_TRACE")) return;
    trace(QStringLiteral("%1 EMPRESA=%2").arg(QLatin1String(entryPoint)).arg(session::EmpresaAtual()));
}

}  // namespace

void initializeLibrary()
{
    suite::installEmbeddedObjects();
    if (!session::Global_Library) session::Global_Library = new session::TGlobal_Library();
    watchApplicationEnd();
    // Dates in texts are day/month/year throughout the library.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

bool ensureApplication()
{
    if (QCoreApplication::instance()) {
        watchApplicationEnd();
        return ownApplication != nullptr;
    }
    static int argc = 1;
    static char name[] = "ParametrosVenda";
    static char* argv[] = {name, nullptr};
    if (displayAvailable()) ownApplication = new QApplication(argc, argv);
    else ownApplication = new QCoreApplication(argc, argv);
    watchApplicationEnd();
    return true;
}

// The two search dialogs live as long as the library; being windows, they need the
// application object, so they are made at the first call that has one.
void createSearchDialogs()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (!framework::F_PesquisaGlobal7) framework::F_PesquisaGlobal7 = new framework::TF_PesquisaGlobal7();
    if (!framework::F_PesquisaGlobalXE) framework::F_PesquisaGlobalXE = new framework::TF_PesquisaGlobalXE();
}

void freeSearchDialogs()
{
    delete std::exchange(framework::F_PesquisaGlobalXE, nullptr);
    delete std::exchange(framework::F_PesquisaGlobal7, nullptr);
}

void DBSyncXE(const QString& settings)
{
    ensureApplication();
    createSearchDialogs();
    session::TGlobal_Library& s = requireSession();
    // Settings that cannot work are refused before the connection is touched.
    const QMap<QString, QString> values = session::parseHostSettings(settings);
    if (values.value(session::kServerName).trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("SERVER NAME não informado: indique o banco de dados (sqlite:CAMINHO, "
                                           "postgresql://usuário@servidor:porta/banco ou o nome do serviço Oracle)."));
    const QString companyText = values.value(session::kDefaultCompany);
    double company = 0;
    if (!companyText.isEmpty()) {
        if (!platform::data::parseNumber(companyText.trimmed(), company))
            throw DatabaseError(QStringLiteral("Empresa padrão (DEFAULT COMPANY) inválida: \"%1\" não é o código de uma empresa.")
                                    .arg(companyText));
        if (const QString why = session::companyCodeRefusal(company); !why.isEmpty())
            throw DatabaseError(QStringLiteral("Empresa padrão (DEFAULT COMPANY) recusada. ") + why);
    }
    session::applyHostSettings(s.DBXConnection.settings(), settings);
    s.DBXConnection.open();
    // Only the session tells whether the group has the company and the login may use it.
    if (!companyText.isEmpty()) {
        if (const QString why = session::companyRefusal(company); !why.isEmpty()) {
            s.DBXConnection.close();
            throw DatabaseError(QStringLiteral("Empresa padrão (DEFAULT COMPANY) recusada. ") + why);
        }
    }
    traceCompany("DBSyncXE");
}

void SetEmpresa(double empresa)
{
    session::TGlobal_Library& s = requireConnected();
    // A refused company leaves the session on the one it had.
    if (const QString why = session::companyRefusal(empresa); !why.isEmpty()) throw DatabaseError(why);
    s.SetEmpresa(empresa);
    traceCompany("SetEmpresa");
}

bool isModalFlag(std::int32_t flag)
{
    return (flag & 0xFF) != 0;
}

bool clocksAgree(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 kEighthOfADayMs = 3LL * 60 * 60 * 1000;
    const qint64 diff = server.msecsTo(local);
    return diff <= kEighthOfADayMs && diff >= -kEighthOfADayMs;
}

void Ex_F_ParametrosVenda(std::int32_t modalFlag)
{
    requireConnected();
    requireGuiApplication();
    QWidget* form = createListForm();
    newestListForm = form;
    QDateTime server;
    try {
        server = session::DataServidor();
    } catch (...) {
        keptListForms.append(form);
        throw;
    }
    if (!isModalFlag(modalFlag)) {
        keptListForms.append(form);
        form->show();
        return;
    }
    const std::unique_ptr<QWidget> owned(form);
    if (!clocksAgree(server, session::localNow())) {
        session::showMessage(QMessageBox::Warning, QStringLiteral("Aviso"),
                             QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    if (const ModalRunner& r = runnerOverride()) r(*form);
    else runModal(*form);
}

void LibExit()
{
    releaseLibrary();
}

void releaseLibrary()
{
    qRemovePostRoutine(&releaseAtApplicationEnd);
    // List windows cannot outlive the library's code.
    for (const QPointer<QWidget>& w : std::as_const(keptListForms)) delete w.data();
    keptListForms.clear();
    freeSearchDialogs();
    delete session::Global_Library;
    session::Global_Library = nullptr;
    if (ownApplication) {
        delete ownApplication;
        ownApplication = nullptr;
    }
}

void unloadLibrary()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) return;  // nothing of Qt may be touched from here
    if (app) {
        releaseLibrary();
        releaseStrays();
    } else {
        // The host's application went first and took the windows with it (see
        // releaseAtApplicationEnd); a session that never connected may remain.
        qRemovePostRoutine(&releaseAtApplicationEnd);
        delete session::Global_Library;
        session::Global_Library = nullptr;
    }
    platform::data::sqlite::releaseFileLayer();
}

QWidget* F_ParametrosVenda()
{
    return newestListForm.data();
}

ListFormFactory setListFormFactory(ListFormFactory factory)
{
    ListFormFactory previous = std::move(factoryOverride());
    factoryOverride() = std::move(factory);
    return previous;
}

ModalRunner setModalRunner(ModalRunner runner)
{
    ModalRunner previous = std::move(runnerOverride());
    runnerOverride() = std::move(runner);
    return previous;
}

void trace(const QString& line)
{
    const QString path = qEnvironmentVariable("KORVA_SESSION_TRACE");
    if (path.isEmpty()) return;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((line + QLatin1Char('\n')).toUtf8());
}

}  // namespace host
