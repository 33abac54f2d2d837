/*
 * Compares the sales parameters of several companies side by side. compareCompanies fills
 * comparison_; build turns it into a tree of tab, group and parameter items with one column per
 * company; markCells colours the cells of differing parameters against the company chosen in
 * Copiar de; applyFilter hides items by tab and by the differences option and writes the summary.
 * Adding or removing a company, and closing a copy, rebuild everything through compare, which
 * keeps the ticked parameters and the source. Items keep their column name, whether they differ
 * and each cell's agreement in data roles.
 */
#include "parameters/ui/U_ComparaParametros.h"

#include "framework/C_PesquisaGlobalXE.h"
#include "framework/C_Print_FormXE.h"
#include "parameters/compare/ParameterCopy.h"
#include "parameters/ui/U_CopiaParametros.h"
#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace parameters_ui {

using namespace parameters::compare;
using platform::data::u;

namespace {

// Only parameter items set kColumnRole, which is how isParameter tells them from tab and group
// items.
constexpr int kColumnRole = Qt::UserRole;        // a parameter's item: its column's name
constexpr int kDiffersRole = Qt::UserRole + 1;   // a parameter's item: whether the companies differ
constexpr int kAgreementRole = Qt::UserRole + 2; // a company's cell: which setting it holds (ComparedColumn::agreement)

// In a parameter the companies differ in: a value other than the source company's, and
// one that is the same as the source's.
const QColor kDifferentCell(0xff, 0xd0, 0x8a);
const QColor kSameAsSourceCell(0xff, 0xf3, 0xdc);

QString companyTitle(const ComparedCompany& c)
{
    // The code alone when the name is empty, otherwise the code, a dash and the name.
    return c.name.isEmpty() ? QString::number(c.code) : QStringLiteral("%1 - %2").arg(c.code).arg(c.name);
}

bool isParameter(const QTreeWidgetItem* item)
{
    // Tab and group items never set kColumnRole, so their data there is invalid.
    return item->data(0, kColumnRole).isValid();
}

// Every parameter item under an item (itself when it is one).
void collectParameters(QTreeWidgetItem* item, QVector<QTreeWidgetItem*>& out)
{
    // The recursion stops at a parameter, since parameter items have no children.
    if (isParameter(item)) {
        out << item;
        return;
    }
    for (int i = 0; i < item->childCount(); ++i) collectParameters(item->child(i), out);
}

QVector<QTreeWidgetItem*> parameterItems(const QTreeWidget* tree)
{
    QVector<QTreeWidgetItem*> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) collectParameters(tree->topLevelItem(i), out);
    return out;
}

bool isShown(const QTreeWidgetItem* item)
{
    // An item counts as shown only when it and every ancestor are visible: a hidden tab hides its
    // parameters without changing their own hidden flag.
    for (const QTreeWidgetItem* i = item; i; i = i->parent())
        if (i->isHidden()) return false;
    return true;
}

// Hides a tab or group none of whose parameters is shown.
bool hideEmptyBranches(QTreeWidgetItem* item)
{
    // A parameter reports its own visibility. Putting the call before || any makes every child be
    // visited even after one visible child is found, so each nested group is hidden or shown too.
    if (isParameter(item)) return !item->isHidden();
    bool any = false;
    for (int i = 0; i < item->childCount(); ++i) any = hideEmptyBranches(item->child(i)) || any;
    item->setHidden(!any);
    return any;
}

framework::SpeedButton* addButton(framework::TCF_Global_FormXE* w, const char* name, const char* caption, const char* hint)
{
    // The button is created with the toolbar as its parent and added to it.
    return w->ToolBar1->addButton(new framework::SpeedButton(QString::fromLatin1(name), u(caption), u(hint), w->ToolBar1));
}

}  // namespace

