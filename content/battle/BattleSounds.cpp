/*
 * Synthesises the battle sounds and assigns them to the agents that play them. The Add helpers
 * each mix one layer into a sample buffer, the Make functions stack such layers into a clip, and
 * RegisterBattleSounds files each clip under its path. HeroineEffects and EnemyEffects later load
 * clips by those same paths and sort them into the fields of AgentEffectsData, so registration has
 * to come first. The random layers use fixed seeds, so the clips come out the same on each run.
 */
#include "content/battle/BattleSounds.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/audio/Synth.h"
#include "engine/audio/AudioClips.h"

namespace content::battle {

namespace {

using namespace synth;
namespace paths = BattleSoundPaths;
using Samples = std::vector<float>;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

constexpr double Pi = 3.14159265358979;

// Named after the last part of its path.
ClipPtr FinishAt(std::string_view _path, Samples _samples, float _peak) {
    // With no slash in the path, rfind returns npos; adding 1 wraps to 0, so the whole path
    // becomes the name.
    return Finish(std::string(_path.substr(_path.rfind('/') + 1)), std::move(_samples), _peak);
}

double Seconds(std::size_t _i) { return static_cast<double>(_i) / SampleRate; }

// Band-passed noise whose centre glides from _fromHz to _toHz (exponentially) under a swell that
// peaks at _peakAt of the sound: the swish of something swung through the air.
void AddSweep(Samples& _out, double _start, double _length, double _fromHz, double _toHz, double _peakAt, float _gain, double _q,
              std::uint64_t _seed) {
    engine::RandomStream random(_seed);
    StateVariableFilter band;
    const std::size_t from = SamplesFor(_start), count = SamplesFor(_length);
    // The second condition cuts a layer off at the end of the buffer, so a helper may be asked for
    // more than fits. An empty layer skips the loop, and with it the division by count.
    for (std::size_t i = 0; i < count && from + i < _out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count);
        // Retuning costs a sine: every 16 samples is smooth enough for a glide.
        if (i % 16 == 0) band.Set(_fromHz * std::pow(_toHz / _fromHz, x), _q);
        // A quarter sine rises to 1 at _peakAt and a quarter cosine falls to 0 at the end.
        // Squaring flattens both ends, so the layer starts and stops without a click.
        const double swell = x < _peakAt ? std::sin(0.5 * Pi * x / _peakAt) : std::cos(0.5 * Pi * (x - _peakAt) / (1.0 - _peakAt));
        _out[from + i] += _gain * static_cast<float>(swell * swell) * band.Process(Noise(random)).band;
    }
}

// A sine whose pitch falls from _fromHz toward _toHz as it dies: the body of a thud or a boom.
void AddBoom(Samples& _out, double _start, double _fromHz, double _toHz, double _tau, float _gain) {
    double phase = 0.0;
    // The layer is rendered for five time constants; an exponential decay is below 1% by then, so
    // the cut is not heard.
    const std::size_t from = SamplesFor(_start), count = SamplesFor(_tau * 5.0);
    for (std::size_t i = 0; i < count && from + i < _out.size(); ++i) {
        const double t = Seconds(i);
        // The phase counts whole cycles and is accumulated, so the wave stays continuous while its
        // pitch moves. For 160 to 45 Hz with _tau 0.12, the pitch is down to about 87 Hz after
        // 0.072 s.
        phase += (_toHz + (_fromHz - _toHz) * std::exp(-t / (_tau * 0.6))) / SampleRate;
        _out[from + i] += _gain * Strike(t, 0.002, _tau) * Sine(phase);
    }
}

// A short burst of low-passed noise: the smack of an impact.
void AddBurst(Samples& _out, double _start, double _cutoffHz, double _tau, float _gain, std::uint64_t _seed) {
    engine::RandomStream random(_seed);
    StateVariableFilter filter;
    // The cutoff stays fixed for the whole burst, so unlike in AddSweep one tuning before the loop
    // is enough.
    filter.Set(_cutoffHz, 0.7);
    const std::size_t from = SamplesFor(_start), count = SamplesFor(_tau * 5.0);
    for (std::size_t i = 0; i < count && from + i < _out.size(); ++i)
        _out[from + i] += _gain * Strike(Seconds(i), 0.0008, _tau) * filter.Process(Noise(random)).low;
}

// Sharp clicks at random moments between _from and _to: fire crackling, pebbles, sparks.
void AddCrackle(Samples& _out, double _from, double _to, int _count, float _gain, std::uint64_t _seed) {
    engine::RandomStream random(_seed);
    // Five times the click's decay of 1.2 ms, so each click has died away before it is cut.
    const std::size_t click = SamplesFor(0.006);
    for (int c = 0; c < _count; ++c) {
        // Each click draws its moment first and its sign second. Changing that order, or adding a
        // draw, changes the sound made from the same seed. Random signs keep overlapping clicks
        // from all pushing the wave the same way.
        const std::size_t at = SamplesFor(_from + (_to - _from) * random.Value());
        const float sign = random.Value() < 0.5f ? -1.0f : 1.0f;
        for (std::size_t i = 0; i < click && at + i < _out.size(); ++i)
            _out[at + i] += sign * _gain * Strike(Seconds(i), 0.0002, 0.0012);
    }
}

// Metal or glass: short inharmonic bell tones at random pitches in [_lowHz, _highHz].
void AddPings(Samples& _out, double _from, double _to, int _count, double _lowHz, double _highHz, double _tau, float _gain,
              std::uint64_t _seed) {
    engine::RandomStream random(_seed);
    for (int c = 0; c < _count; ++c) {
        const double start = _from + (_to - _from) * random.Value();
        const double hz = _lowHz + (_highHz - _lowHz) * random.Value();
        // The ratio 2.76 is not a whole number, which puts the overtones out of tune with the base
        // as in struck metal. The decay varies between 0.6 and 1.4 of _tau, so the pings do not
        // all fade alike.
        AddFmNote(_out, {start, hz, 2.76, 2.5, _tau * (0.6 + 0.8 * random.Value()), _gain});
    }
}

// A buzzing saw gliding from _fromHz to _toHz, chopped by an on-off gate at _gateHz: electricity.
void AddZap(Samples& _out, double _start, double _length, double _fromHz, double _toHz, double _gateHz, float _gain) {
    double phase = 0.0;
    const std::size_t from = SamplesFor(_start), count = SamplesFor(_length);
    for (std::size_t i = 0; i < count && from + i < _out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count);
        // The pitch glides linearly here, unlike the exponential glide of AddSweep.
        phase += (_fromHz + (_toHz - _fromHz) * x) / SampleRate;
        // The fractional part of the phase, stretched to -1 to 1: a phase of 2.25 gives -0.5.
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        // The gate is open for about 60% of each cycle, because the threshold lies below zero, and
        // when shut it still lets 15% through, so the buzz flickers without dropping out.
        const float gate = Sine(Seconds(i) * _gateHz) > -0.3f ? 1.0f : 0.15f;
        _out[from + i] += _gain * static_cast<float>(std::sin(Pi * x)) * gate * static_cast<float>(saw);
    }
}

