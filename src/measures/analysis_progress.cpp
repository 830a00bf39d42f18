#include "measures/analysis_progress.h"

#include <cmath>

#include "core/number_format.h"
#include "core/rounding.h"
#include "measures/analysis_state.h"

QString TidVisning(std::int32_t Sekunderi) {
    if (Sekunderi <= 59) return QString::number(Sekunderi) + "sek ";
    const std::int32_t minutes = Sekunderi / 60;
    if (minutes <= 59)
        return QString::number(minutes) + "min " + QString::number(Sekunderi - 60 * minutes) + "sek ";
    const std::int32_t hours = minutes / 60;
    return QString::number(hours) + "tim " + QString::number(minutes - 60 * hours) + "min ";
}

QString InfoOfAnalyticText(AnalysisState& state, bool coRun, float TotAnalys, int Combinationer, double now) {
    float done = Combinationer * state.StepWidthSAA + TotAnalys;
    done = done > 1 ? 1 : done >= 0 ? done : 0;
    const double seconds = std::floor(now - state.Starttid);
    if (done > 0.001F) {
        state.TotalTid = roundToInt(seconds / done * 0.25 + state.TotalTid * 0.75);
        state.KvarTid = roundToInt((1 - done) * state.TotalTid);
    }
    QString text = "Genomförd analys = " + formatNumber(done, u"0%") + ". " +
                   " Totalt tid = " + TidVisning(state.TotalTid) +
                   " Kvarvarande tid = " + TidVisning(state.KvarTid) +
                   QString::number(state.ActualSimulations + Combinationer) +
                   " årssimuleringar klara av totalt " + QString::number(state.SimuleringsAntal(0)) + "st. ";
    if (coRun) text += coRunCounts(state);
    return text;
}

QString coRunCounts(const AnalysisState& state) {
    return "(" + QString::number(state.SimuleringsAntal(1)) + "st. byggnadssimuleringar och " +
           QString::number(state.SimuleringsAntal(2)) + "st. zoner)";
}
