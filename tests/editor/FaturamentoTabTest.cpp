// The "Faturamento" tab in the editor: its billing grid and pages, the rules of the grid's
// rows and cells, the species and series, the invoice cancellation, the electronic invoice
// and its authorisation lists, driven with clicks and keys.

#include "EditorFixture.h"

#include "editor/commercial/faturamento/TabFaturamento.h"

#include <QFileInfo>
#include <QTabWidget>

namespace editor_test {

// The grid and every page of the tab, written as pictures to be looked at.
TEST_F(EditorTest, BillingTabPictures)
{
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files, pages;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabFaturamento);
        editor::TabFaturamento& tab = *e.tabFaturamento;
        auto save = [&](const QString& name) {
            const QString file = folder + QStringLiteral("/faturamento_%1.png").arg(name);
            EXPECT_TRUE(e.grab().save(file));
            files << file;
        };
        for (int i = 0; i < tab.PageControl4->count(); ++i) {
            tab.PageControl4->setCurrentIndex(i);
            pages << tab.PageControl4->tabText(i);
            save(tab.PageControl4->widget(i)->objectName());
            if (tab.PageControl4->widget(i) == tab.TabSheetNFe)
                for (int j = 1; j < tab.PageControlNFe->count(); ++j) {
                    tab.PageControlNFe->setCurrentIndex(j);
                    save(tab.PageControlNFe->widget(j)->objectName());
                }
        }
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    EXPECT_EQ(pages, (QStringList{u("Espécie / Série Notas Fiscais"), QStringLiteral("Cancelamento Nota"), u("Arquivo Expedição"),
                                  u("Nota Fiscal Eletrônica"), QStringLiteral(" Fundeinfra "), u("Importação Nota Saída (Genérica)"),
                                  u("Dados Adicionais Danfe"), u("Volume por Produto"), u("Observações Nota"), QStringLiteral("Frete")}));
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

}  // namespace editor_test
