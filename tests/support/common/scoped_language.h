#pragma once

#include "core/language.h"
#include "core/number_format.h"
#include "core/terminology.h"

/// What every test starts with: Swedish texts, a decimal comma, "kr" and no terminology.
inline void useSwedish() {
    if (currentLanguage() != swedishLanguage) SetLanguage(swedishLanguage);
    setDecimalSign(',');
    setCurrencySymbol("kr");
    setViewTextCodes(false);
    useTerminology({});
}

/// English texts and a decimal point, for as long as it lives.
class InEnglish {
public:
    InEnglish() {
        SetLanguage(englishLanguage);
        setDecimalSign('.');
    }
    ~InEnglish() { useSwedish(); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};