// A spinning whirr: band noise pulsing at a rate that glides from _fromRate to _toRate per second.
void AddWhirr(Samples& _out, double _length, double _fromRate, double _toRate, double _fromHz, double _toHz, bool _swellIn,
              float _gain, std::uint64_t _seed) {
    engine::RandomStream random(_seed);
    StateVariableFilter band;
    double pulse = 0.0;
    // The whirr starts at the beginning of the buffer. If the buffer is shorter than _length, the
    // glide is compressed into what is there instead of being cut off.
    const std::size_t count = std::min(_out.size(), SamplesFor(_length));
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count);
        if (i % 16 == 0) band.Set(_fromHz * std::pow(_toHz / _fromHz, x), 2.5);
        pulse += (_fromRate + (_toRate - _fromRate) * x) / SampleRate;
        // Swelling in ends at full level, which suits a wind-up that leads into an attack; the
        // other branch starts at full level and fades to silence.
        const double level = _swellIn ? std::sin(0.5 * Pi * x) : std::cos(0.5 * Pi * x);
        // The pulse moves the level between 0.1 and 1.0.
        const float chop = 0.55f + 0.45f * Sine(pulse);
        _out[i] += _gain * static_cast<float>(level) * chop * band.Process(Noise(random)).band;
    }
}

// ---- the heroines

enum Heroine { Cinderjack, Zipstreak, Voltcrag };

