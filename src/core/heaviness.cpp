#include "core/heaviness.h"

#include "core/number_format.h"
#include "core/texts.h"

QString HeavinessText(double codeOrValue) {
    for (const int code : {0, 1, 2})
        if (codeOrValue == code) return Strings(369 + code);  // Light, Medium, Heavy
    return formatFixed(codeOrValue, 2);
}
