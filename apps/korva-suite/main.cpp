// korva-suite: creates and describes the stand-in of the suite's database, embedded
// (a file path) or on a PostgreSQL server (a postgresql:// address).
//
//   korva-suite create PATH|postgresql://admin@host:port/db [--companies N] [--force] [--credentials FILE]
//   korva-suite info PATH|postgresql://host:port/db [--credentials FILE]
//   korva-suite check PATH|postgresql://host:port/db [--credentials FILE]
//   korva-suite jobs PATH|postgresql://host:port/db [--credentials FILE]
//   korva-suite history PATH|postgresql://host:port/db COMPANY [COLUMN] [--credentials FILE]
//   korva-suite diff PATH|postgresql://host:port/db A B [--credentials FILE]
//   korva-suite --help

#include "parameters/compare/ParameterComparison.h"
#include "parameters/health/GroupCheck.h"
#include "parameters/health/JobConsistency.h"
#include "parameters/history/ChangeHistory.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "session/Secrets.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"
#include "suite/demo/DemoDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

using platform::data::Connection;
using platform::data::DatabaseError;

// Usage is for bad arguments. Found is used by check, jobs and diff when they report something.
// Failed is what main returns once an exception escapes a command.
enum Exit { Ok = 0, Failed = 1, Usage = 2, Found = 3 };

// Function-local statics, created on first use and shared by every command; they buffer, so each
// command flushes before it returns.
QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// Printed to stdout for --help and to stderr after every usage error.
const char kHelp[] =
    "Uso:\n"
    "  korva-suite create CAMINHO [--companies N] [--force]\n"
    "  korva-suite create postgresql://ADMIN@SERVIDOR:PORTA/BANCO [--companies N] [--force] [--credentials ARQUIVO]\n"
    "  korva-suite info CAMINHO\n"
    "  korva-suite info postgresql://SERVIDOR:PORTA/BANCO [--credentials ARQUIVO]\n"
    "  korva-suite check CAMINHO|postgresql://SERVIDOR:PORTA/BANCO [--credentials ARQUIVO]\n"
    "  korva-suite jobs CAMINHO|postgresql://SERVIDOR:PORTA/BANCO [--credentials ARQUIVO]\n"
    "  korva-suite history CAMINHO|postgresql://SERVIDOR:PORTA/BANCO EMPRESA [CAMPO] [--credentials ARQUIVO]\n"
    "  korva-suite diff CAMINHO|postgresql://SERVIDOR:PORTA/BANCO EMPRESA_A EMPRESA_B [--credentials ARQUIVO]\n"
    "  korva-suite --help\n"
    "\n"
    "create  Cria o banco de dados de demonstração em CAMINHO (arquivo .db; os esquemas\n"
    "        ficam em <nome>_<ESQUEMA>.db na mesma pasta) com um grupo de empresas,\n"
    "        gera as credenciais e as grava em <CAMINHO sem .db>.credentials, legível\n"
    "        somente pelo dono. Mostra uma única vez o usuário e a senha da demonstração.\n"
    "        --companies N  empresas do grupo, de 1 a 1000 (padrão 8)\n"
    "        --force        remove um banco existente em CAMINHO antes de criar\n"
    "        Num servidor PostgreSQL, ADMIN é um superusuário cuja senha vem da variável\n"
    "        de ambiente KORVA_ADMIN_PASSWORD; o banco é criado se não existir, os\n"
    "        usuários da demonstração são logins do servidor, e as credenciais vão para\n"
    "        ARQUIVO (padrão: <BANCO>.credentials na pasta atual).\n"
    "info    Entra no banco com o arquivo de credenciais e resume o seu conteúdo.\n"
    "check   Verifica, sem gravar nada, os parâmetros de venda de cada empresa contra as\n"
    "        regras da gravação: uma linha por achado (recusa com a aba e o campo, aviso,\n"
    "        pergunta, alteração de jobs que a gravação faria). Sai com 3 quando alguma\n"
    "        empresa seria recusada.\n"
    "jobs    Confere os jobs agendados contra os parâmetros de cada empresa: job ausente,\n"
    "        job sem empresa, horário ou intervalo diferente, job compartilhado divergente.\n"
    "        Uma linha por achado; sai com 3 quando há algum.\n"
    "history Lista as alterações dos parâmetros de venda da EMPRESA registradas no banco,\n"
    "        da mais recente à mais antiga (somente as do CAMPO, quando informado): data e\n"
    "        hora, usuário, aba e campo, valor anterior e valor atual. Senhas aparecem\n"
    "        apenas como alteradas.\n"
    "diff    Compara os parâmetros de venda de duas empresas: uma linha por parâmetro\n"
    "        diferente (aba › grupo › parâmetro: valor de A | valor de B). Sai com 0\n"
    "        quando são iguais e com 3 quando diferem.\n";