ClipPtr MakeSwish(Heroine _who, int _step) {
    const std::array<std::string_view, 3>& names =
        _who == Cinderjack ? paths::CinderjackSwish : _who == Zipstreak ? paths::ZipstreakSwish : paths::VoltcragSwish;
    const double step = static_cast<double>(_step);
    // Gives each heroine and step its own noise: 500 to 502, 510 to 512 and 520 to 522.
    const std::uint64_t seed = 500 + static_cast<std::uint64_t>(_who) * 10 + static_cast<std::uint64_t>(_step);
    // The finisher swings longer and lower than the jabs before it.
    const double length = (_who == Zipstreak ? 0.16 : _who == Cinderjack ? 0.22 : 0.3) * (_step == 2 ? 1.35 : 1.0);
    // The starting pitch rises by 12% of its base per step: 600, 672 and 744 Hz for Cinderjack.
    // The sweep then ends 4.5 times higher.
    const double low = (_who == Zipstreak ? 900.0 : _who == Cinderjack ? 600.0 : 300.0) * (1.0 + 0.12 * step);
    // The extra 0.05 s leaves room for layers that ring on after the sweep.
    Samples out(SamplesFor(length + 0.05));
    AddSweep(out, 0.0, length, low, low * 4.5, 0.4, 1.0f, 1.6, seed);
    switch (_who) {
    case Cinderjack: AddCrackle(out, length * 0.2, length, 6 + 2 * _step, 0.45f, seed + 1); break;
    case Zipstreak: AddZap(out, length * 0.1, length * 0.8, 1400.0 + 300.0 * step, 3200.0, 70.0, 0.22f); break;
    case Voltcrag: AddBoom(out, length * 0.35, 120.0, 60.0, 0.06, 0.5f); break;
    }
    return FinishAt(names[static_cast<std::size_t>(_step)], std::move(out), 0.7f);
}

ClipPtr MakeChargeRelease(Heroine _who) {
    // The boom and a falling sweep are common to the three heroines; the switch adds the layer
    // that tells them apart. The sweep peaks early, at 15% of its 0.45 s, so the release hits at
    // once and then trails off.
    Samples out(SamplesFor(0.8));
    AddBoom(out, 0.0, 160.0, 45.0, 0.12, 0.9f);
    AddSweep(out, 0.0, 0.45, 3200.0, 300.0, 0.15, 0.8f, 0.9, 610 + static_cast<std::uint64_t>(_who));
    switch (_who) {
    case Cinderjack: AddCrackle(out, 0.02, 0.6, 22, 0.5f, 620); break;
    case Zipstreak: AddZap(out, 0.0, 0.35, 2400.0, 600.0, 90.0, 0.35f); break;
    case Voltcrag:
        AddBurst(out, 0.05, 500.0, 0.18, 0.9f, 630);
        AddCrackle(out, 0.05, 0.5, 14, 0.3f, 631);
        break;
    }
    return FinishAt(paths::ChargeRelease[static_cast<std::size_t>(_who)], std::move(out), 0.8f);
}

ClipPtr MakeChargeUp() {
    constexpr double Length = 0.9;
    Samples out(SamplesFor(Length));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = Seconds(i) / Length;
        // Rises by two octaves over the clip: 110 Hz at the start, 220 in the middle and 440 at
        // the end.
        phase += (110.0 * std::pow(4.0, x)) / SampleRate;
        // A tremolo that quickens as the power gathers.
        const float tremolo = 0.6f + 0.4f * Sine(Seconds(i) * (6.0 + 20.0 * x));
        const float tone = Sine(phase) + 0.5f * Sine(2.0 * phase) + 0.25f * Sine(3.0 * phase);
        // This assigns instead of adding, so the loop has to run before AddSweep or it would erase
        // that layer.
        out[i] = 0.35f * static_cast<float>(std::sin(0.5 * Pi * x)) * tremolo * tone;
    }
    AddSweep(out, 0.0, Length, 400.0, 3000.0, 0.9, 0.6f, 2.0, 640);
    return FinishAt(paths::ChargeUp, std::move(out), 0.6f);
}

