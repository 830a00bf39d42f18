#include "ui/shell/start/number_format_check.h"

#include "core/messages.h"
#include "core/texts.h"

bool checkNumberFormat(const QLocale& system, Messages& messages) {
    const QString oneDotOne = system.toString(1.1);
    const QString sign = oneDotOne.mid(1, 1);
    bool read = false;
    if (system.toDouble(oneDotOne, &read) != 1.1 || !read) {
        // The number format does not read 1.1 back … Continue anyway?
        const QString question =
            Strings(1416) + u'’' + sign + u'’' + "\n" + Strings(1417) + "\n" + Strings(1418);
        if (!messages.askYesNoPlainly(question)) return false;
    }
    // The decimal sign is neither a comma nor a point.
    if (sign != "," && sign != ".") messages.informPlainly(Strings(1420) + "\n\n" + Strings(1421));
    return true;
}
