#pragma once
// Hours typed as "HH:MM" on the "Pedido" tab (the order-cancellation job's hour, the
// delivery-date cut-off times): blanks of the mask count as zeros, and an hour above 23
// or minutes above 59 are refused with the same message.

#include <QString>

namespace editor::pedido_hours {

// The typed text with every "_" of the mask as "0".
QString filled(const QString& typed);
// The first two characters are at most 23 and the fourth and fifth at most 59 (a text
// too short to say is not refused here).
bool valid(const QString& text);
// hours / 24 + minutes / 1440; 0 when the text does not convert.
double dayFraction(const QString& text);
QString invalidMessage();

}  // namespace editor::pedido_hours
