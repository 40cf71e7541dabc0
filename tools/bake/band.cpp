/*
 * Renders a song to stereo samples through FluidSynth. Each arranged track gets a channel and
 * becomes a list of timed events, which is first played alone and without reverb to measure its
 * loudness. The measured gains then set the channel volumes, and all events are played together
 * with reverb. The end is faded, and for a looping song the ring-out is laid over the beginning.
 * One synthesiser serves the checks and the performance, so the controls set on it carry over.
 */
#include "bake/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "content/sound/music/arranger.h"
#include "content/sound/synth/filter.h"

namespace tamrin::bake {
namespace {

using namespace score;

enum Controller {
    volumeController = 7,
    panController = 10,
    expressionController = 11,
    reverbController = 91
};
constexpr int kDrumBank = 128;
constexpr double kSoundCheck = 30;  // s, at most
constexpr float kDrumReverb = 0.15f;

// The order of the members is the sort order: time, then channel, then kind. Because noteOff comes
// before noteOn, a key that ends and starts again at the same moment is released before it is
// struck; the other way round, the release would cut off the new note.
struct Event {
    double time;
    int channel;
    enum class Kind { noteOff, expression, noteOn } kind;
    int value, velocity = 0;

    // The check takes the defaulted comparison's test against zero for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const Event&) const = default;
};

// Maps 0 to 1 onto 0 to 127 and clamps what lies outside. A half gives 63.5, which rounds to 64,
// the MIDI centre for pan.
int toMidi(float share) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 127));
}
size_t framesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * synth::kRate)); }

class Synthesiser {
public:
    explicit Synthesiser(const std::string& soundFont) {
        // FluidSynth reads these settings when the synthesiser is created, so they have to come
        // before new_fluid_synth.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", synth::kRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.65);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
        player.reset(new_fluid_synth(settings.get()));
        font = player ? fluid_synth_sfload(player.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (font == FLUID_FAILED)
            throw std::runtime_error("cannot load the sound font " + soundFont);
    }

    void select(int channel, int bank, int program) {
        if (fluid_synth_program_select(player.get(), channel, font, bank, program) != FLUID_OK)
            throw std::runtime_error("the sound font has no program " + std::to_string(program));
    }

    void control(int channel, Controller controller, float share) {
        fluid_synth_cc(player.get(), channel, controller, toMidi(share));
    }

    /// Plays from `start` to `end` seconds and falls silent.
    Stereo play(std::vector<Event> events, double start, double end) {
        std::ranges::sort(events);
        Stereo sound;
        for (const Event& event : events) {
            // Events before the start are dropped, not caught up, so a note already sounding at
            // that time is not heard.
            if (event.time < start || event.time >= end) continue;
            // The sound up to the event is rendered first, as sending takes effect on whatever is
            // rendered next. Frames are counted from the start each time, so rounding errors do
            // not add up.
            extend(sound, framesIn(event.time - start));
            send(event);
        }
        extend(sound, framesIn(end - start));
        // Releases at or after the end were not sent, so this stops notes that would otherwise
        // hang into the next play. Channel -1 stands for all channels.
        fluid_synth_all_sounds_off(player.get(), -1);
        return sound;
    }

    void setReverb(bool on) { fluid_synth_reverb_on(player.get(), -1, on); }

private:
    void send(const Event& event) {
        switch (event.kind) {
            case Event::Kind::noteOn:
                fluid_synth_noteon(player.get(), event.channel, event.value, event.velocity);
                break;
            case Event::Kind::noteOff:
                fluid_synth_noteoff(player.get(), event.channel, event.value);
                break;
            case Event::Kind::expression:
                fluid_synth_cc(player.get(), event.channel, expressionController, event.value);
                break;
        }
    }

    void extend(Stereo& sound, size_t frames) {
        const size_t done = sound.size();
        // Also keeps &sound[done] from pointing past the end when several events fall on one
        // frame.
        if (frames * 2 <= done) return;
        sound.resize(frames * 2);
        // Both sides go into one buffer, left from offset 0 and right from offset 1, in steps of
        // 2. Growing from 100 to 150 frames writes 50 frames from index 200.
        fluid_synth_write_float(player.get(), static_cast<int>(frames - done / 2), &sound[done], 0,
                                2, &sound[done], 1, 2);
    }

    // Declared before the synthesiser so that it is destroyed after it, since the synthesiser uses
    // the settings as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> player{nullptr,
                                                                         delete_fluid_synth};
    int font = FLUID_FAILED;
};

