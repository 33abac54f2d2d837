// The comparison window opened from the list with two rows picked by real clicks: the
// planted differences shown and marked, the tab filter and "Somente diferenças", a third
// company added and removed, ticks handed to the copy, what is exported; the list keeps
// working on its current row.

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "framework/U_RelatorioExportarXE.h"
#include "parameters/ui/U_ComparaParametros.h"
#include "parameters/ui/U_CopiaParametros.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "tests/compare/CompareFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace compare_test {

using parameters_ui::TF_ComparaParametros;
using parameters_ui::TF_ParametrosVenda;

namespace {

void snapshotOf(QWidget& w, const QString& name)
{
    const QString file = QStringLiteral(KORVA_COMPARE_SNAPSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

QPoint rowCentre(TF_ParametrosVenda& list, qint64 company)
{
    platform::data::Query& q = *list.MainTable;
    const int key = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index();
    for (int r = 0; r < q.recordCount(); ++r)
        if (q.valueAt(r, key).toLongLong() == company) {
            const QModelIndex index = list.cxGridParametros->model()->index(r, 1);
            list.cxGridParametros->scrollTo(index);
            return list.cxGridParametros->visualRect(index).center();
        }
    ADD_FAILURE() << "company " << company << " not in the list";
    return {};
}

qint64 currentCompany(TF_ParametrosVenda& list)
{
    return list.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asLargeInt();
}

// Picks an entry of a combo box with the keyboard, as the user would.
void choose(QComboBox* box, const QString& text)
{
    box->setFocus();
    const int wanted = box->findText(text);
    ASSERT_GE(wanted, 0) << text.toStdString();
    while (box->currentIndex() < wanted) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > wanted) QTest::keyClick(box, Qt::Key_Up);
}

// The centre of an item's check box.
QPoint checkBoxOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
}

QTreeWidgetItem* tabItem(QTreeWidget* tree, const QString& tab)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == tab) return tree->topLevelItem(i);
    return nullptr;
}

}  // namespace