ClipPtr MakeHit(int _variation) {
    Samples out(SamplesFor(0.24));
    const double v = static_cast<double>(_variation);
    // Higher variations thud lower and smack brighter: the boom starts at 150, 135 or 120 Hz, the
    // burst is filtered at 1800, 2200 or 2600 Hz. Repeated hits therefore sound related but not
    // identical.
    AddBoom(out, 0.0, 150.0 - 15.0 * v, 50.0, 0.05, 1.0f);
    AddBurst(out, 0.0, 1800.0 + 400.0 * v, 0.02, 1.2f, 700 + static_cast<std::uint64_t>(_variation));
    AddCrackle(out, 0.0, 0.004, 1, 0.6f, 710 + static_cast<std::uint64_t>(_variation));
    return FinishAt(paths::HitThud[static_cast<std::size_t>(_variation)], std::move(out), 0.8f);
}

ClipPtr MakeBlockClank(int _variation) {
    Samples out(SamplesFor(0.4));
    // Variation 0 rings at 520 Hz, the other at 610. The second partial is 2.76 times higher,
    // about 1435 Hz for the first, and dies sooner, leaving the lower tone to ring.
    const double base = _variation == 0 ? 520.0 : 610.0;
    AddFmNote(out, {0.0, base, 1.41, 3.0, 0.12, 0.5f});
    AddFmNote(out, {0.0, base * 2.76, 1.2, 1.5, 0.07, 0.3f});
    AddBurst(out, 0.0, 5000.0, 0.008, 0.8f, 720 + static_cast<std::uint64_t>(_variation));
    AddBoom(out, 0.0, 200.0, 90.0, 0.03, 0.4f);
    return FinishAt(paths::BlockClank[static_cast<std::size_t>(_variation)], std::move(out), 0.75f);
}

ClipPtr MakeBlockRaise() {
    Samples out(SamplesFor(0.2));
    AddSweep(out, 0.0, 0.18, 600.0, 2600.0, 0.5, 0.8f, 1.8, 730);
    AddFmNote(out, {0.02, 330.0, 2.0, 1.0, 0.08, 0.25f});
    return FinishAt(paths::BlockRaise, std::move(out), 0.55f);
}

ClipPtr MakePerfectBlock() {
    Samples out(SamplesFor(1.0));
    // The main tones ring for 0.3 s or more, while the third note and the noise burst are gone
    // quickly and only sharpen the attack. The pings then scatter over the next moments.
    AddFmNote(out, {0.0, NoteHz(91), 3.5, 2.0, 0.3, 0.45f});
    AddFmNote(out, {0.02, NoteHz(96), 2.0, 1.2, 0.35, 0.35f});
    AddFmNote(out, {0.0, NoteHz(79), 1.41, 2.5, 0.08, 0.3f});
    AddPings(out, 0.05, 0.35, 5, 2500.0, 4200.0, 0.1, 0.12f, 740);
    AddBurst(out, 0.0, 6000.0, 0.006, 0.6f, 741);
    return FinishAt(paths::PerfectBlock, std::move(out), 0.7f);
}

ClipPtr MakeShieldBreak() {
    constexpr double Length = 0.75;
    Samples out(SamplesFor(Length));
    engine::RandomStream random(750);
    StateVariableFilter crash;
    crash.Set(2500.0, 0.8);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The tone drops from 1100 Hz toward 200 and is near 531 Hz after 0.15 s.
        phase += (200.0 + 900.0 * std::exp(-t / 0.15)) / SampleRate;
        // The high band of the noise gives the crash and the falling tone the collapse. This
        // writes the buffer rather than adding to it, so the pings have to follow.
        out[i] = 0.8f * Strike(t, 0.001, 0.1) * crash.Process(Noise(random)).high + 0.35f * Strike(t, 0.005, 0.22) * Sine(phase);
    }
    AddPings(out, 0.01, 0.4, 9, 1800.0, 4200.0, 0.07, 0.18f, 751);
    return FinishAt(paths::ShieldBreak, std::move(out), 0.75f);
}

ClipPtr MakeCounter() {
    Samples out(SamplesFor(0.45));
    // The layers overlap on purpose: the swish lasts until 0.12 s, the note enters at 0.08 and the
    // burst at 0.1, so the impact arrives as the swing ends.
    AddSweep(out, 0.0, 0.12, 1500.0, 7000.0, 0.6, 1.0f, 2.0, 760);
    AddFmNote(out, {0.08, NoteHz(88), 2.0, 1.5, 0.14, 0.4f});
    AddBurst(out, 0.1, 2500.0, 0.02, 0.8f, 761);
    return FinishAt(paths::Counter, std::move(out), 0.7f);
}

