/*
 * Builds the driving interface under one canvas and ties it to the car. The canvas and its
 * VHCMobileButtons come first, because the helpers for steering, pedals and nitro fill that
 * component's fields, while other buttons call actions or dashboard components. The instruments
 * work the other way round: components on the canvas hold references to the needles, labels and
 * lamps they are to drive. Positions in the two lower corners are fitted to one another by hand,
 * so resizing one control means checking its neighbours.
 */
#include "content/cars/driving_hud.h"

#include "content/cars/hud_pictures.h"
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "data/keys.h"
#include "vehicle/accessories.h"
#include "vehicle/car_controller.h"
#include "vehicle/controls.h"
#include "vehicle/dashboard.h"

namespace tamrin {
namespace {

using namespace kit;
using ButtonType = VHCUIDashboardButton::ButtonType;

constexpr float kMargin = 22;
constexpr float kRound = 999;
const Slot kGlyph = Slot{}.share(Vec2{0.2f}, Vec2{0.8f});

// Offsets count inwards from the corner, and the margin is added to both axes: {150, 0} becomes
// {172, 22}.
Slot leftHand(Vec2 size, Vec2 from) { return at(kBottomLeft, size, from + kMargin); }
Slot rightHand(Vec2 size, Vec2 from) { return at(kBottomRight, size, from + kMargin); }

/// A control whose face is a picture.
template <class Kind>
Kind& pictured(Object& parent, Slot slot, std::string name, TexturePtr face, Key key) {
    // The control shares the picture's object, so naming or hiding that object covers both.
    Object& object = picture(parent, slot, std::move(face)).object();
    object.name = std::move(name);
    Kind& control = object.add<Kind>();
    control.key = key;
    return control;
}

VHCUIController& driving(Control& control) { return control.object().add<VHCUIController>(); }

AudioSource& addSound(Object& object, Sound sound, float volume) {
    auto& source = object.add<AudioSource>();
    source.clip = clip(sound);
    source.setVolume(volume);
    return source;
}

// The arrows and the wheel are alternatives in the same corner. The wheel spans 16 to 260 across,
// over both arrows (0 to 134 and 150 to 284), which is why it is hidden once it is wired up.
void addSteering(Object& hud, VHCMobileButtons& buttons) {
    const Vec2 size{134};
    buttons.leftButton =
        driving(pad(hud, leftHand(size, {0, 0}), "left", "chevron_left", Key::Left));
    buttons.rightButton =
        driving(pad(hud, leftHand(size, {150, 0}), "right", "chevron_right", Key::Right));
    auto& wheel = pictured<Control>(hud, leftHand(Vec2{244}, {16, -6}), "wheel",
                                    hud_pictures::steeringWheel(), Key::None);
    wheel.showsPress = false;
    buttons.steeringWheel = wheel.object().add<TouchSteeringWheel>();
    hide(wheel.object());
}

void addPedals(Object& hud, VHCMobileButtons& buttons) {
    buttons.gasButton = driving(pictured<Control>(hud, rightHand({104, 188}, {0, 0}), "gas",
                                                  hud_pictures::gasPedal(), Key::Up));
    buttons.brakeButton = driving(pictured<Control>(hud, rightHand({136, 120}, {120, 0}), "brake",
                                                    hud_pictures::brakePedal(), Key::Down));
    // Centred over the brake pedal: 146 + 84 / 2 and 120 + 136 / 2 are both 188. Its base at 136
    // leaves 16 units above the pedal's top at 120.
    Control& lever = pad(hud, rightHand(Vec2{84}, {146, 136}), "handbrake", {}, Key::Handbrake);
    picture(lever.object(), kGlyph, hud_pictures::handbrake());
    buttons.handbrakeButton = driving(lever);
}

VHCUIController& addNitro(Object& hud, const HudLinks& links) {
    Control& button =
        pad(hud, rightHand(Vec2{88}, {8, 204}), "nitro", "local_fire_department", Key::Nitro);
    // A ring around the button that serves as the gauge: the clockwise fill lets BOOST_BUTTON show
    // a level through `tank`.
    Image& tank = plate(button.object(), {}, rgb(0x45c4ff), kRound);
    tank.borderWidth = 7;
    tank.fillMethod = Image::Fill::Clockwise;
    auto& nitro = button.object().add<BOOST_BUTTON>();
    nitro.tank = tank;
    nitro.AUDIO = links.nitroSound;
    nitro.FX = links.nitroFlame;
    nitro.FX2 = links.nitroGlow;
    // Sits on the HUD box and refers to the button from there, so hiding the button does not hide
    // the object that holds this component.
    hud.add<BOOST_CHECK>().OBJ = button.object();
    return driving(button);
}

// The action supplies both the object's name and the click. The name is copied before `run` is
// moved out, so keep that order.
Button& addShifter(Object& hud, Slot slot, Action shift, Key key) {
    auto& button =
        pictured<Button>(hud, slot, shift.name, hud_pictures::shiftButton(key == Key::GearUp), key);
    button.onClick = std::move(shift.run);
    button.object().add<SHIFT_BUTTONS>();
    driving(button);
    return button;
}

void addSignals(Object& hud, const HudLinks& links) {
    const bool overWheel =
        keys::CONTROL.get() == CarTouchControls::kWheel && sceneIndex() != kDragScene;
    // The row has to clear whatever steers below it. The wheel's top is at 244 - 6 = 238, so the
    // row goes to 250; the arrows end at 134, so 150 is enough. The drag scene takes the lower
    // place even when the wheel is the saved choice. This is decided once, while the HUD is built.
    Object& row = box(hud, leftHand({196, 58}, {44, overWheel ? 250 : 150}), "signals");
    addSound(row, Sound::indicator, 0.6f);
    auto& signals = row.add<INDICATORS>();
    // Sides -1, 0 and 1 become columns 0, 1 and 2. Two gaps of 11 leave (196 - 22) / 3 = 58 units
    // each, which makes the buttons square. It returns the picture and not the button, since
    // INDICATORS works on the images.
    const auto add = [&](int side, Action action) -> Image& {
        Button& button = iconButton(row, Slot{}.column(side + 1, 3, 11), std::move(action), {});
        return picture(button.object(), Slot{}.inset(15), hud_pictures::signal(side));
    };
    signals.LEFT_IMG = add(-1, ACTION(signals, LEFT));
    signals.CENTER_IMG = add(0, ACTION(signals, CENTER));
    signals.RIGHT_IMG = add(1, ACTION(signals, RIGHT));
    signals.LEFT_INDICATORS = links.leftIndicators;
    signals.RIGHT_INDICATORS = links.rightIndicators;
}

void addStarter(Object& row, Slot slot) {
    Button& button = iconButton(row, slot, {"START_ENGINE"}, "power_settings_new");
    button.key = Key::Ignition;
    Image& bar = plate(button.object(), {}, kAccent, kRound);
    bar.borderWidth = 4;
    bar.fillMethod = Image::Fill::Clockwise;
    bar.fill = 0;
    auto& starter = bar.object().add<engine_start>();
    auto& ignition = button.object().add<VHCUIDashboardButton>(ButtonType::Start);
    // One tap runs two components, the dashboard's ignition first and then the starter, whose ring
    // begins empty. The actions are captured by value because the handler outlives this function.
    button.onClick = [act = ACTION(ignition, Act), run = ACTION(starter, START_ENGINE)] {
        act.run();
        run.run();
    };
}

Button& addLightSwitch(Object& row, Slot slot) {
    Button& button = iconButton(row, slot, {"Headlights"}, {});
    picture(button.object(), kGlyph, hud_pictures::headlight());
    auto& lights = button.object().add<VHCUIDashboardButton>(ButtonType::Headlights);
    // A dim strip under the glyph, handed to the dashboard button as its lamp.
    lights.lamp = plate(button.object(), at(kBottom, {14, 4}, {0, 6}), kWhite.shaded(0.25f), 2);
    button.onClick = ACTION(lights, Act).run;
    button.key = Key::Lights;
    return button;
}

void addHorn(Object& row, Slot slot) {
    Object& horn = pad(row, slot, "horn", {}, Key::Horn).object();
    picture(horn, kGlyph, hud_pictures::horn());
    AudioSource& sound = addSound(horn, Sound::horn, 0.7f);
    sound.loop = sound.playsWhenEnabled = true;
    // The source plays whenever it is enabled, so it must be left disabled here or the horn would
    // sound from the start. Enabling it starts the loop.
    sound.setEnabled(false);
    horn.add<SIGNAL>();
}

/// Returns the needle.
Object& addDial(Object& dials, Slot slot, TexturePtr face, float zero) {
    // The zero angle goes on a parent of the needle, so a needle rotation of 0 means a reading of
    // 0. Dial angles run clockwise and rotations the other way, hence the sign: a zero of -138
    // turns the parent by +138.
    Object& rest = box(picture(dials, slot, std::move(face)).object());
    rest.setLocalRotation(euler(0, 0, -zero));
    return picture(rest, {}, hud_pictures::needle()).object();
}

// Both components go on the canvas and not on the HUD box, because the canvas stays shown when the
// box is hidden. The needles and labels they refer to do lie in the box.
Object& addInstruments(Object& canvas, Object& hud) {
    auto& inputs = canvas.add<VHCDashboardInputs>();
    auto& display = canvas.add<VHCUIDashboardDisplay>();
    Object& dials = box(hud, at(kBottom, {440, 140}, {0, 10}), "dials");
    inputs.KMHNeedle = addDial(dials, at(kBottomLeft, Vec2{140}), hud_pictures::speedometer(),
                               hud_pictures::kSpeedometerZero);
    inputs.RPMNeedle = addDial(dials, at(kBottomRight, Vec2{140}), hud_pictures::revCounter(),
                               hud_pictures::kRevCounterZero);
    display.RPMLabel = label(dials, at(kBottomRight, {60, 22}, {32, 22}), "0", kNote.sized(17));

    // Fits between the dials: 440 - 2 * 140 leaves 160, so a width of 148 keeps 6 units free on
    // either side.
    Object& readout = plate(hud, at(kBottom, {148, 82}, {0, 12}), kGlass.withAlpha(0.66f)).object();
    display.KMHLabel = label(readout, at(kTopLeft, {94, 44}, {6, 0}), "0", kFigure.sized(42));
    caption(readout, at(kTopLeft, {94, 16}, {6, 39}), {"km/h", "км/ч"}, kNote.sized(14));
    display.GearLabel =
        label(readout, at(kTopRight, {42, 50}, {6, 2}), "1", kFigure.sized(34).in(kAccent));
    Object& lamps = box(readout, at(kBottom, {130, 25}, {0, 2}), "lamps");
    lamps.get<Rect>()->alpha = 0.6f;
    display.ABS = picture(lamps, Slot{}.column(0, 4, 10), hud_pictures::lampWord("ABS"));
    display.ESP = picture(lamps, Slot{}.column(1, 4, 10), hud_pictures::lampWord("ESP"));
    display.Park = picture(lamps, Slot{}.column(2, 4, 10).inset(2), hud_pictures::handbrake());
    display.Headlights =
        picture(lamps, Slot{}.column(3, 4, 10).inset(2), hud_pictures::headlight());

    Object& tiltHint = hiddenBox(hud, leftHand(Vec2{56}, {176, 38}), "tilt");
    icon(tiltHint, {}, "screen_rotation", kInk.withAlpha(0.6f));
    display.INDICATORS_NAKLON = tiltHint;
    return dials;
}

Object& addWaterWarning(Object& hud) {
    Object& warning = plate(hud, at(kTop, {330, 56}, {0, 150}), kBad.withAlpha(0.88f), 28).object();
    // cutLeft takes the icon's 36 units off `rest`, so the icon has to be placed before the
    // caption, which gets what remains.
    Slot rest = Slot{}.inset(18, 10);
    icon(warning, rest.cutLeft(36), "water");
    caption(warning, rest, {"Deep water!", "Глубоко!"}, kHeading);
    hide(warning);
    return warning;
}

}  // namespace

DrivingHud addDrivingHud(const HudLinks& links) {
    Object& root = canvas("HUD", kHudLayer);
    Object& hud = box(root, {}, "UI");
    auto& controls = root.add<VHCMobileButtons>();
    root.add<control_check>();
    Object& dials = addInstruments(root, hud);
    addSteering(hud, controls);
    addPedals(hud, controls);
    controls.boostButton = addNitro(hud, links);
    addSignals(hud, links);
    VHCCarControllerV2& car = links.car;
    // Kept for the caller, who may tint it; the shift-down button below is not handed out.
    Button& shiftUp =
        addShifter(hud, rightHand(Vec2{92}, {142, 234}), ACTION(car, SHIFT_UP), Key::GearUp);
    addShifter(hud, rightHand(Vec2{72}, {246, 186}), ACTION(car, SHIFT_DOWN), Key::GearDown);

    Object& row = box(hud, at(kTopRight, {270, 60}, {86, 14}), "car buttons");
    // Three gaps of 10 leave (270 - 30) / 4 = 60 units each, equal to the row's height, so the
    // buttons are square. A fifth button would need a wider row.
    const auto place = [](int index) { return Slot{}.column(index, 4, 10); };
    addStarter(row, place(0));
    addHorn(row, place(1));
    Button& lights = addLightSwitch(row, place(2));
    iconButton(row, place(3), ACTION(controls, ChangeCamera), "videocam").key = Key::Camera;
    return {&root, &hud, &dials, &row, &addWaterWarning(hud), &lights, &shiftUp};
}

}  // namespace tamrin
