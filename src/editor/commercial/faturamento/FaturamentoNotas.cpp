// The pages of the "Faturamento" tab about the notes themselves: the generic outgoing-note
// import (its stock output and the groups it applies to), the DANFE additional data (its
// substitution fields and history) and the products that give the invoice's volume count.

#include "editor/commercial/faturamento/TabFaturamento.h"
#include "editor/commercial/faturamento/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Markers for the final-consumer part of the DANFE text: when the substitution field picked equals
// kConsumerField, the start and end markers are inserted in its place, with one space between
// them.
const QString kConsumerField = QStringLiteral("<trecho_observacoes_consumidor_final>");
const QString kConsumerStart = QStringLiteral("<inicio_trecho_consumidor_final>");
const QString kConsumerEnd = QStringLiteral("<final_trecho_consumidor_final>");

// Only the mark of a row is written, and its key finds it; the names are read for the user.
void writeOnly(Query& q, const QString& column)
{
    // Runs after each open (see onAfterOpen below). A field is written only when its name matches
    // the column, ignoring case, and it goes into the WHERE clause only when it is a key field. A
    // posted row therefore updates just the mark and finds its row by the key fields; columns
    // joined from other tables are never sent back.
    for (platform::data::Field* f : q.fields()) {
        f->setFlag(platform::data::UpdateFlag::Update, f->name().compare(column, Qt::CaseInsensitive) == 0);
        f->setFlag(platform::data::UpdateFlag::Where, f->hasFlag(platform::data::UpdateFlag::Key));
    }
}

// A change posted is stored at once; one the database refuses is taken back.
void applyAtOnce(Query& q)
{
    // With cached updates a post stays in the cache; this sends it to the database right away. If
    // applyUpdates throws, the cached change is discarded and the exception is thrown again so the
    // caller's handler reports it. The cache is committed only after the apply succeeds.
    try {
        q.applyUpdates();
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
    q.commitUpdates();
}

// Text-only buttons with a common minimum width. The object name is set so the button can be found
// by name.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(90);
    return b;
}

