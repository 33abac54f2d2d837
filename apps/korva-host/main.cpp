// korva-host: opens the sales parameters the way the suite's main program does.
//
//   korva-host [--server S] [--credentials FILE] [--user U] [--password P] [--company N] [--modeless] [--library PATH]
//
// Defaults: the demo database (KORVA_DEMO_DB, else demo/korva.db of the source tree)
// and the demo login of its credentials file (the database path without ".db" plus
// ".credentials"). With --credentials (e.g. for a postgresql:// server made by
// korva-suite), the login comes from that file. When neither KORVA_ROLE_PASSWORD nor
// KORVA_CREDENTIALS is set, the library is pointed at the credentials file for the
// application role's password. A credentials file that others may read is refused.

#include "host/ParametrosVenda.h"
#include "platform/data/Errors.h"
#include "session/Secrets.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMap>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Writes the message to stderr, prefixed with the program name and converted to the local 8-bit
// encoding; it does not exit, so each caller returns its own status right after.
void fail(const QString& text)
{
    std::fprintf(stderr, "korva-host: %s\n", text.toLocal8Bit().constData());
}

// True when any one of the three variables is non-empty, so QT_QPA_PLATFORM=offscreen alone is
// enough. main checks this before building QApplication so that it can print a readable message
// and return 2.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The environment variable wins whenever it is non-empty; otherwise the path is built from the
// compile-time KORVA_SOURCE_DIR. Whether the file exists is checked by main, not here.
QString demoDatabase()
{
    const QString fromEnvironment = qEnvironmentVariable("KORVA_DEMO_DB");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    return QStringLiteral(KORVA_SOURCE_DIR "/demo/korva.db");
}

// Only an exact lower-case ".db" suffix is stripped: "/x/korva.db" gives "/x/korva.credentials",
// while "/x/data.sqlite" gives "/x/data.sqlite.credentials".
QString credentialsFileOf(const QString& database)
{
    QString base = database;
    if (base.endsWith(QLatin1String(".db"))) base.chop(3);
    return base + QStringLiteral(".credentials");
}

// NAME=VALUE lines of a credentials file (names in upper case).
QMap<QString, QString> readCredentials(const QString& path)
{
    QMap<QString, QString> values;
    QFile f(path);
    // A file that cannot be opened yields an empty map, so the user and password stay empty unless
    // they were given as options.
    if (!f.open(QIODevice::ReadOnly)) return values;
    // CRLF is tried first so that it counts as a single break rather than two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : QString::fromUtf8(f.readAll()).split(lineBreak)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The name is the text before the first '=', trimmed and upper-cased; the value is
        // everything after it, untrimmed, and may itself contain '='. Lines with no '=' or that
        // start with '=' are skipped, and a repeated name keeps its last value. Example: "user
        // name = demo" gives "USER NAME" mapped to " demo".
        if (eq > 0) values.insert(line.left(eq).trimmed().toUpper(), line.mid(eq + 1));
    }
    return values;
}

// Entry points resolved by name from the loaded library; main calls none of them until all five
// are non-null.
struct Exports {
    DBSyncXEFn dbSync = nullptr;
    SetEmpresaFn setEmpresa = nullptr;
    Ex_F_ParametrosVendaFn open = nullptr;
    LibExitFn exit = nullptr;
    ParametrosVendaLastErrorFn lastError = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        fail(QStringLiteral("nenhuma tela disponível: DISPLAY e WAYLAND_DISPLAY não estão definidos. "
                            "Rode numa sessão gráfica ou defina QT_QPA_PLATFORM (por exemplo QT_QPA_PLATFORM=offscreen)."));
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Abre os Parâmetros de Venda como o programa principal do sistema."));
    parser.addHelpOption();
    const QCommandLineOption serverOpt(QStringLiteral("server"), QStringLiteral("SERVER NAME (padrão: sqlite: + banco de demonstração)."),
                                       QStringLiteral("server"));
    const QCommandLineOption userOpt(QStringLiteral("user"), QStringLiteral("USER NAME (padrão: usuário de demonstração)."),
                                     QStringLiteral("user"));
    const QCommandLineOption passwordOpt(QStringLiteral("password"), QStringLiteral("PASSWORD (padrão: senha de demonstração)."),
                                         QStringLiteral("password"));
    const QCommandLineOption credentialsOpt(QStringLiteral("credentials"),
                                            QStringLiteral("Arquivo de credenciais do banco (usuário, senha e senha do papel)."),
                                            QStringLiteral("file"));
    const QCommandLineOption companyOpt(QStringLiteral("company"), QStringLiteral("DEFAULT COMPANY."), QStringLiteral("company"));
    const QCommandLineOption modelessOpt(QStringLiteral("modeless"), QStringLiteral("Abre a lista sem modo modal."));
    const QCommandLineOption libraryOpt(QStringLiteral("library"), QStringLiteral("Caminho de libParametrosVenda.so."),
                                        QStringLiteral("path"), QStringLiteral(KORVA_DEFAULT_LIBRARY));
    parser.addOptions({serverOpt, credentialsOpt, userOpt, passwordOpt, companyOpt, modelessOpt, libraryOpt});
    // process() handles --help itself and stops on unknown options before any of the code below
    // runs.
    parser.process(app);

