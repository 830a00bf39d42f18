/*
 * Keeps the lists of bridges and bridge kinds, and answers questions about them by variable
 * number. For a number, a caller can ask for the name, the value and the value as text; the bridge
 * and the set also tell the type. A variable that is itself a list or an object answers with a
 * short table description, and GetClass then hands out its elements one at a time. Variable
 * numbers and positions both count from 1. An unknown variable number gets a "Not Set" text,
 * whereas a position outside a list throws.
 */
#include "project/envelope/bridges/generic_thermal_bridges.h"

#include <algorithm>
#include <stdexcept>

#include "core/number_format.h"

namespace {

// The reference points into the vector, so it must not be kept across a change of the list's size.
template <class T>
T& at(std::vector<T>& list, int index) {
    // Compared as int, so that 0 and negative positions are caught too; an empty list refuses
    // every position.
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("thermal bridge position");
    return list[index - 1];
}

template <class T>
const T& at(const std::vector<T>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("thermal bridge position");
    return list[index - 1];
}

// Three bridges, for instance, give "M:1:3;ThermalBridge_Class": the positions from 1 to the
// count, then the element's class.
QString tableType(int count, const char* className) {
    return "M:1:" + QString::number(count) + ";" + className;
}

QString flagText(std::int16_t flag) { return flag != 0 ? "True" : "False"; }

}  // namespace

// Copies every member but NROFVAR, which counts the variable numbers of the class and does not
// describe a bridge.
void ThermalBridgeType_Class::CopyOf(const ThermalBridgeType_Class& source) {
    BridgeName = source.BridgeName;
    BridgeType = source.BridgeType;
    Lenght = source.Lenght;
    Area = source.Area;
    Uval = source.Uval;
    ThermalRes = source.ThermalRes;
    Active = source.Active;
    IndataType = source.IndataType;
}

QString ThermalBridgeType_Class::GetVarname(int InVariable) const {
    // The order must match the cases in GetVar and GetVarText, since the number alone ties a name
    // to its value. IndataType has no number and cannot be reached this way.
    static const char* names[] = {"BridgeName", "BridgeType", "Lenght", "Area",
                                  "UVal",       "ThermalRes", "Active"};
    return InVariable >= 1 && InVariable <= 7 ? names[InVariable - 1] : notSetName;
}

QVariant ThermalBridgeType_Class::GetVar(int InVariable) const {
    switch (InVariable) {
        case 1: return BridgeName;
        case 2: return BridgeType;
        case 3: return Lenght;
        case 4: return Area;
        case 5: return Uval;
        case 6: return ThermalRes;
        // Gives the flag as its number, −1 when in use, where GetVarText gives "True".
        case 7: return Active;
        default: return notSetValue;
    }
}

QString ThermalBridgeType_Class::GetVarText(int InVariable) const {
    switch (InVariable) {
        case 1: return BridgeName;
        case 2: return QString::number(BridgeType);
        case 3: return numberText(Lenght);
        case 4: return numberText(Area);
        case 5: return numberText(Uval);
        case 6: return numberText(ThermalRes);
        case 7: return flagText(Active);
        default: return notSetValue;
    }
}

// A bridge tells its name and its own kind.
QString ThermalBridge_Class::GetVarname(int InVariable) const {
    return InVariable == 1 ? "BridgeName" : InVariable == 2 ? "Bridge" : notSetName;
}

QString ThermalBridge_Class::GetVartype(int InVariable) const {
    return InVariable == 1   ? "String"
           : InVariable == 2 ? tableType(1, "ThermalBridgeType_Class")
                             : notSetName;
}

// Variable 2 is an object, so its value is the description "M:1:1;ThermalBridgeType_Class";
// GetVarText gives the name of the kind instead.
QVariant ThermalBridge_Class::GetVar(int InVariable) const {
    return InVariable == 1   ? QVariant(BridgeName)
           : InVariable == 2 ? QVariant(GetVartype(2))
                             : QVariant(notSetValue);
}

QString ThermalBridge_Class::GetVarText(int InVariable) const {
    return InVariable == 1 ? BridgeName : InVariable == 2 ? Bridge.BridgeName : notSetValue;
}

ThermalBridges_Class::ThermalBridges_Class() {
    ThermalBridgeType_Class stud;
    stud.BridgeName = "Stålregel";
    stud.BridgeType = 2;
    stud.ThermalRes = 23;
    // Active stays 0 on the stud. That does not put it at risk, because removeInactive goes
    // through the bridges and leaves the kinds alone.
    stud.IndataType = 2;
    types_.push_back(stud);
}

ThermalBridge_Class& ThermalBridges_Class::Bridge(int index) { return at(bridges_, index); }
const ThermalBridge_Class& ThermalBridges_Class::Bridge(int index) const { return at(bridges_, index); }
ThermalBridgeType_Class& ThermalBridges_Class::BridgeType(int index) { return at(types_, index); }
const ThermalBridgeType_Class& ThermalBridges_Class::BridgeType(int index) const { return at(types_, index); }

void ThermalBridges_Class::removeInactive() {
    // Any value other than 0 counts as in use. Later bridges change position, so positions and
    // references taken before the call no longer hold.
    std::erase_if(bridges_, [](const ThermalBridge_Class& bridge) { return bridge.Active == 0; });
}

void ThermalBridges_Class::CalcAll() const {
    for (const ThermalBridge_Class& bridge : bridges_) static_cast<void>(bridge.Bridge.BridgeType);
}

QString ThermalBridges_Class::GetVarname(int InVariable) const {
    static const char* names[] = {"NrOfBridges", "Bridge", "NrOfBridgeTypes", "BridgeType"};
    return InVariable >= 1 && InVariable <= 4 ? names[InVariable - 1] : notSetName;
}

QString ThermalBridges_Class::GetVartype(int InVariable) const {
    switch (InVariable) {
        case 1:
        case 3: return "Integer";
        case 2: return tableType(NrOfBridge(), "ThermalBridge_Class");
        case 4: return tableType(NrOfBridgeType(), "ThermalBridgeType_Class");
        default: return notSetName;
    }
}

QVariant ThermalBridges_Class::GetVar(int InVariable) const {
    switch (InVariable) {
        case 1: return NrOfBridge();
        case 3: return NrOfBridgeType();
        case 2:
        // The two lists have no single value and answer with their table description, whose count
        // follows the list's present size.
        case 4: return GetVartype(InVariable);
        default: return notSetValue;
    }
}

QString ThermalBridges_Class::GetVarText(int InVariable) const {
    switch (InVariable) {
        case 1: return QString::number(NrOfBridge());
        case 2: return GetVartype(2);
        case 3: return QString::number(NrOfBridgeType());
        case 4: return GetVartype(4);
        default: return notSetValue;
    }
}

// The pointer refers to the element inside the set, so changes made through it change the set, and
// it is valid only until that list is resized or reduced. Variables 1 and 3 are plain counts and
// give the empty alternative.
ThermalBridgePart ThermalBridges_Class::GetClass(int InVariable, int IndexInMatrix) {
    if (InVariable == 2) return &Bridge(IndexInMatrix);
    if (InVariable == 4) return &BridgeType(IndexInMatrix);
    return {};
}
