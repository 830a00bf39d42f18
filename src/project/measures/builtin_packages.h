#pragma once

// The packages that the program carries. Each fill throws away the package's measures and puts in its own;
// group entries, prices and options that it does not name stay as they were.

#include "project/envelope/building.h"
#include "project/measures/measure_package.h"

// The standard analyses. They take the roof of `building` as the area for solar measures.
void Set_Kontor_Nybyggnation(TotalAnalysClass& package, const Building& building);
void Set_Kontor_Ombyggnad(TotalAnalysClass& package, const Building& building);
void Set_Skola_Nybyggnation(TotalAnalysClass& package, const Building& building);
void Set_Skola_Ombyggnad(TotalAnalysClass& package, const Building& building);
void Set_Flerbostadshus_Nybyggnation(TotalAnalysClass& package, const Building& building);
void Set_Flerbostadshus_Ombyggnad(TotalAnalysClass& package, const Building& building);

/// Two measures without costs.
void SetTest1(TotalAnalysClass& package);
/// Fifteen measures for a building category; only category 1 gives them types and values.
void SET_NNE(TotalAnalysClass& package, int category);

/// The standard analyses' codes as favourites give them ("¤SKN" and so on), or nothing for another code.
bool fillBuiltInPackage(TotalAnalysClass& package, const QString& code, const Building& building);
