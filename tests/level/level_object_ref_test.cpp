// A level-object reference travels as its path alone: what it resolved to stays with the reference.
#include <gtest/gtest.h>

#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;

TEST(LevelObjectRef, AReadReplacesThePathAndKeepsWhatItResolvedTo) {
    LevelObjectRef_s<LevelObject> start(CommonLib::String("old"));
    start._array = CommonLib::Array<Ptr<LevelObject>>::New(2);
    start._hasError = true;
    const auto resolved = start._array;

    const LevelObjectRef_s<LevelObject> read = read_value_record(wire_bytes({0x0A, 0x03, 'n', 'e', 'w'}), start);
    EXPECT_EQ(read.path, CommonLib::String("new"));
    EXPECT_TRUE(read._array.same(resolved));
    EXPECT_TRUE(read._hasError);

    // The resolved objects are never written.
    EXPECT_EQ(value_record_bytes(read), wire_bytes({0x0A, 0x03, 'n', 'e', 'w'}));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