// F3 in the DANFE text opens the substitution fields.
class F3Filter : public QObject {
public:
    F3Filter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // F3 is consumed by returning true, so the memo never receives it. The action runs through
        // framework::runHandler, as the button clicks do. Every other event goes on to the default
        // filter.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            framework::runHandler(action_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

void TabFaturamento::createNoteQueries()
{
    platform::data::Connection* c = &host_.connection();
    // One row per group, with its family and a flag. The join on ALMOXARIFADO leaves out groups
    // whose family has no matching ALMOXARIFADO row. Posted changes are written to
    // KORVA_MAT.GRUPO, and each row is found by its two key columns.
    Q_GeraSaidaEstoque = new Query(c, this);
    Q_GeraSaidaEstoque->setObjectName(QStringLiteral("Q_GeraSaidaEstoque"));
    Q_GeraSaidaEstoque->setSql(QStringLiteral("SELECT G.CODIGO_FAMILIA, G.CODIGO_GRUPO, G.NOME NOME_GRUPO, F.NOME NOME_FAMILIA,\n"
                                              "       G.BAIXA_ESTOQUE_IMPORTACAO_NOTA\n"
                                              "  FROM KORVA_MAT.GRUPO G\n"
                                              "  JOIN KORVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
                                              "  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = F.CODIGO_ALMOXARIFADO\n"
                                              " ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO"));
    Q_GeraSaidaEstoque->setCachedUpdates(true);
    Q_GeraSaidaEstoque->setUpdateTable(QStringLiteral("KORVA_MAT.GRUPO"));
    Q_GeraSaidaEstoque->setKeyFields(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"));
    Q_GeraSaidaEstoque->onAfterOpen = [](Query& q) { writeOnly(q, QStringLiteral("BAIXA_ESTOQUE_IMPORTACAO_NOTA")); };
    // The groups are the materials module's: none is added here.
    Q_GeraSaidaEstoque->onBeforeInsert = [](Query&) { throw platform::data::Abort(); };
    // Each mark changed, by the grid or by markShownGroups, is stored as soon as it is posted.
    Q_GeraSaidaEstoque->onAfterPost = [](Query& q) { applyAtOnce(q); };
    DS_GeraSaidaEstoque = new platform::data::DataSource(Q_GeraSaidaEstoque, this);

    Q_VolumeProduto = new Query(c, this);
    Q_VolumeProduto->setObjectName(QStringLiteral("Q_VolumeProduto"));
    // A sequencial_produto of 0 turns off the product condition. With 0 and 1 it lists every
    // product already flagged; with a product and 0 it returns that product only while it is still
    // unflagged.
    Q_VolumeProduto->setSql(QStringLiteral("SELECT p.sequencial_produto, p.codigo_produto, p.descricao, p.assume_volume_nota\n"
                                           "  FROM korva_ven.produto p\n"
                                           " WHERE (p.sequencial_produto = :sequencial_produto OR :sequencial_produto = 0)\n"
                                           "   AND p.assume_volume_nota = :assume_volume_nota\n"
                                           " ORDER BY p.descricao"));
    Q_VolumeProduto->paramByName(QStringLiteral("sequencial_produto")).setDataType(platform::data::FieldType::Float);
    Q_VolumeProduto->paramByName(QStringLiteral("assume_volume_nota")).setDataType(platform::data::FieldType::Float);
    Q_VolumeProduto->setCachedUpdates(true);
    Q_VolumeProduto->setUpdateTable(QStringLiteral("KORVA_VEN.PRODUTO"));
    Q_VolumeProduto->setKeyFields(QStringLiteral("SEQUENCIAL_PRODUTO"));
    Q_VolumeProduto->onAfterOpen = [](Query& q) { writeOnly(q, QStringLiteral("ASSUME_VOLUME_NOTA")); };
    Q_VolumeProduto->onAfterPost = [](Query& q) { applyAtOnce(q); };
    DS_VolumeProduto = new platform::data::DataSource(Q_VolumeProduto, this);
}

void TabFaturamento::buildNoteImport(PageBuilder& builder)
{
    TabSheetImportacaoNotaSaida = addPage(PageControl4, "TabSheetImportacaoNotaSaida", u("Importação Nota Saída (Genérica)"));
    auto* layout = new QVBoxLayout(TabSheetImportacaoNotaSaida);
    PageForm form(builder, new QWidget(TabSheetImportacaoNotaSaida));
    form.add("GERA_ESTOQUE_IMPORTACAO_NOTA");
    form.add("ALMOXARIFADO_ESTOQUE_NOTA");
    form.add("TIPO_MOVIMENTACAO_IMPORTACAO");
    layout->addWidget(form.page());

    pnlMarcacaoGeraSaidaEstoque = new QWidget(TabSheetImportacaoNotaSaida);
    pnlMarcacaoGeraSaidaEstoque->setObjectName(QStringLiteral("pnlMarcacaoGeraSaidaEstoque"));
    auto* panel = new QHBoxLayout(pnlMarcacaoGeraSaidaEstoque);
    panel->setContentsMargins(0, 0, 0, 0);
    btnMarcarTodos = toolButton(pnlMarcacaoGeraSaidaEstoque, "btnMarcarTodos", QStringLiteral("Marcar todas"),
                                u("Marcar todas etiquetas da Linha de Produção"));
    btnDesmarcarTodos = toolButton(pnlMarcacaoGeraSaidaEstoque, "btnDesmarcarTodos", QStringLiteral("Desmarcar todas"),
                                   u("Desmarcar todas etiquetas da Linha de Produção"));
    btnInverterMarcacao = toolButton(pnlMarcacaoGeraSaidaEstoque, "btnInverterMarcacao", u("Inverter marcação"),
                                     u("Inverter marcação das etiquetas da Linha de Produção"));
    for (QToolButton* b : {btnMarcarTodos, btnDesmarcarTodos, btnInverterMarcacao}) panel->addWidget(b);
    panel->addSpacing(16);
    panel->addWidget(new QLabel(QStringLiteral("Filtro"), pnlMarcacaoGeraSaidaEstoque));
    edtFiltroGeraSaidaEstoque = new QLineEdit(pnlMarcacaoGeraSaidaEstoque);
    edtFiltroGeraSaidaEstoque->setObjectName(QStringLiteral("edtFiltroGeraSaidaEstoque"));
    edtFiltroGeraSaidaEstoque->setClearButtonEnabled(true);
    edtFiltroGeraSaidaEstoque->setMaximumWidth(260);
    panel->addWidget(edtFiltroGeraSaidaEstoque);
    panel->addStretch(1);
    layout->addWidget(pnlMarcacaoGeraSaidaEstoque);
    // markShownGroups takes 1 to mark, 0 to unmark and -1 to invert, and acts on the rows the
    // filter leaves shown.
    connect(btnMarcarTodos, &QToolButton::clicked, this, [this] { framework::runHandler([this] { markShownGroups(1); }); });
    connect(btnDesmarcarTodos, &QToolButton::clicked, this, [this] { framework::runHandler([this] { markShownGroups(0); }); });
    connect(btnInverterMarcacao, &QToolButton::clicked, this, [this] { framework::runHandler([this] { markShownGroups(-1); }); });
    connect(edtFiltroGeraSaidaEstoque, &QLineEdit::textChanged, this, [this] { applyGroupFilter(); });

    cxGridGeraSaidaEstoque = new platform::ui::DBGrid(TabSheetImportacaoNotaSaida);
    cxGridGeraSaidaEstoque->setObjectName(QStringLiteral("cxGridGeraSaidaEstoque"));
    cxGridGeraSaidaEstoque->setDataSource(DS_GeraSaidaEstoque);
    // The check box of the mark column is ticked when the field's value is "1". Only this column
    // is editable, which matches the single column that writeOnly lets through.
    platform::ui::GridColumn mark(QStringLiteral("BAIXA_ESTOQUE_IMPORTACAO_NOTA"), QStringLiteral(" "), 40);
    mark.checkedValue = QStringLiteral("1");
    QVector<platform::ui::GridColumn> columns{mark};
    // The family and group columns are read-only because writeOnly never sends them back.
    for (const auto& [field, title, width] : {std::tuple{"CODIGO_FAMILIA", u("Famíla"), 70}, std::tuple{"NOME_FAMILIA", u("Descrição"), 220},
                                              std::tuple{"CODIGO_GRUPO", QStringLiteral("Grupo"), 70},
                                              std::tuple{"NOME_GRUPO", u("Descrição"), 260}}) {
        platform::ui::GridColumn c(QString::fromLatin1(field), title, width);
        c.readOnly = true;
        columns << c;
    }
    cxGridGeraSaidaEstoque->setColumns(columns);
    cxGridGeraSaidaEstoque->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(cxGridGeraSaidaEstoque, 1);
    // The filter holds for the rows read again.
    connect(DS_GeraSaidaEstoque, &platform::data::DataSource::dataSetChanged, this, [this] { applyGroupFilter(); });

    // The groups are read again each time the page is shown, and the filter text is applied to the
    // new rows.
    onPageShown(TabSheetImportacaoNotaSaida, [this] {
        if (!TabSheetImportacaoNotaSaida->isVisible()) return;
        Q_GeraSaidaEstoque->close();
        Q_GeraSaidaEstoque->open();
        applyGroupFilter();
    });
}

void TabFaturamento::applyGroupFilter()
{
    // This can run before the grid exists or while the query is closed; either case is skipped.
    // The filter hides grid rows only; the query keeps all of its records.
    if (!cxGridGeraSaidaEstoque || !Q_GeraSaidaEstoque->isActive()) return;
    const QString text = edtFiltroGeraSaidaEstoque->text().trimmed();
    const QStringList fields{QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("NOME_FAMILIA"), QStringLiteral("CODIGO_GRUPO"),
                             QStringLiteral("NOME_GRUPO")};
    QVector<int> indexes;
    for (const QString& f : fields)
        if (const platform::data::Field* field = Q_GeraSaidaEstoque->findField(f)) indexes << field->index();
    // Read again, the rows come before their fields.
    if (indexes.size() != fields.size()) return;
    for (int row = 0; row < Q_GeraSaidaEstoque->recordCount(); ++row) {
        // An empty (or all-blank) text shows every row. Otherwise a row is shown when any of the
        // four columns contains the text, ignoring case. For example, the filter "12" shows group
        // 12, family 120 and any name containing "12".
        bool shown = text.isEmpty();
        for (int i = 0; !shown && i < indexes.size(); ++i)
            shown = Q_GeraSaidaEstoque->valueAt(row, indexes.at(i)).toString().contains(text, Qt::CaseInsensitive);
        cxGridGeraSaidaEstoque->setRowHidden(row, !shown);
    }
}

void TabFaturamento::markShownGroups(int mark)
{
    Query& q = *Q_GeraSaidaEstoque;
    if (!q.isActive()) return;
    // A row still being edited is posted or cancelled before the loop moves the cursor.
    q.checkBrowseMode();
    const QString column = QStringLiteral("BAIXA_ESTOQUE_IMPORTACAO_NOTA");
    const int current = q.recNo();
    for (int row = 0; row < q.recordCount(); ++row) {
        // Rows hidden by the filter are left untouched, so only what the user sees is marked.
        if (cxGridGeraSaidaEstoque && cxGridGeraSaidaEstoque->isRowHidden(row)) continue;
        q.moveTo(row);
        const int now = q.fieldByName(column).asInt();
        // An inversion flips 1 to 0 and 0 to 1. For example, a mark of -1 on a row holding 1 gives
        // 0, and a mark of 1 on a row holding 0 gives 1.
        const int next = mark < 0 ? 1 - now : mark;
        // A row already holding the target value is skipped unless the field is null, so null
        // marks also get an explicit value. Each post here is stored at once by onAfterPost.
        if (now == next && !q.fieldByName(column).isNull()) continue;
        q.edit();
        q.fieldByName(column).setValue(next);
        q.post();
    }
    // The record that was current before the loop is made current again, if its index still
    // exists.
    if (current >= 0 && current < q.recordCount()) q.moveTo(current);
}

void TabFaturamento::buildDanfe(PageBuilder& builder)
{
    TabSheetDadosAdicionaisDanfe = addPage(PageControl4, "TabSheetDadosAdicionaisDanfe", u("Dados Adicionais Danfe"));
    auto* layout = new QVBoxLayout(TabSheetDadosAdicionaisDanfe);
    auto* box = new QGroupBox(u("Dados Adicionais Danfe"), TabSheetDadosAdicionaisDanfe);
    box->setObjectName(QStringLiteral("GroupBoxDadosAdicionaisDanfe"));
    auto* boxLayout = new QHBoxLayout(box);
    QLabel* caption = nullptr;
    // The memo's own caption is hidden because the group box already carries the title.
    QWidget* memo = builder.createControl(QStringLiteral("DADOS_ADICIONAIS_DANFE"), box, caption);
    if (caption) caption->hide();
    memo->setMinimumHeight(120);
    memo->setMaximumHeight(QWIDGETSIZE_MAX);
    boxLayout->addWidget(memo, 1);
    auto* buttons = new QVBoxLayout;
    btnCamposSubstituicao = toolButton(box, "btnCamposSubstituicao", QStringLiteral("Campos"), u("Campos de Substituição   F3 "));
    btnHistoricoDanfe = toolButton(box, "btnHistoricoDanfe", u("Histórico"), u("Histórico"));
    buttons->addWidget(btnCamposSubstituicao);
    buttons->addWidget(btnHistoricoDanfe);
    buttons->addStretch(1);
    boxLayout->addLayout(buttons);
    layout->addWidget(box, 1);
    PageForm flags(builder, new QWidget(TabSheetDadosAdicionaisDanfe));
    flags.add("INCLUIR_LINHA_DIGITAVEL_DANFE");
    flags.add("NAO_IMPRIMIR_INF_COMP_IMPOSTOS");
    layout->addWidget(flags.page());
    connect(btnCamposSubstituicao, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnCamposSubstituicaoClick(); }); });
    connect(btnHistoricoDanfe, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnHistoricoDanfeClick(); }); });
    // The filter is parented to the memo, so it lives as long as the memo does.
    memo->installEventFilter(new F3Filter(memo, [this] { btnCamposSubstituicaoClick(); }));
}

