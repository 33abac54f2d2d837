/*
 * Manages the files and credentials of a demo database and creates it either as an embedded
 * database on disk or on a PostgreSQL server. databaseFiles derives every path from the main file;
 * databaseExists, removeDatabase and createDemoDatabase work on that set, removing it whenever
 * embedded creation fails. Both creation paths generate credentials, run createSchema and loadDemo
 * on one connection, and only then write the credentials file, through a temporary file renamed
 * into place. readCredentials parses that file back.
 */
#include "suite/demo/DemoDatabase.h"

#include "parameters/ColumnCatalogue.h"
#include "platform/data/SqliteSupport.h"

#include <QRegularExpression>
#include <QUrl>

#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace suite::demo {

using platform::data::Connection;
using platform::data::DatabaseError;

namespace {

// Reads errno, so it must run before any other call that may change it, as at the failed rename
// below.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Loops because write may store fewer bytes than asked; an interrupted call is retried, any other
// error throws.
void writeAll(int fd, const QByteArray& data, const QString& file)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw DatabaseError(QStringLiteral("Não foi possível gravar %1: %2").arg(file, systemError()));
        }
        done += n;
    }
}

}  // namespace

// Each file is listed with its -wal, -shm and -journal companions, the main file first.
QStringList DatabaseFiles::all() const
{
    QStringList files;
    for (const QString& f : QStringList{main} + schemas)
        files << f << f + QStringLiteral("-wal") << f + QStringLiteral("-shm") << f + QStringLiteral("-journal");
    return files;
}

DatabaseFiles databaseFiles(const QString& path)
{
    DatabaseFiles f;
    const QFileInfo fi(path);
    f.main = fi.absoluteFilePath();
    for (const QString& schema : Connection::embeddedSchemaNames()) f.schemas << platform::data::sqlite::schemaFile(f.main, schema);
    QString stem = f.main;
    if (stem.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) stem.chop(3);
    f.credentials = stem + QStringLiteral(".credentials");
    return f;
}

// Companion files alone do not count as an existing database.
bool databaseExists(const DatabaseFiles& files)
{
    if (QFileInfo::exists(files.main)) return true;
    for (const QString& s : files.schemas)
        if (QFileInfo::exists(s)) return true;
    return false;
}

// Only existing files are removed; the first failure throws and leaves the remaining files in
// place.
void removeDatabase(const DatabaseFiles& files)
{
    for (const QString& f : files.all()) {
        if (QFileInfo::exists(f) && !QFile::remove(f))
            throw DatabaseError(QStringLiteral("Não foi possível remover %1.").arg(QDir::toNativeSeparators(f)));
    }
}

// Line breaks are rejected because the file holds one KEY=value per line and readCredentials
// splits on them.
void writeCredentials(const QString& file, const Credentials& credentials)
{
    for (const QString& v : {credentials.demoUser, credentials.demoPassword, credentials.rolePassword})
        if (v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')))
            throw DatabaseError(QStringLiteral("Credenciais inválidas: quebra de linha."));
    const QByteArray text = (QStringLiteral("USER NAME=") + credentials.demoUser + QLatin1Char('\n') + QStringLiteral("PASSWORD=")
                             + credentials.demoPassword + QLatin1Char('\n') + QStringLiteral("ROLE PASSWORD=") + credentials.rolePassword
                             + QLatin1Char('\n'))
                                .toUtf8();
    // The secret never exists in a file that others could read, not even for a moment.
    const QString temp = file + QStringLiteral(".tmp");
    const QByteArray tempName = QFile::encodeName(temp);
    ::unlink(tempName.constData());
    // O_EXCL makes the open fail if the temporary name reappeared after the unlink, instead of
    // writing through an existing file or link; fchmod then sets exactly owner read and write
    // whatever the umask.
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw DatabaseError(QStringLiteral("Não foi possível criar %1: %2").arg(temp, systemError()));
    try {
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) throw DatabaseError(QStringLiteral("Não foi possível proteger %1: %2").arg(temp, systemError()));
        writeAll(fd, text, temp);
        if (::fsync(fd) != 0) throw DatabaseError(QStringLiteral("Não foi possível gravar %1: %2").arg(temp, systemError()));
    } catch (...) {
        ::close(fd);
        ::unlink(tempName.constData());
        throw;
    }
    ::close(fd);
    // rename replaces any existing credentials file in one step; only then does the complete,
    // synced file appear under its name.
    if (::rename(tempName.constData(), QFile::encodeName(file).constData()) != 0) {
        const QString why = systemError();
        ::unlink(tempName.constData());
        throw DatabaseError(QStringLiteral("Não foi possível gravar %1: %2").arg(file, why));
    }
}

// Keys are trimmed and compared case-insensitively; lines without '=' are skipped and a repeated
// key keeps its last value. Values are split at the first '=', the user name is trimmed but
// passwords are kept as written, and all three keys plus a non-empty user are required.
Credentials readCredentials(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DatabaseError(QStringLiteral("Arquivo de credenciais não encontrado: %1").arg(QDir::toNativeSeparators(file)));
    Credentials c;
    bool user = false, password = false, role = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("USER NAME")) { c.demoUser = value.trimmed(); user = true; }
        else if (key == QLatin1String("PASSWORD")) { c.demoPassword = value; password = true; }
        else if (key == QLatin1String("ROLE PASSWORD")) { c.rolePassword = value; role = true; }
    }
    if (!user || !password || !role || c.demoUser.isEmpty())
        throw DatabaseError(QStringLiteral("Arquivo de credenciais incompleto: %1").arg(QDir::toNativeSeparators(file)));
    return c;
}

