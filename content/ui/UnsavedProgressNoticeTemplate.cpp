/*
 * Builds a canvas with a banner of one text line and gives the banner to the behaviour on the
 * canvas root, which can then show or hide it.
 */
#include "content/ui/UnsavedProgressNoticeTemplate.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/UnsavedProgressNotice.h"

namespace content::overlay {

namespace {
// Above the fade canvas (1000): the notice stays readable while a scene changes.
constexpr int SortingOrder = 1100;
constexpr engine::Vec2 BandSize{1640.0f, 56.0f};
constexpr engine::Color BandFill = engine::Color::Hex(0xb8560f, 0.92f);
}  // namespace

engine::GameObject* BuildUnsavedProgressNotice(engine::World& _world) {
    engine::GameObject& root = kit::MakeCanvas(_world, "UnsavedProgressNotice", SortingOrder).gameObject();
    engine::RectTransform& band = kit::MakeUiObject(_world, root, "Banner", {0.5f, 0.0f}, {0.0f, 10.0f}, BandSize);
    MakePanel(_world, band.gameObject(), "Band", {}, BandSize, BandFill, BandSize.y * 0.3f);
    // The text box is 48 narrower than the band, 1592 of 1640, which keeps a long line off the
    // rounded ends.
    MakeTermLabel(_world, band.gameObject(), std::string(game::UnsavedProgressNotice::Term), 26.0f, {},
                  {BandSize.x - 48.0f, BandSize.y}, Cream);
    // Only the band is switched off. The root stays active, so the behaviour on it is not disabled
    // along with what it shows.
    band.gameObject().SetActive(false);
    root.AddComponent<game::UnsavedProgressNotice>()->banner = &band.gameObject();
    return &root;
}

}  // namespace content::overlay
