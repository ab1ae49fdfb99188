// Registration and engines of the pickup instance.
#include "level/pickup_instance.h"

#include "body/inventory_item.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "script/function_data.h"
#include "shell/feedback_data.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::PickupInstance)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::PickupInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PickupInstance)
