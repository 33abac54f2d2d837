// The Multi CTe page of the "Integração" tab: the switch, the integration API, the branch
// code, the entry-invoice categories of the transport documents, and the ledger account and
// cost object their amounts are distributed to.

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
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// The code columns the switch governs, then the descriptions emptied with them.
const char* const kMultiCteCodes[] = {"ID_INTEGRACAO_API_MULTI_CTE", "CODIGO_FILIAL_INTEG_MULTI_CTE", "MULTICTE_CATEGORIA",
                                      "MULTICTE_COMP_CATEGORIA", "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO"};
// The switch's off handler empties these five description columns; the six codes above reach the
// rule as the columns it enables.
const char* const kMultiCteDescriptions[] = {"DESC_INTEGRACAO_API_MULTI_CTE", "DESCR_CATEGORIA_CTE_COMPL", "DESCR_CATEGORIA_CTE",
                                             "DESCR_CONTA_CONTABIL_MC", "DESCR_OBJETO_CUSTO_MC"};

// Null, whitespace, or a value converting to 0 all mean no code; non-numeric text such as "abc"
// converts to 0 and counts as none too.
bool zeroOrBlank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

// Unlike zeroOrBlank, a 0 is kept as a code, so a category 0 is looked up instead of cleared.
bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Assumes the catalogue's control for the column is a CodeLookupField and gives its edit, button
// and text the names the screen uses.
platform::ui::CodeLookupField* lookupField(PageForm& form, const char* column, const char* edit, const char* button, const char* text)
{
    auto* field = qobject_cast<platform::ui::CodeLookupField*>(form.add(column));
    field->setNames(QString::fromLatin1(edit), QString::fromLatin1(button), QString::fromLatin1(text));
    return field;
}

}  // namespace

// Builds the page in the tab's scrolling sheet: the switch, one form with the API, branch code and
// both categories, then the distribution group, so alignCaptions at the end reaches every form.
void TabIntegracao::buildMultiCte(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(tabMultiCTe);
    auto* layout = new QVBoxLayout(content);
    // The switch is a caption-less check box placed above the form, not in it.
    layout->addWidget(named(content, builder, "ATIVAR_INTEGRACAO_MULTI_CTE", "ckbAtivarIntegracaoMultiCTe"));

    PageForm form(builder, new QWidget(content));
    auto* api = lookupField(form, "ID_INTEGRACAO_API_MULTI_CTE", "edtAPIIntegracaoMultiCTe", "btnAPIIntegracaoMultiCTe",
                            "txtAPIIntegracaoMultiCTe");
    api->onSearch = [] {
        return openWordSearch(u("SELECT IA.ID_INTEGRACAO_API \"Código\", IA.NOME \"Descrição\"\n"
                                "  FROM KORVA_MAT.INTEGRACAO_API IA"),
                              1, 2, 3);
    };
    // The API exit writes the name or null; an unknown code brings an error but stays in the row.
    api->codeEdit()->onExit = [this] { edtAPIIntegracaoMultiCTeExit(); };
    form.add("CODIGO_FILIAL_INTEG_MULTI_CTE")->setObjectName(QStringLiteral("edtCodigoFilialIntegracaoMultiCTe"));
    // Both categories share one search and one exit check, differing only in columns, control
    // names and message.
    const struct {
        const char* column;
        const char* description;
        const char* edit;
        const char* button;
        const char* text;
        const char* message;
    } categories[] = {
        {"MULTICTE_CATEGORIA", "DESCR_CATEGORIA_CTE", "dbeCategoriaCTe", "btnCategoriaCTe", "txtCategoriaCTe",
         "Categoria CTe não encontrada, por favor, verifique"},
        {"MULTICTE_COMP_CATEGORIA", "DESCR_CATEGORIA_CTE_COMPL", "dbeCategoriaCTeComplementar", "btnCategoriaCTeComplementar",
         "txtCategoriaCTeComplementar", "Categoria CTe Complementar não encontrada, por favor, verifique"},
    };
    for (const auto& c : categories) {
        auto* category = lookupField(form, c.column, c.edit, c.button, c.text);
        // The user is read each time the search opens, so the grant test follows the current
        // session.
        category->onSearch = [] {
            // Active categories the user may use: free ones, or those granted to the user.
            const BoundSql list{u("SELECT T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"\n"
                                  "  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
                                  " WHERE T.ATIVA = 1\n"
                                  "   AND (T.UTILIZA_PERMISSAO_USUARIO = 0\n"
                                  "        OR (T.UTILIZA_PERMISSAO_USUARIO = 1\n"
                                  "            AND EXISTS (SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
                                  "                         WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                                  "                           AND U.USUARIO = :USUARIO)))"),
                                {{QStringLiteral("USUARIO"), session::UsuarioAtual()}}};
            // Here the description is the first column and the code the second, the reverse of the
            // API list above.
            return openWordSearch(list, 2, 2, 1);
        };
        // The exit lambda captures these copies by value, because the table and its loop variable
        // end with this function.
        const QString column = QString::fromLatin1(c.column), description = QString::fromLatin1(c.description);
        const QString message = u(c.message);
        category->codeEdit()->onExit = [this, column, description, message] { categoryExit(column, description, message); };
    }
    layout->addWidget(form.page());

    auto* distribution = new QGroupBox(u("Distribuição Financeira "), content);
    distribution->setObjectName(QStringLiteral("gbDistribuicaoFinanceiraMultiCte"));
    auto* distributionLayout = new QVBoxLayout(distribution);
    // The account and cost object get their own form inside the group, built by
    // buildMultiCteAccount.
    PageForm finance(builder, new QWidget(distribution));
    buildMultiCteAccount(finance);
    distributionLayout->addWidget(finance.page());
    layout->addWidget(distribution);
    layout->addStretch(1);
    // Run after every form is in place, so all captions of the page take the width of the widest.
    alignCaptions(content);
}