// Steps run in a fixed order: clear or refuse an existing database, create the folder, register
// the stored objects before any connection opens, then create, fill and close the database before
// writing credentials. Any failure removes the database files and rethrows the first error.
Credentials createDemoDatabase(const QString& path, const DemoOptions& options, bool force)
{
    if (path.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("Caminho do banco de dados não informado."));
    const DatabaseFiles files = databaseFiles(path);
    if (databaseExists(files)) {
        if (!force)
            throw DatabaseError(QStringLiteral("O banco de dados %1 já existe (use --force para recriá-lo).")
                                    .arg(QDir::toNativeSeparators(files.main)));
        removeDatabase(files);
    }
    const QFileInfo fi(files.main);
    if (!QDir().mkpath(fi.absolutePath()))
        throw DatabaseError(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(fi.absolutePath())));

    installEmbeddedObjects();
    const Credentials credentials = generateCredentials();
    try {
        createEmbeddedDatabase(files.main);
        Connection c(QStringLiteral("KorvaSuiteSetup"));
        c.settings().serverName = QStringLiteral("sqlite:") + files.main;
        c.settings().userName = credentials.demoUser;
        c.settings().params.insert(setupParameter(), QStringLiteral("1"));
        c.open();
        createSchema(c, credentials);
        loadDemo(c, options);
        c.close();
        writeCredentials(files.credentials, credentials);
    } catch (...) {
        try {
            removeDatabase(files);
        } catch (const DatabaseError&) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
    return credentials;
}

QString serverDatabaseName(const QString& server)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    const QString name = QUrl(server.trimmed()).path().mid(1);
    if (!plain.match(name).hasMatch())
        throw DatabaseError(QStringLiteral("Nome de banco de dados inválido: \"%1\" (use letras minúsculas, dígitos e _).").arg(name));
    return name;
}

// Only the path changes; user, host, port and query of the URL are kept.
QString withServerDatabase(const QString& server, const QString& database)
{
    QUrl url(server.trimmed());
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

// Checks the database on the server's postgres database first: with force an existing one is
// dropped, closing its sessions, and recreated from template0; without force it is reused only if
// it lacks the suite's user table. The maintenance connection closes at the end of its block,
// before the new database is opened. Unlike the embedded path, a failure here leaves the database
// on the server.
Credentials createServerDemoDatabase(const QString& server, const QString& adminPassword, const DemoOptions& options,
                                     bool force, const QString& credentialsFile)
{
    if (Connection::engineFor(server) != platform::data::Engine::Postgres)
        throw DatabaseError(QStringLiteral("SERVER NAME não é de um servidor PostgreSQL: %1").arg(server));
    const QString database = serverDatabaseName(server);
    const QString admin = QUrl(server.trimmed()).userName();
    if (admin.isEmpty()) throw DatabaseError(QStringLiteral("Informe o usuário administrador em SERVER NAME (postgresql://usuário@servidor/banco)."));

    // Every connection logs in as the administrator named in the URL with the given password.
    auto openAs = [&](const QString& serverName) {
        auto c = std::make_unique<Connection>(QStringLiteral("KorvaSuiteSetup"));
        c->settings().serverName = serverName;
        c->settings().userName = admin;
        c->settings().password = adminPassword;
        c->open();
        return c;
    };
    {
        auto maintenance = openAs(withServerDatabase(server, QStringLiteral("postgres")));
        const bool exists = !maintenance->scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :nome"),
                                                 {{QStringLiteral("nome"), database}})
                                 .isNull();
        if (exists && force) {
            // The name was checked to be a plain identifier above.
            maintenance->exec(QStringLiteral("DROP DATABASE ") + database + QStringLiteral(" WITH (FORCE)"));
        } else if (exists) {
            auto probe = openAs(server);
            // to_regclass gives NULL when the table does not exist, so only a database without the
            // suite's schema is reused.
            if (!probe->scalar(QStringLiteral("SELECT to_regclass('korva.usuario_banco')")).isNull())
                throw DatabaseError(QStringLiteral("O banco de dados %1 já existe (use --force para recriá-lo).").arg(database));
        }
        if (!exists || force) maintenance->exec(QStringLiteral("CREATE DATABASE ") + database + QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
    }
    const Credentials credentials = generateCredentials();
    auto c = openAs(server);
    // The load commits synchronously whatever the server's default: the vacuum below can
    // mark a page visible to all only once the commit of its rows is on disk.
    c->exec(QStringLiteral("SET synchronous_commit = on"));
    createSchema(*c, credentials);
    loadDemo(*c, options);
    // Statistics for the planner at once, rather than whenever the server's own
    // maintenance gets to the freshly loaded tables. Every save asks about the other
    // companies' parameter rows (wide) and the group's price tables through indexes that
    // cover what it reads: those answer from the index alone once the tables' pages are
    // known to be visible to all.
    c->exec(QStringLiteral("VACUUM (ANALYZE) ") + parameters::tableName() + QStringLiteral(", KORVA_VEN.TABELA_PRECO"));
    // Refreshes statistics for every other table as well.
    c->exec(QStringLiteral("ANALYZE"));
    c->close();
    // The credentials file is written only after the load has finished.
    writeCredentials(credentialsFile, credentials);
    return credentials;
}

}  // namespace suite::demo