TEST_F(CompareTest, WindowFromTheListShowsFiltersAndHandsTheTicksToTheCopy)
{
    plantThree();
    editor::registerEditor();
    TF_ParametrosVenda list(nullptr, &connection());
    list.show();
    QApplication::processEvents();
    QWidget* rows = list.cxGridParametros->viewport();

    QStringList boxes;
    const platform::ui::MessageBoxHandler previousBoxes = platform::ui::setMessageBoxHandler([&boxes](const platform::ui::MessageBoxRequest& r) {
        boxes << r.text;
        return int(platform::ui::mrOk);
    });

    // One row picked is not a comparison.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowCentre(list, kA));
    QTest::mouseClick(list.btnCompara, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(u("Selecione ao menos duas empresas"))) << boxes[0].toStdString();
    EXPECT_FALSE(list.F_ComparaParametros);

    // Ctrl and a click add a row; the current row, the one the editor opens, is the one clicked last.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, rowCentre(list, kB));
    EXPECT_EQ(list.selectedCompanies(), (QList<qint64>{kA, kB}));
    EXPECT_EQ(currentCompany(list), kB);

    QTest::mouseClick(list.btnCompara, Qt::LeftButton);
    TF_ComparaParametros* window = list.F_ComparaParametros;
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    QApplication::processEvents();
    QTreeWidget* tree = window->gridComparacao;
    EXPECT_EQ(tree->columnCount(), 3);
    EXPECT_TRUE(tree->headerItem()->text(1).startsWith(QStringLiteral("%1 - ").arg(kA)));
    EXPECT_TRUE(window->chkSomenteDiferencas->isChecked());
    EXPECT_EQ(window->cbxAba->itemText(0), QStringLiteral("Todas"));
    EXPECT_EQ(window->shownColumns(), (QStringList{QString::fromLatin1(kCarrier), QString::fromLatin1(kFlag), QString::fromLatin1(kHour)}));
    QTreeWidgetItem* hour = window->itemOf(QString::fromLatin1(kHour));
    ASSERT_TRUE(hour);
    EXPECT_EQ(hour->text(0), u("Horário Execução"));
    EXPECT_EQ(hour->parent()->text(0), u("Bloqueio / Desbloqueio Cliente › Serviço"));
    EXPECT_EQ(hour->parent()->parent()->text(0), u("Crédito e Cobrança"));
    EXPECT_EQ(hour->text(1), QStringLiteral("08:00"));
    EXPECT_EQ(hour->text(2), QStringLiteral("14:30"));
    // The other company's value stands out against the source's ("Copiar de": the first).
    EXPECT_NE(hour->background(1).style(), Qt::NoBrush);
    EXPECT_NE(hour->background(2).color(), hour->background(1).color());
    EXPECT_TRUE(hour->font(2).bold());
    EXPECT_FALSE(hour->font(1).bold());
    snapshotOf(*window, QStringLiteral("compare_differences"));

    // Everything, then one tab only; the same columns are not marked.
    QTest::mouseClick(window->chkSomenteDiferencas, Qt::LeftButton);
    EXPECT_FALSE(window->chkSomenteDiferencas->isChecked());
    EXPECT_EQ(window->shownColumns().size(), window->comparison().columns.size());
    choose(window->cbxAba, u("Parâmetros Gerais"));
    int generalColumns = 0;
    for (const parameters::compare::ComparedColumn& c : window->comparison().columns) generalColumns += c.tab == u("Parâmetros Gerais") ? 1 : 0;
    const QStringList general = window->shownColumns();
    EXPECT_EQ(general.size(), generalColumns);
    EXPECT_TRUE(general.contains(QStringLiteral("UTILIZA_PESO_MINIMO")));
    EXPECT_FALSE(general.contains(QString::fromLatin1(kHour)));
    EXPECT_EQ(window->itemOf(QStringLiteral("UTILIZA_PESO_MINIMO"))->background(1).style(), Qt::NoBrush);
    snapshotOf(*window, QStringLiteral("compare_general_tab"));
    QTest::mouseClick(window->chkSomenteDiferencas, Qt::LeftButton);
    EXPECT_EQ(window->shownColumns(), (QStringList{QString::fromLatin1(kCarrier), QString::fromLatin1(kFlag)}));

    // What is exported is what is shown.
    const platform::report::Report exported = window->reportOfComparison();
    ASSERT_EQ(exported.rows.size(), 2);
    EXPECT_EQ(exported.columns.size(), 6);
    EXPECT_EQ(exported.rows[1][2].text, u("Disponibilizar Pedidos de Troca no Romaneio"));
    EXPECT_EQ(exported.rows[1][4].text, QStringLiteral("Sim"));
    EXPECT_EQ(exported.rows[1][5].text, u("Não"));
    // "Exportar" hands it to the export window, as a spreadsheet and as a PDF.
    QTemporaryDir files;
    for (const QString& format : {QStringLiteral("Excel"), QStringLiteral("PDF")}) {
        // The PDF takes its extension from the export itself.
        const bool pdf = format == QLatin1String("PDF");
        const QString file = files.filePath(pdf ? QStringLiteral("c") : QStringLiteral("c.xlsx"));
        const platform::ui::ModalHandler previous = platform::ui::setModalHandler([&](QDialog& w) {
            auto* exporting = qobject_cast<framework::TF_RelatorioExportarXE*>(&w);
            ASSERT_TRUE(exporting) << w.objectName().toStdString();
            exporting->cxComboFormaExportar->setCurrentText(format);
            exporting->caminho->setText(file);
            exporting->b_imprime->click();
        });
        QTest::mouseClick(window->btnExporta, Qt::LeftButton);
        platform::ui::setModalHandler(previous);
        EXPECT_GT(QFileInfo(pdf ? file + QStringLiteral(".pdf") : file).size(), 0) << format.toStdString();
    }

    // The whole tab ticked with a click, B as the source: the shown columns of the tab go to the copy.
    QTreeWidgetItem* generalTab = tabItem(tree, u("Parâmetros Gerais"));
    ASSERT_TRUE(generalTab);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, checkBoxOf(tree, generalTab));
    EXPECT_EQ(generalTab->checkState(0), Qt::Checked);
    EXPECT_EQ(window->checkedColumns(), (QStringList{QString::fromLatin1(kCarrier), QString::fromLatin1(kFlag)}));
    // With every parameter shown, the tab ticks them all; what a company keeps as its own says so.
    QTest::mouseClick(window->chkSomenteDiferencas, Qt::LeftButton);
    EXPECT_EQ(window->checkedColumns().size(), general.size());
    EXPECT_TRUE(window->itemOf(QStringLiteral("ALMOXARIFADO_PADRAO"))->toolTip(0).contains(u("não é copiado")));
    QTest::mouseClick(window->chkSomenteDiferencas, Qt::LeftButton);
    choose(window->cbxCopiarDe, window->cbxCopiarDe->itemText(1));
    EXPECT_EQ(window->sourceCompany(), kB);
    bool copyOpened = false;
    const platform::ui::ModalHandler previousModal = platform::ui::setModalHandler([&](QDialog& dialog) {
        copyOpened = qobject_cast<parameters_ui::TF_CopiaParametros*>(&dialog) != nullptr;
    });
    QTest::mouseClick(window->btnCopia, Qt::LeftButton);
    platform::ui::setModalHandler(previousModal);
    EXPECT_TRUE(copyOpened);
    // Read again after the copy, the ticks stay.
    EXPECT_EQ(window->checkedColumns().size(), 2);

    // A third company in the window, then taken out through a cell of its column.
    choose(window->cbxAba, QStringLiteral("Todas"));
    // The company is picked in the search window among those the user may see.
    int offered = 0;
    const platform::ui::ModalHandler previousSearch = platform::ui::setModalHandler([&](QDialog& w) {
        auto* search = qobject_cast<framework::TF_PesquisaGlobalXE*>(&w);
        ASSERT_TRUE(search) << w.objectName().toStdString();
        offered = search->cdsMain->recordCount();
        ASSERT_TRUE(search->cdsMain->locate({search->cdsMain->field(0)->name()}, {kC}));
        search->B_OK->click();
    });
    QTest::mouseClick(window->btnAdiciona, Qt::LeftButton);
    platform::ui::setModalHandler(previousSearch);
    EXPECT_EQ(offered, list.MainTable->recordCount());
    ASSERT_EQ(window->companies(), (QList<qint64>{kA, kB, kC}));
    EXPECT_EQ(tree->columnCount(), 4);
    snapshotOf(*window, QStringLiteral("compare_three"));
    EXPECT_GE(window->shownColumns().size(), 3);
    QTreeWidgetItem* flag = window->itemOf(QString::fromLatin1(kFlag));
    tree->scrollToItem(flag);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(tree->header()->sectionViewportPosition(3) + 20, tree->visualItemRect(flag).center().y()));
    EXPECT_EQ(tree->currentColumn(), 3);
    QTest::mouseClick(window->btnRemove, Qt::LeftButton);
    EXPECT_EQ(window->companies(), (QList<qint64>{kA, kB}));
    // Two are the least.
    boxes.clear();
    window->removeCompany(kA);
    EXPECT_EQ(window->companies(), (QList<qint64>{kA, kB}));
    EXPECT_EQ(boxes.size(), 1);
    platform::ui::setMessageBoxHandler(previousBoxes);

    // The list's double click still changes the current row.
    qint64 edited = 0;
    const platform::ui::ModalHandler editorHandler = platform::ui::setModalHandler([&](QDialog&) { edited = currentCompany(list); });
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowCentre(list, kC));
    EXPECT_EQ(list.selectedCompanies(), (QList<qint64>{kC}));
    QTest::mouseDClick(rows, Qt::LeftButton, {}, rowCentre(list, kC));
    platform::ui::setModalHandler(editorHandler);
    EXPECT_EQ(edited, kC);
}

}  // namespace compare_test
