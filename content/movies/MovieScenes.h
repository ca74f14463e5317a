#pragma once

namespace engine {
class World;
}

// What the game's own movies show, built from its shapes and tweens: the movie maker films these.
namespace content::movies {

// Seconds each movie lasts.
inline constexpr float IntroSeconds = 4.0f;
inline constexpr float StorySeconds = 8.0f;

// The broadcaster's intro: its emblem grows out of the dark and its bars rise.
void BuildIntroMovie(engine::World& _world);
// The story: dawn over the sea, an island rising, three heroines arriving one after another.
void BuildStoryMovie(engine::World& _world);

}  // namespace content::movies
