// The customer pre-registration page of the "Integração" tab: the agent, region and
// registration type of a pre-registration, and its commercial classification, where the
// customer type and the type of service decide the sales channel and the type of service
// brings its own size classes.

#include "editor/integration/integracao/IntegracaoPage.h"
#include "editor/integration/integracao/TabIntegracao.h"

#include "editor/common/AccountCostObject.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Null, whitespace, or a value that converts to 0 all count as no code; non-numeric text such as
// "abc" converts to 0 and counts as none too.
bool zeroOrBlank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

// A code typed is compared as a number: "010" and "10" are the same customer type.
QVariant asNumber(const QVariant& v)
{
    // On failure this gives null, not 0: " 12 " gives 12.0 and "1a" gives null, so a bad code
    // matches nothing rather than code 0.
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

// Regions linked to the agent in :CODIGO_REPRESENTANTE; callers put their own SELECT list in front
// and may append more conditions.
const QString kRegionBase = QStringLiteral(
    "  FROM KORVA_FIN.REGIAO_VENDA R\n"
    "  JOIN KORVA_FIN.REGIAO_REPRESENTANTE RR ON RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    " WHERE RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
// Appended by regionStatement for users limited to their own regions; it binds :USUARIO.
const QString kRegionOfUser = QStringLiteral(
    "\n   AND R.SEQUENCIAL_REGIAO_VENDA IN (SELECT RU.SEQUENCIAL_REGIAO_VENDA FROM KORVA_FIN.REGIAO_USUARIO RU\n"
    "                                      WHERE RU.USUARIO = :USUARIO)");

// The commercial classes a type of service brings, with their checks.
struct SizeClass {
    // Column on the row that holds the class code.
    const char* column;
    // Description column that the class check fills or empties.
    const char* description;
};
// Floor area and staff are narrowed to the items of the type of service; levels only need one to
// be set, as the flags in the search and in sizeClassExit show.
const SizeClass kFloorArea{"ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM"};
const SizeClass kStaff{"ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO"};
const SizeClass kLevels{"ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS"};

}  // namespace

// Assumes the catalogue's control for the column is a CodeLookupField and gives its edit, button
// and text the names the screen uses.
platform::ui::CodeLookupField* TabIntegracao::preRegistrationField(PageForm& form, const char* column, const char* edit,
                                                                    const char* button, const char* text)
{
    auto* field = qobject_cast<platform::ui::CodeLookupField*>(form.add(column));
    field->setNames(QString::fromLatin1(edit), QString::fromLatin1(button), QString::fromLatin1(text));
    return field;
}

// The page has two groups, each a form: the pre-registration defaults (agent, region, registration
// type) and the commercial defaults (customer type, its detail, the classes, trays, channel and
// audience). alignCaptions runs last, so every caption of both forms takes one width.
void TabIntegracao::buildPreRegistration(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(TabSheetIntegracaoPreCadastro);
    auto* layout = new QVBoxLayout(content);

    auto* defaults = new QGroupBox(u("Valores Padrão para os dados Pré-Cadastro"), content);
    defaults->setObjectName(QStringLiteral("gbValoresPadraoPreCadastro"));
    auto* defaultsLayout = new QVBoxLayout(defaults);
    PageForm first(builder, new QWidget(defaults));
    auto* agent = preRegistrationField(first, "CODIGO_REPRESENTANTE", "DBEditagente", "btnagente", "DBdescagente");
    // Every agent is listed; only the region search and check below depend on the agent chosen.
    agent->onSearch = [] {
        return openWordSearch(u("SELECT CODIGO_REPRESENTANTE \"Código\", NOME_FANTASIA \"Fantasia\", CGC_CPF \"CPF/CNPJ\"\n"
                                "  FROM KORVA_FIN.REPRESENTANTE"),
                              1, 2, 3);
    };
    agent->codeEdit()->onExit = [this] { DBEditagenteExit(); };
    auto* region = preRegistrationField(first, "SEQUENCIAL_REGIAO_VENDA", "dbregiaovendaprecad", "btnregiaovenda", "dbregiaovenda");
    // Shares regionStatement with the region's exit check, so the list and the check see the same
    // regions for the agent and user.
    region->onSearch = [this] { return openWordSearch(regionStatement(u("SELECT R.SEQUENCIAL_REGIAO_VENDA \"Região\", R.NOME \"Nome\"\n")), 1, 2, 3); };
    region->codeEdit()->onExit = [this] { dbregiaovendaprecadExit(); };
    auto* registration = preRegistrationField(first, "ID_TIPO_CADASTRO", "DBEdittipocadastro", "btntipocadstro", "DBTextdesctipocadastro");
    // Only types granted to the current user are listed; DISTINCT keeps each type once when the
    // join returns it more than once.
    registration->onSearch = [] {
        const BoundSql list{u("SELECT DISTINCT TC.CODIGO \"Código\", TC.DESCRICAO \"Descrição\"\n"
                              "  FROM KORVA_FIN.TIPO_CADASTRO TC\n"
                              "  JOIN KORVA_FIN.TIPO_CADASTRO_USUARIO TU ON TU.ID_TIPO_CADASTRO = TC.ID_TIPO_CADASTRO\n"
                              " WHERE TU.USUARIO = :USUARIO\n"
                              " ORDER BY 1"),
                            {{QStringLiteral("USUARIO"), session::UsuarioAtual()}}};
        return openWordSearch(list, 1, 2, 3);
    };
    registration->codeEdit()->onExit = [this] { DBEdittipocadastroExit(); };
    defaultsLayout->addWidget(first.page());
    layout->addWidget(defaults);

    auto* commercial = new QGroupBox(u("Valores Padrão para Informações Comerciais"), content);
    commercial->setObjectName(QStringLiteral("gbValoresPadraoInformacoesComerciais"));
    auto* commercialLayout = new QVBoxLayout(commercial);
    PageForm second(builder, new QWidget(commercial));
    auto* customerType = preRegistrationField(second, "SEQUENCIAL_TIPO_CLIENTE", "edtTipoCliente", "btnTipoCliente", "txtTipoCliente");
    // Bound to CODIGO_TIPO_CLIENTE and its description, so the user types the customer type's
    // code; the exit then fills SEQUENCIAL_TIPO_CLIENTE and the detail from it.
    customerType->bind(host_.rowSource(), QStringLiteral("CODIGO_TIPO_CLIENTE"), QStringLiteral("DESCRICAO_TIPO_CLIENTE"));
    customerType->onSearch = [] {
        return openWordSearch(u("SELECT TC.CODIGO_TIPO_CLIENTE \"Código\", TC.DESCRICAO \"Descrição\"\n"
                                "  FROM KORVA_FIN.TIPO_CLIENTE TC\n"
                                " ORDER BY TC.CODIGO_TIPO_CLIENTE"),
                              1, 2, 3);
    };
    customerType->codeEdit()->onExit = [this] { edtTipoClienteExit(); };
    // Filled only by the customer type's exit; ClickFocus keeps it out of the Tab order while
    // still letting the mouse select its text.
    auto* detail = new platform::ui::DBEdit(host_.rowSource(), QStringLiteral("DETALHE_TIPO_CLIENTE"), second.page());
    detail->setObjectName(QStringLiteral("txtDetalhe"));
    detail->setReadOnly(true);
    detail->setFocusPolicy(Qt::ClickFocus);
    second.layout()->addRow(captionLabel(QStringLiteral("Detalhe"), "lblDetalhe", second.page()), detail);

    const struct {
        const char* column;
        const char* edit;
        const char* button;
        const char* text;
        const char* table;
        const char* key;
    } classes[] = {
        {"ID_CLIENTE_TAMANHO", "edtTamanho", "btnTamanho", "txtTamanho", "KORVA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO"},
        {"ID_TIPO_ATENDIMENTO", "edtTipoAtendimento", "btnTipoAtendimento", "txtTipoAtendimento", "KORVA_VEN.TIPO_ATENDIMENTO",
         "ID_TIPO_ATENDIMENTO"},
        {"ID_CLIENTE_METRAGEM", "edtMetragem", "btnMetragem", "txtMetragem", "KORVA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM"},
        {"ID_CLIENTE_NIVEIS", "edtNivel", "btnNivel", "txtNivel", "KORVA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS"},
        {"ID_CLIENTE_FUNCIONARIOS", "edtFuncionarios", "btnFuncionarios", "txtFuncionarios", "KORVA_FIN.CLIENTE_FUNCIONARIOS",
         "ID_CLIENTE_FUNCIONARIOS"},
    };
    // Each entry's names are copied to QStrings below and captured by value, since the lambdas
    // outlive this local table.
    for (const auto& c : classes) {
        auto* field = preRegistrationField(second, c.column, c.edit, c.button, c.text);
        const QString column = QString::fromLatin1(c.column), table = QString::fromLatin1(c.table), key = QString::fromLatin1(c.key);
        // Floor area and staff lists are narrowed to the type of service, and levels only require
        // one; size and the type of service itself need neither.
        const bool ofService = column == QLatin1String(kFloorArea.column) || column == QLatin1String(kStaff.column);
        const bool needsService = ofService || column == QLatin1String(kLevels.column);
        field->onSearch = [this, column, table, key, ofService, needsService]() -> QVariant {
            const QVariant service = host_.rowValue(QStringLiteral("ID_TIPO_ATENDIMENTO"));
            // Without a type of service these searches stop before opening, and focus is sent to
            // that field.
            if (needsService && zeroOrBlank(service)) {
                platform::ui::showWarning(u("É Necessário Informar o Tipo de Atendimento!"));
                host_.focusColumn(QStringLiteral("ID_TIPO_ATENDIMENTO"));
                throw platform::data::Abort();
            }
            // Key and table come from the fixed table above, so they are formatted into the text;
            // only the service is bound.
            BoundSql list{u("SELECT C.%1 \"Código\", C.DESCRICAO \"Descrição\"\n  FROM %2 C").arg(key, table), {}};
            if (ofService) {
                list.sql += QStringLiteral("\n WHERE EXISTS (SELECT 1 FROM KORVA_VEN.TIPO_ATENDIMENTO_ITEM I\n"
                                           "                WHERE I.%1 = C.%1 AND I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO)")
                                .arg(key);
                // A non-numeric service binds null, and a comparison with null is never true, so
                // the list comes back empty.
                list.params.append({QStringLiteral("ID_TIPO_ATENDIMENTO"), asNumber(service)});
            }
            list.sql += QStringLiteral("\n ORDER BY C.") + key;
            return openWordSearch(list, 1, 2, 3);
        };
        // The type of service has its own exit, which also fills and checks the other classes;
        // every other class shares sizeClassExit.
        if (column == QLatin1String("ID_TIPO_ATENDIMENTO")) field->codeEdit()->onExit = [this] { edtTipoAtendimentoExit(); };
        else field->codeEdit()->onExit = [this, column] { sizeClassExit(column); };
    }
    // Trays is a choice group without a caption, placed in a row with an empty label.
    auto* trays = named(second.page(), builder, "BANDEJADO", "rdgBandejados");
    trays->setMaximumWidth(360);
    second.layout()->addRow(QString(), trays);
    // The channel is never typed: deriveSalesChannel fills ID_CANAL_VENDAS, and this read-only
    // edit shows its description, registered with the builder under the code column.
    auto* channel = new platform::ui::DBEdit(host_.rowSource(), QStringLiteral("DESCRICAO_CANAL_VENDAS"), second.page());
    channel->setObjectName(QStringLiteral("txtCanal"));
    channel->setReadOnly(true);
    channel->setFocusPolicy(Qt::ClickFocus);
    builder.addControl(QStringLiteral("ID_CANAL_VENDAS"), channel);
    second.layout()->addRow(captionLabel(QStringLiteral("Canal Vendas"), "lblCanal", second.page()), channel);
    auto* audience = preRegistrationField(second, "ID_PUBLICO_VENDAS", "edtPublico", "btnPublico", "txtPublico");
    audience->onSearch = [] {
        return openWordSearch(u("SELECT P.ID_PUBLICO_VENDAS \"Código\", P.DESCRICAO \"Descrição\"\n"
                                "  FROM KORVA_VEN.PUBLICO_VENDAS P\n"
                                " ORDER BY P.ID_PUBLICO_VENDAS"),
                              1, 2, 3);
    };
    // The audience does not depend on the type of service, so its check has neither flag set.
    audience->codeEdit()->onExit = [this] { sizeClassExit(QStringLiteral("ID_PUBLICO_VENDAS")); };
    commercialLayout->addWidget(second.page());
    layout->addWidget(commercial);
    layout->addStretch(1);
    alignCaptions(content);
}

// A zero or blank agent binds 0 rather than null, so the statement stays valid and lists only
// regions linked to agent 0.
BoundSql TabIntegracao::regionStatement(const QString& selectList)
{
    const QVariant agent = host_.rowValue(QStringLiteral("CODIGO_REPRESENTANTE"));
    BoundSql s{selectList + kRegionBase, {{QStringLiteral("CODIGO_REPRESENTANTE"), zeroOrBlank(agent) ? QVariant(0.0) : asNumber(agent)}}};
    // Who may see every region sees them all; the others only their own.
    if (!Q_PermissaoUsuario->isActive()) {
        Q_PermissaoUsuario->paramByName(QStringLiteral("USUARIO")).setAsString(session::UsuarioAtual());
        Q_PermissaoUsuario->open();
    }
    const platform::data::Field* all = Q_PermissaoUsuario->findField(QStringLiteral("VISUALIZAR_REGIOES"));
    // No row, no VISUALIZAR_REGIOES field, or any value but 1 all limit the list. With 1, every
    // region of the agent shows; with 0, only those in REGIAO_USUARIO for the user.
    if (Q_PermissaoUsuario->isEmpty() || !all || all->asInt() != 1) {
        s.sql += kRegionOfUser;
        s.params.append({QStringLiteral("USUARIO"), session::UsuarioAtual()});
    }
    return s;
}

// ---- the exit checks ----

void TabIntegracao::DBEditagenteExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
    QVariant name;
    // A zero or blank agent clears the name without a message; an unknown one shows an error but
    // keeps the code.
    if (!zeroOrBlank(code)) {
        name = session::BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("NOME_FANTASIA"),
                                   QStringLiteral("CODIGO_REPRESENTANTE"), asNumber(code));
        if (name.isNull()) platform::ui::showError(u("ATENÇÃO! Agente não localizado. Por favor verifique."));
    }
    setRowValue(row, QStringLiteral("NOME_FANTASIA_AGENTE"), name);
}