ClipPtr MakeHeroineDown() {
    Samples out(SamplesFor(0.9));
    constexpr int Fall[3] = {76, 72, 67};
    // The three falling notes start at 0, 0.12 and 0.24 s; the thud of the fall waits until 0.42
    // s, after the last has begun to fade.
    for (int i = 0; i < 3; ++i) AddFmNote(out, {0.12 * i, NoteHz(Fall[i]), 1.0, 1.2, 0.18, 0.3f});
    AddBoom(out, 0.42, 110.0, 45.0, 0.08, 0.8f);
    AddBurst(out, 0.42, 900.0, 0.04, 0.6f, 770);
    return FinishAt(paths::HeroineDown, std::move(out), 0.7f);
}

// ---- the enemies

ClipPtr MakeTelegraph() {
    constexpr double Length = 0.65;
    Samples out(SamplesFor(Length));
    AddSweep(out, 0.0, Length, 250.0, 1800.0, 0.85, 0.9f, 1.4, 800);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = Seconds(i) / Length;
        phase += (60.0 + 30.0 * x) / SampleRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        // The rumble grows with x and returns to zero at x = 1 / 1.1, about 0.59 s. The min holds
        // the sine there; without it the last part would swing negative and the rumble would come
        // back.
        out[i] += 0.25f * static_cast<float>(x * std::sin(Pi * std::min(1.0, x * 1.1))) * static_cast<float>(saw);
    }
    return FinishAt(paths::Telegraph, std::move(out), 0.6f);
}

ClipPtr MakeTelegraphWhirr() {
    Samples out(SamplesFor(0.75));
    // The pulses quicken from 8 to 32 per second and the noise brightens along with them.
    // MakeSpinWindDown starts close to where this ends, at 30 pulses and 1600 Hz, so the pair
    // frames the spin.
    AddWhirr(out, 0.75, 8.0, 32.0, 500.0, 1800.0, true, 1.0f, 810);
    return FinishAt(paths::TelegraphWhirr, std::move(out), 0.6f);
}

ClipPtr MakeBruteStrike(int _variation) {
    Samples out(SamplesFor(0.4));
    // The two variations differ in the sweep's starting pitch, 180 or 220 Hz, and in their noise.
    AddSweep(out, 0.0, 0.3, 180.0 + 40.0 * _variation, 900.0, 0.55, 1.0f, 1.2, 820 + static_cast<std::uint64_t>(_variation));
    AddBoom(out, 0.12, 95.0, 60.0, 0.06, 0.5f);
    return FinishAt(paths::BruteStrike[static_cast<std::size_t>(_variation)], std::move(out), 0.7f);
}

ClipPtr MakeSpinHit() {
    Samples out(SamplesFor(0.28));
    AddSweep(out, 0.0, 0.1, 2000.0, 6000.0, 0.5, 0.8f, 2.0, 830);
    AddFmNote(out, {0.0, 880.0, 2.3, 2.5, 0.06, 0.45f});
    AddBurst(out, 0.0, 3000.0, 0.012, 0.7f, 831);
    return FinishAt(paths::SpinHit, std::move(out), 0.7f);
}

ClipPtr MakeSpinWindDown() {
    Samples out(SamplesFor(0.6));
    AddWhirr(out, 0.6, 30.0, 5.0, 1600.0, 400.0, false, 1.0f, 840);
    return FinishAt(paths::SpinWindDown, std::move(out), 0.5f);
}

ClipPtr MakeGroundPound() {
    Samples out(SamplesFor(0.9));
    // Three layers share the moment of impact: a deep boom that lasts the whole 0.9 s, a long
    // rumble below 400 Hz and a 10 ms burst that gives the blow its edge. The crackle afterwards
    // sounds like debris.
    AddBoom(out, 0.0, 90.0, 30.0, 0.18, 1.0f);
    AddBurst(out, 0.0, 400.0, 0.22, 1.0f, 850);
    AddBurst(out, 0.0, 4000.0, 0.01, 0.7f, 851);
    AddCrackle(out, 0.02, 0.5, 12, 0.25f, 852);
    return FinishAt(paths::GroundPound, std::move(out), 0.85f);
}