void TabFaturamento::btnCamposSubstituicaoClick()
{
    auto* memo = qobject_cast<platform::ui::DBMemo*>(controlOf(QStringLiteral("DADOS_ADICIONAIS_DANFE")));
    if (!memo) return;
    memo->setFocus();
    // Lists the substitution fields from the table the connection's dialect names. A null answer
    // means nothing was picked, and the memo is left unchanged.
    const QVariant picked = openWordSearch(QStringLiteral("SELECT T.CAMPO \"Campo\", T.SIGNIFICADO \"Significado\"\n  FROM %1 T")
                                               .arg(host_.connection().dialect().invoiceTextVariables()),
                                           1, 2, 1);
    if (picked.isNull()) return;
    QTextCursor cursor = memo->textCursor();
    if (picked.toString() == kConsumerField) {
        // The part for final consumers: typed next, between its two markers.
        cursor.insertText(kConsumerStart + QLatin1Char(' ') + kConsumerEnd);
        // After the insert the cursor sits at the end. Moving it back by the end marker's length
        // leaves it just after the space, so typing goes between the markers. updateRecord then
        // copies the memo's text into the row.
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, int(kConsumerEnd.size()));
    } else {
        cursor.insertText(picked.toString());
    }
    memo->setTextCursor(cursor);
    memo->updateRecord();
}

