/*
 * Plays the parameter editor for the save rules without a window. EditorContext implements
 * SaveContext over a connection and a MainTable row that it holds by reference and does not own.
 * Messages and focus requests are appended to public vectors, and questions are recorded and
 * answered from the answers script. The editor's queries run on the connection, keyed by the row's
 * CODIGO_EMPRESA. Tests set answers, unifiedChart, focusedControl, observation, advance and
 * captions before running a rule, then compare messages and focus.
 */
#pragma once
// The parameter editor as the save rules see it, without a window: messages,
// questions and focus requests are recorded, questions are answered from a
// script, and the editor's own queries are read from the database as the
// editor reads them. Shared by the save-rule tests and the benchmark.

#include "parameters/SaveRules.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "session/DatabaseRoutines.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <optional>

namespace saverules_test {

using parameters::LedgerAccount;
using parameters::MessageType;
using platform::data::Connection;
using platform::data::Params;
using platform::data::Query;

// Compared with the defaulted ==, so a test's expected message must match type, text and caption
// exactly.
struct Message {
    MessageType type = MessageType::Information;
    QString text;
    QString caption;
    bool operator==(const Message&) const = default;
};

// A focus request: a control on a tab and page, or a vertical grid's row.
struct Focus {
    QString tab;
    QString subPage;
    QString control;
    QString gridRow;
    bool operator==(const Focus&) const = default;
};

// The editor as the rules see it.
class EditorContext : public parameters::SaveContext {
public:
    // Only references are kept, so the connection and row must outlive the context.
    EditorContext(Connection& c, Query& row) : c_(c), row_(row) {}

    // Called for a question nobody scripted or a control text nobody expected
    // (tests report a failure; a benchmark may ignore it).
    std::function<void(const QString&)> onUnexpected;
    // Answer to questions beyond the scripted ones.
    bool unscriptedAnswer = false;

    QVector<Message> messages;
    QVector<Focus> focus;
    QStringList questions;
    // askYesNo consumes these from the front, while questions keeps every question asked, scripted
    // or not.
    QList<bool> answers;  // answers to the questions, in order

    int unifiedChart = 0;
    QString focusedControl;
    QString observation;
    // When set, replaces what the editor's Q_ContaContabilAnt would hold.
    std::optional<std::optional<LedgerAccount>> advance;
    // controlText answers these labels before looking at the row.
    QHash<QString, QString> captions = {
        {QStringLiteral("Lbl_CategoriaEntrada"), QStringLiteral("Categoria de Entrada")},
        {QStringLiteral("Lbl_TipoDespesaComplemento"), QStringLiteral("Tipo Despesa Complemento")},
    };

    Connection& connection() override { return c_; }
    Query& row() override { return row_; }
    void showMessage(MessageType type, const QString& text, const QString& caption) override { messages.push_back({type, text, caption}); }
    bool askYesNo(const QString& text, const QString&) override
    {
        questions << text;
        // With the script exhausted, the question is reported through onUnexpected if set and gets
        // unscriptedAnswer. For example, with answers {true} and two questions, the first gets
        // true and the second is reported and gets false by default. The caption argument is
        // ignored.
        if (answers.isEmpty()) {
            if (onUnexpected) onUnexpected(QStringLiteral("unexpected question: ") + text);
            return unscriptedAnswer;
        }
        return answers.takeFirst();
    }
    void focusControl(const QString& tab, const QString& subPage, const QString& control) override
    {
        // A control focus leaves gridRow empty, matching the fixture's control() helper.
        focus.push_back({tab, subPage, control, {}});
    }
    void focusGridRow(const QString& tab, const QString& grid, const QString& rowField) override
    {
        // The grid name goes into the control field and the row field into gridRow, with subPage
        // left empty, as gridRow() builds it.
        focus.push_back({tab, {}, grid, rowField});
    }
    QDateTime serverNow() override { return session::DataServidor(c_); }

