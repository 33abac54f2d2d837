/*
 * Builds the "Faturamento" tab's look-up queries and its two company lists as soon as the tab is
 * created, long before its page is built. The host then drives the tab: showStep reacts to
 * numbered steps of showing a row by applying enabling rules, reopening lists or filling defaults,
 * and saveStep stores pending detail edits or runs the Fundeinfra account check. tabChanged keeps
 * the billing grid's two lists open only while the tab is current. The button handlers change the
 * row's folder and the two authorisation lists, and pageShown_ holds per-page work run when
 * PageControl4 changes page.
 */
#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/commercial/faturamento/FaturamentoLists.h"
#include "editor/commercial/faturamento/FaturamentoLookups.h"
#include "editor/commercial/faturamento/FaturamentoRules.h"
#include "editor/common/CompanyList.h"
#include "editor/common/SaveRuleStep.h"
#include "editor/shell/TabHost.h"
#include "parameters/FirstSaveChecks.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/PropertyGrid.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace editor {

using platform::data::DataSource;
using platform::data::Query;
using platform::data::u;

TabFaturamento::TabFaturamento(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetFaturamento"), QStringLiteral("Faturamento"), host, parent)
{
    platform::data::Connection* c = &host.connection();
    Qr_TipoCarga = new Query(c, this);
    Qr_TipoCarga->setObjectName(QStringLiteral("Qr_TipoCarga"));
    Qr_TipoCarga->setSql(u("SELECT codigo \"Código\", descricao \"Descrição\"\n"
                           "  FROM korva_fis.v_tipo_carga\n"
                           " ORDER BY codigo"));
    DS_TipoCarga = new DataSource(Qr_TipoCarga, this);
    Qr_ProdutoPredominante = new Query(c, this);
    Qr_ProdutoPredominante->setObjectName(QStringLiteral("Qr_ProdutoPredominante"));
    Qr_ProdutoPredominante->setSql(u("SELECT codigo_produto \"Código\", descricao \"Descrição\", sequencial_produto\n"
                                     "  FROM korva_ven.v_produto\n"
                                     " WHERE ativo = 'D'\n"
                                     " ORDER BY descricao"));
    DS_ProdutoPredominante = new DataSource(Qr_ProdutoPredominante, this);

    createFreightQueries();
    createNoteQueries();
    // The contingency list's events keep its grid read-only except between an append in
    // btnAdicionaContingenciaClick and the post or cancel that ends it; cxGridContingencia is
    // checked for null because the page may not be built yet.
    nfeContingencia = new CompanyList(contingencyList(), c, this);
    Query* contingency = nfeContingencia->query();
    contingency->onNewRecord = [](Query& q) { newContingency(q); };
    contingency->onBeforePost = [](Query& q) { checkContingency(q); };
    contingency->onAfterPost = [this](Query&) {
        // Applied right after each post, so a posted authorisation is stored without waiting for
        // the row's save.
        nfeContingencia->applyNow();
        if (cxGridContingencia) cxGridContingencia->setReadOnly(true);
    };
    contingency->onAfterCancel = [this](Query&) {
        if (cxGridContingencia) cxGridContingencia->setReadOnly(true);
    };
    autorizacaoDownloadXml = new CompanyList(xmlDownloadList(), c, this);
    autorizacaoDownloadXml->query()->onBeforePost = [](Query& q) { copyEntity(q); };
}

const QVector<LookupInstance>& TabFaturamento::lookups() const
{
    return faturamentoLookups();
}

void TabFaturamento::showStep(int step)
{
    // Steps without a case do nothing here; several cases apply a rule by its switch column so the
    // controls follow the loaded row.
    switch (step) {
    case 6:
        // A service note prints on a form only from an electronic invoice in production.
        if (!serviceNoteOnPaperAllowed(host_.row())) setRowValue(host_.row(), QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL"), 0);
        rules().apply(QStringLiteral("UTILIZA_NFE"));
        break;
    case 14:
        // Both lists are read again for the row's company each time, so changing company shows
        // that company's authorisations.
        nfeContingencia->reopen(host_.company());
        autorizacaoDownloadXml->reopen(host_.company());
        break;
    // The grid rows under a switch and the cancellation returns, as the row is loaded.
    case 18: rules().apply(QStringLiteral("UTILIZA_FATURAMENTO_COTA")); break;
    // false means a loaded row: only the controls follow, and the row's values stay unchanged.
    case 22: FechamentoFreteFaturamentoClick(false); break;
    case 24:
        // Only once the page exists, because the controls it disables are created with the page.
        if (isBuilt()) lockStoredChoices();
        break;
    case 26:
        if (isBuilt()) selectFirstPages();
        break;
    case 31:
        // Applied only in edit state; the same happens at step 33 for COTA_FATURAMENTO_ATE.
        if (host_.isEdit()) rules().apply(QStringLiteral("IMPRIME_CANHOTO_PENDENTE_FAT"));
        break;
    case 32: RetencaoIcmsFreteClick(false); break;
    case 33:
        if (host_.isEdit()) rules().apply(QStringLiteral("COTA_FATURAMENTO_ATE"));
        break;
    case 35:
        // Read again for this showing; until the page exists nothing shows them.
        Q_ModalidadePadrao->close();
        Q_ModalidadeFrete->close();
        if (isBuilt()) {
            Q_ModalidadePadrao->open();
            Q_ModalidadeFrete->open();
        }
        break;
    case 40:
    case 42:
        rules().apply(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO"));
        rules().apply(QStringLiteral("REALIZA_RECEPCAO_AUTO"));
        break;
    case 45: rules().apply(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO")); break;
    case 52: {
        // Defaults only for a new row: an edited row keeps its stored prefix, 20 days, next-month
        // flag 1 and "A".
        if (!host_.isInsert()) break;
        Query& row = host_.row();
        row.fieldByName(QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA")).setValue(QStringLiteral("FUNDEINFRA / "));
        row.fieldByName(QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA")).setValue(20);
        row.fieldByName(QStringLiteral("VENCIMENTO_PROX_MES_FUNDEINFRA")).setValue(1);
        row.fieldByName(QStringLiteral("RECOLHIMENTO_FUNDEINFRA")).setValue(QStringLiteral("A"));
        break;
    }
    case 53: vValidaObjetoCustoDaContaContabil = true; break;
    default: break;
    }
}

bool TabFaturamento::saveStep(int step)
{
    if (step == 5) {
        // A group mark being changed is stored before the row.
        if (Q_GeraSaidaEstoque->state() == platform::data::DataSetState::Edit) Q_GeraSaidaEstoque->post();
        return true;
    }
    if (step == 7) {
        // An authorisation being typed is posted (and stored); one being changed is not.
        if (nfeContingencia->query()->state() == platform::data::DataSetState::Insert) nfeContingencia->query()->post();
        return true;
    }
    // The check's result becomes the step's result; every other step returns true.
    if (step == 2) return runSaveRule(host_, parameters::checkFundeinfraAccount);
    return true;
}

void TabFaturamento::tabChanged(bool current)
{
    // Closed every time, so each activation reads both lists again and a tab that is left keeps
    // them closed.
    Qr_TipoCarga->close();
    Qr_ProdutoPredominante->close();
    if (!current) return;
    Qr_TipoCarga->open();
    Qr_ProdutoPredominante->open();
    for (const char* category : {"CategoriaParametrosFaturamento", "CategoriaProdutoPredominante"})
        DBVerticalGrid_Faturamento->row(QString::fromLatin1(category))->setExpanded(true);
}

void TabFaturamento::btnPastaDestinoNFeClick()
{
    // Ignored while the row is only browsed.
    if (!host_.isInsert() && !host_.isEdit()) return;
    const QString current = host_.rowValue(QStringLiteral("PASTA_DESTINO_NFE")).toString().trimmed();
    // The window starts in the stored folder or, when that is blank after trimming, in the
    // application's folder.
    const QString chosen = platform::ui::selectFolder(current.isEmpty() ? QCoreApplication::applicationDirPath() : current, {}, window());
    // A null result leaves the row as it was.
    if (!chosen.isNull()) setRowValue(host_.row(), QStringLiteral("PASTA_DESTINO_NFE"), chosen);
}

// ---- the electronic invoice's authorisations ----

void TabFaturamento::btnAdicionaContingenciaClick()
{
    Query* q = nfeContingencia->query();
    // A second press while an authorisation is still being typed posts it instead of appending
    // another.
    if (q->state() == platform::data::DataSetState::Insert) {
        q->post();
        return;
    }
    // The list is read for the row's company first when it is closed, so the append goes into that
    // company's list.
    if (!q->isActive()) nfeContingencia->reopen(host_.company());
    q->append();
    // Writable only until the post or cancel callbacks set the grid read-only again.
    cxGridContingencia->setReadOnly(false);
    cxGridContingencia->setFocus();
    cxGridContingencia->setSelectedColumn(0);
}

void TabFaturamento::btnExcluiContingenciaClick()
{
    nfeContingencia->removeCurrent();
}

void TabFaturamento::btnAdicionaAutorizacaoXMLClick()
{
    const QVariant entity = openWordSearch(xmlEntitySearchSql(host_.company()), 4, 2, 1);
    // Nothing chosen in the search adds nothing.
    if (entity.isNull()) return;
    autorizacaoDownloadXml->add({{QStringLiteral("ID_ENTIDADE"), entity}});
}

void TabFaturamento::btnExcluiAutorizacaoXMLClick()
{
    autorizacaoDownloadXml->removeCurrent();
}

QString TabFaturamento::danfeText()
{
    // Once built, the memo's own text is read; before that, the row's stored value is returned.
    if (isBuilt())
        if (auto* memo = qobject_cast<platform::ui::DBMemo*>(controlOf(QStringLiteral("DADOS_ADICIONAIS_DANFE")))) return memo->toPlainText();
    return host_.rowValue(QStringLiteral("DADOS_ADICIONAIS_DANFE")).toString();
}

void TabFaturamento::selectFirstPages()
{
    PageControl4->setCurrentWidget(TabSheetEspecieSerie);
    PageControlNFe->setCurrentWidget(TabSheetNFeGeral);
}

void TabFaturamento::PageControl4Change()
{
    // A page with no handler in pageShown_ yields an empty function, so nothing runs.
    if (const std::function<void()> shown = pageShown_.value(PageControl4->currentWidget())) shown();
}

}  // namespace editor
