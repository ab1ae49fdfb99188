// Pickup descriptions: registration and the one instantiation of their engines.
#include "sim/pickup_description.h"

#include "copy/generated.h"
#include "sim/stat_buff.h"

namespace {
using namespace StoneFinchGames::TheGame;
}  // namespace

namespace StoneFinchGames::TheGame {

CommonLib::String PickupStatDescriptionData::get_Name() const {
    std::string s = "| " + descriptionStatMultiplier.ToString().str();
    if (!statAdditionalArray.IsNull())
        for (int32_t i = 0; i < statAdditionalArray.Length(); ++i)
            if (statAdditionalArray[i].has_value()) s += " + " + statAdditionalArray[i].value.str();
    if (!statMultiplierArray.IsNull())
        for (int32_t i = 0; i < statMultiplierArray.Length(); ++i)
            if (statMultiplierArray[i].has_value()) s += " x " + statMultiplierArray[i].value.str();
    if (descriptionStatSubstraction.raw > 0) s += " - " + descriptionStatSubstraction.ToString().str();
    if (descriptionStatSubstraction.raw < 0) s += " + " + (-descriptionStatSubstraction).ToString().str();
    return CommonLib::String(std::move(s));
}

}  // namespace StoneFinchGames::TheGame

KELVARN_REGISTER_TYPES(PickupRarity_s, Lexicon_s, PickupStatDescriptionData)
KELVARN_BIND_COPY_TYPES(PickupStatDescriptionData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PickupStatDescriptionData)
