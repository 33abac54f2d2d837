#pragma once
// Reports made for the tests, the files they write read back with the system's
// own tools (unzip for a spreadsheet, poppler for a PDF), and the message boxes
// and modal windows answered by the test.

#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace report_test {

using platform::report::Cell;
using platform::report::CellType;
using platform::report::Report;

inline QString picturePath(const QString& name)
{
    const QString folder = QStringLiteral(KORVA_TEST_OUTPUT_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// A list of companies with one column of each kind; `rows` rows.
inline Report sampleReport(int rows)
{
    Report r;
    r.title = QString::fromUtf8("Parâmetros Módulo de Vendas");
    r.columns = {{QStringLiteral("Empresa"), 1, Qt::AlignRight},
                 {QString::fromUtf8("Razão Social"), 4, Qt::AlignLeft},
                 {QStringLiteral("Limite"), 1.5, Qt::AlignRight},
                 {QString::fromUtf8("Alteração"), 2, Qt::AlignLeft}};
    for (int i = 1; i <= rows; ++i) {
        const QDateTime when(QDate(2024, 1, 1).addDays(i), QTime(8, 30));
        r.rows.append({Cell{CellType::Integer, i, QString::number(i)},
                       Cell::ofText(QString::fromUtf8("Empresa Ação %1 Ltda").arg(i)),
                       Cell{CellType::Number, i * 10.5, QString::number(i * 10.5, 'f', 2)},
                       Cell{CellType::DateTime, when, when.toString(QStringLiteral("dd/MM/yyyy HH:mm"))}});
    }
    return r;
}

// A member of an .xlsx file, as text.
inline QString zipMember(const QString& file, const QString& member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    unzip.waitForFinished(10000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

struct SheetCell {
    QString type;   // the cell's t attribute: "s" for a shared text, empty for a number
    QString style;  // its s attribute: the format index (dates carry one)
    QString value;  // the text itself for a shared text, else the stored number
};

// The first worksheet's cells by reference ("A1"), shared texts resolved.
inline std::map<QString, SheetCell> readSheet(const QString& file)
{
    QStringList shared;
    QXmlStreamReader strings(zipMember(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QStringLiteral("t"))
            shared.append(strings.readElementText());
    }
    std::map<QString, SheetCell> cells;
    QXmlStreamReader sheet(zipMember(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    SheetCell cell;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == QStringLiteral("c")) {
            ref = sheet.attributes().value(QStringLiteral("r")).toString();
            cell = SheetCell{sheet.attributes().value(QStringLiteral("t")).toString(),
                             sheet.attributes().value(QStringLiteral("s")).toString(), {}};
        } else if (sheet.isStartElement() && sheet.name() == QStringLiteral("v")) {
            cell.value = sheet.readElementText();
            if (cell.type == QStringLiteral("s")) cell.value = shared.value(cell.value.toInt());
            cells[ref] = cell;
        }
    }
    return cells;
}

// The number of pages poppler finds in a PDF file; -1 when it cannot read it.
inline int pdfPages(const QString& file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(10000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// Renders one page of a PDF to a PNG beside the screenshots, for a look.
inline bool pdfPageToPng(const QString& file, int page, const QString& pictureBase)
{
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                           QString::number(page), QStringLiteral("-singlefile"), file, pictureBase});
    ppm.waitForFinished(20000);
    return ppm.exitCode() == 0 && QFile::exists(pictureBase + QStringLiteral(".png"));
}

// Message boxes and modal windows answered here; every box shown is kept.
class DialogTest : public ::testing::Test {
protected:
    QVector<platform::ui::MessageBoxRequest> messages;
    QList<int> answers;
    std::function<void(QDialog&)> onModal;
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::ui::setMessageBoxHandler([this](const platform::ui::MessageBoxRequest& r) {
            messages.append(r);
            return answers.isEmpty() ? platform::ui::mrOk : answers.takeFirst();
        });
        platform::ui::setModalHandler([this](QDialog& w) {
            if (onModal) onModal(w);
        });
    }

    void TearDown() override
    {
        platform::ui::setMessageBoxHandler({});
        platform::ui::setModalHandler({});
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : messages) out.append(m.text);
        return out;
    }
};

}  // namespace report_test