TF_ComparaParametros::TF_ComparaParametros(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("F_ComparaParametros"));
    setWindowTitle(u("Comparação dos Parâmetros de Venda"));
    setSizeable(true);
    resize(1000, 600);

    btnAdiciona = addButton(this, "btnAdiciona", "&Adicionar", "Acrescenta uma empresa à comparação");
    btnRemove = addButton(this, "btnRemove", "&Remover", "Retira da comparação a empresa da coluna selecionada");
    btnCopia = addButton(this, "btnCopia", "&Copiar...",
                         "Copia os parâmetros marcados da empresa escolhida em \"Copiar de\" para as outras empresas");
    btnExporta = addButton(this, "btnExporta", "&Exportar", "Exporta a comparação mostrada para PDF ou planilha");
    connect(btnAdiciona, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnAdicionaClick(); }); });
    connect(btnRemove, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnRemoveClick(); }); });
    connect(btnCopia, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnCopiaClick(); }); });
    connect(btnExporta, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnExportaClick(); }); });

    auto* filters = new QWidget(clientArea());
    filters->setObjectName(QStringLiteral("pnlFiltros"));
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    auto* lblAba = new QLabel(QStringLiteral("Aba:"), filters);
    cbxAba = new QComboBox(filters);
    cbxAba->setObjectName(QStringLiteral("cbxAba"));
    cbxAba->setMinimumContentsLength(24);
    cbxAba->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblAba->setBuddy(cbxAba);
    chkSomenteDiferencas = new QCheckBox(u("Somente diferenças"), filters);
    chkSomenteDiferencas->setObjectName(QStringLiteral("chkSomenteDiferencas"));
    // The window opens showing only the parameters the companies differ in.
    chkSomenteDiferencas->setChecked(true);
    auto* lblCopiarDe = new QLabel(QStringLiteral("Copiar de:"), filters);
    cbxCopiarDe = new QComboBox(filters);
    cbxCopiarDe->setObjectName(QStringLiteral("cbxCopiarDe"));
    cbxCopiarDe->setMinimumContentsLength(28);
    cbxCopiarDe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblCopiarDe->setBuddy(cbxCopiarDe);
    row->addWidget(lblAba);
    row->addWidget(cbxAba);
    row->addSpacing(12);
    row->addWidget(chkSomenteDiferencas);
    row->addStretch(1);
    row->addWidget(lblCopiarDe);
    row->addWidget(cbxCopiarDe);

    lblResumo = new QLabel(clientArea());
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);

    gridComparacao = new QTreeWidget(clientArea());
    gridComparacao->setObjectName(QStringLiteral("gridComparacao"));
    gridComparacao->setColumnCount(1);
    gridComparacao->setHeaderLabels({QStringLiteral("Parâmetro")});
    gridComparacao->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridComparacao->setSelectionMode(QAbstractItemView::SingleSelection);
    gridComparacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridComparacao->setUniformRowHeights(true);
    gridComparacao->setAlternatingRowColors(true);
    gridComparacao->header()->setStretchLastSection(false);

    clientLayout()->addWidget(filters);
    clientLayout()->addWidget(lblResumo);
    clientLayout()->addWidget(gridComparacao, 1);

    // The tab and differences filters only change visibility; a change of source company only
    // recolours the cells, with no new reading of the database.
    connect(cbxAba, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });
    connect(chkSomenteDiferencas, &QCheckBox::toggled, this, [this] { applyFilter(); });
    connect(cbxCopiarDe, &QComboBox::currentIndexChanged, this, [this] { markCells(); });
}

QList<qint64> TF_ComparaParametros::companies() const
{
    QList<qint64> out;
    // The codes are given in the order of the comparison's columns.
    for (const ComparedCompany& c : comparison_.companies) out << c.code;
    return out;
}

void TF_ComparaParametros::compare(const QList<qint64>& companies)
{
    if (!connection()) return;
    // Read before the rebuild clears the tree; since checkedColumns skips hidden items, only the
    // ticked parameters that were shown are ticked again.
    const QStringList ticked = checkedColumns();
    const qint64 source = sourceCompany();
    comparison_ = compareCompanies(*connection(), companies);
    build();
    for (const QString& name : ticked)
        if (QTreeWidgetItem* item = itemOf(name)) item->setCheckState(0, Qt::Checked);
    // When the former source is no longer compared, the combo keeps the first company build put in
    // it.
    const int at = cbxCopiarDe->findData(source);
    if (at >= 0) cbxCopiarDe->setCurrentIndex(at);
    // The combo's signal only fires on a change of index, so the cells are marked here also for a
    // source that keeps its position.
    markCells();
}