void TabIntegracao::declareMultiCteRules()
{
    // Turning the integration off while editing empties every Multi CTe column at once.
    QStringList codes;
    for (const char* c : kMultiCteCodes) codes << QString::fromLatin1(c);
    // The handler gets the switch's state: on true it leaves the row alone, on false it nulls each
    // column of kMultiCteDescriptions.
    rules().add({QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"), codes, RuleEffect::Enable, {}, true, [](Query& row, bool on) {
                     if (on) return;
                     for (const char* d : kMultiCteDescriptions) setRowValue(row, QString::fromLatin1(d), QVariant());
                 }});
}

void TabIntegracao::HabilitaIntegracaoMultiCTe(bool on)
{
    Q_UNUSED(on);
    // The passed state is unused; the rule is applied by the switch's column name alone.
    rules().apply(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"));
}

void TabIntegracao::edtAPIIntegracaoMultiCTeExit()
{
    // Outside editing the exit writes nothing, so moving through fields while browsing changes no
    // column.
    if (!editing()) return;
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE")).value();
    QVariant name;
    // A zero or blank code skips the look-up and leaves the name null.
    if (!zeroOrBlank(code)) {
        name = session::BuscaValor(QStringLiteral("KORVA_MAT.INTEGRACAO_API"), QStringLiteral("NOME"), QStringLiteral("ID_INTEGRACAO_API"), code);
        // The user may go on with a code that names nothing.
        if (name.isNull()) platform::ui::showError(u("ATENÇÃO! API Integração não localizad. Por favor verifique."));
    }
    // Written in every case: the name found, or null for a blank code or one that names nothing.
    setRowValue(row, QStringLiteral("DESC_INTEGRACAO_API_MULTI_CTE"), name);
}

void TabIntegracao::categoryExit(const QString& column, const QString& description, const QString& message)
{
    if (!editing()) return;
    Query& row = host_.row();
    const QVariant code = row.fieldByName(column).value();
    // A blank category clears its description without any look-up.
    if (blank(code)) {
        setRowValue(row, description, QVariant());
        return;
    }
    // Any existing category is taken here; only the search keeps to the active ones the user may use.
    const QVariant name = session::BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), code);
    // Written before the check, so a missing category leaves its description null when the exit
    // aborts.
    setRowValue(row, description, name);
    if (name.isNull()) {
        platform::ui::showWarning(message);
        // Abort ends the exit with the code still in the row for the user to correct.
        throw platform::data::Abort();
    }
}

}  // namespace editor
