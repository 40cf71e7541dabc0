/*
 * Drives the interface with reported touches and keys, one frame per report, and checks which
 * control reacts, where things are laid out and which pixels come out. The Ui fixture puts parts
 * on one canvas by their centre, measured from the lower left corner; parts placed later lie on
 * top. Counters and Recorder components collect the reactions, which are read after the strokes.
 * Text layout, markers and the draw list are tested by direct calls, and the fill and shape tests
 * read a screenshot.
 */
#include "platform/ui/ui.h"

#include "platform/device/device.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/graphics.h"
#include "platform/ui/inspection.h"
#include "platform/ui/markers.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

using Phase = Touch::Phase;

/// Notes the pointer events of its object as "d", "m" and "u".
struct Recorder : Component {
    void onPointerDown(const Pointer&) override { events += 'd'; }
    void onPointerDrag(const Pointer&) override { events += 'm'; }
    void onPointerUp(const Pointer&) override { events += 'u'; }
    std::string events;
};

/// At the default 1280 by 720 a canvas unit is a pixel.
struct Ui : EngineTest {
    Ui() {
        frames(1);
        canvas = &Object::create("canvas").add<Canvas>();
    }

    Object& place(Vec2 centre, Vec2 size = Vec2{100}, const char* name = "part") {
        Object& object = canvas->object().addChild(name);
        Rect& rect = object.add<Rect>();
        // With both anchors in the corner, the offset is the position on the canvas itself and
        // does not depend on the canvas size.
        rect.anchorMin = rect.anchorMax = Vec2{0};
        rect.offset = centre;
        rect.size = size;
        return object;
    }
    Button& counter(Vec2 centre, int& clicks) {
        Button& button = place(centre).add<Button>();
        // The counter is held by reference, so it must outlive any press of the button.
        button.onClick = [&clicks] { ++clicks; };
        return button;
    }
    void finger(int id, Phase phase, Vec2 at) {
        input::reportTouch(id, phase, at);
        frames(1);
    }
    // The finger jumps from one place to the other without a move between them.
    void stroke(Vec2 from, Vec2 to) {
        finger(1, Phase::Began, from);
        finger(1, Phase::Ended, to);
    }
    void key(Key which, bool down) {
        input::reportKey(which, down);
        frames(1);
    }
    bool hasProblem(const std::string& words) {
        return std::ranges::any_of(ui::layoutProblems(), [&](const std::string& line) {
            return line.find(words) != line.npos;
        });
    }

    Canvas* canvas = nullptr;
    // The two spots are 400 apart, so parts of the usual 100 by 100 never touch each other.
    const Vec2 kHere{200, 200}, kThere{600, 200};
};

