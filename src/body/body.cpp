// Registration and engines of the body root. Its writer, reader, copy and comparison reach every kind of
// body through the subtype list, so this unit includes the headers that declare the kinds.
#include "body/body.h"

#include "body/character.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "igm/shop_item_instance.h"
#include "level/level_object_instances.h"
#include "model/record_model.h"
#include "script/code_buff.h"
#include "script/function_data.h"
#include "sim/stat_buff.h"
#include "view/animated_sprite.h"

namespace {
using namespace StoneFinchGames::TheGame;
}

KELVARN_REGISTER_TYPES(Body, ContactPoint_s, BodyRef_s<Body>, BodySavedFunction_s)
KELVARN_BIND_COPY_TYPES(Body)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Body)
