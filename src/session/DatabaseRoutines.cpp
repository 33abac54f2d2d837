/*
 * Runs the small database questions the windows need. Each routine builds a statement, often taken
 * from the connection's dialect, runs it through a local Query, reads the first field of the first
 * row and converts it. Overloads without a connection take sessionConnection(), which throws when
 * the session module is missing. Column names that are pasted into SQL are checked by isIdentifier
 * first. Some routines ask nothing of the database at all: text replacement, the computer name and
 * the company-code range. CategoriaAtiva shows its message to the user itself.
 */
#include "session/DatabaseRoutines.h"

#include "platform/data/Dialect.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Query.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include <cmath>

namespace session {

using platform::data::DatabaseError;
using platform::data::DataSetState;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Query;

namespace {

bool isIdentifier(const QString& name, bool qualified)
{
    // A plain name starts with a letter or underscore and continues with letters, digits, _, $ or
    // #. The dotted form allows up to two dots, so "E.CODIGO" passes while "a.b.c.d", "1A" and "X
    // = 1" fail.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
    static const QRegularExpression dotted(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    return (qualified ? dotted : plain).match(name).hasMatch();
}

// Opens a statement and answers its first row's first field, or nullptr without rows.
Field* firstValue(Query& q)
{
    q.open();
    // nullptr covers both a statement with no rows and one with no columns. Callers read the field
    // while q is still in scope.
    if (q.isEmpty() || q.fieldCount() == 0) return nullptr;
    return q.field(0);
}

// A null value gives an invalid QDateTime and a QDate becomes the start of its day. Any other
// value is parsed as text, first by the session's parser and then with the fixed pattern.
QDateTime toDateTime(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    QDateTime dt = platform::data::parseDateTimeText(v.toString());
    if (!dt.isValid()) dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dt;
}

}  // namespace

platform::data::Connection& sessionConnection()
{
    // It throws rather than handing back a null connection.
    if (!Global_Library) throw DatabaseError(QStringLiteral("O módulo de sessão não foi criado."));
    return Global_Library->DBXConnection;
}

QString UsuarioAtual() { return UsuarioAtual(sessionConnection()); }

QString UsuarioAtual(platform::data::Connection& c)
{
    Query q(&c);
    q.setSql(c.dialect().currentUser());
    Field* f = firstValue(q);
    return f ? f->asString() : QString();
}

QString BuscaValorSql(const QString& tabela, const QString& coluna, const QString& colunaChave, const QString& condicao)
{
    QString sql = QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                + colunaChave + QStringLiteral(" = :1");
    // The condition is wrapped in parentheses so that an OR inside it cannot escape the key
    // filter. For example, tabela T, coluna C, chave K and condição X > 0 give "SELECT C FROM T
    // WHERE K = :1\nAND (X > 0)".
    if (!condicao.isEmpty()) sql += QStringLiteral("\nAND (") + condicao + QLatin1Char(')');
    return sql;
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave, const QVariant& valorChave,
                    const QString& condicao)
{
    return BuscaValor(sessionConnection(), tabela, coluna, colunaChave, valorChave, condicao);
}

QVariant BuscaValor(platform::data::Connection& c, const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao)
{
    // Only the key column is checked, allowing up to three parts. Table, column and condition go
    // into the statement as given.
    if (!isIdentifier(colunaChave, true))
        throw DatabaseError(QStringLiteral("Nome de coluna inválido: %1").arg(colunaChave));
    Query q(&c);
    q.setSql(BuscaValorSql(tabela, coluna, colunaChave, condicao));
    q.paramByName(QStringLiteral("1")).setValue(valorChave);
    Field* f = firstValue(q);
    if (!f) return {};
    // A null column gives an empty string, which sets it apart from the null QVariant returned
    // when no row matches.
    return QVariant(f->isNull() ? QStringLiteral("") : f->asString());
}

QVariant ValorConfiguracao(const QString& coluna) { return ValorConfiguracao(sessionConnection(), coluna); }

QVariant ValorConfiguracao(platform::data::Connection& c, const QString& coluna)
{
    // Only an undotted identifier is accepted, because the name is pasted into the statement.
    if (!isIdentifier(coluna, false))
        throw DatabaseError(QStringLiteral("Nome de coluna de configuração inválido: %1").arg(coluna));
    Query q(&c);
    q.setSql(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KORVA.CONFIG_KORVA"));
    Field* f = firstValue(q);
    // value() keeps the column's own type, unlike BuscaValor's text.
    return f ? f->value() : QVariant();
}

qint32 EmpresaAtual()
{
    platform::data::Connection& c = sessionConnection();
    Query q(&c);
    q.setSql(c.dialect().currentCompany());
    Field* f = firstValue(q);
    // A result of 0 means no row was returned.
    return f ? qint32(f->asLargeInt()) : 0;
}

QString companyCodeRefusal(double empresa)
{
    // Company codes are NUMBER(8) in the suite.
    constexpr double kLargestCode = 99999999;
    // Only finite whole numbers from 1 to 99999999 pass. For example, 12.5 fails the floor test, 0
    // and 100000000 fail the range, and NaN or an infinity fails isfinite.
    if (std::isfinite(empresa) && empresa >= 1 && empresa <= kLargestCode && std::floor(empresa) == empresa) return {};
    // NaN is named in words. Any other value is shown in the user's locale with up to 15
    // significant digits.
    const QString shown = std::isnan(empresa) ? QStringLiteral("não numérico") : QLocale().toString(empresa, 'g', 15);
    return QStringLiteral("Código de empresa inválido (%1): informe um número inteiro de 1 a 99999999.").arg(shown);
}

QString companyRefusal(double empresa)
{
    // The range is checked before any query, so an invalid code never reaches the database, and
    // the qint64 cast below is exact.
    if (QString why = companyCodeRefusal(empresa); !why.isEmpty()) return why;
    platform::data::Connection& c = sessionConnection();
    const qint64 code = qint64(empresa);
    Query q(&c);
    // One row holds two counts, built by the dialect without a table. The same parameter is used
    // in both subqueries.
    q.setSql(c.dialect().selectWithoutTable(
        QStringLiteral("(SELECT COUNT(*) FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :empresa) CADASTRADA, "
                       "(SELECT COUNT(*) FROM KORVA.EMPRESAS_PERMITIDAS X WHERE X.CODIGO_EMPRESA = :empresa) PERMITIDA")));
    q.paramByName(QStringLiteral("empresa")).setValue(code);
    q.open();
    // A missing company is reported before the permission check, so an unknown code never produces
    // a permission message.
    if (q.isEmpty() || q.field(0)->asLargeInt() == 0) return QStringLiteral("A empresa %1 não está cadastrada.").arg(code);
    if (q.field(1)->asLargeInt() == 0)
        return QStringLiteral("O usuário %1 não tem permissão para trabalhar na empresa %2.")
            .arg(c.settings().userName.toUpper())
            .arg(code);
    return {};
}

double ProximaSequencia(const QString& sequencia)
{
    // Trimming keeps surrounding blanks out of the dialect's statement.
    const QString name = sequencia.trimmed();
    try {
        platform::data::Connection& c = sessionConnection();
        Query q(&c);
        q.setSql(c.dialect().nextValue(name));
        q.open();
        // The dialect's statement must name its column SEQUENCIAL.
        return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        // Every std::exception, including the one sessionConnection throws, is replaced by the
        // same message.
        throw DatabaseError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

QDateTime DataServidor() { return DataServidor(sessionConnection()); }

QDateTime DataServidor(platform::data::Connection& c)
{
    Query q(&c);
    q.setSql(c.dialect().serverTime());
    Field* f = firstValue(q);
    const QDateTime dt = f ? toDateTime(f->value()) : QDateTime();
    // No row, a null value or unreadable text all throw instead of returning an invalid date and
    // time.
    if (!dt.isValid()) throw DatabaseError(QStringLiteral("Não foi possível ler a data e a hora do servidor."));
    return dt;
}

bool DataSetAlterado(const Query* dataSet)
{
    if (!dataSet || !dataSet->isActive() || dataSet->isEmpty()) return false;
    const DataSetState state = dataSet->state();
    // The first changed field found ends the scan. In any state other than Edit or Insert, only a
    // modified large object counts.
    for (const Field* f : dataSet->fields()) {
        // Memo and Blob fields are judged by their modified flag, not by comparing their text.
        const bool largeObject = f->type() == FieldType::Memo || f->type() == FieldType::Blob;
        if (largeObject && f->isModified()) return true;
        // Values whose text forms are equal count as unchanged.
        if (state == DataSetState::Edit && f->value().toString() != f->oldValue().toString()) return true;
        if (state == DataSetState::Insert && !f->isNull()) return true;
    }
    return false;
}

QString SubstituiTodos(const QString& texto, const QString& procurado, const QString& substituto)
{
    // An empty search text would match at the same position forever, so it returns the text as it
    // is.
    if (procurado.isEmpty()) return texto;
    QString out;
    qsizetype from = 0;
    // The search resumes in the original text after each match. For example, replacing "aa" by "b"
    // in "aaa" matches at 0, resumes at 2, finds nothing, and gives "ba".
    for (qsizetype at = texto.indexOf(procurado, from); at >= 0; at = texto.indexOf(procurado, from)) {
        out += QStringView(texto).mid(from, at - from);
        out += substituto;
        from = at + procurado.size();
    }
    out += QStringView(texto).mid(from);
    return out;
}

QString NomeComputadorLocal()
{
    QString name = QSysInfo::machineHostName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Everything from the first dot on is dropped, unless the name begins with a dot.
    if (dot > 0) name.truncate(dot);
    // At most 15 characters are kept, so a 20-character name loses its last 5.
    return name.left(15).toUpper();
}

QString NomeComputadorCliente()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // A blank value, these two fixed texts, 3 or fewer characters after trimming, a '?' or the
    // character U+00FF all fall back to the local name.
    const bool unusable = trimmed.isEmpty() || trimmed == QLatin1String("Console") || trimmed == QLatin1String("MS Sans Serif")
                       || trimmed.size() <= 3 || client.contains(QLatin1Char('?')) || client.contains(QChar(0x00FF));
    // A usable client name is returned untrimmed and uncut, only upper-cased.
    return unusable ? NomeComputadorLocal() : client.toUpper();
}

bool CategoriaAtiva(double categoria)
{
    // No category needs no connection: a window without a session may still ask.
    if (categoria == 0) return true;
    return CategoriaAtiva(sessionConnection(), categoria);
}

bool CategoriaAtiva(platform::data::Connection& c, double categoria)
{
    // The check is repeated for callers that use this overload directly.
    if (categoria == 0) return true;
    Query q(&c);
    q.setSql(QStringLiteral("SELECT Ativa FROM korva_ven.categoria_pedido\n"
                            "WHERE sequencial_categoria_pedido = :sequencial_categoria_pedido"));
    q.paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(categoria);
    Field* f = firstValue(q);
    // A missing category warns the user and answers false. An Ativa value of 0 gives a critical
    // message and also answers false.
    if (!f) {
        showMessage(QMessageBox::Warning, QStringLiteral("Atenção"), QStringLiteral("Categoria não cadastrada!"));
        return false;
    }
    if (f->asFloat() == 0) {
        showMessage(QMessageBox::Critical, QStringLiteral("Atenção"), QStringLiteral("Atenção! Esta categoria está desativada!"));
        return false;
    }
    return true;
}

int EntidadeAtiva(double entidade) { return EntidadeAtiva(sessionConnection(), entidade); }

int EntidadeAtiva(platform::data::Connection& c, double entidade)
{
    Query q(&c);
    q.setSql(QStringLiteral("SELECT ativa FROM korva_ven.entidade WHERE id_entidade = :id_entidade"));
    q.paramByName(QStringLiteral("id_entidade")).setAsFloat(entidade);
    Field* f = firstValue(q);
    // A missing entity and an inactive one both give 0.
    return f ? f->asInt() : 0;
}

double LayoutAtivo(double layout) { return LayoutAtivo(sessionConnection(), layout); }

double LayoutAtivo(platform::data::Connection& c, double layout)
{
    Query q(&c);
    q.setSql(QStringLiteral("SELECT ativo FROM korva_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"));
    q.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(layout);
    Field* f = firstValue(q);
    // A missing layout and an inactive one both give 0.
    return f ? f->asFloat() : 0;
}

}  // namespace session