void TabFaturamento::btnHistoricoDanfeClick()
{
    // The history window is created on first use and reused afterwards; its onReturn is set only
    // once. It is reopened for the current company before each showing.
    if (!historico_) {
        historico_ = new TF_ParametrosVendaDetalheHistoricoDadosAdicionais(host_.ownerWindow(), &host_.connection());
        historico_->onReturn = [this](const QString& version) {
            // The whole text is replaced; the row stores it only when it is saved.
            setRowValue(host_.row(), QStringLiteral("DADOS_ADICIONAIS_DANFE"), version);
        };
    }
    historico_->reopen(host_.company());
    platform::ui::showModal(*historico_);
}

void TabFaturamento::buildVolumes()
{
    TabSheetVolumeProduto = addPage(PageControl4, "TabSheetVolumeProduto", u("Volume por Produto"));
    auto* layout = new QVBoxLayout(TabSheetVolumeProduto);
    auto* row = new QHBoxLayout;
    cxGridVolumeProduto = new platform::ui::DBGrid(TabSheetVolumeProduto);
    cxGridVolumeProduto->setObjectName(QStringLiteral("cxGridVolumeProduto"));
    cxGridVolumeProduto->setDataSource(DS_VolumeProduto);
    platform::ui::GridColumn description(QStringLiteral("DESCRICAO"), u("Descrição"), 360);
    description.readOnly = true;
    cxGridVolumeProduto->setColumns({platform::ui::GridColumn(QStringLiteral("CODIGO_PRODUTO"), u("Código"), 90), description});
    // The grid is read-only. Products are added to or removed from the list only by the two
    // buttons, which flip ASSUME_VOLUME_NOTA.
    cxGridVolumeProduto->setReadOnly(true);
    cxGridVolumeProduto->setRowSelect(true);
    cxGridVolumeProduto->horizontalHeader()->setStretchLastSection(true);
    row->addWidget(cxGridVolumeProduto, 1);
    auto* buttons = new QVBoxLayout;
    btnAdicionaVolumeProduto = toolButton(TabSheetVolumeProduto, "btnAdicionaVolumeProduto", QStringLiteral("Ad&iciona"), {});
    btnExcluiVolumeProduto = toolButton(TabSheetVolumeProduto, "btnExcluiVolumeProduto", QStringLiteral("Excl&ui"), {});
    buttons->addWidget(btnAdicionaVolumeProduto);
    buttons->addWidget(btnExcluiVolumeProduto);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);
    auto* legend = new QLabel(QStringLiteral("Inclua aqui os produtos que devem assumir a quantidade de volume da Nota Fiscal"),
                              TabSheetVolumeProduto);
    legend->setObjectName(QStringLiteral("lblVolumeProduto"));
    layout->addWidget(legend);
    connect(btnAdicionaVolumeProduto, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnAdicionaVolumeProdutoClick(); }); });
    connect(btnExcluiVolumeProduto, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnExcluiVolumeProdutoClick(); }); });
    onPageShown(TabSheetVolumeProduto, [this] { reloadVolumes(); });
}

