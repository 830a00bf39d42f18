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

/// Another language's texts, with its decimal sign, for as long as it lives.
class InLanguage {
public:
    InLanguage(const char* language, char decimalSign) {
        SetLanguage(language);
        setDecimalSign(decimalSign);
    }
    ~InLanguage() { useSwedish(); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

/// English texts and a decimal point, for as long as it lives.
class InEnglish : public InLanguage {
public:
    InEnglish() : InLanguage(englishLanguage, '.') {}
};