    QString server = parser.value(serverOpt);
    QString user = parser.value(userOpt);
    QString password = parser.value(passwordOpt);
    QString credentials = parser.value(credentialsOpt);
    // Without --server the demo database is used and the credentials file beside it becomes the
    // default. With --server and no --credentials, no file is read, so the login comes only from
    // --user and --password.
    if (server.isEmpty()) {
        const QString database = demoDatabase();
        if (!QFileInfo::exists(database)) {
            fail(QStringLiteral("o banco de demonstração %1 não existe; crie-o com \"korva-suite create %1\".").arg(database));
            return 1;
        }
        server = QStringLiteral("sqlite:") + database;
        if (credentials.isEmpty()) credentials = credentialsFileOf(database);
    }
    if (!credentials.isEmpty()) {
        try {
            // Checked before the file is read; a refusal ends the run with status 1.
            session::requirePrivateCredentialsFile(credentials);
        } catch (const platform::data::DatabaseError& e) {
            fail(e.message());
            return 1;
        }
        const QMap<QString, QString> login = readCredentials(credentials);
        // Options given on the command line take precedence; the file fills only the values that
        // are still empty.
        if (user.isEmpty()) user = login.value(QStringLiteral("USER NAME"));
        if (password.isEmpty()) password = login.value(QStringLiteral("PASSWORD"));
        if (qEnvironmentVariableIsEmpty("KORVA_ROLE_PASSWORD") && qEnvironmentVariableIsEmpty("KORVA_CREDENTIALS"))
            qputenv("KORVA_CREDENTIALS", QFile::encodeName(credentials));
    }

    QLibrary library(parser.value(libraryOpt));
    if (!library.load()) {
        fail(QStringLiteral("não foi possível carregar a biblioteca: %1").arg(library.errorString()));
        return 1;
    }
    Exports x;
    x.dbSync = reinterpret_cast<DBSyncXEFn>(library.resolve("DBSyncXE"));
    x.setEmpresa = reinterpret_cast<SetEmpresaFn>(library.resolve("SetEmpresa"));
    x.open = reinterpret_cast<Ex_F_ParametrosVendaFn>(library.resolve("Ex_F_ParametrosVenda"));
    x.exit = reinterpret_cast<LibExitFn>(library.resolve("LibExit"));
    x.lastError = reinterpret_cast<ParametrosVendaLastErrorFn>(library.resolve("ParametrosVendaLastError"));
    // One missing export is enough to stop, so a wrong --library never gets as far as calling into
    // it.
    if (!x.dbSync || !x.setEmpresa || !x.open || !x.exit || !x.lastError) {
        fail(QStringLiteral("a biblioteca %1 não exporta as funções esperadas.").arg(library.fileName()));
        return 1;
    }

    // Reports the last call's failure, if any.
    const auto failed = [&](const char* entryPoint) {
        const QString error = QString::fromUtf8(x.lastError());
        if (error.isEmpty()) return false;
        fail(QStringLiteral("%1 falhou: %2").arg(QLatin1String(entryPoint), error));
        return true;
    };

    // CRLF-separated NAME=VALUE lines, the same form readCredentials parses. DEFAULT COMPANY is
    // added whenever --company is given, even with an empty value.
    QString settings = QStringLiteral("SERVER NAME=") + server + QStringLiteral("\r\nUSER NAME=") + user
                     + QStringLiteral("\r\nPASSWORD=") + password;
    if (parser.isSet(companyOpt)) settings += QStringLiteral("\r\nDEFAULT COMPANY=") + parser.value(companyOpt);
    const QByteArray settingsText = settings.toLocal8Bit();
    // The byte copy above is what gets passed on; afterwards the QString's characters are
    // overwritten with blanks.
    settings.fill(QLatin1Char(' '));

    int status = 0;
    x.dbSync(0, 0, settingsText.constData());
    if (failed("DBSyncXE")) {
        status = 1;
    } else {
        const bool modeless = parser.isSet(modelessOpt);
        // The second argument is 1 for modal and 0 for --modeless. An event loop is started only
        // when the call left a top-level widget, because a loop with no window would have nothing
        // to close.
        x.open(0, modeless ? 0 : 1);
        if (failed("Ex_F_ParametrosVenda")) status = 1;
        else if (modeless && !QApplication::topLevelWidgets().isEmpty()) QApplication::exec();
    }
    // LibExit runs even when DBSyncXE or the open call failed, and its own error also sets status
    // 1; the library is unloaded only after it.
    x.exit();
    if (failed("LibExit")) status = 1;
    library.unload();
    return status;
}
