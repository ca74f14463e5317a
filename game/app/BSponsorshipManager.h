#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/routine/Routine.h"
#include "engine/services/WebDownload.h"

namespace game {

struct ConfigItem;

// Sponsored artwork fetched at run time, by placement key. On its start the manager empties every
// placement, checks the internet and reads "config.json" under BaseAddress; then it downloads the
// picture of each placement that has not expired, in turn, and keeps it under the placement's key.
// Anything wrong with an answer (no connection, a download error, a file that is not the
// configuration, an expired or unreadable date, a picture that is not a PNG or JPEG of the stated
// size) leaves that placement empty and logs one line. Lives on the persistent manager object; the
// table is static and shared. The countdown of rooms before the sponsored gift bot may appear is
// kept with the progress record.
class BSponsorshipManager : public engine::Component {
public:
    using Sprite = std::shared_ptr<const engine::Image>;

    static constexpr const char* billboardKey = "billboard";
    static constexpr const char* giftbotKey = "giftbot";
    // The largest picture side a placement takes, in pixels.
    static constexpr int MaximumSide = 2048;

    static inline std::int32_t RoomsTilCanSeeSponsorshipBot = 20;
    // The artwork ready per placement key; none until a manager has started.
    static inline std::optional<std::map<std::string, Sprite>> ImageMapping;
    // A setting: the http or https address config.json and the pictures are under. Empty fetches
    // nothing (the placements stay empty).
    static inline std::string BaseAddress;
    // Settings: what the configuration's and a picture's download may cost.
    static inline engine::DownloadLimits ConfigLimits{.maxBytes = 64 * 1024};
    static inline engine::DownloadLimits ImageLimits{.maxBytes = 8 * 1024 * 1024};

    // The placement _key holds artwork ready to show.
    static bool CheckIfActive(const std::string& _key);
    // The artwork of the placement, or null.
    static Sprite GetSponsorImage(const std::string& _key);

    // Puts a manager on the persistent manager object of the current world (once); it starts
    // fetching on its first frame.
    static BSponsorshipManager& Launch();
    // The table and the settings back to the app's start (GameStatics::ResetAll; the persisted
    // countdown is the save's).
    static void ResetStatics();

    // The fetch of this start is still under way.
    bool IsFetching() const { return sequence.IsRunning(); }

protected:
    void Start() override;

private:
    engine::Routine Fetch();
    // Starts pending on the address (with the cache-busting query) and waits for it to finish.
    engine::Routine Download(std::string _address, engine::DownloadLimits _limits);
    // The placement's picture address, or nothing (and one log line) when it must not be fetched.
    static std::optional<std::string> ImageAddress(const std::string& _key, const ConfigItem& _item);
    struct Decoded {
        std::optional<engine::DecodedImage> image;
        std::string error;
    };

    // The finished download holds a picture of the size the item states, by its header (one log
    // line if not).
    static bool CheckPicture(const std::string& _key, const ConfigItem& _item, const engine::WebDownload& _download);
    // Decodes pending's body on a worker thread and waits for it.
    engine::Routine Decode();
    // The artwork from the decoded picture, or null (and one log line).
    static Sprite MakeSprite(const std::string& _key, const ConfigItem& _item, Decoded _decoded);

    engine::RoutineHandle sequence;
    std::unique_ptr<engine::WebDownload> pending;
    // A picture being decoded; dropping it waits for the worker (tens of milliseconds at most).
    std::future<Decoded> decoding;
};

}  // namespace game
