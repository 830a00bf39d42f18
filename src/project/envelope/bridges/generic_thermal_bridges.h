#pragma once

// The thermal bridges of one wall part, each of a kind: a point, a line, or an area, with its size and
// thermal resistance. The set is a working list of its own windows; the mean U-value and the year's
// calculation take their thermal bridges elsewhere. Each class also tells its variables by number, so that a
// caller can walk the set without knowing its classes.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <variant>
#include <vector>

struct ThermalBridgeType_Class {
    QString BridgeName;
    std::int16_t BridgeType = 0;  ///< 1 point, 2 linear, 3 with an area; 0 not chosen
    float Lenght = 0;
    float Area = 0;
    float Uval = 0;
    float ThermalRes = 0;
    std::int16_t Active = 0;      ///< −1 in use
    std::int16_t IndataType = 0;  ///< how the size is given, from 1; 0 not chosen
    std::int16_t NROFVAR = 7;

    void CopyOf(const ThermalBridgeType_Class& source);
    QString GetVarname(int InVariable) const;
    QVariant GetVar(int InVariable) const;
    QString GetVarText(int InVariable) const;
    bool operator==(const ThermalBridgeType_Class&) const = default;
};

/// A bridge is held by value in its set and does not point back to it: a copy of the set would point into
/// the set it was copied from. A window that needs the set is given it beside the bridge.
struct ThermalBridge_Class {
    QString BridgeName;
    ThermalBridgeType_Class Bridge;  ///< the bridge's own kind and size
    float Lenght = 0;
    float Area = 0;
    std::int32_t NumberOf = 0;
    float Uval = 0;
    float ThermalRes = 0;
    std::int16_t Active = 0;  ///< −1 in use; a list keeps only bridges in use
    std::int16_t NROFVAR = 2;

    /// Takes the name of `source`.
    void CopyOf(const ThermalBridge_Class& source) { BridgeName = source.BridgeName; }
    QString GetVarname(int InVariable) const;
    QString GetVartype(int InVariable) const;
    QVariant GetVar(int InVariable) const;
    QString GetVarText(int InVariable) const;
    bool operator==(const ThermalBridge_Class&) const = default;
};

/// An element that the generic access hands out, or nothing.
using ThermalBridgePart = std::variant<std::monostate, ThermalBridge_Class*, ThermalBridgeType_Class*>;

class ThermalBridges_Class {
public:
    std::int16_t NROFVAR = 4;

    /// No bridges, and the steel stud as the one kind of bridge.
    ThermalBridges_Class();

    std::int16_t NrOfBridge() const { return static_cast<std::int16_t>(bridges_.size()); }
    /// Grows with new bridges, or drops those above `count`.
    void setNrOfBridge(int count) { bridges_.resize(count); }
    std::int16_t NrOfBridgeType() const { return static_cast<std::int16_t>(types_.size()); }
    void setNrOfBridgeType(int count) { types_.resize(count); }
    /// Counted from 1; throws std::out_of_range outside.
    ThermalBridge_Class& Bridge(int index);
    const ThermalBridge_Class& Bridge(int index) const;
    ThermalBridgeType_Class& BridgeType(int index);
    const ThermalBridgeType_Class& BridgeType(int index) const;
    /// Drops the bridges that are not in use; the others move up in their order.
    void removeInactive();
    /// Reads each bridge's kind; it has nothing to compute yet.
    void CalcAll() const;

    QString GetVarname(int InVariable) const;
    QString GetVartype(int InVariable) const;
    QVariant GetVar(int InVariable) const;
    QString GetVarText(int InVariable) const;
    ThermalBridgePart GetClass(int InVariable, int IndexInMatrix);
    bool operator==(const ThermalBridges_Class&) const = default;

private:
    std::vector<ThermalBridge_Class> bridges_;
    std::vector<ThermalBridgeType_Class> types_;
};

/// The text of a variable number that names nothing.
inline const QString notSetName = "- Not Set -";
inline const QString notSetValue = " - Not Set - ";
