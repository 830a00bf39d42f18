#pragma once

// Records with every stored field off its default.

#include "project/rules/passive_house.h"
#include "project/rules/rule_record.h"

BBR_Class variedRules();
FEBY12_class variedPassiveHouse();