void TabFaturamento::reloadVolumes()
{
    // Does nothing while the page is hidden. The parameters 0 and 1 list every product whose flag
    // is 1.
    if (!TabSheetVolumeProduto || !TabSheetVolumeProduto->isVisible()) return;
    Q_VolumeProduto->close();
    Q_VolumeProduto->paramByName(QStringLiteral("sequencial_produto")).setValue(0);
    Q_VolumeProduto->paramByName(QStringLiteral("assume_volume_nota")).setValue(1);
    Q_VolumeProduto->open();
}

void TabFaturamento::btnAdicionaVolumeProdutoClick()
{
    const QVariant product = openWordSearch(u("SELECT SEQUENCIAL_PRODUTO \"Produto\", CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\"\n"
                                              "  FROM KORVA_VEN.PRODUTO\n"
                                              " WHERE ASSUME_VOLUME_NOTA = 0"),
                                            1, 1, 2);
    if (product.isNull()) return;
    Query& q = *Q_VolumeProduto;
    // The query is reopened for just the picked product while it is still unflagged. If that row
    // is found, its flag is set to 1 and posted, which stores it at once. If the product was
    // flagged in the meantime, the query is empty and nothing is written.
    q.close();
    q.paramByName(QStringLiteral("sequencial_produto")).setValue(product);
    q.paramByName(QStringLiteral("assume_volume_nota")).setValue(0);
    q.open();
    if (!q.isEmpty()) {
        q.edit();
        q.fieldByName(QStringLiteral("ASSUME_VOLUME_NOTA")).setValue(1);
        q.post();
    }
    reloadVolumes();
}

void TabFaturamento::btnExcluiVolumeProdutoClick()
{
    Query& q = *Q_VolumeProduto;
    if (!q.isActive() || q.isEmpty()) return;
    if (platform::ui::askYesNo(QStringLiteral("Deseja excluir o registro?")) != platform::ui::mrYes) return;
    // Removing only clears the product's flag, and the product itself stays. The reload then drops
    // it from the list.
    q.edit();
    q.fieldByName(QStringLiteral("ASSUME_VOLUME_NOTA")).setValue(0);
    q.post();
    reloadVolumes();
}

}  // namespace editor
