/*
 * Prices furniture from its sales column, rounding up once, after both factors are applied.
 */
#include "config/rows/LifeRows.h"

#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"

int FurnitureSetting::GetPrice(float discount, float difficultyFactor) const {
    return Arithmetic::Ceil(discount * static_cast<float>(CommonUtil::ToInt32(sales)) * difficultyFactor);
}
