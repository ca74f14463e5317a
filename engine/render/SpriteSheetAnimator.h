#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class SpriteRenderer;

// One picture of a clip: a whole image, or a part of one (pixels, y from the top row).
struct SpriteFrame {
    std::shared_ptr<const Image> image;
    Rect source;
};

// A named run of frames shown at a fixed rate.
struct SpriteClip {
    std::string name;
    std::vector<SpriteFrame> frames;
    float framesPerSecond = 12.0f;
    bool loop = true;

    // The first _count cells of a sheet cut into _cellWidth × _cellHeight pixels, row by row from the top left.
    static std::vector<SpriteFrame> Grid(const std::shared_ptr<const Image>& _sheet, int _cellWidth, int _cellHeight, int _count);
};

// Plays sprite-sheet clips by name on the SpriteRenderer of its object.
class SpriteSheetAnimator : public Component {
public:
    // Playback rate multiplier; 0 holds the current frame.
    float speed = 1.0f;
    // Advance by real frame time, so the clip keeps playing while the game clock is stopped.
    bool useUnscaledTime = false;
    // Fires with the clip's name when it reaches its end: once for a one-shot clip, which then
    // holds its last frame, and at the end of every round of a looping one.
    Event<const std::string&> Completed;

    // Adds a clip, replacing one of the same name.
    void AddClip(SpriteClip _clip);
    bool HasClip(std::string_view _name) const;
    // Shows the clip's first frame now and plays it from there. An unknown or empty clip changes
    // nothing and returns false.
    bool Play(std::string_view _name);
    // Stops where it is, keeping the frame shown.
    void Stop();

    bool IsPlaying() const { return playing; }
    // The clip last played, or an empty name.
    const std::string& CurrentClip() const;
    // Index of the frame shown, or -1 before anything played.
    int CurrentFrame() const { return frame; }

protected:
    void Update() override;

private:
    const SpriteClip* Find(std::string_view _name) const;
    void Show(const SpriteClip& _clip, int _frame);

    std::vector<SpriteClip> clips;
    int clipIndex = -1;
    int frame = -1;
    double elapsed = 0.0;
    bool playing = false;
    Ref<SpriteRenderer> target;
};

}  // namespace engine