TEST_F(Ui, AButtonClicksOnlyWhenAFingerComesDownAndLeavesOnIt) {
    int clicks = 0;
    Button& button = counter(kHere, clicks);
    stroke(kHere, kThere);
    stroke(kThere, kHere);
    button.interactable = false;
    stroke(kHere, kHere);
    button.interactable = true;
    canvas->setEnabled(false);
    stroke(kHere, kHere);
    canvas->setEnabled(true);
    EXPECT_EQ(clicks, 0);
    // (230, 230) is still on the button, which reaches 50 from its centre, so the finger need not
    // leave where it came down.
    stroke(kHere, kHere + 30.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, TheTopControlOrBlockingImageTakesTheTouch) {
    int lower = 0, upper = 0;
    counter(kHere, lower);
    Button& top = counter(kHere, upper);
    Image& cover = place(kHere).add<Image>();
    // A plain image on top lets this touch through to the upper button. The next stroke is
    // swallowed by the blocking image, and the last reaches the lower button once both others are
    // hidden.
    stroke(kHere, kHere);
    cover.blocksTouches = true;
    stroke(kHere, kHere);
    cover.object().setActive(false);
    top.object().setActive(false);
    stroke(kHere, kHere);
    EXPECT_EQ(std::pair(lower, upper), std::pair(1, 1));
}

TEST_F(Ui, FingersWorkAtOnceAndAHiddenControlGetsItsRelease) {
    Object &gas = place(kHere), &wheel = place(kThere);
    for (Object* object : {&gas, &wheel}) object->add<Control>();
    Recorder &gasSaw = gas.add<Recorder>(), &wheelSaw = wheel.add<Recorder>();
    finger(1, Phase::Began, kHere);
    finger(2, Phase::Began, kThere);
    // The finger is now over the pedal, but the wheel on which it came down keeps it, so the "m"
    // goes there.
    finger(2, Phase::Moved, kHere);
    gas.setActive(false);
    frames(1);
    EXPECT_EQ(gasSaw.events, "du");
    EXPECT_FALSE(gas.get<Control>()->pressed());
    // The release was already given when the pedal was hidden, so lifting the finger adds no
    // second "u".
    finger(1, Phase::Ended, kHere);
    EXPECT_EQ(gasSaw.events, "du");
    EXPECT_EQ(wheelSaw.events, "dm");
}

TEST_F(Ui, AButtonHiddenOrDestroyedUnderAFingerDoesNotClick) {
    int clicks = 0;
    Object &hidden = counter(kHere, clicks).object(), &doomed = counter(kThere, clicks).object();
    finger(1, Phase::Began, kHere);
    finger(2, Phase::Began, kThere);
    hidden.setActive(false);
    destroy(doomed);
    frames(1);
    // Shown again before the finger lifts, so the press has to be forgotten at the hiding and not
    // merely checked at the release.
    hidden.setActive(true);
    finger(1, Phase::Ended, kHere);
    finger(2, Phase::Ended, kThere);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, AKeyWorksTheTopmostButtonWithinReachOncePerPress) {
    int lower = 0, upper = 0;
    counter(kHere, lower).key = Key::Confirm;
    counter(kThere, upper).key = Key::Confirm;
    key(Key::Confirm, true);
    key(Key::Confirm, false);
    EXPECT_EQ(std::pair(lower, upper), std::pair(0, 1));

    // The cover fills the screen, so the press finds no button within reach. Taking it away while
    // the key is still down must not turn the old press into a click.
    Image& cover = place({640, 360}, {1280, 720}).add<Image>();
    cover.blocksTouches = true;
    key(Key::Confirm, true);
    cover.blocksTouches = false;
    frames(2);
    key(Key::Confirm, false);
    EXPECT_EQ(std::pair(lower, upper), std::pair(0, 1));
}

TEST_F(Ui, AHeldKeyTakesUpAPedalThatComesBack) {
    Object& pedal = place(kHere);
    pedal.add<Control>().key = Key::Up;
    Recorder& saw = pedal.add<Recorder>();
    key(Key::Up, true);
    // Hiding gives "u" although the key is down, and showing gives a second "d" without a new
    // press. The three frames on each side show that neither repeats.
    for (const bool shown : {false, true}) {
        pedal.setActive(shown);
        frames(3);
    }
    key(Key::Up, false);
    EXPECT_EQ(saw.events, "dudu");
}

TEST_F(Ui, ASliderFollowsTheFingerAndReportsChangesOnly) {
    Slider& slider = place(kThere, {440, 40}).add<Slider>();
    std::vector<float> reported;
    slider.onChange = [&] { reported.push_back(slider.value()); };
    finger(1, Phase::Began, kThere);
    // The values fit a travel from 400 to 800: 600 gives 0.5, 700 gives 0.75, and 1000 is held at
    // 1. 1100 gives 1 again and is not reported. The y of 600 is far off the slider, yet the
    // finger keeps hold of it.
    for (const float x : {700.f, 1000.f, 1100.f}) finger(1, Phase::Moved, {x, 600});
    EXPECT_EQ(reported, (std::vector{0.5f, 0.75f, 1.f}));
}

TEST_F(Ui, ADropdownOpensItsListAndClosesItWhenHidden) {
    const Vec2 at{600, 600};
    Dropdown& dropdown = place(at, {300, 60}, "fruit").add<Dropdown>();
    dropdown.options = {"apple", "pear", "plum"};
    stroke(at, at);
    // Copied while the list is open, because the stroke on it closes the list. Options are
    // numbered from 0, so the last of three is "fruit:2".
    const ui::VisibleControl last = ui::visibleControls().back();
    EXPECT_EQ(last.control->object().name, "fruit:2");
    stroke(last.area.centre(), last.area.centre());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(ui::visibleControls().size(), 1);

    stroke(at, at);
    // No frame runs before the check, so the list must vanish together with its dropdown.
    dropdown.object().setActive(false);
    EXPECT_TRUE(ui::visibleControls().empty());
}

TEST_F(Ui, AnchorsHoldAtEveryScreenShape) {
    Rect& corner = *place({-10, -10}, {100, 50}).get<Rect>();
    // Anchors and pivot all in the upper right make the offset the gap between two corners. At
    // scale 1.5 the 10 units become 15 pixels, so the corner lies at (2505, 1065) and the size is
    // 150 by 75.
    corner.anchorMin = corner.anchorMax = corner.pivot = Vec2{1};
    for (const auto& [screen, scale] :
         {std::pair{Vec2{2520, 1080}, 1.5f}, {Vec2{560, 420}, 0.5f}}) {
        // No frame follows, so the areas must be worked out from the screen size at the time of
        // asking.
        device::state().screenSize = screen;
        EXPECT_EQ(corner.screenArea().max, screen - 10 * scale);
        EXPECT_EQ(corner.screenArea().size(), Vec2(100, 50) * scale);
    }
    corner.setScreenPosition({30, 40});
    EXPECT_EQ(corner.screenPosition(), Vec2(30, 40));
}

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
    struct Case {
        const char* text;
        Vec2 box;
        int lines;
        bool shrunk, overflows;
    };
    // The same words first fit on one line, then wrap in a narrower box, then shrink when the box
    // is too low for two lines. An empty line counts as a line, a long word is not broken even if
    // it overflows, and bytes that are not valid UTF-8 still get a layout.
    for (const Case& c : {Case{"Привет, мир", {300, 30}, 1, false, false},
                          {"Привет, мир", {90, 60}, 2, false, false},
                          {"one\n\nthree", {300, 90}, 3, false, false},
                          {"Привет, мир", {90, 22}, 1, true, false},
                          {"Unbreakable", {40, 200}, 1, true, true},
                          {"\xff\xc3 bad bytes", {300, 30}, 1, false, false}}) {
        const ui::TextLayout layout = ui::layOutText(c.text, {Typeface::Regular, 20, 12, c.box});
        EXPECT_EQ(std::tuple(layout.lines, layout.size < 20, layout.overflows),
                  std::tuple(c.lines, c.shrunk, c.overflows))
            << c.text;
    }
}

