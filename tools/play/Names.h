#pragma once

#include <string>

#include "core/ConditionType.h"
#include "core/ItemType.h"

// By the enumerator's name. An unknown one throws `PlayError`.
ItemType itemNamed(const std::string& name);
ConditionType conditionNamed(const std::string& name);
std::string nameOf(ItemType item);