void TabIntegracao::dbregiaovendaprecadExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value();
    QVariant name;
    if (!zeroOrBlank(code)) {
        // The region is sought among those the search would list. A region that exists but is not
        // linked to the agent, or is hidden from the user, also gets no name.
        BoundSql s = regionStatement(QStringLiteral("SELECT R.NOME\n"));
        s.sql += QStringLiteral("\n   AND R.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
        s.params.append({QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), asNumber(code)});
        name = host_.connection().scalar(s.sql, s.params);
        // The code stays; only the name says the region does not go with the agent.
        if (name.isNull()) platform::ui::showError(u("ATENÇÃO! Região de Venda não localizado. Por favor verifique."));
    }
    setRowValue(row, QStringLiteral("DESCRICAO_REGIAO_VENDA"), name);
}

void TabIntegracao::DBEdittipocadastroExit()
{
    // The type's key and the user's permission are settled when the row is saved.
    if (!editing()) return;
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_TIPO_CADASTRO")).value();
    QVariant description;
    // The registration type is compared as trimmed text, not as a number, and an unknown code just
    // leaves the description null with no message.
    if (!code.isNull() && !code.toString().trimmed().isEmpty())
        description = session::BuscaValor(QStringLiteral("KORVA_FIN.TIPO_CADASTRO"), QStringLiteral("Descricao"), QStringLiteral("Codigo"),
                                          code.toString().trimmed());
    setRowValue(row, QStringLiteral("DESCRICAO_TIPO_CADASTRO"), description);
}

