/*
 * Sends a report to its devices. Pages go to a printer or, through QSaveFile, to a PDF that
 * replaces the target only on commit. The table goes to an .xlsx built in a scratch file beside
 * the target and renamed over it at the end. Every failure becomes a ReportError whose text, made
 * by cannotCreate, names the native path and a cause the user can read. Opening a written file
 * goes through a replaceable function held in one static, with the desktop services as the
 * fallback when that function is empty.
 */
#include "platform/report/ReportDevices.h"

#include "platform/report/ReportPages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

namespace platform::report {

namespace {

// One opener for the whole program, created on first use; setFileOpener and openWithDesktop share
// it.
FileOpener& opener()
{
    static FileOpener f;
    return f;
}

QString cannotCreate(const QString& path, const QString& cause)
{
    return QString::fromUtf8("Não foi possível criar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(path), cause);
}

// The spreadsheet writer's own error texts are in English; the user reads what it means.
QString xlsxCause(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        return QString::fromUtf8("a pasta não permite gravar ou o disco está cheio.");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QString::fromUtf8("falta de memória.");
    default:
        return QString::fromUtf8("o gravador de planilhas recusou o arquivo (%1).").arg(QString::fromUtf8(lxw_strerror(error)));
    }
}

// Owns the writer's workbook, so every throw before save frees it. save hands the pointer to
// workbook_close, which writes and frees it, and clears the member first so the destructor does
// not free it a second time. A null book_ after construction means the writer could not start the
// file.
class Workbook {
public:
    explicit Workbook(const QString& path) : book_(workbook_new(QFile::encodeName(path).constData())) {}
    ~Workbook()
    {
        // A workbook that was not closed by save() is freed without being written.
        if (book_) lxw_workbook_free(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    lxw_error save()
    {
        lxw_workbook* book = book_;
        book_ = nullptr;
        return workbook_close(book);
    }

private:
    lxw_workbook* book_;
};

// The writer takes fractional seconds, so the milliseconds join the seconds: 14:30:15.250 becomes
// second 15.25.
lxw_datetime toLxw(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

}  // namespace

void printReport(const Report& report, QPrinter& printer, int first, int last)
{
    ReportPages(report).paintOn(printer, first, last);
}

void writePdf(const Report& report, const QString& path)
{
    // QSaveFile writes elsewhere and replaces path only on commit; if painting throws, the file is
    // destroyed uncommitted and the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw ReportError(cannotCreate(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Parâmetros de Venda"));
        ReportPages(report).paintOn(writer);
    }
    if (!file.commit()) throw ReportError(cannotCreate(path, file.errorString()));
}

void writeXlsx(const Report& report, const QString& path, const QString& sheetName)
{
    const QFileInfo target(path);
    // The scratch file sits in the target's folder so the final rename stays within one file
    // system. Opening reserves a unique name; it is closed at once because the workbook writes the
    // file itself under that name. Until the end it is removed on destruction, so any throw below
    // leaves no scratch file behind.
    QTemporaryFile scratch(target.absolutePath() + QStringLiteral("/.~XXXXXX.xlsx"));
    if (!scratch.open()) throw ReportError(cannotCreate(path, scratch.errorString()));
    scratch.close();

    {
        // The scope ends before the rename, so the workbook is already closed or freed by then.
        Workbook book(scratch.fileName());
        if (!book.get()) throw ReportError(cannotCreate(path, xlsxCause(LXW_ERROR_CREATING_XLSX_FILE)));
        lxw_worksheet* sheet = workbook_add_worksheet(book.get(), sheetName.toUtf8().constData());
        if (!sheet) throw ReportError(cannotCreate(path, xlsxCause(LXW_ERROR_SHEETNAME_ALREADY_USED)));
        lxw_format* bold = workbook_add_format(book.get());
        format_set_bold(bold);
        lxw_format* dateTime = workbook_add_format(book.get());
        format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
        lxw_format* dateOnly = workbook_add_format(book.get());
        format_set_num_format(dateOnly, "dd/mm/yyyy");

        lxw_error error = LXW_NO_ERROR;
        // Keeps only the first failure and lets writing go on; the sheet is then refused once,
        // before saving.
        auto check = [&](lxw_error e) {
            if (e != LXW_NO_ERROR && error == LXW_NO_ERROR) error = e;
        };
        for (int c = 0; c < report.columns.size(); ++c)
            check(worksheet_write_string(sheet, 0, lxw_col_t(c), report.columns[c].title.toUtf8().constData(), bold));
        for (int r = 0; r < report.rows.size(); ++r) {
            const QVector<Cell>& cells = report.rows[r];
            const lxw_row_t row = lxw_row_t(r + 1);
            for (int c = 0; c < cells.size(); ++c) {
                const Cell& cell = cells[c];
                const lxw_col_t col = lxw_col_t(c);
                // A cell with neither a value nor a text is left blank in the sheet, whatever its
                // type.
                if (cell.value.isNull() && cell.text.isEmpty()) continue;
                switch (cell.type) {
                case CellType::Integer:
                    // Whole numbers are read as 64-bit integers and written as the sheet's
                    // numbers, which are doubles.
                    check(worksheet_write_number(sheet, row, col, double(cell.value.toLongLong()), nullptr));
                    break;
                case CellType::Number: check(worksheet_write_number(sheet, row, col, cell.value.toDouble(), nullptr)); break;
                case CellType::DateTime: {
                    const QDateTime value = cell.value.toDateTime();
                    lxw_datetime when = toLxw(value);
                    // A date-time at exactly midnight is taken as a date and shown as dd/mm/yyyy;
                    // any other time gets the full date-and-time format.
                    check(worksheet_write_datetime(sheet, row, col, &when, value.time() == QTime(0, 0) ? dateOnly : dateTime));
                    break;
                }
                case CellType::Text:
                    check(worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(), nullptr));
                    break;
                }
            }
        }
        if (error != LXW_NO_ERROR) throw ReportError(cannotCreate(path, xlsxCause(error)));
        if (const lxw_error closed = book.save(); closed != LXW_NO_ERROR)
            throw ReportError(cannotCreate(path, xlsxCause(closed)));
    }

    // QFile::rename does not overwrite, so an existing file is removed first; if it cannot be
    // removed, the scratch file is dropped and the old file is kept.
    if (QFile::exists(path) && !QFile::remove(path)) {
        throw ReportError(cannotCreate(path, QString::fromUtf8("o arquivo existente está em uso ou protegido.")));
    }
    if (!QFile::rename(scratch.fileName(), path)) throw ReportError(cannotCreate(path, scratch.errorString()));
    // The file now carries its final name, so the scratch object's auto-removal is turned off.
    scratch.setAutoRemove(false);
}

bool openWithDesktop(const QString& path)
{
    // A set opener takes over entirely, and its answer is returned as is.
    if (opener()) return opener()(path);
    // The path is made absolute before it becomes a file URL, so a relative path resolves against
    // the current folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

FileOpener setFileOpener(FileOpener f)
{
    // An empty function makes opener() false, so openWithDesktop falls back to the desktop
    // services.
    FileOpener previous = std::move(opener());
    opener() = std::move(f);
    return previous;
}

}  // namespace platform::report
