/*
 * Builds the starting values that need more than a literal: the curve colours, the total analysis
 * menu and the schedule record. These serve as member initialisers, so a fresh settings value
 * calls them anew and takes its texts from the language then in force. The last function picks the
 * currency for price texts.
 */
#include "core/settings/program_settings.h"

#include "core/field_filing.h"
#include "core/texts.h"

LineColours standardLineColours() {
    constexpr StoredColour black = 0, red = 0x0000ff, green = 0x00ff00, blue = 0xff0000, white = 0xffffff;
    LineColours colours;
    // Each copy starts at curve 0 and runs on through memory, so it fills one row only because the
    // second index varies fastest.
    std::ranges::copy(std::array{red, blue, green}, &colours(DiagramSettings::energyCurves, 0));
    std::ranges::copy(std::array{white, blue, red, black, green},
                      &colours(DiagramSettings::temperatureCurves, 0));
    return colours;
}

std::vector<AnalysisFavourite> standardFavourites() {
    return {
        {Strings(10100), "¤SBN"},          // Standard analysis, new dwellings
        {Strings(10101), "¤SBA"},          // older dwellings
        {Strings(10102), "¤SKN"},          // new offices
        {Strings(10103), "¤SKA"},          // older offices
        {Strings(10104), "¤SSN"},          // new schools
        {Strings(10105), "¤SSA"},          // older schools
        {Strings(10106), "¤Värmepumpar"},  // 5 ground-source heat pumps
    };
}

QStringList emptyScheduleRecord() {
    FieldWriter file;
    file.spare("ShemaGrupp:", "LGS");
    file("Exist", false);
    file("L_Antal", 0);
    file("G_Antal", 0);
    for (const int loadType : Range<0, 3>{})
        for (const int season : Range<1, 2>{})
            file(QString("mvarLShemaI(USERDAY_I,%1,%2,0)").arg(loadType).arg(season), 0);
    return file.lines();
}

QString priceCurrency(const ProgramSettings& settings) {
    return settings.CurrencyName.isEmpty() ? Strings(-5) : settings.CurrencyName;  // kr
}
