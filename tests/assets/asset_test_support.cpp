#include "asset_test_support.h"

#include "model/record_model.h"

using namespace StoneFinchGames::CommonLib::asset_tests;

KELVARN_REGISTER_TYPES(TestCreature, TestDragon, TestWyrm, TestItem)