    QString companyName() override
    {
        return c_.scalar(QStringLiteral("SELECT NOME FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :k"), {{QStringLiteral("k"), company()}})
            .toString();
    }
    bool reopenAgentPermissions(double company) override
    {
        // The argument is bound as id_parametro, and the result is true when at least one
        // permission row exists.
        return exists(QStringLiteral("SELECT 1 FROM korva_ven.permissao_tipo_agente WHERE id_parametro = :id_parametro"),
                      {{QStringLiteral("id_parametro"), company}});
    }
    int unifiedChartOfAccounts() override { return unifiedChart; }
    std::optional<LedgerAccount> advanceAccount() override
    {
        // An engaged outer optional overrides the query even when it holds nullopt, so a test can
        // force "no account" without touching the row.
        if (advance) return *advance;
        const QVariant conta = row_.fieldByName(QStringLiteral("CONTA")).value();
        // Without the unified chart (value 1) or without a CONTA on the row, there is no advance
        // account.
        if (unifiedChart != 1 || conta.isNull()) return std::nullopt;
        // Matches the account on the row's company or on any company whose filial row points back
        // to it.
        return account(QStringLiteral("C.CONTA = :conta AND (C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN "
                                      "(SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F WHERE F.codigo_empresa_filial = :codigo_empresa))"),
                       {{QStringLiteral("conta"), conta}, {QStringLiteral("codigo_empresa"), company()}});
    }
    LedgerAccount checkCommitmentAccount(const QVariant& commitment) override
    {
        // Finds the ledger account named by the commitment's ID_CONTA_CONTABIL.
        return account(QStringLiteral("C.CODIGO_CONTA_CONTABIL = (SELECT E.ID_CONTA_CONTABIL FROM korva_ger.empenho E "
                                      "WHERE E.CODIGO_EMPENHO = :codigo_empenho)"),
                       {{QStringLiteral("codigo_empenho"), commitment}});
    }
    QString danfeText() override { return row_.fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString(); }
    bool safeTraceHasCustomers() override
    {
        return exists(QStringLiteral("SELECT 1 FROM korva_fin.cliente WHERE ativo_safe_trace = 1"), {});
    }
    QString registrationTypeText() override { return row_.fieldByName(QStringLiteral("CODIGO_TIPO_CADASTRO")).asString(); }
    QString returnsBlockObservation() override { return observation; }
    bool hasFocus(const QString& control) override { return control == focusedControl; }
    QString controlText(const QString& control) override
    {
        // Captions come first, then the two layout fields read from the row. Any other control is
        // reported and yields an empty string.
        if (captions.contains(control)) return captions.value(control);
        if (control == QLatin1String("ID_LAYOUT_TESTEIRA_RECEPCAO")) return row_.fieldByName(QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO")).asString();
        if (control == QLatin1String("ID_LAYOUT_TENDAL_RECEPCAO")) return row_.fieldByName(QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO")).asString();
        if (onUnexpected) onUnexpected(QStringLiteral("unexpected control text: ") + control);
        return {};
    }

private:
    double company() const { return row_.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(); }

    bool exists(const QString& sql, const Params& params)
    {
        QSqlQuery q = c_.exec(sql, params);
        // True when the query returns at least one row; no row values are read.
        return q.next();
    }

    // The facts of the ledger account the condition finds (Q_ContaContabil, Q_ContaContabilAnt).
    LedgerAccount account(const QString& condition, const Params& params)
    {
        LedgerAccount a;
        Query q(&c_);
        q.setSql(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO,\n"
                                "(SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo X\n"
                                " WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
                                "(SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM korva_fis.conta_contabil_objeto_custo X\n"
                                " WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO\n"
                                "FROM korva_fis.conta_contabil C WHERE ")
                 + condition);
        // Each parameter is bound by name before open, so every name in params must appear in the
        // condition.
        for (const auto& p : params) q.paramByName(p.name).setValue(p.value);
        q.open();
        // When nothing matches, the default-constructed LedgerAccount is returned, with no account
        // code set.
        if (q.isEmpty()) return a;
        a.codigoContaContabil = q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
        a.possuiCentroCusto = q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInt();
        a.possuiObjetoCusto = q.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInt();
        // POSSUI_OBJETO_CUSTO is a count, so the cost object (the MIN, here the only one) and its
        // description are filled only when exactly one exists. With two or more they stay unset.
        if (a.possuiObjetoCusto == 1) {
            a.codigoObjetoCusto = q.fieldByName(QStringLiteral("OBJETO")).value();
            a.descricaoObjetoCusto = c_.scalar(QStringLiteral("SELECT DESCRICAO FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = :k"),
                                               {{QStringLiteral("k"), a.codigoObjetoCusto}})
                                         .toString();
        }
        return a;
    }

    Connection& c_;
    Query& row_;
};


}  // namespace saverules_test
