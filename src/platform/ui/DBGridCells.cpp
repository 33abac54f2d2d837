/*
 * Builds the grid's in-place editors for lookup and decorated text columns, and a horizontal
 * header that paints band captions above the column titles. A lookup editor is a combo box whose
 * items show the caption and carry the code as item data; choosing one commits through the
 * delegate, closes the editor and then emits dropDownClosed. A text editor can be forced to
 * capitals and given a trailing search action that emits cellButtonClicked. setBands installs the
 * banded header once, and the header reads the grid's bands on every paint.
 */
#include "platform/ui/DBGridCells.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/Glyphs.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace platform::ui {

QWidget* lookupCellEditor(QWidget* parent, const GridColumn& col, DBGrid* grid, QAbstractItemDelegate* delegate, int column)
{
    auto* box = new QComboBox(parent);
    box->setFrame(false);
    for (const auto& item : col.lookupItems) box->addItem(item.second, item.first);
    // activated fires only when the user picks an item, not when the current index is set in code.
    QObject::connect(box, &QComboBox::activated, box, [box, grid, delegate, column](int) {
        // The guard lets closeEditor be skipped if the box no longer exists once commitData has
        // been handled.
        const QPointer<QComboBox> guard(box);
        emit delegate->commitData(box);
        if (guard) emit delegate->closeEditor(box, QAbstractItemDelegate::NoHint);
        // Emitted even when the box is gone, since only the grid and the column are used.
        emit grid->dropDownClosed(column);
    });
    return box;
}

void decorateCellEditor(QLineEdit* line, const GridColumn& col, DBGrid* grid, int column)
{
    if (col.upperCase)
        QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
            // Already upper case: nothing to change; setText does not emit textEdited, so the
            // rewrite below does not call this again.
            if (text == text.toUpper()) return;
            // setText puts the caret at the end, so its position is kept and restored to let
            // typing in the middle continue in place.
            const int at = line->cursorPosition();
            line->setText(text.toUpper());
            line->setCursorPosition(at);
        });
    if (col.searchButton) {
        QAction* search = line->addAction(searchGlyph(), QLineEdit::TrailingPosition);
        search->setObjectName(QStringLiteral("CellSearchButton"));
        search->setToolTip(QStringLiteral("Pesquisar"));
        // The grid is the connection's context, so the lambda is dropped when the grid is
        // destroyed.
        QObject::connect(search, &QAction::triggered, grid, [grid, column] { emit grid->cellButtonClicked(column); });
    }
}

// ---- bands over the titles ----

namespace {

// Column titles below a row of band captions; each band spans its columns.
class BandedHeader : public QHeaderView {
public:
    BandedHeader(DBGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // Two rows of equal height: band captions on top, column titles below.
        s.setHeight(titleHeight() * 2);
        return s;
    }

protected:
    // For example, a font height of 16 gives 24 pixels per row and a header 48 pixels high.
    int titleHeight() const { return fontMetrics().height() + 8; }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        // Each title is drawn only in the bottom row: a 48-pixel section is cut to its lower 24
        // pixels, leaving the top row to the bands.
        QHeaderView::paintSection(painter, rect.adjusted(0, rect.height() - titleHeight(), 0, 0), logicalIndex);
        painter->restore();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        QPainter painter(viewport());
        const int h = height() - titleHeight();
        // Columns outside every band get an empty band cell of their own.
        QVector<bool> banded(count(), false);
        // The band spans from the leftmost to the rightmost edge of its visible columns; hidden
        // columns are skipped, and when none is visible nothing is drawn.
        const auto paintBand = [&](const QString& caption, int first, int last) {
            int left = -1, right = -1;
            // The count() bound lets a band reach past the last column without indexing out of
            // range.
            for (int c = first; c <= last && c < count(); ++c) {
                if (isSectionHidden(c)) continue;
                const int x = sectionViewportPosition(c);
                if (left < 0 || x < left) left = x;
                right = std::max(right, x + sectionSize(c));
            }
            if (left < 0) return;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, h);
            opt.text = caption;
            opt.textAlignment = Qt::AlignCenter;
            opt.section = first;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        };
        for (const GridBand& b : grid_->bands()) {
            // Columns are marked so that only those outside every band get a band cell of their
            // own below.
            for (int c = b.firstColumn; c < b.firstColumn + b.columnCount && c < count(); ++c) banded[c] = true;
            paintBand(b.caption, b.firstColumn, b.firstColumn + b.columnCount - 1);
        }
        for (int c = 0; c < count(); ++c)
            if (!banded[c]) paintBand(QString(), c, c);
    }

private:
    DBGrid* grid_;
};

}  // namespace

void DBGrid::setBands(const QVector<GridBand>& bands)
{
    bands_ = bands;
    // The header is replaced only once; later calls just store the bands and repaint.
    if (!dynamic_cast<BandedHeader*>(horizontalHeader())) {
        auto* header = new BandedHeader(this);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Read from the old header before it is replaced, so the stretch setting carries over.
        header->setStretchLastSection(horizontalHeader()->stretchLastSection());
        setHorizontalHeader(header);
        // Title clicks of the new header are wired to titleClicked here.
        connect(header, &QHeaderView::sectionClicked, this, [this](int column) { emit titleClicked(column, fieldNameOf(column)); });
        applyColumnLayout();
    }
    // updateGeometry makes the doubled height take effect; the viewport update repaints the new
    // captions when the header was kept.
    horizontalHeader()->updateGeometry();
    horizontalHeader()->viewport()->update();
}

}  // namespace platform::ui
