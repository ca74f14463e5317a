#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/MoviePlayback.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays a movie onto the picture of its own object (a sprite or a UI image) rather than over the
// whole screen, its sound on audioSource (or the object's own). The sound is stopped before the
// first frame, so nothing is heard until the movie plays; the last picture stays when it ends.
class MovieTexturePlayer : public engine::Component {
public:
    // A path under content/.
    std::string movieFileName;
    bool playOnStart = false;
    engine::Ref<engine::AudioSource> audioSource;

    // Plays from the start; false (and a log line) when the movie cannot be played.
    bool Play();
    bool IsPlaying() const { return playing; }
    const engine::MoviePlayback& Playback() const { return playback; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::MoviePlayback playback;
    bool playing = false;
};

}  // namespace game
