/*
 * Runs the "Estoque" tab: the commercial-stock mode, the reserved-stock flags, and a two-page
 * quota control holding the general settings and a read-only grid of the categories in the quota.
 * The category query and its data source exist from construction. The grid binds to them in
 * buildPage, pageBuilt opens the query for the first time, and showStep and both buttons reopen
 * it. The buttons write the category flag to the database through setCategoryInQuota, not through
 * the edited row, so the list reflects the table rather than the row.
 */
#include "editor/logistics/estoque/TabEstoque.h"

#include "editor/common/LookupInstance.h"
#include "editor/common/PageForm.h"
#include "editor/logistics/estoque/EstoqueLists.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

TabEstoque::TabEstoque(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetEstoque"), QStringLiteral("Estoque"), host, parent)
{
    // Created up front with the host's connection, before any page widget, so the grid built later
    // can bind to dsCategoriasHabilitadas.
    QryCategoriasHabilitadas = new Query(&host.connection(), this);
    QryCategoriasHabilitadas->setObjectName(QStringLiteral("QryCategoriasHabilitadas"));
    QryCategoriasHabilitadas->setSql(enabledCategoriesSql());
    dsCategoriasHabilitadas = new platform::data::DataSource(QryCategoriasHabilitadas, this);
    dsCategoriasHabilitadas->setObjectName(QStringLiteral("dsCategoriasHabilitadas"));
}

void TabEstoque::showStep(int step)
{
    switch (step) {
    // The row as it is loaded: the negative-balance box follows reserved stock, unchanged.
    case 2: rules().apply(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")); break;
    // The list is only seen on the page: it is read when the page is built, and again at
    // every showing once it is.
    case 53:
        if (isBuilt()) reopenCategories();
        break;
    default: break;
    }
}

void TabEstoque::reopenCategories()
{
    // Closes first so that open runs the SELECT afresh and the grid shows the table as it is now.
    QryCategoriasHabilitadas->close();
    QryCategoriasHabilitadas->open();
}

// ---- the page ----

void TabEstoque::buildPage(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    QLabel* none = nullptr;
    // The mode is placed only if the builder returns a DBRadioGroup; its label is not used, and
    // its options are laid out in five columns.
    if (auto* mode = qobject_cast<platform::ui::DBRadioGroup*>(builder.createControl(QStringLiteral("MODO_ESTOQUE_COMERCIAL"), this, none))) {
        mode->setColumns(5);
        layout->addWidget(mode);
    }
    PageForm flags(builder, new QWidget(this));
    flags.add("UTILIZA_ESTOQUE_RESERVADO");
    flags.add("SALDO_ESTOQUE_PEDIDO");
    layout->addWidget(flags.page());

    auto* quota = new QGroupBox(QStringLiteral(" Cota de Estoque Comercial "), this);
    quota->setObjectName(QStringLiteral("GroupBoxCotaEstoque"));
    auto* quotaLayout = new QVBoxLayout(quota);
    PageControlCotaEstoque = new QTabWidget(quota);
    PageControlCotaEstoque->setObjectName(QStringLiteral("PageControlCotaEstoque"));
    quotaLayout->addWidget(PageControlCotaEstoque);
    // Stretch 1 gives the quota box all the leftover height.
    layout->addWidget(quota, 1);

    buildQuotaSettings(builder);
    buildEnabledCategories();
    // The settings page is added first and made current, so the quota control opens on "Geral".
    PageControlCotaEstoque->setCurrentWidget(TabSheetCotaGeral);
}

void TabEstoque::buildQuotaSettings(PageBuilder& builder)
{
    TabSheetCotaGeral = new QWidget(PageControlCotaEstoque);
    TabSheetCotaGeral->setObjectName(QStringLiteral("TabSheetCotaGeral"));
    PageControlCotaEstoque->addTab(TabSheetCotaGeral, QStringLiteral("Geral"));
    auto* layout = new QVBoxLayout(TabSheetCotaGeral);

    auto* choices = new QHBoxLayout;
    for (const char* column : {"COTA_ESTOQUE_SEGMENTAR", "TIPO_VALIDACAO_COTA"}) {
        QLabel* none = nullptr;
        // Each radio group goes side by side without its label; a column for which the builder
        // returns null is skipped.
        if (QWidget* radio = builder.createControl(QString::fromLatin1(column), TabSheetCotaGeral, none)) choices->addWidget(radio);
    }
    choices->addStretch(1);
    layout->addLayout(choices);

    PageForm form(builder, new QWidget(TabSheetCotaGeral));
    form.add("DEDUZIR_PED_CARTEIRA_COTA_DIA");
    // "Quantidade Sob Consulta" [from] "a" [to]: one line, the range's two ends.
    {
        QLabel* fromLabel = nullptr;
        QLabel* toLabel = nullptr;
        QWidget* from = builder.createControl(QStringLiteral("QTDE_INICIAL_SOB_CONSULTA"), form.page(), fromLabel);
        QWidget* to = builder.createControl(QStringLiteral("QTDE_FINAL_SOB_CONSULTA"), form.page(), toLabel);
        from->setMaximumWidth(100);
        to->setMaximumWidth(100);
        auto* range = new QHBoxLayout;
        range->addWidget(from);
        // toLabel goes between the two edits, while fromLabel becomes the form row's own label
        // below.
        range->addWidget(toLabel);
        range->addWidget(to);
        range->addStretch(1);
        form.layout()->addRow(fromLabel, range);
    }
    form.add("FIFO_DESCONTAR_QTD_RESERVADA");
    layout->addWidget(form.page());
    layout->addStretch(1);
}

void TabEstoque::buildEnabledCategories()
{
    TabSheetCategoriasHabilitadas = new QWidget(PageControlCotaEstoque);
    TabSheetCategoriasHabilitadas->setObjectName(QStringLiteral("TabSheetCategoriasHabilitadas"));
    PageControlCotaEstoque->addTab(TabSheetCategoriasHabilitadas, QStringLiteral("Categorias Habilitadas"));
    auto* layout = new QVBoxLayout(TabSheetCategoriasHabilitadas);

    auto* buttons = new QHBoxLayout;
    // Makes one tool button and routes its click through framework::runHandler to the given member
    // function, called on this tab.
    auto button = [&](const char* name, const QString& text, const QString& tip, void (TabEstoque::*handler)()) {
        auto* b = new QToolButton(TabSheetCategoriasHabilitadas);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
        return b;
    };
    // The ampersand marks the mnemonic letter in each button's text.
    btnAdicionaCategoria = button("btnAdicionaCategoria", QStringLiteral("Ad&iciona"), u("Incluir uma categoria na cota"),
                                  &TabEstoque::btnAdicionaCategoriaClick);
    btnExcluiCategoria = button("btnExcluiCategoria", QStringLiteral("Excl&ui"), u("Retirar a categoria selecionada da cota"),
                                &TabEstoque::btnExcluiCategoriaClick);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    cxGridCategoriasHabilitadas = new platform::ui::DBGrid(TabSheetCategoriasHabilitadas);
    cxGridCategoriasHabilitadas->setObjectName(QStringLiteral("cxGridCategoriasHabilitadas"));
    cxGridCategoriasHabilitadas->setDataSource(dsCategoriasHabilitadas);
    // Field names must match the aliases of enabledCategoriesSql; the widths are 90 and 360
    // pixels, and the last column stretches.
    cxGridCategoriasHabilitadas->setColumns({platform::ui::GridColumn(QStringLiteral("CATEGORIA"), QStringLiteral("Categoria"), 90),
                                             platform::ui::GridColumn(QStringLiteral("DESCRICAO"), u("Descrição"), 360)});
    // Read-only with whole-row selection: the current row is the category that the delete button
    // takes.
    cxGridCategoriasHabilitadas->setReadOnly(true);
    cxGridCategoriasHabilitadas->setRowSelect(true);
    cxGridCategoriasHabilitadas->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(cxGridCategoriasHabilitadas, 1);
}

void TabEstoque::pageBuilt()
{
    // Negative stock balances are refused only with reserved stock; leaving reserved stock
    // unchecks the refusal, taking it up again leaves the refusal to the user.
    rules().add({QStringLiteral("UTILIZA_ESTOQUE_RESERVADO"), {QStringLiteral("SALDO_ESTOQUE_PEDIDO")}, RuleEffect::Enable, {}, false,
                 [](Query& row, bool on) {
                     // Only the off case writes: SALDO_ESTOQUE_PEDIDO becomes 0 in the row, and
                     // turning the flag on writes nothing.
                     if (!on) setRowValue(row, QStringLiteral("SALDO_ESTOQUE_PEDIDO"), 0);
                 }});
    // First opening of the list, now that the grid exists to show it.
    reopenCategories();
}

// ---- the quota categories ----

void TabEstoque::btnAdicionaCategoriaClick()
{
    // The list is read again whatever happens: another company's editor may have changed it.
    try {
        // A null result means nothing was picked, and then nothing is written.
        const QVariant category = openWordSearch(disabledCategoriesSearchSql(), 1, 1, 1);
        if (!category.isNull()) setCategoryInQuota(host_.connection(), category, 1);
    } catch (...) {
        reopenCategories();
        throw;
    }
    reopenCategories();
}

void TabEstoque::btnExcluiCategoriaClick()
{
    try {
        const int answer = platform::ui::messageBox(
            {platform::ui::MessageKind::Warning, {}, QStringLiteral("Deseja excluir registro?"), platform::ui::MessageButtons::YesNo});
        // Any answer but Yes leaves the table as it is; the list is still reopened below.
        if (answer == platform::ui::mrYes) {
            // With the query closed or empty there is no current category, so a null QVariant is
            // passed instead of reading a field.
            const bool hasCurrent = QryCategoriasHabilitadas->isActive() && !QryCategoriasHabilitadas->isEmpty();
            setCategoryInQuota(host_.connection(),
                               hasCurrent ? QryCategoriasHabilitadas->fieldByName(QStringLiteral("CATEGORIA")).value() : QVariant(), 0);
        }
    } catch (...) {
        reopenCategories();
        throw;
    }
    reopenCategories();
}

}  // namespace editor
