#pragma once
// A report as the library prints it: a title, a table of typed cells under
// column titles, and the page's header and footer lines. The same model feeds
// the pages (viewer, printer, PDF) and the spreadsheet file.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <stdexcept>

namespace platform::report {

// A failure of a report device; the text says what went wrong, for the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// How a cell is written to a spreadsheet; pages show its text in every case.
enum class CellType { Text, Integer, Number, DateTime };

struct Cell {
    CellType type = CellType::Text;
    QVariant value;  // null: an empty cell
    QString text;    // as shown on the page

    static Cell ofText(const QString& text) { return {CellType::Text, text, text}; }
};

struct Column {
    QString title;
    double weight = 1.0;  // share of the page width
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Report {
    QString title;
    QString headerLeft;  // under the title, e.g. the company or a filter; may be empty
    QVector<Column> columns;
    QVector<QVector<Cell>> rows;
    bool landscape = false;
};

}  // namespace platform::report
