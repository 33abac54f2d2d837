/*
 * Draws two icons in code, each as a 16 and a 32 pixel pixmap. All coordinates are scaled by u =
 * size/16, so both sizes share one layout.
 */
#include "platform/ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform::ui {

namespace {

QPixmap canvas(int size)
{
    QPixmap pm(size, size);
    // Filled transparent because a new QPixmap's contents are undefined.
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QIcon calendarGlyph()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm = canvas(size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // u is 1 at 16 pixels and 2 at 32 pixels. For example, the page rectangle at 32 pixels is
        // (3, 5, 26, 24).
        const qreal u = size / 16.0;
        const QRectF page(1.5 * u, 2.5 * u, 13 * u, 12 * u);
        p.setPen(QPen(QColor(0x4A, 0x55, 0x68), u));
        p.setBrush(Qt::white);
        p.drawRoundedRect(page, 1.5 * u, 1.5 * u);
        // The header band is inset by half a unit on each side, so it sits inside the border pen.
        p.fillRect(QRectF(page.left() + 0.5 * u, page.top() + 0.5 * u, page.width() - u, 3 * u), QColor(0xC0, 0x39, 0x2B));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4A, 0x55, 0x68));
        // Three rows of four day squares, 1.4 units wide. At 16 pixels the first square is at
        // (3.5, 7) and the last at (11, 11.6).
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF((3.5 + col * 2.5) * u, (7 + row * 2.3) * u, 1.4 * u, 1.4 * u));
        // Painting is finished before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon searchGlyph()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm = canvas(size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal u = size / 16.0;
        p.setPen(QPen(QColor(0x33, 0x3B, 0x48), 1.6 * u));
        p.setBrush(QColor(0xE8, 0xF1, 0xFB));
        p.drawEllipse(QRectF(2 * u, 2 * u, 8 * u, 8 * u));
        p.setPen(QPen(QColor(0x33, 0x3B, 0x48), 2.4 * u, Qt::SolidLine, Qt::RoundCap));
        // The lens is centred at (6, 6) with radius 4. The handle starts at (9.3, 9.3), about 4.7
        // units from the centre, just outside the rim.
        p.drawLine(QPointF(9.3 * u, 9.3 * u), QPointF(13.5 * u, 13.5 * u));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace platform::ui