// Returns Usage so that callers can write "return usage(...)" in a single step.
int usage(const QString& message)
{
    err() << "korva-suite: " << message << "\n\n" << QString::fromUtf8(kHelp);
    err().flush();
    return Usage;
}

// Options and the path may come in any order. The first non-option argument is the path, and a
// second one is an error.
int create(const QStringList& args)
{
    QString path;
    QString credentialsFile;
    suite::DemoOptions options;
    bool force = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--credentials")) {
            if (i + 1 >= args.size()) return usage(QStringLiteral("--credentials espera o nome do arquivo."));
            credentialsFile = args[++i];
        } else if (a == QLatin1String("--force")) {
            force = true;
        } else if (a == QLatin1String("--companies") || a.startsWith(QLatin1String("--companies="))) {
            QString value;
            if (a.contains(QLatin1Char('='))) value = a.section(QLatin1Char('='), 1);
            else if (i + 1 < args.size()) value = args[++i];
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > 1000) return usage(QStringLiteral("--companies espera um número de 1 a 1000."));
            options.companies = n;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage(QStringLiteral("opção desconhecida: %1").arg(a));
        } else if (path.isEmpty()) {
            path = a;
        } else {
            return usage(QStringLiteral("argumento a mais: %1").arg(a));
        }
    }
    if (path.isEmpty()) return usage(QStringLiteral("informe o CAMINHO do banco de dados."));

    // Times only the creation; argument parsing is already done.
    QElapsedTimer timer;
    timer.start();
    suite::Credentials credentials;
    QString where;
    // engineFor picks the engine from the form of the target. For a server, the credentials file
    // defaults to the database name plus ".credentials" in the current directory, and the
    // administrator password is read only from the environment, never from the command line.
    if (Connection::engineFor(path) == platform::data::Engine::Postgres) {
        if (credentialsFile.isEmpty()) credentialsFile = suite::demo::serverDatabaseName(path) + QStringLiteral(".credentials");
        const QString adminPassword = qEnvironmentVariable("KORVA_ADMIN_PASSWORD");
        if (adminPassword.isEmpty())
            return usage(QStringLiteral("informe a senha do administrador do servidor em KORVA_ADMIN_PASSWORD."));
        credentials = suite::demo::createServerDemoDatabase(path, adminPassword, options, force, credentialsFile);
        where = path;
    } else {
        // For the embedded engine the credentials always go to the file next to the database, so
        // --credentials is refused here and the printed path comes from databaseFiles.
        if (!credentialsFile.isEmpty()) return usage(QStringLiteral("--credentials só vale para um servidor PostgreSQL."));
        credentials = suite::demo::createDemoDatabase(path, options, force);
        const suite::demo::DatabaseFiles files = suite::demo::databaseFiles(path);
        where = QDir::toNativeSeparators(files.main);
        credentialsFile = files.credentials;
    }
    // This is the only place the demo user and password are printed; later commands read them back
    // from the credentials file.
    out() << "Banco de dados criado: " << where << "\n"
          << "Empresas do grupo: " << options.companies << "\n"
          << "Credenciais gravadas em: " << QDir::toNativeSeparators(credentialsFile) << "\n"
          << "\n"
          << "Acesso à demonstração (mostrado somente agora):\n"
          << "  Usuário: " << credentials.demoUser << "\n"
          << "  Senha:   " << credentials.demoPassword << "\n"
          << "\n"
          << "Tempo: " << QString::number(timer.elapsed() / 1000.0, 'f', 2) << " s\n";
    out().flush();
    return Ok;
}

