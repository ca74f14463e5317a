#include "engine/render/SpriteSheetAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Float frame times add up a hair short; this keeps frame k from showing one frame late.
constexpr double FrameSlack = 1e-6;
}  // namespace

std::vector<SpriteFrame> SpriteClip::Grid(const std::shared_ptr<const Image>& _sheet, int _cellWidth, int _cellHeight, int _count) {
    std::vector<SpriteFrame> frames;
    if (!_sheet || _cellWidth <= 0 || _cellHeight <= 0) return frames;
    const int columns = _sheet->Width() / _cellWidth, rows = _sheet->Height() / _cellHeight;
    const int count = std::min(_count, columns * rows);
    for (int i = 0; i < count; ++i)
        frames.push_back({_sheet, Rect{static_cast<float>(i % columns * _cellWidth), static_cast<float>(i / columns * _cellHeight),
                                       static_cast<float>(_cellWidth), static_cast<float>(_cellHeight)}});
    return frames;
}

void SpriteSheetAnimator::AddClip(SpriteClip _clip) {
    const auto same = std::find_if(clips.begin(), clips.end(), [&](const SpriteClip& c) { return c.name == _clip.name; });
    if (same == clips.end()) {
        clips.push_back(std::move(_clip));
        return;
    }
    *same = std::move(_clip);
    // A replaced clip that was playing restarts, since its frames may no longer match.
    if (playing && same - clips.begin() == clipIndex) Play(same->name);
}

bool SpriteSheetAnimator::HasClip(std::string_view _name) const { return Find(_name) != nullptr; }

const SpriteClip* SpriteSheetAnimator::Find(std::string_view _name) const {
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const SpriteClip& c) { return c.name == _name; });
    return it == clips.end() ? nullptr : &*it;
}

const std::string& SpriteSheetAnimator::CurrentClip() const {
    static const std::string none;
    return clipIndex >= 0 ? clips[static_cast<std::size_t>(clipIndex)].name : none;
}

bool SpriteSheetAnimator::Play(std::string_view _name) {
    const SpriteClip* clip = Find(_name);
    if (!clip || clip->frames.empty()) {
        Log::Warning("sprite clip '{}' not found on '{}'", _name, gameObject().name);
        return false;
    }
    clipIndex = static_cast<int>(clip - clips.data());
    elapsed = 0.0;
    playing = true;
    Show(*clip, 0);
    return true;
}

void SpriteSheetAnimator::Stop() { playing = false; }

void SpriteSheetAnimator::Show(const SpriteClip& _clip, int _frame) {
    frame = _frame;
    if (!target) target = gameObject().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sprite = target.Get()) {
        const SpriteFrame& shown = _clip.frames[static_cast<std::size_t>(_frame)];
        sprite->image = shown.image;
        sprite->source = shown.source;
    }
}

void SpriteSheetAnimator::Update() {
    if (!playing || clipIndex < 0) return;
    const SpriteClip& clip = clips[static_cast<std::size_t>(clipIndex)];
    const double delta = static_cast<double>(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
    if (delta <= 0.0 || clip.framesPerSecond <= 0.0f) return;
    elapsed += delta;
    const int count = static_cast<int>(clip.frames.size());
    const double length = count / static_cast<double>(clip.framesPerSecond);
    bool completed = false;
    if (elapsed + FrameSlack >= length) {
        completed = true;
        if (clip.loop) {
            elapsed = std::fmod(elapsed, length);
            if (elapsed + FrameSlack >= length) elapsed = 0.0;
        } else {
            elapsed = length;
            playing = false;
        }
    }
    const int shown = std::min(count - 1, static_cast<int>(std::floor(elapsed * clip.framesPerSecond + FrameSlack)));
    if (shown != frame) Show(clip, shown);
    if (!completed) return;
    // Last, and with a copy of the name, since a handler may add or play clips.
    const std::string name = clip.name;
    Completed.Invoke(name);
}

}  // namespace engine
