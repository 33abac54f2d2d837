#pragma once
// The edit of a job hour: the row shows the hour as "HH:MM" text in a column of its own
// and keeps it as a fraction of a day in the hour column. Leaving the edit converts the
// text, refusing an hour that is not one of the day.

#include <QString>

namespace platform::data {
class Query;
}

namespace editor {

// Blank positions count as zeros ("_8:3_" is 08:30); an hour above 23 or minutes above 59
// are refused with "Atenção! Hora Inválida. Por favor verifique." (platform::data::Abort
// after the message, the hour column unchanged); otherwise the hour column takes the
// text's fraction of a day when it differs (0 for a text that does not convert).
void leaveJobHour(platform::data::Query& row, const QString& hourColumn, const QString& textColumn);

}  // namespace editor
