// Pictures of the search dialog, the list window and the record editor as the
// user sees them, written under the build folder for a look.

#include "FrameworkFixture.h"
#include "SampleWindows.h"

#include "framework/C_PesquisaGlobalXE.h"
#include "platform/data/Query.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

namespace framework_test {
namespace {

// Builds the picture's path under KORVA_TEST_OUTPUT_DIR in a "screenshots" folder, creating that
// folder on each call so any test can save first.
QString picturePath(const QString& name)
{
    const QString folder = QStringLiteral(KORVA_TEST_OUTPUT_DIR) + QStringLiteral("/screenshots");
    // The result of mkpath is not checked; if the folder cannot be made, the failure shows up
    // later as save() returning false.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

class ScreenshotTest : public FrameworkTest {};

TEST_F(ScreenshotTest, SearchDialog)
{
    framework::TF_PesquisaGlobalXE dialog(nullptr, &c);
    QPixmap picture;
    // Open returns only after the dialog closes, so the search and the grab happen in onModal
    // while the dialog is still shown; the picture includes the rows found for "ana".
    onModal = [&](QDialog&) {
        dialog.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        dialog.Word_Search->setText(QStringLiteral("ana"));
        dialog.B_Localiza->click();
        picture = dialog.grab();
    };
    dialog.Open(QStringLiteral("SELECT CODIGO \"Código\", NOME \"Descrição\", CIDADE \"Cidade\" FROM KORVA_VEN.AMOSTRA"), 1, 2, 3,
                framework::pgWordSearch, QStringLiteral("Código"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(picturePath(QStringLiteral("search_dialog.png"))));
}

TEST_F(ScreenshotTest, ListAndEditor)
{
    SampleList list(&c);
    // The window is shown and activated before its query opens and before it is grabbed, so the
    // picture shows what the user sees.
    showActive(list);
    list.MainTable->open();
    const QPixmap listPicture = list.grab();
    ASSERT_FALSE(listPicture.isNull());
    EXPECT_TRUE(listPicture.save(picturePath(QStringLiteral("browse_window.png"))));

    // The editor is bound to the list's data source, so it edits the list's current row.
    SampleEditor editor(list.dsMainTable, &c, &list);
    QPixmap editorPicture;
    // AlteraRegistro keeps the editor modal until it closes, so the grab happens in onModal.
    onModal = [&](QDialog&) { editorPicture = editor.grab(); };
    editor.AlteraRegistro(*list.MainTable);
    ASSERT_FALSE(editorPicture.isNull());
    EXPECT_TRUE(editorPicture.save(picturePath(QStringLiteral("record_editor.png"))));
}

}  // namespace
}  // namespace framework_test
