/*
 * Saves the list window and six editor pages, indexes 0, 2, 3, 5, 8 and 11, as PNG files in the
 * snapshot folder. The pages are grabbed inside drive while btnAltera has the editor open, and
 * each of the seven files must be non-empty.
 */
#include "EditorFixture.h"

#include <QFileInfo>
#include <QPixmap>
#include <QTabWidget>

namespace editor_test {

// The list and the editor on a few tabs, written as pictures to be looked at.
TEST_F(EditorTest, Screenshots)
{
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files;
    auto save = [&](QWidget& w, const QString& name) {
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
        files << file;
    };
    save(*list, QStringLiteral("list"));

    drive = [&](TF_ParametrosVendaDetalhe& e) {
        for (int page : {0, 2, 3, 5, 8, 11}) {
            e.PageControl1->setCurrentIndex(page);
            // The index is zero-padded to two digits, for example page 5 is saved as
            // editor_05.png.
            save(e, QStringLiteral("editor_%1").arg(page, 2, 10, QLatin1Char('0')));
        }
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    ASSERT_EQ(files.size(), 7);
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

}  // namespace editor_test