void TF_ComparaParametros::build()
{
    // The chosen tab is kept by caption; when the new comparison has no such tab, findText gives
    // -1 and std::max falls back to index 0, "Todas".
    const QString tab = cbxAba->currentIndex() > 0 ? cbxAba->currentText() : QString();
    {
        // Signals are blocked so that refilling the combos does not filter or mark a tree that is
        // still being built.
        const QSignalBlocker block(cbxAba);
        cbxAba->clear();
        cbxAba->addItem(QStringLiteral("Todas"));
        cbxAba->addItems(comparison_.tabs());
        cbxAba->setCurrentIndex(std::max(0, cbxAba->findText(tab)));
    }
    {
        const QSignalBlocker block(cbxCopiarDe);
        cbxCopiarDe->clear();
        for (const ComparedCompany& c : comparison_.companies) cbxCopiarDe->addItem(companyTitle(c), c.code);
    }

    // Repainting is off while the tree is cleared and refilled, and back on after the cells are
    // marked.
    gridComparacao->setUpdatesEnabled(false);
    gridComparacao->clear();
    QStringList titles{u("Parâmetro")};
    for (const ComparedCompany& c : comparison_.companies) titles << companyTitle(c);
    gridComparacao->setColumnCount(int(titles.size()));
    gridComparacao->setHeaderLabels(titles);

    QFont bold = gridComparacao->font();
    bold.setBold(true);
    // What a company keeps as its own is shown apart.
    const bool unifiedChart = parameters::compare::unifiedChartOfAccounts(*connection());
    const Qt::ItemFlags branchFlags = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
    QTreeWidgetItem* tabItem = nullptr;
    QTreeWidgetItem* groupItem = nullptr;
    QString lastTab, lastGroup;
    QList<QTreeWidgetItem*> tabs;
    for (const ComparedColumn& c : comparison_.columns) {
        // A new tab item starts whenever a column's tab differs from the previous column's, so a
        // tab forms one branch only when its columns come together; a new tab also resets the
        // current group.
        if (!tabItem || c.tab != lastTab) {
            tabItem = new QTreeWidgetItem(QStringList{c.tab});
            tabItem->setFlags(branchFlags);
            tabItem->setCheckState(0, Qt::Unchecked);
            tabItem->setFont(0, bold);
            tabs << tabItem;
            lastTab = c.tab;
            groupItem = nullptr;
            lastGroup.clear();
        }
        QTreeWidgetItem* parent = tabItem;
        // Columns without a group hang directly under the tab; within a tab a group item starts on
        // each change of group, as tabs do.
        if (!c.group.isEmpty()) {
            if (!groupItem || c.group != lastGroup) {
                groupItem = new QTreeWidgetItem(tabItem, QStringList{c.group});
                groupItem->setFlags(branchFlags);
                groupItem->setCheckState(0, Qt::Unchecked);
                lastGroup = c.group;
            }
            parent = groupItem;
        }
        // Column 0 holds the caption and columns 1 onwards each company's text, in the order of
        // comparison_.companies.
        auto* item = new QTreeWidgetItem(parent, QStringList{c.caption} + c.texts);
        item->setData(0, kColumnRole, c.column->name);
        item->setData(0, kDiffersRole, c.differs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        // A tab or group ticked whole takes it too: the copy lists it as not copied, with why.
        const QString kept = notCopiedReason(*c.column, unifiedChart);
        if (kept.isEmpty()) {
            item->setToolTip(0, c.column->name);
        } else {
            item->setToolTip(0, u("%1 (não é copiado: %2)").arg(c.column->name, kept));
            // A parameter the copy leaves out is greyed and its tooltip says why.
            item->setForeground(0, gridComparacao->palette().color(QPalette::Disabled, QPalette::Text));
        }
        for (int i = 0; i < c.texts.size(); ++i) {
            item->setToolTip(i + 1, c.texts[i]);
            // A cell with no agreement entry gets an empty QVariant, which reads as 0 in
            // markCells.
            item->setData(i + 1, kAgreementRole, c.agreement.value(i));
        }
        if (c.differs) item->setFont(0, bold);
    }
    gridComparacao->addTopLevelItems(tabs);
    gridComparacao->expandAll();
    // The captions are read whole; a few companies share the rest of the width, more scroll.
    gridComparacao->resizeColumnToContents(0);
    // The caption column is fitted to its contents plus 8 and held between 300 and 440: contents
    // of 250 give 300, contents of 500 give 440.
    gridComparacao->setColumnWidth(0, std::clamp(gridComparacao->columnWidth(0) + 8, 300, 440));
    // With up to four companies the company columns stretch to share the width; with five or more
    // each starts at 240 and the view scrolls.
    const bool share = comparison_.companies.size() <= 4;
    for (int i = 1; i < gridComparacao->columnCount(); ++i) {
        gridComparacao->header()->setSectionResizeMode(i, share ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!share) gridComparacao->setColumnWidth(i, 240);
    }
    markCells();
    gridComparacao->setUpdatesEnabled(true);
    applyFilter();
}

void TF_ComparaParametros::markCells()
{
    // Nothing is marked while the source is not one of the compared companies, as with an empty
    // combo, where sourceCompany gives 0.
    const int source = comparison_.indexOf(sourceCompany());
    if (source < 0) return;
    QFont bold = gridComparacao->font();
    bold.setBold(true);
    const QFont plain = gridComparacao->font();
    for (QTreeWidgetItem* item : parameterItems(gridComparacao)) {
        // Only differing parameters are coloured; the others keep the look build gave them.
        if (!item->data(0, kDiffersRole).toBool()) continue;
        // The source's cell is at column source + 1, since column 0 holds the caption.
        const int sourceHolds = item->data(source + 1, kAgreementRole).toInt();
        for (int column = 1; column < gridComparacao->columnCount(); ++column) {
            // For example, with agreements 0, 1, 0 and the second company as source, the first and
            // third cells are other, shaded kDifferentCell and bold, while the source's own cell
            // is shaded kSameAsSourceCell.
            const bool other = item->data(column, kAgreementRole).toInt() != sourceHolds;
            item->setBackground(column, other ? kDifferentCell : kSameAsSourceCell);
            item->setFont(column, other ? bold : plain);
        }
    }
}

void TF_ComparaParametros::applyFilter()
{
    const QString tab = cbxAba->currentIndex() > 0 ? cbxAba->currentText() : QString();
    const bool onlyDifferences = chkSomenteDiferencas->isChecked();
    int shown = 0;
    for (int i = 0; i < gridComparacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* tabItem = gridComparacao->topLevelItem(i);
        const bool tabShown = tab.isEmpty() || tabItem->text(0) == tab;
        QVector<QTreeWidgetItem*> items;
        collectParameters(tabItem, items);
        for (QTreeWidgetItem* item : items) {
            // A parameter is shown when its tab is chosen (or all tabs are) and, with only
            // differences on, when the companies differ in it.
            const bool show = tabShown && (!onlyDifferences || item->data(0, kDiffersRole).toBool());
            item->setHidden(!show);
            shown += show ? 1 : 0;
        }
        // Then each tab or group left with no shown parameter is hidden, a tab not chosen among
        // them.
        hideEmptyBranches(tabItem);
    }
    // The differing count is over the whole comparison, whatever the filters hide, while shown
    // counts only the visible parameters.
    const int differing = comparison_.differingCount();
    QString summary = differing == 0
        ? u("As %1 empresas têm os mesmos parâmetros.").arg(comparison_.companies.size())
        : u("%1 parâmetro(s) diferente(s) entre as %2 empresas; %3 mostrado(s). Em destaque, os valores diferentes dos da empresa "
            "de \"Copiar de\".")
              .arg(differing)
              .arg(comparison_.companies.size())
              .arg(shown);
    lblResumo->setText(summary);
    lblResumo->setToolTip(u("Marque parâmetros, grupos ou abas e clique em \"Copiar...\" para levá-los da empresa de \"Copiar de\" às outras."));
    // Export is disabled when no parameter is shown.
    btnExporta->setEnabled(shown > 0);
}

QStringList TF_ComparaParametros::checkedColumns() const
{
    QStringList out;
    for (const QTreeWidgetItem* item : parameterItems(gridComparacao))
        if (item->checkState(0) == Qt::Checked && isShown(item)) out << item->data(0, kColumnRole).toString();
    return out;
}

QStringList TF_ComparaParametros::shownColumns() const
{
    QStringList out;
    for (const QTreeWidgetItem* item : parameterItems(gridComparacao))
        if (isShown(item)) out << item->data(0, kColumnRole).toString();
    return out;
}

QTreeWidgetItem* TF_ComparaParametros::itemOf(const QString& column) const
{
    for (QTreeWidgetItem* item : parameterItems(gridComparacao))
        if (item->data(0, kColumnRole).toString().compare(column, Qt::CaseInsensitive) == 0) return item;
    return nullptr;
}

qint64 TF_ComparaParametros::sourceCompany() const
{
    // Gives 0 when the combo is empty.
    return cbxCopiarDe->currentIndex() >= 0 ? cbxCopiarDe->currentData().toLongLong() : 0;
}

// ---- commands ----

void TF_ComparaParametros::btnAdicionaClick()
{
    if (!connection()) return;
    // Only the companies whose parameters the user may see are offered.
    const QString sql = u("SELECT P.CODIGO_EMPRESA \"Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
                          "FROM KORVA_VEN.PARAMETROS P\n"
                          "INNER JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                          "WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)");
    std::unique_ptr<framework::TF_PesquisaGlobalXE> own;
    // The shared search window is used when one exists; otherwise one is created for this call and
    // destroyed when own goes out of scope.
    framework::TF_PesquisaGlobalXE* search = framework::F_PesquisaGlobalXE;
    if (!search) {
        own = std::make_unique<framework::TF_PesquisaGlobalXE>(this, connection());
        search = own.get();
    }
    const QVariant picked = search->Open(sql, 1, 2, 3, framework::pgWordSearch, QStringLiteral("Empresa"));
    // A null result leaves the comparison as it is.
    if (picked.isNull()) return;
    addCompany(picked.toLongLong());
}

void TF_ComparaParametros::addCompany(qint64 company)
{
    // A company already compared is refused with a warning.
    if (comparison_.indexOf(company) >= 0) {
        platform::ui::showWarning(u("A empresa %1 já está na comparação.").arg(company));
        return;
    }
    // The whole comparison is read again with the new company added at the end.
    compare(companies() << company);
}

void TF_ComparaParametros::btnRemoveClick()
{
    const int column = gridComparacao->currentColumn();
    // Column 0 holds the captions, so a company's column is its index plus 1; any other cell, or
    // no current item, is refused.
    if (!gridComparacao->currentItem() || column < 1 || column > comparison_.companies.size()) {
        platform::ui::showWarning(u("Clique numa célula da empresa que deseja retirar da comparação."));
        return;
    }
    removeCompany(comparison_.companies[column - 1].code);
}

void TF_ComparaParametros::removeCompany(qint64 company)
{
    QList<qint64> rest = companies();
    rest.removeAll(company);
    // At least two companies must remain after the removal.
    if (rest.size() < 2) {
        platform::ui::showWarning(u("A comparação precisa de ao menos duas empresas: acrescente outra antes de retirar esta."));
        return;
    }
    compare(rest);
}

void TF_ComparaParametros::btnCopiaClick()
{
    if (!connection()) return;
    const QStringList columns = checkedColumns();
    if (columns.isEmpty()) {
        platform::ui::showWarning(u("Marque os parâmetros, grupos ou abas mostrados que deseja copiar."));
        return;
    }
    const qint64 source = sourceCompany();
    QList<qint64> targets = companies();
    // The source is taken out of the targets, so it is never copied onto itself.
    targets.removeAll(source);
    // The copy window runs modally and is gone when showModal returns.
    TF_CopiaParametros copy(this, *connection(), source, columns, targets);
    platform::ui::showModal(copy);
    // What the copy wrote is compared again.
    compare(companies());
}

platform::report::Report TF_ComparaParametros::reportOfComparison() const
{
    platform::report::Report r;
    r.title = windowTitle();
    r.landscape = true;
    r.headerLeft = u("Aba: %1; %2")
                       .arg(cbxAba->currentText(),
                            chkSomenteDiferencas->isChecked() ? u("somente diferenças") : u("todos os parâmetros"));
    r.columns = {{QStringLiteral("Aba"), 1.0, Qt::AlignLeft}, {QStringLiteral("Grupo"), 1.4, Qt::AlignLeft},
                 {u("Parâmetro"), 2.2, Qt::AlignLeft}, {QStringLiteral("Diferente"), 0.6, Qt::AlignLeft}};
    for (const ComparedCompany& c : comparison_.companies) r.columns.append({companyTitle(c), 1.8, Qt::AlignLeft});
    const QStringList shown = shownColumns();
    const QSet<QString> shownSet(shown.begin(), shown.end());
    for (const ComparedColumn& c : comparison_.columns) {
        // Only the parameters the filters leave shown are exported, so the report matches what the
        // window shows.
        if (!shownSet.contains(c.column->name)) continue;
        QVector<platform::report::Cell> cells{platform::report::Cell::ofText(c.tab), platform::report::Cell::ofText(c.group),
                                              platform::report::Cell::ofText(c.caption),
                                              platform::report::Cell::ofText(c.differs ? QStringLiteral("Sim") : u("Não"))};
        for (const QString& t : c.texts) cells.append(platform::report::Cell::ofText(t));
        r.rows.append(cells);
    }
    return r;
}

void TF_ComparaParametros::btnExportaClick()
{
    const platform::report::Report report = reportOfComparison();
    framework::TF_Print_FormXE print(this, connection());
    // The report is passed together with its column count.
    print.exportar_relatorio(nullptr, &report, int(report.columns.size()));
}

}  // namespace parameters_ui
