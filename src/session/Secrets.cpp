/*
 * Finds the two passwords the session needs. Each is looked up first in an environment variable
 * and then in a NAME=VALUE credentials file named by KORVA_CREDENTIALS. Whenever that variable is
 * set, findSecret first checks the file's permissions, then prefers the environment value, then
 * scans the file. rolePassword and pdvPassword wrap findSecret and throw when neither source has
 * the secret.
 */
#include "session/Secrets.h"

#include "platform/data/Errors.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace session {

using platform::data::DatabaseError;

namespace {

const char* const kCredentialsVariable = "KORVA_CREDENTIALS";

// No file named gives nullopt, but a named file that cannot be opened throws instead of being
// treated as absent.
std::optional<QString> fromCredentialsFile(const QString& key)
{
    const QString path = qEnvironmentVariable(kCredentialsVariable);
    if (path.isEmpty()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Não foi possível ler o arquivo de credenciais \"%1\".").arg(path));
    const QString text = QString::fromUtf8(f.readAll());
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(lineBreak)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // The key is trimmed and compared case-insensitively. A matching line with an empty value
        // is skipped, so a later line with the same key can still supply the secret.
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            const QString value = line.mid(eq + 1);
            if (!value.isEmpty()) return value;
        }
    }
    return std::nullopt;
}

}  // namespace

void requirePrivateCredentialsFile(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        throw DatabaseError(QStringLiteral("O arquivo de credenciais \"%1\" não foi encontrado.").arg(path));
    // Any group or other read or write bit is refused: mode 0644 fails on S_IRGRP and S_IROTH,
    // while 0600 passes.
    if (st.st_mode & (S_IRGRP | S_IROTH | S_IWGRP | S_IWOTH))
        throw DatabaseError(QStringLiteral("O arquivo de credenciais \"%1\" pode ser lido ou alterado por outros usuários; "
                                           "restrinja o acesso ao dono (chmod 600) e tente novamente.")
                                .arg(path));
}

std::optional<QString> findSecret(const char* environmentVariable, const QString& fileKey)
{
    // A credentials file that others may read is refused even when the environment
    // supplies the secret: it is never left exposed without a word.
    if (!qEnvironmentVariableIsEmpty(kCredentialsVariable)) requirePrivateCredentialsFile(qEnvironmentVariable(kCredentialsVariable));
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    // The file is consulted only when the environment variable is unset or empty.
    return fromCredentialsFile(fileKey);
}

QString rolePassword()
{
    if (auto p = findSecret("KORVA_ROLE_PASSWORD", QStringLiteral("ROLE PASSWORD"))) return *p;
    throw DatabaseError(QStringLiteral("A senha do papel da aplicação não está configurada: defina KORVA_ROLE_PASSWORD "
                                       "ou indique em KORVA_CREDENTIALS um arquivo com a linha \"ROLE PASSWORD=\"."));
}

QString pdvPassword()
{
    if (auto p = findSecret("KORVA_PDV_PASSWORD", QStringLiteral("PDV PASSWORD"))) return *p;
    throw DatabaseError(QStringLiteral("A senha do usuário de PDV não está configurada: defina KORVA_PDV_PASSWORD "
                                       "ou indique em KORVA_CREDENTIALS um arquivo com a linha \"PDV PASSWORD=\"."));
}

}  // namespace session
