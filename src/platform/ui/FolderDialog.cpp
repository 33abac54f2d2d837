/*
 * A folder picker: a QFileSystemModel lists only folders and drives in a single-column tree beside
 * an editable path. Picking a row writes its path into the edit box. setFolder writes the edit box
 * and selects the row with selection signals blocked, so the text stays exactly as given. The
 * model reads folders lazily, so each directoryLoaded event scrolls the chosen path into view once
 * its ancestors are read. accept refuses paths that do not exist, and the new-folder prompt and
 * error boxes go through showModal and Dialogs.h, where test handlers apply.
 */
#include "platform/ui/FolderDialog.h"

#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace platform::ui {

namespace {

QString cleaned(const QString& path)
{
    // Trims, converts native separators to '/', and collapses ".", ".." and trailing separators.
    // For example, " /home/u/../docs/ " becomes "/home/docs".
    return QDir::cleanPath(QDir::fromNativeSeparators(path.trimmed()));
}

}  // namespace

FolderDialog::FolderDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FolderDialog"));
    setWindowTitle(QStringLiteral("Selecionar Pasta"));
    resize(520, 460);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QString());

    auto* layout = new QVBoxLayout(this);
    auto* pathRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Pasta"), this);
    edtPasta = new QLineEdit(this);
    edtPasta->setObjectName(QStringLiteral("edtPasta"));
    label->setBuddy(edtPasta);
    pathRow->addWidget(label);
    pathRow->addWidget(edtPasta, 1);
    layout->addLayout(pathRow);

    tvPastas = new QTreeView(this);
    tvPastas->setObjectName(QStringLiteral("tvPastas"));
    tvPastas->setModel(model_);
    // Only the name column stays visible.
    for (int column = 1; column < model_->columnCount(); ++column) tvPastas->hideColumn(column);
    tvPastas->header()->hide();
    layout->addWidget(tvPastas, 1);

    auto* buttons = new QHBoxLayout;
    btnCriarPasta = new QPushButton(QStringLiteral("&Criar Pasta"), this);
    btnCriarPasta->setObjectName(QStringLiteral("btnCriarPasta"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancela = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    buttons->addWidget(btnCriarPasta);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancela);
    layout->addLayout(buttons);

    connect(tvPastas->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Shown with native separators, as folder() returns it.
        if (current.isValid()) edtPasta->setText(QDir::toNativeSeparators(model_->filePath(current)));
    });
    // The folders are read in the background: the chosen one comes into sight as the folders
    // above it are read.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        const QString chosen = cleaned(edtPasta->text());
        // Only loads along the chosen path matter; other folders that finish reading do nothing.
        if (!chosen.startsWith(cleaned(loaded))) return;
        // After the view has laid out the rows just read.
        QTimer::singleShot(0, this, [this, chosen] {
            const QModelIndex index = model_->index(chosen);
            if (index.isValid()) tvPastas->scrollTo(index, QAbstractItemView::PositionAtCenter);
        });
    });
    connect(btnCriarPasta, &QPushButton::clicked, this, &FolderDialog::btnCriarPastaClick);
    connect(btnOK, &QPushButton::clicked, this, &FolderDialog::accept);
    connect(btnCancela, &QPushButton::clicked, this, &FolderDialog::reject);
}

void FolderDialog::setFolder(const QString& path)
{
    edtPasta->setText(path);
    const QModelIndex index = model_->index(cleaned(path));
    if (!index.isValid()) return;
    // Blocks currentChanged so the edit box keeps the path as given and is not rewritten from the
    // model.
    const QSignalBlocker keepText(tvPastas->selectionModel());
    tvPastas->setCurrentIndex(index);
    tvPastas->scrollTo(index);
}

QString FolderDialog::folder() const
{
    return QDir::toNativeSeparators(cleaned(edtPasta->text()));
}

bool FolderDialog::createFolder(const QString& name)
{
    const QString inside = cleaned(edtPasta->text());
    const QString made = QDir(inside).filePath(name.trimmed());
    // Fails on a blank name, a missing parent folder, a name that already exists, or an mkdir that
    // fails.
    if (name.trimmed().isEmpty() || !QDir(inside).exists() || QDir(made).exists() || !QDir(inside).mkdir(name.trimmed())) {
        showError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(QDir::toNativeSeparators(made)));
        return false;
    }
    setFolder(QDir::toNativeSeparators(made));
    return true;
}

void FolderDialog::btnCriarPastaClick()
{
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("NovaPasta"));
    ask.setWindowTitle(QStringLiteral("Criar Pasta"));
    ask.setLabelText(QStringLiteral("Nome da nova pasta:"));
    ask.setTextValue(QStringLiteral("Nova pasta"));
    ask.setOkButtonText(QStringLiteral("OK"));
    ask.setCancelButtonText(QStringLiteral("Cancelar"));
    // QDialog::Accepted is 1, the same number as mrOk, so this holds with or without a modal
    // handler.
    if (showModal(ask) == QDialog::Accepted) createFolder(ask.textValue());
}

void FolderDialog::accept()
{
    // Only a folder that exists may be chosen.
    if (!QDir(cleaned(edtPasta->text())).exists() || edtPasta->text().trimmed().isEmpty()) {
        showWarning(QStringLiteral("A pasta \"%1\" não existe.").arg(edtPasta->text().trimmed()));
        return;
    }
    QDialog::accept();
}

QString selectFolder(const QString& start, const QString& caption, QWidget* parent)
{
    FolderDialog dialog(parent);
    if (!caption.isEmpty()) dialog.setWindowTitle(caption);
    dialog.setFolder(start.trimmed().isEmpty() ? QDir::toNativeSeparators(QDir::homePath()) : start.trimmed());
    // Anything but Accepted returns a null QString.
    if (showModal(dialog) != QDialog::Accepted) return {};
    return dialog.folder();
}

}  // namespace platform::ui