ClipPtr MakeProjectileThrow() {
    Samples out(SamplesFor(0.5));
    AddBoom(out, 0.0, 140.0, 70.0, 0.04, 0.6f);
    // The sweep rises and peaks early, at 0.12 s, so the throw seems to leave quickly, with the
    // crackle trailing behind it.
    AddSweep(out, 0.0, 0.4, 700.0, 2400.0, 0.3, 0.9f, 1.3, 860);
    AddCrackle(out, 0.05, 0.45, 14, 0.4f, 861);
    return FinishAt(paths::ProjectileThrow, std::move(out), 0.7f);
}

// A growl falling away, then the body hitting the floor.
ClipPtr MakeDeath(std::string_view _path, double _length, double _fromHz, std::uint64_t _seed) {
    Samples out(SamplesFor(_length));
    StateVariableFilter throat;
    throat.Set(900.0, 1.5);
    double phase = 0.0;
    // The growl takes 60% of the clip: 0.54 s of the enemy's 0.9 and 0.96 s of the boss's 1.6. The
    // loop below has no check against the buffer's end and relies on this factor staying at most
    // 1.
    const double growl = _length * 0.6;
    for (std::size_t i = 0; i < SamplesFor(growl); ++i) {
        const double x = Seconds(i) / growl;
        // The pitch drops to 30% of where it began: 220 to 66 Hz for the enemy, 160 to 48 for the
        // boss.
        phase += (_fromHz * std::pow(0.3, x)) / SampleRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        // The square root moves the loudest point forward to a quarter of the growl, giving a
        // quick onset and a long fall.
        out[i] += 0.7f * static_cast<float>(std::sin(Pi * std::sqrt(x))) * throat.Process(static_cast<float>(saw)).low;
    }
    // The thud lands at 85% of the growl, about 0.46 s for the enemy, so it covers the growl's
    // dying end without a pause.
    AddBoom(out, growl * 0.85, 100.0, 40.0, 0.1, 0.9f);
    AddBurst(out, growl * 0.85, 700.0, 0.06, 0.8f, _seed);
    return FinishAt(_path, std::move(out), 0.75f);
}

ClipPtr MakeLootRattle() {
    Samples out(SamplesFor(0.55));
    AddPings(out, 0.0, 0.35, 8, 1900.0, 3400.0, 0.07, 0.3f, 880);
    AddCrackle(out, 0.0, 0.3, 6, 0.3f, 881);
    return FinishAt(paths::LootRattle, std::move(out), 0.65f);
}

ClipPtr Load(std::string_view _path) { return engine::AudioClips::Load(_path); }

template <std::size_t N>
game::AgentEffectsData::Clips LoadAll(const std::array<std::string_view, N>& _paths) {
    game::AgentEffectsData::Clips clips;
    for (std::string_view path : _paths)
        if (ClipPtr clip = Load(path)) clips.push_back(std::move(clip));
    return clips;
}

// What every agent hears from its own body: blocks, hits, the stun.
game::AgentEffectsData CommonEffects() {
    game::AgentEffectsData data;
    data.BlockStartSound = Load(paths::BlockRaise);
    data.PerfectBlockSound = Load(paths::PerfectBlock);
    data.ShieldBreakSound = Load(paths::ShieldBreak);
    data.TakehitNormalSounds = LoadAll(paths::HitThud);
    data.TakehitBlockSounds = LoadAll(paths::BlockClank);
    return data;
}

}  // namespace