// The session the library opens for the host, as the demo login of the credentials file
// (the application role's password is read from that file too).
struct SuiteSession {
    // Resolves the server name and the credentials file the same way create names them. It checks
    // the file's permissions, reads the demo login and installs the embedded objects, then creates
    // the process-wide Global_Library and opens its connection. A missing embedded database throws
    // DatabaseError before the credentials file is touched, and main turns that into exit status
    // 1.
    SuiteSession(const QString& target, QString credentialsFile)
    {
        QString serverName;
        if (Connection::engineFor(target) == platform::data::Engine::Postgres) {
            if (credentialsFile.isEmpty()) credentialsFile = suite::demo::serverDatabaseName(target) + QStringLiteral(".credentials");
            serverName = target;
        } else {
            const suite::demo::DatabaseFiles files = suite::demo::databaseFiles(target);
            if (!suite::demo::databaseExists(files))
                throw DatabaseError(QStringLiteral("Banco de dados não encontrado: %1").arg(QDir::toNativeSeparators(files.main)));
            if (credentialsFile.isEmpty()) credentialsFile = files.credentials;
            serverName = QStringLiteral("sqlite:") + files.main;
        }
        session::requirePrivateCredentialsFile(credentialsFile);
        const suite::Credentials credentials = suite::demo::readCredentials(credentialsFile);
        // Only KORVA_ROLE_PASSWORD is consulted here, so an existing KORVA_CREDENTIALS is replaced
        // with this file.
        if (qEnvironmentVariableIsEmpty("KORVA_ROLE_PASSWORD")) qputenv("KORVA_CREDENTIALS", QFile::encodeName(credentialsFile));
        suite::installEmbeddedObjects();
        // Global_Library is a single global pointer, so only one SuiteSession may exist at a time;
        // the destructor deletes it and resets it to null.
        session::Global_Library = new session::TGlobal_Library();
        Connection& c = session::Global_Library->DBXConnection;
        c.settings().serverName = serverName;
        c.settings().userName = credentials.demoUser;
        c.settings().password = credentials.demoPassword;
        c.open();
    }
    ~SuiteSession()
    {
        delete session::Global_Library;
        session::Global_Library = nullptr;
    }
    // Valid only while this session is alive, because it refers into Global_Library.
    Connection& connection() { return session::Global_Library->DBXConnection; }
};

// Accepts exactly one target plus any number of "--credentials FILE" pairs. A second positional
// argument, an unknown option, or a trailing "--credentials" with no value makes it return false.
bool databaseArgs(const QStringList& args, QString& target, QString& credentialsFile)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--credentials") && i + 1 < args.size()) credentialsFile = args[++i];
        else if (target.isEmpty() && !args[i].startsWith(QLatin1String("--"))) target = args[i];
        else return false;
    }
    return !target.isEmpty();
}

// One line per finding: line breaks of a message become blanks.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // simplified() also collapses runs of blanks and trims the ends. Example: "a\r\nb\n\nc"
    // becomes "a b c"; CRLF is replaced first so it turns into one blank.
    return text.simplified();
}

int check(const QStringList& args)
{
    QString target, credentialsFile;
    if (!databaseArgs(args, target, credentialsFile))
        return usage(QStringLiteral("check espera o CAMINHO ou o endereço do banco de dados."));
    SuiteSession s(target, credentialsFile);
    QElapsedTimer timer;
    // The timer starts after the session is open, so the printed time covers the checking only.
    timer.start();
    const parameters::health::CheckReport report = parameters::health::checkAllRows(s.connection());
    for (const parameters::health::Finding& f : report.findings) {
        out() << "Empresa " << f.company << " (" << f.companyName << "): " << parameters::health::kindCaption(f.kind) << ": "
              << oneLine(f.text);
        // The tab and field are printed only for refusals, and "-" stands in when either one is
        // unknown.
        if (f.kind == parameters::health::FindingKind::Refusal) {
            const QString tab = parameters::health::tabCaptionOf(f.focus);
            out() << " [aba: " << (tab.isEmpty() ? QStringLiteral("-") : tab) << "; campo: "
                  << (f.focus.target.isEmpty() ? QStringLiteral("-") : parameters::health::targetCaption(f.focus.target)) << "]";
        }
        out() << "\n";
    }
    out() << "Empresas verificadas: " << report.companies << "; recusadas: " << report.refusedCompanies << "; achados: "
          << report.findings.size() << "; tempo: " << QString::number(timer.elapsed() / 1000.0, 'f', 2) << " s\n";
    out().flush();
    // Only refused companies change the exit status; warnings, questions and job changes still end
    // with Ok.
    return report.refusedCompanies > 0 ? Found : Ok;
}