TEST_F(Ui, InspectionFindsWhatAPlayerWouldTripOver) {
    int clicks = 0;
    counter(kHere, clicks);
    Text& icon = place(kThere, Vec2{30}).add<Text>();
    icon.typeface = Typeface::Icons;
    icon.text = "settings";
    // Nothing is wrong yet, so each problem found below comes from a change made after this.
    EXPECT_TRUE(ui::layoutProblems().empty());

    icon.text = "no_such_icon";
    EXPECT_TRUE(hasProblem("overflows"));
    // Moved by 60 both ways, a 100 by 100 button still shares a 40 by 40 corner with the first.
    counter(kHere + 60.f, clicks);
    EXPECT_TRUE(hasProblem("overlaps"));
    // Its right edge is at 1320, past the 1280 of the screen, and it has no onClick, so one button
    // brings two problems.
    place({1270, 400}).add<Button>();
    EXPECT_TRUE(hasProblem("off the screen"));
    EXPECT_TRUE(hasProblem("does nothing"));
}

TEST(Markers, KeepToTheScreenAndPointTheWay) {
    const Vec2 screen{1000, 600};
    EXPECT_EQ(ui::markerSpot({450, 350, 20}, screen).position, Vec2(450, 350));
    EXPECT_EQ(ui::markerSpot({450, 350, 20}, screen).pointing, Vec2(0));
    const ui::MarkerSpot toTheRight = ui::markerSpot({9000, 300, 20}, screen);
    EXPECT_EQ(toTheRight.pointing, Vec2(1, 0));
    EXPECT_LT(toTheRight.position.x, screen.x);
    // Right behind the viewer and in the middle of the screen there is no sideways direction to
    // take, so the marker points down.
    EXPECT_EQ(ui::markerSpot({500, 300, -20}, screen).pointing, Vec2(0, -1));
}