// Runs the check of one class column, picked by name from the table below; a column not listed
// there does nothing.
void TabIntegracao::sizeClassExit(const QString& column)
{
    Query& row = host_.row();
    const struct {
        const char* column;
        const char* description;
        const char* table;
        const char* message;
        bool ofService;
        bool needsService;
    } checks[] = {
        {"ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", "KORVA_FIN.CLIENTE_TAMANHO", "Tamanho Cliente não Cadastrado!", false, false},
        {"ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS", "KORVA_VEN.PUBLICO_VENDAS", "Publico Vendas não Cadastrado!", false, false},
        {kLevels.column, kLevels.description, "KORVA_FIN.CLIENTE_NIVEIS", "Níveis Cliente não Cadastrado!", false, true},
        {kFloorArea.column, kFloorArea.description, "KORVA_FIN.CLIENTE_METRAGEM",
         "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", true, true},
        {kStaff.column, kStaff.description, "KORVA_FIN.CLIENTE_FUNCIONARIOS", "Funcionário Cliente não Cadastrado!", true, true},
    };
    for (const auto& c : checks) {
        if (column != QLatin1String(c.column)) continue;
        const QString description = QString::fromLatin1(c.description);
        const QVariant code = row.fieldByName(column).value();
        if (zeroOrBlank(code)) {
            // A zero class is no class.
            if (column != QLatin1String("ID_PUBLICO_VENDAS")) setRowValue(row, column, QVariant());
            setRowValue(row, description, QVariant());
            return;
        }
        const QVariant service = row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).value();
        // Levels, floor area and staff need a type of service on the row before any look-up.
        if (c.needsService && zeroOrBlank(service)) {
            platform::ui::showWarning(u("É Necessário Informar o Tipo de Atendimento!"));
            throw platform::data::Abort();
        }
        // Table and column names come from the fixed table and the caller, so they are formatted
        // in; the code and service are bound.
        QString sql = QStringLiteral("SELECT C.DESCRICAO FROM %1 C WHERE C.%2 = :CODIGO").arg(QString::fromLatin1(c.table), column);
        platform::data::Params params = {{QStringLiteral("CODIGO"), asNumber(code)}};
        if (c.ofService) {
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KORVA_VEN.TIPO_ATENDIMENTO_ITEM I WHERE I.%1 = C.%1 AND I.ID_TIPO_ATENDIMENTO = :SERVICO)")
                       .arg(column);
            params.append({QStringLiteral("SERVICO"), asNumber(service)});
        }
        // A non-numeric code such as "1a" skips the query and counts as not found.
        const QVariant found = asNumber(code).isNull() ? QVariant() : host_.connection().scalar(sql, params);
        // The description is written, possibly as null, before the warning, so no old description
        // stays beside a rejected code.
        setRowValue(row, description, found);
        if (found.isNull()) {
            platform::ui::showWarning(u(c.message));
            // Abort leaves the code in the row for the user to correct.
            throw platform::data::Abort();
        }
        return;
    }
}

