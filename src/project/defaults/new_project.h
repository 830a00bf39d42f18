#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

enum class IdText;
struct Identification;
struct PrimEnergyData;
struct Project;

enum class DefaultBuilding { General = 0, Office = 1, Apartments = 2, School = 3 };

/// A complete project of a built-in building, with its texts in the chosen language. It depends on nothing
/// but its arguments, so it is the same every time.
Project NewProject(DefaultBuilding building, const PrimEnergyData& catalogue);

/// A block of flats or premises, as `Byggnads_Index` of the rule versions that a new project has.
constexpr std::int16_t ruleBuildingType(bool dwelling) { return dwelling ? 1 : 2; }

/// Gives every text that is not locked its default wording.
void SetDefaultProjectIdTexts(Identification& identification);

/// An identification text as a sheet or a report prints it. One still in its default wording, in whichever
/// language it was made, prints nothing; a date never filled in prints `date` (yyyy-MM-dd), where one is
/// given.
QString printedIdText(const Identification& identification, IdText text, const QDate& date = {});

/// The texts that the user has locked, with the rest in their default wording.
Identification lockedTextsOf(Identification previous);

/// What passes from a project to the built-in building that replaces it: the texts that the user has locked
/// and whether diagrams show guide lines, and the older heat-plant editor's choice between two and any number
/// of primary heat sources. The other diagram options start afresh.
void keepUserChoices(const Project& previous, Project& fresh);

/// The name that a room type starts with. They are counted from 1, and only the first five have one.
QString defaultRoomTypeName(int number);