TEST_F(Ui, FillsAndTextReachThePixelsThatTheyShould) {
    place({640, 360}, {1280, 720}).add<Image>().color = kBlack;
    Image &dial = place(kHere).add<Image>(), &bar = place(kThere).add<Image>();
    dial.fillMethod = Image::Fill::Clockwise;
    // Three quarters clockwise from the top leave the upper left quarter empty, which is the one
    // dark spot checked on the dial.
    dial.fill = 0.75f;
    // The bar starts at 550 and a quarter of 100 ends at 575, so 570 is lit and 580 is dark.
    bar.fill = 0.25f;
    Text& text = place({900, 200}).add<Text>();
    text.text = "Т";
    text.size = 80;

    const Bitmap shot = engine->screenshot();
    // Canvas heights grow upwards and bitmap rows downwards, hence the flip. Red alone tells white
    // from black.
    const auto lit = [&](Vec2 at) { return shot.at(at.x, 720 - at.y).r > 128; };
    EXPECT_TRUE(lit(kHere + Vec2(20, 20)) && lit(kHere + Vec2(20, -20)) && lit(kHere - 20.f));
    EXPECT_FALSE(lit(kHere + Vec2(-20, 20)));
    EXPECT_TRUE(lit(kThere - Vec2(30, 0)));
    EXPECT_FALSE(lit(kThere - Vec2(20, 0)));
    // The stem and the left arm of the letter are lit, while the space beside the stem is not, so
    // the letter is neither missing nor upside down.
    EXPECT_TRUE(lit({900, 185}) && lit({885, 225}));
    EXPECT_FALSE(lit({885, 175}));
}

