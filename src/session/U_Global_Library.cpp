/*
 * Implements the session module: two connections wired to handlers at construction, set-up of each
 * new main session, a company switch and a daily append-only log. After the main connection opens,
 * its hook enables the application role, runs the language-settings procedure and sets the
 * company, unless offline mode is on. Just before the worker connection opens, its hook rebuilds
 * the worker's settings from the main connection's. SaveLog takes its file name and text from
 * logFileName and logLine.
 */
#include "session/U_Global_Library.h"

#include "platform/data/Dialect.h"
#include "session/HostSettings.h"
#include "session/Interaction.h"
#include "session/Secrets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace session {

using platform::data::Connection;

TGlobal_Library* Global_Library = nullptr;

const QString TGlobal_Library::kApplicationRole = QStringLiteral("KORVA_USER");
const QString TGlobal_Library::kPdvUser = QStringLiteral("KORVA$PDV");

TGlobal_Library::TGlobal_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Global_Library"));
    // The lambdas capture this. The destructor closes both connections in its body, before the
    // members themselves are destroyed.
    DBXConnection.afterConnect = [this](Connection& c) { DBXConnectionAfterConnect(c); };
    SQLconectionThreads.beforeConnect = [this](Connection& c) { SQLconectionThreadsBeforeConnect(c); };
    FormCreate();
}

TGlobal_Library::~TGlobal_Library()
{
    SQLconectionThreads.close();
    DBXConnection.close();
}

void TGlobal_Library::FormCreate()
{
    SQLconectionThreads.close();
}

void TGlobal_Library::DBXConnectionAfterConnect(Connection& connection)
{
    // Offline, no role, procedure or company call is made, so the role password is not read at
    // all.
    if (FePDVOFFLine) return;
    const platform::data::Dialect& dialect = connection.dialect();
    dialect.enableRoleOn(connection, kApplicationRole, rolePassword());
    connection.exec(dialect.callProcedure(QStringLiteral("KORVA.SET_NLS_PARAMETERS"), {}));
    // A missing or non-numeric company parameter yields 0, which is still sent to SET_EMPRESA.
    const double empresa = companyFromSetting(connection.settings().params.value(kDefaultCompany));
    connection.exec(dialect.callProcedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {QStringLiteral("empresa")}),
                    {{QStringLiteral("empresa"), empresa}});
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect(Connection& connection)
{
    platform::data::ConnectionSettings& s = connection.settings();
    if (!FePDVOFFLine) {
        s = DBXConnection.settings();
    } else {
        const platform::data::ConnectionSettings& main = DBXConnection.settings();
        // Resetting to {} drops every other parameter of the main connection. pdvPassword throws
        // when unconfigured, which aborts this connect.
        s = {};
        s.serverName = main.serverName;
        s.userName = kPdvUser;
        s.password = pdvPassword();
        if (main.params.contains(kDefaultCompany)) s.params.insert(kDefaultCompany, main.params.value(kDefaultCompany));
    }
    // Set after the copy in both modes, so it overrides whatever the main connection's parameters
    // held.
    s.params.insert(QStringLiteral("EnableBCD"), QStringLiteral("False"));
}

void TGlobal_Library::SetEmpresa(double empresa)
{
    Connection& c = DBXConnection;
    c.exec(c.dialect().callProcedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {QStringLiteral("empresa")}),
           {{QStringLiteral("empresa"), empresa}});
}

QString TGlobal_Library::logFolder() const
{
    // A folder set through setLogFolder takes precedence. Otherwise, without an application
    // object, the executable's directory is read from /proc/self/exe.
    if (!logFolder_.isEmpty()) return logFolder_;
    QString programDir;
    if (QCoreApplication::instance()) programDir = QCoreApplication::applicationDirPath();
    else programDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    return QDir(programDir).filePath(QStringLiteral("LogPDV"));
}

QString logFileName(const QString& prefix, const QDate& day)
{
    return (prefix.isEmpty() ? QStringLiteral("Notificacoes_") : prefix) + day.toString(QStringLiteral("yyMMdd"))
         + QStringLiteral(".txt");
}

QString logLine(const QString& message, const QDateTime& now)
{
    // INICIO is tested first, so a message containing both words is returned as is, with no
    // timestamp and no extra blank line.
    if (message.contains(QLatin1String("INICIO"))) return message;
    if (message.contains(QLatin1String("FIM"))) return message + QLatin1Char('\n');
    return now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" - ") + message;
}

void TGlobal_Library::SaveLog(const QString& message, const QString& prefix)
{
    const QString folder = logFolder();
    // A folder that cannot be created silently drops the message, while open and write failures
    // below throw.
    if (!QDir().mkpath(folder)) return;
    const QDateTime now = localNow();
    QFile file(QDir(folder).filePath(logFileName(prefix, now.date())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo de log %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
    const QByteArray line = (logLine(message, now) + QLatin1Char('\n')).toUtf8();
    if (file.write(line) != line.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar no arquivo de log %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
}

}  // namespace session
