/*
 * Checks how reported touches and keys reach code that looks once per frame, and which links may
 * be opened. Reports are queued, and `frames` hands them on.
 */
#include "platform/device/input.h"
#include "platform/device/url.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

using Device = EngineTest;
using Phase = Touch::Phase;

TEST_F(Device, ATapOrKeyPressWithinOneFrameIsSpreadOverTwo) {
    for (const Phase phase : {Phase::Began, Phase::Moved, Phase::Ended})
        input::reportTouch(4, phase, {1, 2});
    for (const bool down : {true, false}) input::reportKey(Key::Back, down);
    frames(1);
    // The release is held back a frame; otherwise code that looks once per frame would never see
    // the tap.
    EXPECT_EQ(input::touches().at(0).phase, Phase::Began);
    EXPECT_TRUE(input::keyPressed(Key::Back));
    frames(1);
    EXPECT_TRUE(input::pointerReleased() && input::keyReleased(Key::Back));
    frames(1);
    EXPECT_TRUE(input::touches().empty());
    EXPECT_FALSE(input::keyReleased(Key::Back));
}

TEST_F(Device, LosingTheFocusLiftsEveryFingerAndKey) {
    input::reportTouch(1, Phase::Began, {1, 2});
    input::reportKey(Key::Right, true);
    frames(30);
    EXPECT_GT(input::acceleration().x, 0.4f);
    // Reported in the same frame as the release, so a touch not yet handed on must be lifted too.
    input::reportTouch(2, Phase::Began, {1, 2});
    input::reportAllReleased();
    frames(30);
    EXPECT_TRUE(input::touches().empty());
    EXPECT_EQ(input::acceleration().x, 0);
}

TEST(Links, OnlyWebAddressesAreOpenedAndTheyAreEncoded) {
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "-x http://a", " http://a", ""})
        EXPECT_FALSE(safeWebAddress(refused)) << refused;
    // Each UTF-8 byte gets its own escape, so one Cyrillic letter becomes %D1%8F, while ?, = and &
    // keep their meaning.
    EXPECT_EQ(safeWebAddress("https://example.org/a?b=c d&e=я`\"\n"),
              "https://example.org/a?b=c%20d&e=%D1%8F%60%22%0A");
    // A percent sign with two hex digits is taken as already encoded; the last one has none and
    // becomes %25.
    EXPECT_EQ(safeWebAddress("http://example.org/%41/100%"), "http://example.org/%41/100%25");
}

}  // namespace
}  // namespace tamrin