int jobs(const QStringList& args)
{
    QString target, credentialsFile;
    if (!databaseArgs(args, target, credentialsFile))
        return usage(QStringLiteral("jobs espera o CAMINHO ou o endereço do banco de dados."));
    SuiteSession s(target, credentialsFile);
    const QVector<parameters::health::JobFinding> findings = parameters::health::checkJobs(s.connection());
    for (const parameters::health::JobFinding& f : findings) {
        out() << parameters::health::familyCaption(f.family) << ": ";
        // A company of 0 marks a finding that is not tied to any company, so no company prefix is
        // printed.
        if (f.company != 0) out() << "Empresa " << f.company << " (" << f.companyName << "): ";
        out() << parameters::health::issueCaption(f.issue) << ": " << f.text << "\n";
    }
    out() << "Achados: " << findings.size() << "\n";
    out().flush();
    return findings.isEmpty() ? Ok : Found;
}

// The positional arguments and "--credentials FILE"; answers the first unknown option
// (empty when there is none).
QString splitArgs(const QStringList& args, QStringList& positional, QString& credentialsFile)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--credentials") && i + 1 < args.size()) credentialsFile = args[++i];
        else if (args[i].startsWith(QLatin1String("--"))) return args[i];
        else positional << args[i];
    }
    return {};
}

// A company code as typed on the command line; 0 when it is not one.
qint64 companyArg(const QString& text)
{
    bool ok = false;
    const qint64 company = text.toLongLong(&ok);
    // Zero and negatives collapse to 0, like non-numbers, and callers treat 0 as invalid. Example:
    // "12" gives 12, while "-3" and "1a" give 0.
    return ok && company >= 1 ? company : 0;
}

QString companyArgError(const QString& text)
{
    return QStringLiteral("EMPRESA deve ser um código de empresa (número inteiro): %1").arg(text);
}

// A value the user left empty reads as such, not as nothing.
QString shownValue(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("(vazio)") : oneLine(text);
}

int history(const QStringList& args)
{
    QString credentialsFile;
    QStringList positional;
    if (const QString unknown = splitArgs(args, positional, credentialsFile); !unknown.isEmpty())
        return usage(QStringLiteral("opção desconhecida: %1").arg(unknown));
    // Every argument is validated before SuiteSession is opened, so bad input never reaches the
    // database.
    if (positional.size() < 2 || positional.size() > 3)
        return usage(QStringLiteral("history espera o CAMINHO ou o endereço do banco de dados, a EMPRESA e, se quiser, o CAMPO."));
    const qint64 company = companyArg(positional[1]);
    if (company == 0) return usage(companyArgError(positional[1]));
    parameters::history::Filter filter;
    if (positional.size() == 3) filter.column = positional[2];
    SuiteSession s(positional[0], credentialsFile);
    const QVector<parameters::history::Change> changes = parameters::history::changesOf(s.connection(), company, filter);
    for (const parameters::history::Change& ch : changes)
        out() << ch.when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) << "  " << ch.user << "  "
              << parameters::history::placeText(ch) << (ch.caption == ch.column ? QString() : QStringLiteral(" (") + ch.column + u')')
              << ": " << shownValue(ch.oldText) << " → "
              << shownValue(ch.newText) << "\n";
    if (changes.isEmpty()) out() << "Nenhuma alteração registrada.\n";
    out().flush();
    // An empty history is not a failure: it prints a notice and still returns Ok.
    return Ok;
}

int diff(const QStringList& args)
{
    QString credentialsFile;
    QStringList positional;
    if (const QString unknown = splitArgs(args, positional, credentialsFile); !unknown.isEmpty())
        return usage(QStringLiteral("opção desconhecida: %1").arg(unknown));
    if (positional.size() != 3)
        return usage(QStringLiteral("diff espera o CAMINHO ou o endereço do banco de dados e os códigos de duas empresas."));
    QList<qint64> companies;
    for (int i = 1; i < 3; ++i) {
        const qint64 company = companyArg(positional[i]);
        if (company == 0) return usage(companyArgError(positional[i]));
        companies << company;
    }
    // Comparing a company with itself is refused before the session is opened.
    if (companies[0] == companies[1]) return usage(QStringLiteral("informe duas empresas diferentes."));
    SuiteSession s(positional[0], credentialsFile);
    const parameters::compare::Comparison comparison = parameters::compare::compareCompanies(s.connection(), companies);
    for (const QString& line : parameters::compare::differenceLines(comparison)) out() << oneLine(line) << "\n";
    out().flush();
    // The exit status follows the comparison itself, not the number of lines printed.
    return comparison.differs() ? Found : Ok;
}

