/*
 * Answers the save rules' questions for a stored row with no editor open. Row values come from the
 * record query and company-wide facts from the database. Messages, questions and focus requests go
 * to the handlers the caller set; with no handler a message or focus request does nothing and a
 * question answers Yes. Configuration values and the server time are fetched on first use and kept
 * for the context's lifetime, and the returns-block observation query is built once and reopened
 * on every call. tabCaptionOf and targetCaption turn a focus request into the captions the user
 * reads.
 */
#include "parameters/health/StoredRowContext.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/PostingAccountRule.h"
#include "parameters/Record.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "session/DatabaseRoutines.h"


namespace parameters::health {

using platform::data::Params;
using platform::data::Query;
using platform::data::u;

StoredRowContext::StoredRowContext(platform::data::Connection& c, Query& row) : c_(c), row_(row) {}

StoredRowContext::~StoredRowContext() = default;

void StoredRowContext::showMessage(MessageType type, const QString& text, const QString& caption)
{
    if (onMessage) onMessage(type, text, caption);
}

bool StoredRowContext::askYesNo(const QString& text, const QString&)
{
    return onQuestion ? onQuestion(text) : true;
}

void StoredRowContext::focusControl(const QString& tab, const QString& subPage, const QString& control)
{
    if (onFocus) onFocus({control, tab, subPage});
}

void StoredRowContext::focusGridRow(const QString& tab, const QString&, const QString& rowField)
{
    // A grid row has no control of its own, so the row field is sent as the target with no
    // sub-page.
    if (onFocus) onFocus({rowField, tab, {}});
}

QDateTime StoredRowContext::serverNow()
{
    // The first call asks the server and later calls return that same instant, so every rule run
    // through one context sees one time.
    if (!serverNow_) serverNow_ = session::DataServidor(c_);
    return *serverNow_;
}

double StoredRowContext::company() const
{
    // The company is the row's key column, read as a double, the type reopenAgentPermissions
    // takes.
    return row_.fieldByName(keyColumnName()).asFloat();
}

// The editor's company list holds the companies the user may see, positioned on the row's.
QString StoredRowContext::companyName()
{
    return c_.scalar(QStringLiteral("SELECT E.NOME FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa"),
                     {{QStringLiteral("codigo_empresa"), company()}})
        .toString();
}

bool StoredRowContext::reopenAgentPermissions(double companyCode)
{
    // True when any agent-type permission row exists whose id_parametro is the given code; only
    // its existence is read.
    return c_.firstRow(QStringLiteral("SELECT 1 FROM korva_ven.permissao_tipo_agente WHERE id_parametro = :id_parametro"),
                       {{QStringLiteral("id_parametro"), companyCode}})
        .has_value();
}

int StoredRowContext::unifiedChartOfAccounts()
{
    // Read once and cached; only the value 1 turns on the account look-up in advanceAccount.
    if (!unifiedChart_) unifiedChart_ = session::ValorConfiguracao(c_, QStringLiteral("plano_contas_unificado")).toInt();
    return *unifiedChart_;
}

// The editor opens its advance-account query on a stored row when the unified chart is on;
// an account it does not find asks for nothing, as one found without a cost centre.
std::optional<LedgerAccount> StoredRowContext::advanceAccount()
{
    const QVariant conta = row_.fieldByName(QStringLiteral("CONTA")).value();
    // Gives none when the unified chart is off or the row holds no CONTA; otherwise the account's
    // facts are read in the company's scope.
    if (unifiedChartOfAccounts() != 1 || conta.isNull()) return std::nullopt;
    return factsOfAccount(c_, conta, company(), AccountScope::Company);
}

LedgerAccount StoredRowContext::checkCommitmentAccount(const QVariant& commitment)
{
    // A commitment whose facts are not found yields a default LedgerAccount rather than none.
    return factsOfCommitment(c_, commitment).value_or(LedgerAccount{});
}

QString StoredRowContext::danfeText()
{
    return row_.fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
}

// The editor lists the integration's customers only while the row integrates.
bool StoredRowContext::safeTraceHasCustomers()
{
    if (row_.fieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).asInt() != 1) return false;
    // Any active Safe Trace customer in the table is enough; the query does not filter by company.
    return c_.firstRow(QStringLiteral("SELECT 1 FROM korva_fin.cliente WHERE ativo_safe_trace = 1")).has_value();
}

QString StoredRowContext::registrationTypeText()
{
    return row_.fieldByName(QStringLiteral("CODIGO_TIPO_CADASTRO")).asString();
}

QString StoredRowContext::returnsBlockObservation()
{
    if (!observation_) {
        // Built and configured against the row on the first call only, then kept for later calls.
        observation_ = std::make_unique<Query>(&c_);
        configureObservacaoBloqueioDevolucao(*observation_, row_);
    }
    // Closed and reopened on every call so that each call reads the database anew.
    observation_->close();
    observation_->open();
    // An empty result gives an empty text.
    if (observation_->isEmpty()) return {};
    return observation_->fieldByName(QStringLiteral("OBSERVACAO")).asString();
}

bool StoredRowContext::hasFocus(const QString&)
{
    // No editor is open, so no control ever has the focus.
    return false;
}

// The captions of the labels the rules quote, and what an edit of a column shows: its value.
QString StoredRowContext::controlText(const QString& control)
{
    if (control == QLatin1String("Lbl_CategoriaEntrada")) return QStringLiteral("Categoria de Entrada");
    if (control == QLatin1String("Lbl_TipoDespesaComplemento")) return QStringLiteral("Tipo Despesa Complemento");
    // Any other name is looked up as a field of the row; a name that is neither a known label nor
    // a field gives an empty text.
    if (platform::data::Field* f = row_.findField(control)) return f->asString();
    return {};
}

bool StoredRowContext::invoicingMethodM()
{
    // Computed once through the base class's own reading and cached for the context's lifetime.
    if (!methodM_) methodM_ = SaveContext::invoicingMethodM();
    return *methodM_;
}

QString tabCaptionOf(const FocusRequest& focus)
{
    // The three tabs named by object name map to fixed captions; otherwise the target column's
    // catalogue tab is used, which may itself be empty.
    if (focus.tab == editorNames::kTabFaturamento) return QStringLiteral("Faturamento");
    if (focus.tab == editorNames::kTabFrete) return QStringLiteral("Frete");
    if (focus.tab == editorNames::kTabRecepcao) return u("Recepção de Produtos");
    if (const Column* c = findColumn(focus.target)) return c->tab;
    return {};
}

QString targetCaption(const QString& target)
{
    // The returns-block observation is a control, not a column, so its description is fixed here;
    // an unknown target is returned as given.
    if (target == editorNames::kReturnsBlockObservation) return u("Observação do Bloqueio Automático de Etiquetas");
    if (const Column* c = findColumn(target)) return c->caption.isEmpty() ? c->name : c->caption;
    return target;
}

}  // namespace parameters::health
