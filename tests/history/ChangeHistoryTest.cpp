// The history of an edit session saved through the editor: exactly the company's changes
// (never those of a company whose code begins with its own), newest first, with the
// catalogue's captions and the values as the user reads them; one column, one tab; a
// secret never in clear; the command's lines and exit codes.

#include "parameters/ColumnCatalogue.h"
#include "parameters/history/ChangeHistory.h"
#include "platform/data/Errors.h"
#include "tests/history/HistoryFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

namespace history_test {

using parameters::history::Change;
using parameters::history::changesOf;
using parameters::history::Filter;

namespace {

QStringList columnsOf(const QVector<Change>& changes)
{
    QStringList out;
    for (const Change& ch : changes) out << ch.column;
    return out;
}

const Change* find(const QVector<Change>& changes, const QString& column)
{
    for (const Change& ch : changes)
        if (ch.column == column) return &ch;
    return nullptr;
}

struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// korva-suite history on this test's copy of the group, as the demo user.
CommandRun runHistory(const test_support::TestDatabase& database, const QStringList& args)
{
    QStringList all{QStringLiteral("history"),
                    test_support::onServer() ? database.serverName() : database.mainFile()};
    all << args << QStringLiteral("--credentials") << historyTemplate().credentialsFile();
    QProcess p;
    p.start(QStringLiteral(KORVA_SUITE_BIN), all);
    EXPECT_TRUE(p.waitForFinished(120000)) << p.errorString().toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST_F(HistoryTest, EditSessionReadsBackNewestFirstForThatCompanyOnly)
{
    editSession();
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(stored(kCarrier, kCompany).toInt(), carrierAfter.toInt());

    const QVector<Change> changes = changesOf(connection(), kCompany);
    const QStringList columns = columnsOf(changes);
    // Each change once (company 10's flag is not company 1's), the latest save first.
    ASSERT_EQ(columns.count(kFlag), 1) << columns.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(columns.count(kCarrier), 1);
    ASSERT_EQ(columns.count(kHour), 1);
    EXPECT_LT(columns.indexOf(kHour), columns.indexOf(kCarrier));
    EXPECT_LT(columns.indexOf(kCarrier), columns.indexOf(kFlag));
    for (int i = 1; i < changes.size(); ++i) EXPECT_GE(changes[i - 1].when, changes[i].when);

    const QVector<Change> prefixed = changesOf(connection(), kPrefixed);
    ASSERT_EQ(columnsOf(prefixed), QStringList{kFlag});

    const Change& flag = *find(changes, kFlag);
    EXPECT_EQ(flag.caption, u("Disponibilizar Pedidos de Troca no Romaneio"));
    EXPECT_EQ(flag.tab, parameters::findColumn(kFlag)->tab);
    EXPECT_FALSE(flag.tab.isEmpty());
    EXPECT_EQ(flag.oldText, flagBefore.toInt() == 1 ? u("Sim") : u("Não"));
    EXPECT_EQ(flag.newText, flagBefore.toInt() == 1 ? u("Não") : u("Sim"));
    EXPECT_EQ(flag.user.toUpper(), historyTemplate().credentials.demoUser.toUpper());
    EXPECT_TRUE(flag.when.isValid());

    const auto carrierName = [this](const QVariant& code) {
        return connection()
            .scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :s"),
                    {{QStringLiteral("s"), code}})
            .toString();
    };
    const Change& carrier = *find(changes, kCarrier);
    EXPECT_EQ(carrier.caption, QStringLiteral("Transportadora"));
    EXPECT_EQ(carrier.oldText, carrierBefore.toString() + QStringLiteral(" - ") + carrierName(carrierBefore));
    EXPECT_EQ(carrier.newText, carrierAfter.toString() + QStringLiteral(" - ") + carrierName(carrierAfter));
    EXPECT_EQ(carrier.oldValue.toDouble(), carrierBefore.toDouble());

    const Change& hour = *find(changes, kHour);
    EXPECT_EQ(hour.oldText, QStringLiteral("03:00"));
    EXPECT_EQ(hour.newText, QStringLiteral("05:30"));
    EXPECT_EQ(parameters::history::placeText(hour), hour.tab + u(" › ") + hour.caption);
    // The hour's job, when the save moved it to another number, reads its next run as a date.
    if (const Change* job = find(changes, QStringLiteral("NUMERO_JOB_INADIMPLENCIA"))) {
        EXPECT_FALSE(job->newText.contains(QRegularExpression(QStringLiteral("\\d{4}-\\d{2}-\\d{2}")))) << job->newText.toStdString();
    }

    // One column (named in any case), one tab.
    EXPECT_EQ(columnsOf(changesOf(connection(), kCompany, Filter{kCarrier.toLower(), {}})), QStringList{kCarrier});
    const QStringList ofFlagTab = columnsOf(changesOf(connection(), kCompany, Filter{{}, flag.tab}));
    EXPECT_TRUE(ofFlagTab.contains(kFlag));
    ASSERT_NE(flag.tab, hour.tab);
    EXPECT_FALSE(ofFlagTab.contains(kHour));

    // The command: the same changes, one line each, newest first.
    const CommandRun all = runHistory(*database, {QString::number(kCompany)});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const QStringList lines = all.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), changes.size()) << all.out.toStdString();
    const int at = int(columns.indexOf(kHour));
    EXPECT_TRUE(lines[at].startsWith(hour.when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
    EXPECT_TRUE(lines[at].contains(hour.user));
    EXPECT_TRUE(lines[at].endsWith(hour.tab + u(" › ") + hour.caption + QStringLiteral(" (") + kHour + u("): 03:00 → 05:30")))
        << lines[at].toStdString();
    const CommandRun one = runHistory(*database, {QString::number(kCompany), kCarrier});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(one.out.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(one.out.contains(carrier.oldText + u(" → ") + carrier.newText)) << one.out.toStdString();
}

TEST_F(HistoryTest, RefusesWhatItCannotShowAndSaysWhenThereIsNothing)
{
    struct Case {
        qint64 company;
        Filter filter;
        const char* message;
    };
    const Case cases[] = {
        {999, {}, "A empresa 999 não está cadastrada."},
        {kCompany, {QStringLiteral("NAO_EXISTE"), {}}, "O campo NAO_EXISTE não existe nos parâmetros de venda."},
        {kCompany, {{}, QStringLiteral("Outra Aba")}, "A aba Outra Aba não existe nos parâmetros de venda."},
    };
    for (const Case& k : cases) {
        try {
            changesOf(connection(), k.company, k.filter);
            ADD_FAILURE() << k.message;
        } catch (const platform::data::DatabaseError& e) {
            EXPECT_EQ(e.message(), u(k.message));
        }
    }
    // A company the user may not work in (the grant is the suite's to take back).
    const QString revoke = QStringLiteral("DELETE FROM KORVA.USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 10");
    if (test_support::onServer()) database->openAdmin()->exec(revoke);
    else connection().exec(revoke);
    try {
        changesOf(connection(), kPrefixed);
        ADD_FAILURE() << "company 10 no longer granted";
    } catch (const platform::data::DatabaseError& e) {
        EXPECT_EQ(e.message(), u("O usuário %1 não tem permissão para trabalhar na empresa 10.")
                                   .arg(historyTemplate().credentials.demoUser.toUpper()));
    }

    EXPECT_TRUE(changesOf(connection(), 2).isEmpty());
    const CommandRun none = runHistory(*database, {QStringLiteral("2")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, u("Nenhuma alteração registrada.\n"));
    EXPECT_EQ(runHistory(*database, {QStringLiteral("999")}).exitCode, 1);
    EXPECT_EQ(runHistory(*database, {QStringLiteral("um")}).exitCode, 2);
    EXPECT_EQ(runHistory(*database, {}).exitCode, 2);
}

TEST_F(HistoryTest, SecretChangeReadsOnlyAsChanged)
{
    const QString secret = QStringLiteral("SENHA_WS_VISILOG");
    ASSERT_TRUE(parameters::findColumn(secret)->secret);
    const QString typed = QStringLiteral("segredo-7391");
    saveThroughEditor(kCompany, [&](editor::TF_ParametrosVendaDetalhe& e) { e.row().fieldByName(secret).setValue(typed); });
    ASSERT_EQ(stored(secret, kCompany).toString(), typed);

    const QVector<Change> changes = changesOf(connection(), kCompany, Filter{secret, {}});
    ASSERT_EQ(changes.size(), 1);
    const Change& ch = changes[0];
    EXPECT_TRUE(ch.secret);
    for (const QString& text : {ch.oldText, ch.newText, ch.oldValue.toString(), ch.newValue.toString()})
        EXPECT_EQ(text, QStringLiteral("(alterada)"));
    EXPECT_FALSE(parameters::history::restoreRefusal(ch, stored(secret, kCompany)).isEmpty());

    const CommandRun run = runHistory(*database, {QString::number(kCompany), secret});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(u("(alterada) → (alterada)"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(typed));
}

}  // namespace history_test

namespace history_test {

// What "Restaurar" puts into the row being edited, before any save: the fields the editor
// types into and the descriptions a typed code would bring.
TEST_F(HistoryTest, PutValueFillsTheFieldsTheEditorTypesInto)
{
    platform::data::Query& row = *list->MainTable;
    ASSERT_TRUE(row.locate({QStringLiteral("CODIGO_EMPRESA")}, {kCompany}));
    const auto field = [&row](const QString& name) { return row.fieldByName(name).value(); };
    using parameters::history::putValue;

    // A job hour logged as the fraction of a day: the hour and the HH:MM text the save reads.
    putValue(connection(), row, kHour, QStringLiteral("0.1875"));
    EXPECT_DOUBLE_EQ(field(kHour).toDouble(), 0.1875);
    EXPECT_EQ(field(parameters::findColumn(kHour)->hourText).toString(), QStringLiteral("04:30"));

    // A reference typed by its table's number rather than its key: number and description follow the key.
    const QString table = QStringLiteral("TABELA_PRECO_ESTOQUE");
    QSqlQuery other = connection().exec(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO FROM KORVA_VEN.TABELA_PRECO "
                                                       "WHERE SEQUENCIAL_TABELA_PRECO <> :atual ORDER BY SEQUENCIAL_TABELA_PRECO"),
                                        {{QStringLiteral("atual"), field(table)}});
    ASSERT_TRUE(other.next());
    putValue(connection(), row, table, other.value(0).toString());
    EXPECT_EQ(field(table).toLongLong(), other.value(0).toLongLong());
    EXPECT_EQ(field(QStringLiteral("NUMERO_TABELA")).toLongLong(), other.value(1).toLongLong());
    EXPECT_EQ(field(QStringLiteral("DESC_TABELA_PRECO")).toString(), other.value(2).toString());

    // An empty old value empties the code and its description.
    putValue(connection(), row, kCarrier, QVariant());
    EXPECT_TRUE(field(kCarrier).isNull());
    EXPECT_TRUE(field(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).isNull());

    EXPECT_THROW(putValue(connection(), row, kHour, QStringLiteral("meio-dia")), platform::data::DatabaseError);
    EXPECT_THROW(putValue(connection(), row, QStringLiteral("SENHA_WS_VISILOG"), QStringLiteral("(alterada)")),
                 platform::data::DatabaseError);
    row.cancel();
}

}  // namespace history_test

namespace history_test {

// The log outlives the catalogue: a column dropped since still shows, under its own name,
// and cannot be restored.
TEST_F(HistoryTest, ColumnTheCatalogueNoLongerHasStillShows)
{
    const QString insert = QStringLiteral(
        "INSERT INTO KORVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, USUARIO, DATA_ALTERACAO, NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, "
        "VALOR_ANTERIOR, VALOR_ATUAL) VALUES (:id, 'OUTRO', :quando, 'KORVA_VEN.PARAMETROS', 'COLUNA_ANTIGA', 'CODIGO_EMPRESA: 1', 'A', NULL)");
    const platform::data::Params params{{QStringLiteral("id"), 900000001},
                                        {QStringLiteral("quando"), QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7))}};
    if (test_support::onServer()) database->openAdmin()->exec(insert, params);
    else connection().exec(insert, params);

    const QVector<Change> changes = changesOf(connection(), kCompany);
    ASSERT_EQ(changes.size(), 1);
    const Change& ch = changes[0];
    EXPECT_FALSE(ch.known);
    EXPECT_EQ(ch.caption, QStringLiteral("COLUNA_ANTIGA"));
    EXPECT_TRUE(ch.tab.isEmpty());
    EXPECT_EQ(ch.when, QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(ch.oldText, QStringLiteral("A"));
    EXPECT_TRUE(ch.newText.isEmpty());
    EXPECT_EQ(parameters::history::placeText(ch), QStringLiteral("COLUNA_ANTIGA"));
    EXPECT_FALSE(parameters::history::restoreRefusal(ch, QVariant()).isEmpty());

    const CommandRun run = runHistory(*database, {QString::number(kCompany)});
    EXPECT_EQ(run.out, u("04/03/2020 05:06:07  OUTRO  COLUNA_ANTIGA: A → (vazio)\n"));
}

}  // namespace history_test