std::vector<Event> eventsOf(const Track& track, int channel, float tempo) {
    std::vector<Event> events;
    for (const Note& note : track.notes) {
        events.push_back({note.start, channel, Event::Kind::noteOn, note.key, note.velocity});
        // Drum tracks have no instrument and get no release, so their hits ring out by themselves.
        if (track.instrument)
            events.push_back({note.start + note.length, channel, Event::Kind::noteOff, note.key});
    }
    // Expression climbs from 70 by 5 a slice, reaches the cap of 127 at slice 12 and drops back to
    // 70 on the next beat. At tempo 120 a slice lasts about 21 ms. The latest event is found by
    // the same ordering, and the track needs at least one note for it.
    if (track.instrument && track.instrument->pumps) {
        constexpr int kSlices = 24;  // a beat
        const double slice = 60.0 / tempo / kSlices, end = std::ranges::max(events).time;
        for (int i = 0; i * slice < end; ++i)
            events.push_back({i * slice, channel, Event::Kind::expression,
                              std::min(127, 70 + 5 * (i % kSlices))});
    }
    return events;
}

/// Sound fonts differ by many decibels from one instrument to the next, so each is first heard
/// alone. Gives the gain, in dB, that brings it to its written level.
float gainFor(Synthesiser& synthesiser, const Track& track, const std::vector<Event>& events) {
    // Starts a third of the way through the notes, at note 30 of 90, so a quiet opening does not
    // decide the level. The track must have a note.
    const double start = track.notes[track.notes.size() / 3].start;
    const float heard = loudness(synthesiser.play(events, start, start + kSoundCheck));
    return (track.instrument ? track.instrument->level : 0) - heard;
}

/// Lays what rings on after the last bar over the first.
void wrapAround(Stereo& sound, size_t frames) {
    // The sound must be at least the given number of frames long. With 12 frames wrapped at 10,
    // samples 20 to 23 are added to 0 to 3 and then cut off.
    for (size_t i = frames * 2; i < sound.size(); ++i) sound[i - frames * 2] += sound[i];
    sound.resize(frames * 2);
}

void fadeOut(Stereo& sound, size_t frames) {
    for (size_t i = 0; i < frames * 2; ++i) {
        // Counts back from the end: over 4 frames the factors are 0, 0.25, 0.5 and 0.75, with 0 on
        // the very last frame.
        const size_t frame = i / 2;  // two samples, left and right, to a frame
        sound[sound.size() - 1 - i] *= static_cast<float>(frame) / static_cast<float>(frames);
    }
}

}  // namespace

Stereo perform(const Song& song, const std::string& soundFont) {
    const Arrangement arrangement = arrange(song);
    Synthesiser synthesiser(soundFont);
    std::vector<Event> all;
    std::vector<float> gains;
    // Without reverb, the tail of one track cannot ring into the check of the next.
    synthesiser.setReverb(false);
    for (const Track& track : arrangement.tracks) {
        const int channel = static_cast<int>(gains.size());
        if (track.instrument)
            synthesiser.select(channel, 0, static_cast<int>(track.instrument->program));
        else synthesiser.select(channel, kDrumBank, static_cast<int>(song.kit));
        synthesiser.control(channel, panController,
                            track.instrument ? (track.instrument->pan + 1) / 2 : 0.5f);
        synthesiser.control(channel, reverbController,
                            track.instrument ? track.instrument->reverb : kDrumReverb);
        const std::vector<Event> events = eventsOf(track, channel, song.tempo);
        // No channel volume has been set yet, so all tracks are measured at the same default and
        // their gains can be compared.
        gains.push_back(gainFor(synthesiser, track, events));
        all.insert(all.end(), events.begin(), events.end());
    }

    // MIDI volume only turns down, and by its square.
    const float most = std::ranges::max(gains);
    // The loudest need gets full volume. A track that needs 12 dB less gets -6 dB, about 0.5 or
    // 64, and the square of that is the 12 dB.
    for (size_t channel = 0; channel < gains.size(); ++channel)
        synthesiser.control(static_cast<int>(channel), volumeController,
                            synth::fromDecibels((gains[channel] - most) / 2));
    synthesiser.setReverb(true);

    Stereo sound =
        synthesiser.play(std::move(all), 0, lengthOf(song) + (song.loops ? kRingOut : 0));
    // Fading before wrapping brings the tail to zero, so it does not break off audibly inside the
    // loop.
    fadeOut(sound, framesIn(kRingOut / 2));
    if (song.loops) wrapAround(sound, framesIn(lengthOf(song)));
    return sound;
}

}  // namespace tamrin::bake
