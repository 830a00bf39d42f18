#pragma once

// The heat balance: follows the air through the air-handling unit, balances losses against gains, heating and
// cooling, and hands the demand to the heat supply. Fills the day type's BalanceTables and result sets.

struct DayTypePass;

/// The electricity of lighting, equipment and extra users in each class, which solar cells can cover.
void PrepareClassLoads(DayTypePass& pass);

/// Balances every class of the day type. Needs the results of ActivCool.
void Df_MainFlowCalc(DayTypePass& pass);