// Renders the clips on the spot instead of on demand, so the whole cost of synthesis falls on this
// call. Each path is given to add as the key and used again inside the Make function for the
// clip's name, so the two must agree.
void RegisterBattleSounds() {
    using engine::AudioClips;
    const auto add = [](std::string_view _path, ClipPtr _clip) { AudioClips::Register(std::string(_path), std::move(_clip)); };
    // The swishes and the hit thuds share this loop because each set has three entries.
    for (int step = 0; step < 3; ++step) {
        const auto s = static_cast<std::size_t>(step);
        add(paths::CinderjackSwish[s], MakeSwish(Cinderjack, step));
        add(paths::ZipstreakSwish[s], MakeSwish(Zipstreak, step));
        add(paths::VoltcragSwish[s], MakeSwish(Voltcrag, step));
        add(paths::HitThud[s], MakeHit(step));
    }
    for (Heroine who : {Cinderjack, Zipstreak, Voltcrag}) add(paths::ChargeRelease[static_cast<std::size_t>(who)], MakeChargeRelease(who));
    add(paths::ChargeUp, MakeChargeUp());
    add(paths::Counter, MakeCounter());
    for (int v = 0; v < 2; ++v) {
        add(paths::BlockClank[static_cast<std::size_t>(v)], MakeBlockClank(v));
        add(paths::BruteStrike[static_cast<std::size_t>(v)], MakeBruteStrike(v));
    }
    add(paths::BlockRaise, MakeBlockRaise());
    add(paths::PerfectBlock, MakePerfectBlock());
    add(paths::ShieldBreak, MakeShieldBreak());
    add(paths::HeroineDown, MakeHeroineDown());
    add(paths::Telegraph, MakeTelegraph());
    add(paths::TelegraphWhirr, MakeTelegraphWhirr());
    add(paths::SpinHit, MakeSpinHit());
    add(paths::SpinWindDown, MakeSpinWindDown());
    add(paths::GroundPound, MakeGroundPound());
    add(paths::ProjectileThrow, MakeProjectileThrow());
    // One recipe makes both deaths: the boss's is longer, starts lower and uses other noise.
    add(paths::EnemyDeath, MakeDeath(paths::EnemyDeath, 0.9, 220.0, 890));
    add(paths::BossDeath, MakeDeath(paths::BossDeath, 1.6, 160.0, 891));
    add(paths::LootRattle, MakeLootRattle());
}

game::AgentEffectsData HeroineEffects(game::Alien _alien) {
    game::AgentEffectsData data = CommonEffects();
    // Indexes paths::ChargeRelease and so has to match the order of the Heroine enum above.
    std::size_t who = 0;
    switch (_alien) {
    case game::Alien::Cinderjack: data.AttackSounds = LoadAll(paths::CinderjackSwish); who = 0; break;
    case game::Alien::Zipstreak: data.AttackSounds = LoadAll(paths::ZipstreakSwish); who = 1; break;
    case game::Alien::Voltcrag: data.AttackSounds = LoadAll(paths::VoltcragSwish); who = 2; break;
    // Without a heroine only the common sounds are returned; the attack, charge, counter and death
    // fields stay as they were.
    case game::Alien::None: return data;
    }
    data.ChargeAttackSound = Load(paths::ChargeRelease[who]);
    data.CounterAttackSound = Load(paths::Counter);
    data.DeathSound = Load(paths::HeroineDown);
    // No voices: the gathering hum stands in for the charge-start line.
    if (ClipPtr charge = Load(paths::ChargeUp)) data.ChargingVOClips.push_back(std::move(charge));
    return data;
}

game::AgentEffectsData EnemyEffects(EnemyLook _look) {
    game::AgentEffectsData data = CommonEffects();
    // Flyers are tested first, so a look that also uses the spin attack would get the flyer's
    // sounds. The pound has a list of its own, while the throw counts as the ordinary attack.
    if (IsFlyer(_look)) {
        if (ClipPtr pound = Load(paths::GroundPound)) data.GroundPoundSounds.push_back(std::move(pound));
        if (ClipPtr thrown = Load(paths::ProjectileThrow)) data.AttackSounds.push_back(std::move(thrown));
        data.TelegraphSound = Load(paths::Telegraph);
    } else if (UsesSpinAttack(_look)) {
        data.TelegraphSound = Load(paths::TelegraphWhirr);
        if (ClipPtr hit = Load(paths::SpinHit)) data.AttackSounds.push_back(std::move(hit));
        // Only the spinning enemies get a cooldown sound; in the other branches the field keeps
        // its default.
        data.AttackCooldown = Load(paths::SpinWindDown);
    } else {
        data.TelegraphSound = Load(paths::Telegraph);
        data.AttackSounds = LoadAll(paths::BruteStrike);
    }
    // Viduri vanishes at death and leaves nothing to loot.
    data.DeathSound = Load(_look == EnemyLook::Viduri ? paths::BossDeath : paths::EnemyDeath);
    if (_look != EnemyLook::Viduri) data.LootRattle = Load(paths::LootRattle);
    return data;
}

}  // namespace content::battle