// Fills the customer type's description, detail and sequence from its code, then re-derives the
// sales channel when a type of service is already set.
void TabIntegracao::edtTipoClienteExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).value();
    if (zeroOrBlank(code)) {
        // Blank clears the type, its sequence and the channel together, and resets
        // lastCustomerType_ so the next code is looked up.
        for (const char* c : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            setRowValue(row, QString::fromLatin1(c), QVariant());
        lastCustomerType_ = {};
        return;
    }
    // When lastCustomerType_ reports this company and code as passed, the exit ends before any
    // query; the pair is remembered only after a successful check at the end.
    if (lastCustomerType_.passed(host_.company(), code)) return;
    Query q(&host_.connection());
    q.setSql(QStringLiteral("SELECT DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES FROM KORVA_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :CODIGO"));
    q.paramByName(QStringLiteral("CODIGO")).setValue(asNumber(code));
    // A non-numeric code never opens the query, and the closed query is taken as not found.
    if (!asNumber(code).isNull()) q.open();
    if (!q.isActive() || q.isEmpty()) {
        platform::ui::showWarning(u("Tipo Cliente não Cadastrado!"));
        throw platform::data::Abort();
    }
    setRowValue(row, QStringLiteral("DESCRICAO_TIPO_CLIENTE"), q.fieldByName(QStringLiteral("DESCRICAO")).value());
    setRowValue(row, QStringLiteral("DETALHE_TIPO_CLIENTE"), q.fieldByName(QStringLiteral("DETALHES")).value());
    setRowValue(row, QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"), q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).value());
    // The channel needs both the customer type and the service, so without a service it is left as
    // is until the service's exit derives it.
    if (!zeroOrBlank(row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).value())) deriveSalesChannel();
    lastCustomerType_.remember(host_.company(), code);
}

