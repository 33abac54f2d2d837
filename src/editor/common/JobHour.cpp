/*
 * Converts the typed HH:MM text of a job hour into the row's fraction-of-day column when the edit
 * is left, after checking the hours and minutes.
 */
#include "editor/common/JobHour.h"

#include "editor/common/LookupInstance.h"
#include "parameters/ParametrosVendaJobs.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"

namespace editor {

void leaveJobHour(platform::data::Query& row, const QString& hourColumn, const QString& textColumn)
{
    // An inactive row, a missing column or blank text leaves both columns untouched.
    if (!row.isActive()) return;
    platform::data::Field* text = row.findField(textColumn);
    platform::data::Field* hour = row.findField(hourColumn);
    if (!text || !hour) return;
    QString typed = text->asString();
    if (typed.trimmed().isEmpty()) return;
    // For example "_8:3_" becomes "08:30", which reads as hours 8 and minutes 30.
    typed.replace(QLatin1Char('_'), QLatin1Char('0')).replace(QLatin1Char(' '), QLatin1Char('0'));
    bool hoursRead = false, minutesRead = false;
    // Hours are the first two characters and minutes the two after the separator; only a part that
    // parses is range-checked.
    const int hours = typed.mid(0, 2).toInt(&hoursRead);
    const int minutes = typed.mid(3, 2).toInt(&minutesRead);
    // A job set at "99:99" would first run days after the day it was meant for.
    if ((hoursRead && hours > 23) || (minutesRead && minutes > 59)) {
        platform::ui::showError(platform::data::u("Atenção! Hora Inválida. Por favor verifique."));
        throw platform::data::Abort();
    }
    // The normalised text is written back first; the hour column is assigned only when the
    // fraction differs.
    setRowValue(row, textColumn, typed);
    const double fraction = parameters::hourFromText(typed);
    if (hour->isNull() || hour->asFloat() != fraction) setRowValue(row, hourColumn, fraction);
}

}  // namespace editor