TEST_F(Ui, RoundShapesGlowsAndPicturesReachThePixelsThatTheyShould) {
    place({640, 360}, {1280, 720}).add<Image>().color = kBlack;
    // A white ground, 150 to each side, since a dark glow would not show on the black.
    place({1000, 200}, {300, 300}).add<Image>().color = kWhite;
    Image &disc = place(kHere).add<Image>(), &ring = place(kThere).add<Image>();
    disc.color = kWhite;
    disc.edge = rgb(0xff0000);
    ring.color = rgb(0x00ff00);
    ring.borderWidth = 6;
    // A radius of half the side turns each 100 by 100 square into a circle.
    disc.cornerRadius = ring.cornerRadius = 50;
    Image& shadowed = place({1000, 200}).add<Image>();
    shadowed.color = rgb(0x0000ff);
    shadowed.shadowReach = 20;
    // Red on the left, blue on the right; the one that repeats is drawn on its own.
    const auto halves = [] {
        Bitmap bitmap{32, 32, std::vector<Rgba8>(32 * 32, Rgba8{0, 0, 255, 255})};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 16; ++x) bitmap.at(x, y) = {255, 0, 0, 255};
        return bitmap;
    };
    for (const auto& [x, wrap] : {std::pair{300.f, Wrap::Clamp}, {500.f, Wrap::Repeat}}) {
        Image& picture = place({x, 500}, Vec2{64}).add<Image>();
        picture.color = kWhite;
        picture.sprite = makeTexture(halves, wrap);
    }

    const Bitmap shot = engine->screenshot();
    const auto at = [&](int x, int y) { return shot.at(x, 720 - 1 - y); };
    // Each colour channel may be off by up to 7, and alpha is not compared.
    const auto is = [&](int x, int y, Rgba8 color) {
        const Rgba8 seen = at(x, y);
        return std::abs(seen.r - color.r) < 8 && std::abs(seen.g - color.g) < 8 &&
               std::abs(seen.b - color.b) < 8;
    };
    // The disc reaches 50 from x = 200: 47 out is still white, 49 out is the red edge. The corner
    // at (153, 153) lies outside the circle and stays black.
    EXPECT_TRUE(is(200, 200, {255, 255, 255, 255}) && is(247, 200, {255, 255, 255, 255}));
    EXPECT_TRUE(is(249, 200, {255, 0, 0, 255}) && is(200, 150, {255, 0, 0, 255}));
    EXPECT_TRUE(is(153, 153, {0, 0, 0, 255}));
    // With a border of 6 the ring is green from 44 to 50 out, so 46 out is green, while the middle
    // and 52 out show the black ground.
    EXPECT_TRUE(is(600, 200, {0, 0, 0, 255}) && is(646, 200, {0, 255, 0, 255}));
    EXPECT_TRUE(is(652, 200, {0, 0, 0, 255}));
    // The glow darkens the white round the blue box and is gone at its reach.
    EXPECT_TRUE(is(1000, 200, {0, 0, 255, 255}));
    // The box ends at 1050. At 5 beyond it the glow is partly there, and at 25 it is past its
    // reach of 20.
    EXPECT_LT(at(1055, 200).r, 230);
    EXPECT_GT(at(1055, 200).r, 150);
    EXPECT_TRUE(is(1075, 200, {255, 255, 255, 255}));
    for (const int x : {300, 500})
        EXPECT_TRUE(is(x - 20, 500, {255, 0, 0, 255}) && is(x + 20, 500, {0, 0, 255, 255}));
}

TEST_F(Ui, AShapeJoinsAnEarlierRunOnlyPastWhatItDoesNotOverlap) {
    ui::GlyphAtlas glyphs;
    ui::PictureAtlas pictures;
    ui::DrawList list{glyphs, pictures};
    const auto square = [](Vec2 low) { return ui::Placement{Vec2{50}, low}; };
    Text text;
    text.text = "A";
    list.addPlate(square({0, 0}), {Vec2{0}, Vec2{50}}, kWhite, 10);
    list.add(square({100, 0}), text);
    // This plate does not touch the letter at 100, so it may be drawn before it and join the first
    // run.
    list.addPlate(square({200, 0}), {Vec2{0}, Vec2{50}}, kWhite, 10);
    EXPECT_EQ(list.runs().size(), 2);
    // This one covers the letter and must come after it, which opens a third run. The next letter
    // lies clear of this plate, so it passes over that run and joins the glyphs in the second.
    list.addPlate(square({100, 0}), {Vec2{0}, Vec2{50}}, kWhite, 10);
    list.add(square({0, 0}), text);
    ASSERT_EQ(list.runs().size(), 3);
    EXPECT_EQ(list.runs()[1].kind, ui::DrawList::Kind::Glyphs);
    EXPECT_EQ(list.runs()[1].bounds.size(), 2);
}

struct ImmediateButton : Component {
    // The button keeps no state here; what the call returns is added up, so a tap reported in more
    // than one draw would show as a higher count.
    void onDraw() override { taps += ui::drawButton({{0, 0}, {100, 50}}, "Go"); }
    int taps = 0;
};

TEST_F(Ui, AnImmediateButtonIsMeasuredFromTheTopAndTappedOnce) {
    ImmediateButton& button = Object::create("test").add<ImmediateButton>();
    frames(1);
    // Touches count from the bottom but the button's box from the top. A touch at 20 misses it,
    // while 700 is 20 below the top edge and hits.
    stroke({50, 20}, {50, 20});
    stroke({50, 700}, {50, 700});
    frames(3);
    EXPECT_EQ(button.taps, 1);
}

}  // namespace
}  // namespace tamrin