// Fills the service's description, copies its item's classes and tray choice to the row, checks
// each class against the service and derives the channel.
void TabIntegracao::edtTipoAtendimentoExit()
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).value();
    if (zeroOrBlank(code)) {
        // "Bandejado" stays as it was.
        for (const char* c : {"DESCRICAO_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS",
                              "ID_TIPO_ATENDIMENTO", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            setRowValue(row, QString::fromLatin1(c), QVariant());
        lastServiceType_ = {};
        // With the codes just nulled, each check only empties its description.
        for (const SizeClass& c : {kFloorArea, kStaff, kLevels}) sizeClassExit(QString::fromLatin1(c.column));
        return;
    }
    // A type of service is taken only after a customer type; focus goes to the customer-type
    // field.
    if (zeroOrBlank(row.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).value())) {
        platform::ui::showWarning(u("É Necessário informar o Tipo de Cliente!"));
        host_.focusColumn(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"));
        throw platform::data::Abort();
    }
    // Same guard as the customer type: an unchanged code for the same company skips the look-up.
    if (lastServiceType_.passed(host_.company(), code)) return;
    const QVariant service = asNumber(code);
    const QVariant description = service.isNull() ? QVariant()
                                                  : session::BuscaValor(QStringLiteral("KORVA_VEN.TIPO_ATENDIMENTO"), QStringLiteral("DESCRICAO"),
                                                                        QStringLiteral("ID_TIPO_ATENDIMENTO"), service);
    // An unknown or non-numeric service ends here without a message, leaving the row and
    // lastServiceType_ untouched.
    if (description.isNull()) return;
    setRowValue(row, QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO"), description);
    Query items(&host_.connection());
    // The classes come from the item query as it stands after opening, with items ordered by their
    // id.
    items.setSql(QStringLiteral("SELECT ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO\n"
                                "  FROM KORVA_VEN.TIPO_ATENDIMENTO_ITEM\n"
                                " WHERE ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO\n"
                                " ORDER BY ID_TIPO_ATENDIMENTO_ITEM"));
    items.paramByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).setValue(service);
    items.open();
    // The description is already written when a service without items is rejected.
    if (items.isEmpty()) {
        platform::ui::showWarning(u("Itens do Tipo de Atendimento não Cadastrado!"));
        throw platform::data::Abort();
    }
    for (const char* c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
        setRowValue(row, QString::fromLatin1(c), items.fieldByName(QString::fromLatin1(c)).value());
    // Each class is then checked against the service; a floor area or staff not among its items
    // aborts before the channel is derived.
    for (const SizeClass& c : {kFloorArea, kStaff, kLevels}) sizeClassExit(QString::fromLatin1(c.column));
    deriveSalesChannel();
    // Remembered only once every check has passed and the channel has been derived.
    lastServiceType_.remember(host_.company(), code);
}

// Reruns Q_BuscaCanalVendas with the row's customer type and service as numbers and copies the
// channel code and description from where the query stands; an empty result clears both.
void TabIntegracao::deriveSalesChannel()
{
    Query& row = host_.row();
    // Closed first so the new parameter values are used when it reopens.
    Q_BuscaCanalVendas->close();
    Q_BuscaCanalVendas->paramByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).setValue(asNumber(row.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).value()));
    Q_BuscaCanalVendas->paramByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).setValue(asNumber(row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).value()));
    Q_BuscaCanalVendas->open();
    const bool found = !Q_BuscaCanalVendas->isEmpty();
    setRowValue(row, QStringLiteral("ID_CANAL_VENDAS"), found ? Q_BuscaCanalVendas->fieldByName(QStringLiteral("ID_CANAL_VENDAS")).value() : QVariant());
    setRowValue(row, QStringLiteral("DESCRICAO_CANAL_VENDAS"),
                found ? Q_BuscaCanalVendas->fieldByName(QStringLiteral("DESCRICAO_CANAL_VENDAS")).value() : QVariant());
}

}  // namespace editor