int info(const QStringList& args)
{
    QString target, credentialsFile;
    // The same parsing as databaseArgs, done inline so that the usage message names info.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--credentials") && i + 1 < args.size()) credentialsFile = args[++i];
        else if (target.isEmpty() && !args[i].startsWith(QLatin1String("--"))) target = args[i];
        else return usage(QStringLiteral("info espera o CAMINHO ou o endereço do banco de dados."));
    }
    if (target.isEmpty()) return usage(QStringLiteral("info espera o CAMINHO ou o endereço do banco de dados."));
    QString serverName;
    if (Connection::engineFor(target) == platform::data::Engine::Postgres) {
        if (credentialsFile.isEmpty()) credentialsFile = suite::demo::serverDatabaseName(target) + QStringLiteral(".credentials");
        serverName = target;
    } else {
        const suite::demo::DatabaseFiles files = suite::demo::databaseFiles(target);
        if (!suite::demo::databaseExists(files))
            throw DatabaseError(QStringLiteral("Banco de dados não encontrado: %1").arg(QDir::toNativeSeparators(files.main)));
        // For an embedded target the file beside the database is always used, replacing any
        // --credentials value; that option only matters for a server.
        credentialsFile = files.credentials;
        serverName = QStringLiteral("sqlite:") + files.main;
    }
    session::requirePrivateCredentialsFile(credentialsFile);
    const suite::Credentials credentials = suite::demo::readCredentials(credentialsFile);
    suite::installEmbeddedObjects();
    // A separate named Connection is used instead of Global_Library, so info does not go through
    // SuiteSession.
    Connection c(QStringLiteral("KorvaSuiteInfo"));
    c.settings().serverName = serverName;
    c.settings().userName = credentials.demoUser;
    c.settings().password = credentials.demoPassword;
    c.open();
    // The KORVA_USER role is enabled with the role password from the file before any of the count
    // queries below run.
    c.dialect().enableRoleOn(c, QStringLiteral("KORVA_USER"), credentials.rolePassword);

    struct Count {
        const char* label;
        const char* sql;
    };
    const Count counts[] = {
        {"Empresas", "SELECT COUNT(*) FROM KORVA_FIS.EMPRESA"},
        {"Empresas com parâmetros de venda", "SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS"},
        {"Usuários", "SELECT COUNT(*) FROM KORVA.USUARIO_BANCO"},
        {"Clientes", "SELECT COUNT(*) FROM KORVA_FIN.CLIENTE"},
        {"Títulos a receber", "SELECT COUNT(*) FROM KORVA_FIN.TITULO_RECEBER"},
        {"Transportadoras", "SELECT COUNT(*) FROM KORVA_VEN.TRANSPORTADORA"},
        {"Fornecedores", "SELECT COUNT(*) FROM KORVA_MAT.FORNECEDOR"},
        {"Jobs agendados", "SELECT COUNT(*) FROM DBA_JOBS"},
    };
    // The 7 characters of "sqlite:" are cut off so that an embedded target is shown as a native
    // file path.
    out() << "Banco de dados: " << (serverName.startsWith(QLatin1String("sqlite:")) ? QDir::toNativeSeparators(serverName.mid(7)) : serverName) << "\n"
          << "Usuário da demonstração: " << credentials.demoUser << "\n";
    for (const Count& k : counts)
        out() << "  " << QString::fromUtf8(k.label) << ": " << c.scalar(QString::fromUtf8(k.sql)).toLongLong() << "\n";
    out().flush();
    return Ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The program name is dropped; the first remaining argument is the command and the rest go to
    // that command.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) return usage(QStringLiteral("informe um comando."));
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        out() << QString::fromUtf8(kHelp);
        out().flush();
        return Ok;
    }
    // Usage errors come back as return values; only exceptions reach the handlers below, which
    // print the message and fall through to Failed.
    try {
        if (command == QLatin1String("create")) return create(args);
        if (command == QLatin1String("info")) return info(args);
        if (command == QLatin1String("check")) return check(args);
        if (command == QLatin1String("jobs")) return jobs(args);
        if (command == QLatin1String("diff")) return diff(args);
        if (command == QLatin1String("history")) return history(args);
        return usage(QStringLiteral("comando desconhecido: %1").arg(command));
    } catch (const DatabaseError& e) {
        err() << "korva-suite: " << e.message() << "\n";
    } catch (const std::exception& e) {
        err() << "korva-suite: " << QString::fromLocal8Bit(e.what()) << "\n";
    }
    err().flush();
    return Failed;
}
